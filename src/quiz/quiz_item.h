#pragma once
// The rules of the verb-form quiz: drawing an item, identifying it, and
// judging the user's identification. No widgets here; the Probatio window
// calls these and shows the result.

#include <QString>
#include <QtGlobal>

struct ProgramState;
struct QuizState;
class RandomSource;

// A new item:
//  1-3. the paradigm is built afresh, always with vowel-length marks; then
//       lengthMark is "" again when the option is off;
//  4.   reseed;
//  5-8. draw the conjugation 1..7; a block of 21 draws holds each conjugation
//       at most three times (a full one is drawn again without reseeding);
//       after the 21st draw the next item starts a new block;
//  9-10. reseed; draw the form number in 1..126 (1..66 for esse, 1..60 for
//       velle); a number equal to the previous one is drawn once more, and
//       that second draw stands;
//  11.  an empty cell starts again at 4: its conjugation draw stays counted,
//       and the rejected number is the previous one of the next attempt.
void quizNewItem(ProgramState &state, RandomSource &random);

// The highest form number drawn for a conjugation: 126, 66 for esse, 60 for velle.
int quizFormLimit(int conjugation);

// The Latin form and the infinitive of the current item, as drawn (a later
// paradigm build leaves them as they are).
QString quizItemForm(const ProgramState &state);
QString quizItemInfinitive(const ProgramState &state);

// Person, number and tense position of the current form number
// (six persons per tense: three singular, then three plural).
void quizAnalyseItem(QuizState &quiz);

// What the window's option buttons and lists hold.
struct QuizSelection {
    int person = 0;        // 1..3 for QuizFirst, QuizSecond, QuizThird; 0 none
    int number = 0;        // 1 QuizSing, 2 QuizPlural; 0 none
    int conjPosition = -1; // selected position in the conjugation list; -1 none
    int tensePosition = -1;

    bool operator==(const QuizSelection &) const = default;
};

// The four parts are tested in this order and the first that fails is the
// verdict; the user is told only right or wrong.
enum class QuizVerdict {
    Right,
    WrongPerson,
    WrongNumber,
    WrongConjugation,
    WrongTense
};
QuizVerdict quizJudge(const QuizState &quiz, const QuizSelection &selection);

// Steps of the solution display: three times the feedback pause, counted
// wide enough for three times the largest delay factor.
qint32 quizSolutionPauseSteps(qint16 delayFactor);
