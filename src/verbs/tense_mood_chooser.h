#pragma once
// The TenseMoodChooser window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class TenseMoodChooser : public DialogWindow {
    Q_OBJECT
public:
    explicit TenseMoodChooser(AppContext &ctx);
};
