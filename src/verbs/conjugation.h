#pragma once
// The Conjugation window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"
#include "feedback/exercise.h"

class Conjugation : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    explicit Conjugation(AppContext &ctx);

    void AfterRightAnswer() override {}
};
