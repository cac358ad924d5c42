#pragma once
// The Dummy window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class Dummy : public DialogWindow {
    Q_OBJECT
public:
    explicit Dummy(AppContext &ctx);
};
