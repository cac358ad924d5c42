#pragma once
// The course of one adjective drill, without any window: the chooser's
// entries and the adjective each draws, the thirty boxes of the drill (the
// ten cases down, masculine, feminine and neuter across, singular then
// plural), the form each expects, their names and the line for a wrong
// answer.

#include "adjectives/adjective_lexicon.h"
#include "feedback/wrong_answer_note.h"

#include <QList>
#include <QStringList>

class RandomSource;

namespace adjectives {

// The chooser's entries: the adjectives of one class in the positive, then
// the comparative and the superlative of any adjective.
enum class Choice {
    FirstSecond, // bonus, li:ber, pulcher
    Third,       // a:cer, fortis, fe:li:x
    Comparative,
    Superlative,
};
inline constexpr int ChoiceCount = 4;

// Box 0..29 asks slot box / 3 + 1 of gender box % 3.
inline constexpr int BoxCount = SlotCount * GenderCount;
inline int slotOf(int box) { return box / GenderCount; }
inline Gender genderOf(int box) { return Gender(box % GenderCount); }

// One drill: the adjective (lexicon index) and the degree asked.
struct Question {
    int adjective = 0;
    Degree degree = Degree::Positive;
};

// Draws the adjective of a drill started from chooser entry `choice`.
Question draw(Choice choice, RandomSource &random);

// The thirty forms of the drill's table, by box, with `mark` for each colon.
QList<QString> table(const Question &question, const QString &mark);

// The names of boxes 0..29 ("the feminine ablative singular").
QStringList boxNames(const QList<int> &boxes, uilanguage::Column language);

// The record's form number of box 0..29 (1..90: 30 x degree + box + 1) and
// back; the record's item is the adjective's place in the lexicon + 1.
int formNumber(const Question &question, int box);
Question questionOf(int item, int form, int *box);

// What the wrong-answer window adds for `typed` in box `box`: the forms of
// the same table it is, or a hint for a near miss; empty otherwise.
QString wrongAnswerNote(const Question &question, int box, uilanguage::Language uiLanguage, const QString &mark,
                        const QString &typed);

} // namespace adjectives
