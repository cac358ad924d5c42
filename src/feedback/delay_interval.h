#pragma once
// The DelayInterval window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class DelayInterval : public DialogWindow {
    Q_OBJECT
public:
    explicit DelayInterval(AppContext &ctx);
};
