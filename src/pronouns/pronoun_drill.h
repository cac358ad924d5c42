#pragma once
// The progression of the pronoun drill, without any window: which cell of the
// pronoun table is asked in which of the fifteen fields, the skip of cells the
// pronoun has no form for, and the two passes (singular, then plural in the
// same fields).
//
// Fields are numbered 1..15: field = 3 x (case - 1) + column + 1, with case
// 1 nominative .. 5 ablative and column 0, 1, 2 the three rows of the group
// from left to right. While a cell is asked, pronounRow = r0 + pronounColumn
// and case = pronounFormNumber - 5 x pronounPass.

#include "feedback/wrong_answer_note.h"
#include "base/pronoun_state.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

constexpr int PronounGroupCount = 5;
constexpr int PronounFieldCount = 15;

// What a field shows for a cell the pronoun has no form for.
inline const QString PronounPlaceholder = QStringLiteral("******");

// The first table row of a group (list position 0..4 of the chooser):
// 1 ego-tu-reflexive, 4 is-ea-id, 7 hic-haec-hoc, 10 ille-illa-illud,
// 13 qui-quae-quod. A position outside 0..4 gives the first group.
int pronounGroupFirstRow(int group);

// A fresh drill window: first field, left column, singular pass, nominative.
void pronounDrillStart(PronounState &pronouns);
// A group chosen: the nominative singular of its first row is asked.
void pronounStartAt(PronounState &pronouns, int group);

// Moves to the next cell in field order (left to right, then one case down).
void pronounAdvance(PronounState &pronouns);

// Sets pronounExpected for the cell asked. A cell without a form is passed
// over: its field is returned (it is to show the placeholder) and the next
// cell becomes the one asked. Returns 0 when nothing was passed over. The
// cells without a form are nominatives of the right column, so a skip never
// ends a pass.
int pronounPrepareField(PronounState &pronouns);

// What a right answer leads to.
enum class PronounNext {
    NextCell,   // the next field is asked
    PluralPass, // the singular pass is complete; field 1 asks the nominative plural
    DrillOver,  // the plural pass is complete
};
// The move after a right answer in field pronounField.
PronounNext pronounAfterRight(PronounState &pronouns);

// The first row of the group being drilled (pronounRow - pronounColumn).
int pronounFirstRow(const PronounState &pronouns);

// The column headings (Frame1, Frame2, Frame3) of a pass for a group: the
// persons for the personal pronouns (r0 = 1) in both passes ("1 Person
// Sing.", "1 Person Pl."), the genders for every other group.
std::array<QString, 3> pronounHeadings(int pass, int firstRow);

// What a field asks, for screen readers: "nominative singular masculine",
// "dative plural second person"; in German and Latin "Nominativ Singular
// Maskulinum", "dativus pluralis personae secundae" (every other language
// reads the English words).
QString pronounFieldDescription(int field, int pass, int firstRow, uilanguage::Language uiLanguage);

// The names of cells of the group that starts at `firstRow` (cell = 3 x
// (form number - 1) + column): "the genitive singular masculine", or for the
// personal pronouns "the genitive singular of the 1st person". A case and
// number whose three genders all hold the form is named once, without a
// gender. Without the article for a heading or a list.
QStringList pronounCellNames(const QList<int> &cells, int firstRow, uilanguage::Column language,
                             wrongnote::Article article = wrongnote::Article::With);

// What the wrong-answer window adds for `typed` in the asked field: the cells
// of the group it is, or a hint for a near miss; empty otherwise.
QString pronounWrongAnswerNote(const PronounState &pronouns, uilanguage::Language uiLanguage, const QString &lengthMark,
                               const QString &typed);
