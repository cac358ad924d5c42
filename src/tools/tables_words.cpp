// quintaro-tables words FILE: the teacher's check of a word list, and the
// list's words for `verbs --words FILE` and `nouns --words FILE`.

#include "tools/tables.h"

#include "nouns/noun_paradigms.h"
#include "base/program_state.h"
#include "verbs/paradigm.h"
#include "wordlist/word_list.h"

#include <QMap>

#include <optional>

namespace tables {
namespace {

QString meaningOf(const QString &english, const QString &german)
{
    return german.isEmpty() ? english : english + QStringLiteral("; ") + german;
}

std::optional<wordlist::ParsedList> readWords(const QString &path, QTextStream &err)
{
    const wordlist::FileRead read = wordlist::readFile(path);
    if (!read.fileError.isEmpty()) {
        err << "quintaro-tables: " << read.fileError << '\n';
        return std::nullopt;
    }
    return read.list;
}

} // namespace

int words(const QString &path, QTextStream &out, QTextStream &err)
{
    const std::optional<wordlist::ParsedList> list = readWords(path, err);
    if (!list)
        return 2;
    // Good lines in the file's order, verbs and nouns together.
    QMap<int, QString> rows;
    for (const ListVerb &v : list->verbs)
        rows.insert(v.line, QStringLiteral("verb\t%1\t%2\t%3")
                                .arg(wordlist::verbClassName(v.conjugation), answers::withMacrons(v.parts),
                                     meaningOf(v.english, v.german)));
    for (const ListNoun &n : list->nouns)
        rows.insert(n.line, QStringLiteral("noun\t%1\t%2\t%3")
                                .arg(wordlist::nounClassName(n.nounClass) + (n.iStem ? QStringLiteral(" i-stem") : QString()),
                                     answers::withMacrons(n.parts), meaningOf(n.english, n.german)));
    out << "line\tkind\tclass\tparts\tmeaning\n";
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out << it.key() << '\t' << it.value() << '\n';
    for (const wordlist::LineError &e : list->errors)
        err << wordlist::errorLine(path, e) << '\n';
    return list->errors.isEmpty() ? 0 : 1;
}

int listVerbs(const Options &options, QTextStream &out, QTextStream &err)
{
    const std::optional<wordlist::ParsedList> list = readWords(text(options, "--words"), err);
    if (!list)
        return 2;
    const QString mark = lengthMark(options);
    out << "conjugation\tentry\tform\ttext\n";
    for (const ListVerb &v : list->verbs) {
        const std::array<QString, 127> forms = wordlist::verbForms(v, mark);
        for (int form = 1; form <= VerbParadigm::Forms; ++form)
            out << v.conjugation << '\t' << v.line << '\t' << form << '\t' << shown(options, forms[size_t(form)]) << '\n';
    }
    return 0;
}

int listNouns(const Options &options, QTextStream &out, QTextStream &err)
{
    const std::optional<wordlist::ParsedList> list = readWords(text(options, "--words"), err);
    if (!list)
        return 2;
    const uilanguage::Language language = interfaceLanguage(options);
    const QString mark = lengthMark(options);
    out << "class\tentry\tkind\tslot\ttext\n";
    for (const ListNoun &n : list->nouns) {
        const ::nouns::ComposedNoun noun = ::nouns::composeListNoun(n, language, mark);
        const QString key = QString::number(n.nounClass) + QLatin1Char('\t') + QString::number(n.line);
        for (int box = 0; box < ::nouns::BoxCount; ++box)
            out << key << "\tform\t" << (box + 1) << '\t' << shown(options, noun.forms[box]) << '\n';
        out << key << "\tgloss\t0\t" << shown(options, noun.glossLine) << '\n';
        out << key << "\theading\t0\t" << noun.heading << '\n';
    }
    return 0;
}

} // namespace tables
