#pragma once
// What the feedback windows need of a running exercise: its window (which
// they stand beside and which they find gone when the exercise has ended),
// its score label and its steps after a right and after a wrong answer. The
// navigator hands the exercise that judged an answer to the feedback window;
// the feedback windows know nothing else of the exercise windows.

class QLabel;
class QWidget;

class Exercise {
public:
    virtual ~Exercise() = default;
    // The window the exercise runs in.
    virtual QWidget *exerciseWindow() = 0;
    // Run after the feedback window's pause, once it is hidden, from the event
    // loop: the exercise may end here and let its window go (deleteLater).
    virtual void afterRightAnswer() = 0;
    // Nothing by default: the quiz keeps its item and the pupil's choices.
    virtual void afterWrongAnswer() {}
    // The label the score text goes into; nullptr when the exercise shows no score.
    virtual QLabel *scoreLabel() { return nullptr; }
    // Done together with the score label, before the pause of a right answer
    // (the pronoun drill colours the answered field here).
    virtual void beforeRightAnswerPause() {}
};
