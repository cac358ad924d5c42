#pragma once
// The Bravo window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class Bravo : public DialogWindow {
    Q_OBJECT
public:
    explicit Bravo(AppContext &ctx);
};
