#pragma once
// The Probatio window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"
#include "feedback/exercise.h"

class Probatio : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    explicit Probatio(AppContext &ctx);

    void AfterRightAnswer() override {}
};
