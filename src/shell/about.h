#pragma once
// The About window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class About : public DialogWindow {
    Q_OBJECT
public:
    explicit About(AppContext &ctx);
};
