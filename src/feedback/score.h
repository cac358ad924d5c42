#pragma once
// The running score of the whole run: every judged answer of every exercise
// counts, and nothing resets it. The feedback windows are its only writers.

#include <QString>
#include <QtGlobal>

struct ProgramState;

namespace score {

// rightAnswers / answersGiven x 100 in double precision, rounded to the
// nearest integer with halves going to the even neighbour (12.5 -> 12,
// 37.5 -> 38). `given` must be at least 1.
qint16 percent(qint32 right, qint32 given);

// The score label's text: a blank, the digits, then "% " (" 67% ").
QString text(qint16 percent);

// Counts one judged answer and recomputes scorePercent.
void record(ProgramState &state, bool right);

} // namespace score
