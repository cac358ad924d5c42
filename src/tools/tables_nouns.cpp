// quintaro-tables nouns [--marks] [--language L]: every noun of every class
// with its ten forms, its gloss line and its heading.

#include "tools/tables.h"

#include "nouns/noun_paradigms.h"

namespace tables {

int nouns(const Options &options, QTextStream &out)
{
    const uilanguage::Language language = interfaceLanguage(options);
    const QString mark = lengthMark(options);

    out << "class\tentry\tkind\tslot\ttext\n";
    for (int nounClass = 1; nounClass <= ::nouns::ClassCount; ++nounClass) {
        for (int number = 1; number <= ::nouns::nounCount(nounClass); ++number) {
            const ::nouns::ComposedNoun noun = ::nouns::composeNoun(nounClass, number, language, mark);
            const QString key = QString::number(nounClass) + QLatin1Char('\t') + QString::number(number);
            for (int box = 0; box < ::nouns::BoxCount; ++box)
                out << key << "\tform\t" << (box + 1) << '\t' << shown(options, noun.forms[box]) << '\n';
            out << key << "\tgloss\t0\t" << shown(options, noun.glossLine) << '\n';
            out << key << "\theading\t0\t" << noun.heading << '\n';
        }
    }
    return 0;
}

} // namespace tables
