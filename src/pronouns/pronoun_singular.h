#pragma once
// The PronounSingular window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"
#include "feedback/exercise.h"

class PronounSingular : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    explicit PronounSingular(AppContext &ctx);

    void AfterRightAnswer() override {}
};
