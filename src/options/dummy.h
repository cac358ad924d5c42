#pragma once
// The delay dialog's test window: one word on dark blue, shown for one pause.

#include "base/dialog_window.h"

class DesignedLabel;

class Dummy : public DialogWindow {
    Q_OBJECT
public:
    // Placed once, with its top-left corner on that of the centred delay dialog.
    explicit Dummy(AppContext &ctx);

    // Shows the window, holds everything still for `steps` delay steps and
    // hides it again. Under a compositor it stands over `dialog`.
    void hold(qint64 steps, QWidget *dialog);

protected:
    void showEvent(QShowEvent *event) override;

private:
    DesignedLabel *word_;
};
