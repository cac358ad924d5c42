#pragma once
// The Wrong window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class Wrong : public DialogWindow {
    Q_OBJECT
public:
    explicit Wrong(AppContext &ctx);
};
