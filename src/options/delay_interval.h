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
    // current factor (the navigator makes the test window with it).
    explicit DelayInterval(AppContext &ctx);

    // The buttons' commands.
    void acceptFactor(); // OK: delayFactor := position x 100
    void cancel();       // the bar keeps its position for the next opening
    void test();         // the test window for (position x 100) delay steps

signals:
    // OK or Cancel: the dialog is hidden.
    void closed();
    // Test: the test window is to be held for `steps` delay steps.
    void testRequested(qint64 steps);

protected:
    void leaveCommand() override { cancel(); }
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void draw();

    QScrollBar *scroll_;
    DesignedLabel *display_;
};
