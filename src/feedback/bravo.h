#pragma once
// The right-answer window, shared by every exercise.

#include "shell/dialog_window.h"

class Bravo : public DialogWindow {
    Q_OBJECT
public:
    explicit Bravo(AppContext &ctx);

    // Shows the window after an exercise has judged an answer and returns at
    // once; the counting, the score label, the pause and the exercise's
    // AfterRightAnswer follow from the event loop, after the exercise's own
    // handler has returned.
    void showFeedback();

private:
    void judge();
};
