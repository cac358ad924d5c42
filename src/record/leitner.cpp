#include "record/leitner.h"

#include <array>

namespace leitner {

Event eventFor(bool review, bool quiz, bool knew, int attempt)
{
    if (quiz)
        return Event::QuizAnswer;
    if (!review)
        return knew ? Event::DrillRight : Event::DrillMissed;
    if (!knew)
        return Event::ReviewMissed;
    return attempt <= 1 ? Event::ReviewRight : Event::ReviewRightAfterMiss;
}

int nextBox(int box, Event event)
{
    switch (event) {
    case Event::DrillMissed:
    case Event::ReviewMissed:
        return FirstBox;
    case Event::ReviewRight:
        // Only a form in the boxes moves; one asked although it is not in
        // them (retired meanwhile by another copy of the program) stays out.
        return box >= FirstBox && box <= LastBox ? box + 1 : box;
    case Event::DrillRight:
    case Event::QuizAnswer:
    case Event::ReviewRightAfterMiss:
        break;
    }
    return box;
}

int dueAfterDays(int box)
{
    static constexpr std::array<int, LastBox> Days{0, 1, 3, 7, 16};
    return box >= FirstBox && box <= LastBox ? Days[box - 1] : -1;
}

} // namespace leitner
