#pragma once
// The DeclinationChoose window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class DeclinationChoose : public DialogWindow {
    Q_OBJECT
public:
    explicit DeclinationChoose(AppContext &ctx);
};
