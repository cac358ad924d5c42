#pragma once
// The review boxes: a form the pupil missed goes into box 1; every right
// answer in the review moves it up one box, every miss back to box 1, and a
// right answer in box 5 retires it. A form in box b is due DueAfterDays(b)
// days after it was put there.

namespace leitner {

inline constexpr int NotInBoxes = 0; // never missed, or only missed in the quiz
inline constexpr int FirstBox = 1;
inline constexpr int LastBox = 5;
inline constexpr int Retired = 6; // left the boxes from box 5

// What one judged answer means for the boxes.
enum class Event {
    DrillRight,           // right in a drill: the boxes are not touched
    DrillMissed,          // wrong, or shown with "?", in a drill (not the quiz)
    QuizAnswer,           // any answer in the quiz: the boxes are not touched
    ReviewRight,          // right at the first try in the review
    ReviewRightAfterMiss, // right in the review after a miss at the same question
    ReviewMissed,         // wrong, or shown, in the review
};

// The event of an answer; `knew` is right and not shown, `attempt` 1 for the
// first answer to a question.
Event eventFor(bool review, bool quiz, bool knew, int attempt);

// The box after `event` for a form in `box` (NotInBoxes, 1..5 or Retired).
// A result equal to `box` means the form's entry is left as it is.
int nextBox(int box, Event event);

// Days after which a form put into `box` (1..5) is due; -1 outside the boxes.
int dueAfterDays(int box);

} // namespace leitner
