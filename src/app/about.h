#pragma once
// The about window: title, program icon, version, copyright and where to
// send comments and corrections; OK hides it, the help button opens the help.

#include "base/dialog_window.h"

class About : public DialogWindow {
    Q_OBJECT
public:
    // Made on first use and centred then; afterwards only hidden and shown.
    explicit About(AppContext &ctx);

    void ok();       // Command1: hide
    void openHelp(); // Command2: the help's contents; F1 here then opens topic 20

    static constexpr int AboutTopic = 20;

protected:
    void leaveCommand() override { ok(); }
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
};
