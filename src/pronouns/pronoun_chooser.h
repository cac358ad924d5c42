#pragma once
// The PronounChooser window. (Its behaviour is built on this designed layout.)

#include "shell/dialog_window.h"

class PronounChooser : public DialogWindow {
    Q_OBJECT
public:
    explicit PronounChooser(AppContext &ctx);
};
