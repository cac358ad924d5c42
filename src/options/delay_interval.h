#pragma once
// The delay dialog: the delay factor divided by 100 on a scroll bar and as a
// number, a test button that shows the test window for a pause of that
// length, OK to keep the new factor and Cancel to leave it as it was.

#include "base/dialog_window.h"

class DesignedLabel;
class QScrollBar;

class DelayInterval : public DialogWindow {
    Q_OBJECT
public:
    // Made once, the first time the dialog is opened: centred, the bar at the
    // current factor, the test window made too.
    explicit DelayInterval(AppContext &ctx);

    // The buttons' commands.
    void acceptFactor(); // OK: DelayFactor := position x 100
    void cancel();       // the bar keeps its position for the next opening
    void test();         // the test window for (position x 100) delay steps

protected:
    void leaveCommand() override { cancel(); }
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void draw();
    void backToMainWindow();

    QScrollBar *scroll_;
    DesignedLabel *display_;
};
