#pragma once
// The course of one declension drill, kept in NounState: which box is asked,
// what it expects, how an answer is judged and where a right answer leads.
// The drill window only turns its events into these calls.

#include "feedback/wrong_answer_note.h"
#include "base/noun_state.h"

#include <QList>
#include <QStringList>

class RandomSource;
struct WordListState;

namespace nouns {

// The chooser's load: nothing chosen yet, the next drill starts at box 0.
void loadChooser(NounState &nouns);

// The drill window's load: takes the chosen class, draws the nouns and builds
// their paradigms, and prepares the box being asked.
// A class the teacher's word list `list` has nouns of draws among them.
void loadDrill(NounState &nouns, uilanguage::Language language, const QString &lengthMark, RandomSource &random,
               const WordListState *list = nullptr);

// The expected form of a box of the drilled class; empty when the class or
// the box is out of range (a window opened with nothing chosen).
QString expectedForm(const NounState &nouns, int box);

// An answer box has the focus: nothing has been judged since, and declAnswer
// holds the form of the box being asked.
void prepareBox(NounState &nouns);

enum class Judgement {
    Right,
    Wrong,
    None, // a wrong answer judged again before the box had the focus back
};

// OK or Enter with `typed` in the asked box. The comparison is exact: letter
// case, blanks and (with length marks on) the colons all count; a macron
// vowel counts as the vowel followed by `lengthMark` (answers::typedAnswer).
Judgement checkAnswer(NounState &nouns, const QString &typed, const QString &lengthMark);

// The names of boxes 0..9 of a noun ("the genitive singular"; "genitive
// singular" without the article).
QStringList boxNames(const QList<int> &boxes, uilanguage::Column language,
                     wrongnote::Article article = wrongnote::Article::With);

// What the wrong-answer window adds for `typed` in the asked box: the forms
// of the drawn noun it is, or a hint for a near miss; empty otherwise.
QString wrongAnswerNote(const NounState &nouns, uilanguage::Language language, const QString &lengthMark,
                        const QString &typed);

// After a right answer: on to the next box. True when that was the tenth
// form, and the drill is over (the next one starts at box 0 again).
bool advance(NounState &nouns);

// The user quits the drill.
void quitDrill(NounState &nouns);

} // namespace nouns
