// quintaro-tables words FILE: the teacher's check of a word list, and the
// list read for a command's --words FILE.

#include "tools/tables.h"

#include "wordlist/word_list.h"

#include <QMap>

#include <optional>

namespace tables {
namespace {

// Joins the two meanings as in "love; lieben"; without a German one the English stands alone, with
// no separator.
QString meaningOf(const QString &english, const QString &german)
{
    return german.isEmpty() ? english : english + QStringLiteral("; ") + german;
}

// Gives no value only when the file as a whole is refused, and has then already reported why.
// Errors in single lines stay in the returned list for the caller.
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

// Returns 2 when the file is refused, 1 when some lines are, and 0 when there are no errors. Good
// lines go to `out` even when others fail.
int words(const QString &path, QTextStream &out, QTextStream &err)
{
    const std::optional<wordlist::ParsedList> list = readWords(path, err);
    if (!list)
        return 2;
    // Good lines in the file's order, verbs and nouns together.
    QMap<int, QString> rows;
    // The map is keyed by line number and iterates in ascending order, which merges the two
    // separate lists back into the file's order.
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

// Keeps the good verbs and nouns and drops the refused lines without a message; only a file
// refused whole gives no value.
std::optional<WordListState> readWordList(const QString &path, QTextStream &err)
{
    const std::optional<wordlist::ParsedList> list = readWords(path, err);
    if (!list)
        return std::nullopt;
    WordListState state;
    state.verbs = list->verbs;
    state.nouns = list->nouns;
    return state;
}

} // namespace tables
