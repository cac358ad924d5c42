#pragma once
// What the feedback windows need of a running exercise: its score label and
// its steps after a right and after a wrong answer. The feedback windows know
// nothing else of the exercise windows.

class QLabel;

class Exercise {
public:
    virtual ~Exercise() = default;
    // Run after the feedback window's pause, once it is hidden, from the event
    // loop: the exercise may end here and let its window go (deleteLater).
    virtual void AfterRightAnswer() = 0;
    virtual void AfterWrongAnswer() {}
    // The label the score text goes into; nullptr when the exercise shows no score.
    virtual QLabel *scoreLabel() { return nullptr; }
    // Done together with the score label, before the pause of a right answer
    // (the pronoun drill colours the answered field here).
    virtual void beforeRightAnswerPause() {}
};
