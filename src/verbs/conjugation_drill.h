#pragma once
// The rules of the conjugation drill and of its two choosers, without any
// window: which form is asked, how an answer is judged, where a right answer
// leads, and what each chooser row selects.
//
// The drill runs on the process-wide values chosenConjugation, chosenTense,
// tenseMode, formOffset and personIndex. While a question is shown,
// formOffset = 6 * (chosenTense - 1) + personIndex, and the asked form is
// Paradigm(chosenConjugation, formOffset + 1), person personIndex + 1.
// Two routes: tenseMode 0 drills one verb through all its tenses, tenseMode 1
// drills one tense through the verbs of conjugations 1 to 4.

#include "feedback/wrong_answer_note.h"
#include "verbs/grammar_labels.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct ProgramState;

namespace verbs {

// What lives as long as one drill (one drill window).
struct ConjugationDrill {
    QString expectedAnswer;
    qint16 drillActive = 0; // 1 while the drill window is in use
};

// Paradigm(chosenConjugation, formOffset + 1); empty outside the table.
QString expectedForm(const ProgramState &state);

// The question set-up: the expected form, and the labels the window shows
// for it (title, tense label, base form).
GrammarLabels setUpQuestion(ProgramState &state, ConjugationDrill &drill);

// The names of form numbers 1..126 of a verb of `conjugation` (1..7): "the
// 2nd person singular, Present Indicative", "die 2. Person Singular, Futur I
// Passiv", "secunda persona singularis praesentis indicativi activi"; without
// the article for a heading or a list.
QStringList formNames(const QList<int> &forms, uilanguage::Column language, int conjugation,
                      wrongnote::Article article = wrongnote::Article::With);

// What the wrong-answer window adds for `typed`: the forms of the drawn verb
// of chosenConjugation it is, or a hint for a near miss; empty otherwise.
QString wrongAnswerNote(const ProgramState &state, const ConjugationDrill &drill, const QString &typed);

// Number of forms a whole-conjugation drill asks: 126 for the regular
// classes, 65 for esse (up to "este"), 60 for velle.
int lastForm(int conjugation);

// Where the drill goes after a right answer.
enum class NextQuestion {
    NextPerson,      // the next box of the same tense
    NextTense,       // a whole-conjugation drill: the same verb's next tense, from box 0
    NextConjugation, // a tense drill: the same tense for the next conjugation, from box 0
    TenseDrillDone,  // a tense drill after conjugation 4: back to the tense/mood chooser
    VerbDone,        // a whole-conjugation drill after its last form: back to the conjugation chooser
};

struct AfterRight {
    NextQuestion next;
    bool emptyBoxes; // all six boxes are emptied
    bool beep;       // the system beep marks a finished verb
};

// Moves to the next question after a right answer (formOffset and personIndex
// one on; a tense drill's next conjugation; the next tense; the end of the
// drill) and says what the window must do.
AfterRight advanceAfterRightAnswer(ProgramState &state, ConjugationDrill &drill);

// At the start of a tense drill: a conjugation whose verb has no form of
// the tense (a list verb without supine) is passed over, as after a right
// answer.
void skipEmptyFirstQuestion(ProgramState &state);

// Quitting a drill: back to the first form and tense. The score and
// chosenConjugation are kept. True when the tense/mood chooser is the way
// back (a tense drill), false for the conjugation chooser.
bool quitDrill(ProgramState &state, ConjugationDrill &drill);

// The conjugation chooser rebuilds its list: no drill is chosen.
void resetConjugationChoice(ProgramState &state);

enum class ConjugationAccept {
    Nothing,
    TenseMoodChooser,
    Drill
};

// Row 0..6 chooses the conjugation (chosenConjugation = row + 1) for a
// whole-conjugation drill; row 7 leads to the tense/mood chooser; any other
// row (none selected) does nothing.
ConjugationAccept acceptConjugationRow(ProgramState &state, int row);

// Row 0..20 chooses tense row + 1 for a tense drill that starts at
// conjugation 1, person 1. False (and nothing changed) for any other row.
bool acceptTenseMoodRow(ProgramState &state, int row);

} // namespace verbs
