// quintaro-tables nouns [--marks [--macrons]] [--language L]: every noun of every class
// with its ten forms, its gloss line and its heading.

#include "tools/tables.h"

#include "nouns/noun_paradigms.h"

namespace tables {

int nouns(const QStringList &args, QTextStream &out, QTextStream &err)
{
    FormStyle style;
    QString language = QStringLiteral("English");
    bool languageGiven = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--marks") && !style.marks) {
            style.marks = true;
        } else if (arg == QLatin1String("--macrons") && !style.macrons) {
            style.macrons = true;
        } else if (arg == QLatin1String("--language") && !languageGiven && i + 1 < args.size()) {
            language = args.at(++i);
            languageGiven = true;
        } else {
            return usage(err);
        }
    }
    if (style.macrons && !style.marks)
        return usage(err);
    const QString lengthMark = style.lengthMark();

    out << "class\tentry\tkind\tslot\ttext\n";
    for (int nounClass = 1; nounClass <= ::nouns::ClassCount; ++nounClass) {
        for (int number = 1; number <= ::nouns::nounCount(nounClass); ++number) {
            const ::nouns::ComposedNoun noun = ::nouns::composeNoun(nounClass, number, language, lengthMark);
            const QString key = QString::number(nounClass) + QLatin1Char('\t') + QString::number(number);
            for (int box = 0; box < ::nouns::BoxCount; ++box)
                out << key << "\tform\t" << (box + 1) << '\t' << style.shown(noun.forms[box]) << '\n';
            out << key << "\tgloss\t0\t" << style.shown(noun.glossLine) << '\n';
            out << key << "\theading\t0\t" << noun.heading << '\n';
        }
    }
    return 0;
}

} // namespace tables
