#pragma once
// The Declination window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"
#include "feedback/exercise.h"

class Declination : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    explicit Declination(AppContext &ctx);

    void AfterRightAnswer() override {}
};
