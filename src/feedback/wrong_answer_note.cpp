/*
 * Builds the line that explains a wrong answer. note() first looks the answer up among the forms
 * of a table and has the caller's namer turn the cells found into names, which thatIs() joins into
 * a sentence. Only when this gives no text does checkHint() supply a hint. The texts come from one
 * constant set of words per language, picked by column, and nothing is kept between calls.
 */
#include "feedback/wrong_answer_note.h"

#include <algorithm>

namespace wrongnote {
namespace {

using uilanguage::Column;

// The sets below are filled by position, so a field added or moved here must be added or moved in
// each of them.
struct Words {
    const char *thatIs;     // before the names
    const char *lastJoin;   // before the last of several names
    const char *longVowels; // the hints
    const char *capitals;
    const char *both;
    const char *article;    // before a case, where the language has one
    const char *cases[5];   // nominative .. ablative
    const char *caseNames[5]; // the same as the name of a row
    const char *singular;
    const char *plural;
};

// clang-format off
const Words English = {
    "That is ", " or ",
    "Check the long vowels.", "Check the capitals.", "Check the long vowels and the capitals.",
    "the ", {"nominative", "genitive", "dative", "accusative", "ablative"},
    {"Nominative", "Genitive", "Dative", "Accusative", "Ablative"},
    "singular", "plural",
};
const Words German = {
    "Das ist ", " oder ",
    "Prüfen Sie die langen Vokale.", "Prüfen Sie die Groß- und Kleinschreibung.",
    "Prüfen Sie die langen Vokale und die Groß- und Kleinschreibung.",
    "der ", {"Nominativ", "Genitiv", "Dativ", "Akkusativ", "Ablativ"},
    {"Nominativ", "Genitiv", "Dativ", "Akkusativ", "Ablativ"},
    "Singular", "Plural",
};
const Words Latin = {
    "Haec forma est ", " vel ",
    "Quantitatem vocalium inspice!", "Litteras maiusculas inspice!",
    "Quantitatem vocalium et litteras maiusculas inspice!",
    "", {"nominativus", "genetivus", "dativus", "accusativus", "ablativus"},
    {"Nominativus", "Genetivus", "Dativus", "Accusativus", "Ablativus"},
    "singularis", "pluralis",
};
// clang-format on

const uilanguage::Columns<const Words *> Table{&English, &German, &Latin};

const Words &words(Column language)
{
    return *Table[language];
}

} // namespace

QString thatIs(Column language, const QStringList &names)
{
    const qsizetype count = std::min<qsizetype>(names.size(), MaxNames);
    if (count == 0)
        return {};
    const Words &w = words(language);
    QString line = QString::fromUtf8(w.thatIs);
    for (qsizetype i = 0; i < count; ++i) {
        // Compared with the capped count, not the list's size: of four names the third is the last
        // one used and takes the joining word.
        if (i > 0)
            line += i + 1 == count ? QString::fromUtf8(w.lastJoin) : QStringLiteral(", ");
        line += names.at(i);
    }
    return line + QLatin1Char('.');
}

QString checkHint(Column language, answers::NearMiss miss)
{
    const Words &w = words(language);
    switch (miss) {
    case answers::NearMiss::LongVowels: return QString::fromUtf8(w.longVowels);
    case answers::NearMiss::Capitals: return QString::fromUtf8(w.capitals);
    case answers::NearMiss::LongVowelsAndCapitals: return QString::fromUtf8(w.both);
    case answers::NearMiss::None: break;
    }
    return {};
}

QString bareCaseAndNumber(Column language, int grammaticalCase, bool plural)
{
    if (grammaticalCase < 1 || grammaticalCase > 5)
        return {};
    const Words &w = words(language);
    // Cases count from 1 and the array from 0: case 2 reads cases[1], "genitive".
    return QString::fromUtf8(w.cases[grammaticalCase - 1]) + QLatin1Char(' ')
           + QString::fromUtf8(plural ? w.plural : w.singular);
}

QString caseAndNumber(Column language, int grammaticalCase, bool plural, Article article)
{
    const QString name = bareCaseAndNumber(language, grammaticalCase, plural);
    // A case outside 1..5 gives an empty name, which must stay empty: with the article added it
    // would come back as "the ".
    if (name.isEmpty() || article == Article::Without)
        return name;
    return QString::fromUtf8(words(language).article) + name;
}

QString caseName(Column language, int grammaticalCase)
{
    if (grammaticalCase < 1 || grammaticalCase > 5)
        return {};
    return QString::fromUtf8(words(language).caseNames[grammaticalCase - 1]);
}

QString note(uilanguage::Language uiLanguage, const QString &typed, const QString &expected, const QString &mark,
             const answers::FormIndex &index, const answers::FormIndex::FormOf &formOf, const CellNamer &names)
{
    const QString answer = answers::typedAnswer(typed, mark);
    if (answer == expected)
        return {};
    const Column l = uilanguage::columnOrEnglish(uiLanguage);
    const QList<int> cells = index.cells(answer, formOf);
    // Calling an empty std::function throws, so a missing namer is caught here and leads to the
    // hint. So does a namer that returns no names, since thatIs() then gives an empty line.
    if (!cells.isEmpty() && names) {
        const QString line = thatIs(l, names(cells, l));
        if (!line.isEmpty())
            return line;
    }
    return checkHint(l, answers::nearMiss(answer, expected));
}

} // namespace wrongnote
