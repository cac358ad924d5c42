#pragma once
// The short line the wrong-answer window adds under its result word: which
// form of the same table the pupil typed ("That is the genitive singular."),
// or, for an answer that is right apart from the length marks or the letter
// case, what to check. The texts are English, German and Latin; every other
// interface language reads the English ones.

#include "base/answer_comparison.h"
#include "base/interface_language.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace wrongnote {

// At most this many forms are named.
inline constexpr int MaxNames = 3;

// "That is the A, the B or the C." from the names ("the A" ...), of which the
// first MaxNames are used; empty for no names.
QString thatIs(uilanguage::Column language, const QStringList &names);

// "Check the long vowels." / "Check the capitals." (both for both); empty
// for NearMiss::None.
QString checkHint(uilanguage::Column language, answers::NearMiss miss);

// How a form is named: inside the wrong-answer sentence with its article
// ("That is the genitive singular."), or as a heading or a row of a list
// without one ("Genitiv Plural").
enum class Article {
    With,
    Without
};

// Case 1..5 (nominative .. ablative) and number, with the article where the
// language has one: "the genitive singular", "der Genitiv Singular",
// "genetivus singularis".
QString caseAndNumber(uilanguage::Column language, int grammaticalCase, bool plural, Article article = Article::With);
// The same without the article, as a grammar heads a form: "genitive
// singular", "Genitiv Singular", "genetivus singularis".
QString bareCaseAndNumber(uilanguage::Column language, int grammaticalCase, bool plural);
// Case 1..5 alone as the name of a row: "Genitive", "Genitiv", "Genetivus".
QString caseName(uilanguage::Column language, int grammaticalCase);

// Names the cells of a table (in the order the index gives them).
using CellNamer = std::function<QStringList(const QList<int> &cells, uilanguage::Column language)>;

// The line for a wrong answer: the named forms of the table (`index`, over
// the cells `formOf` reads) when the answer (read with answers::typedAnswer
// and `mark`) is one, otherwise the hint for a near miss, otherwise empty.
QString note(uilanguage::Language uiLanguage, const QString &typed, const QString &expected, const QString &mark,
             const answers::FormIndex &index, const answers::FormIndex::FormOf &formOf, const CellNamer &names);

} // namespace wrongnote
