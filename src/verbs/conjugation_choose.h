#pragma once
// The ConjugationChoose window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class ConjugationChoose : public DialogWindow {
    Q_OBJECT
public:
    explicit ConjugationChoose(AppContext &ctx);
};
