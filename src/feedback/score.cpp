/*
 * Turns two counters in the program state into a whole percentage and formats it as text.
 */
#include "feedback/score.h"

#include "feedback/half_even.h"
#include "base/program_state.h"

namespace score {

qint16 percent(qint32 right, qint32 given)
{
    if (given <= 0)
        return 0;
    const double ratio = static_cast<double>(right) / static_cast<double>(given) * 100.0;
    return static_cast<qint16>(roundHalfEven(ratio));
}

QString text(qint16 percent)
{
    return QLatin1Char(' ') + QString::number(percent) + QStringLiteral("% ");
}

void record(ProgramState &state, bool right)
{
    // Both counters must be updated before the percentage: 2 right of 3 gives 66.67, stored as 67.
    ++state.answersGiven;
    if (right)
        ++state.rightAnswers;
    state.scorePercent = percent(state.rightAnswers, state.answersGiven);
}

} // namespace score
