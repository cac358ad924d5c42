#pragma once
// Tells the two ways a window becomes the active one apart: switching
// between the program's own windows, or the program getting the keyboard
// back from another program (the help viewer, a browser, Alt+Tab). A window
// that starts afresh whenever the pupil switches to it keeps what the pupil
// was doing when the pupil only comes back from elsewhere.

#include <QObject>

class ActivationOrigin final : public QObject {
    Q_OBJECT
public:
    // Watches the whole program; goes with `parent`.
    explicit ActivationOrigin(QObject *parent);
    ~ActivationOrigin() override;

    // Inside a window's WindowActivate handling: whether the program had
    // lost the keyboard to another program since its last active window.
    bool fromAnotherProgram() const { return fromAnotherProgram_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool away_ = false;
    bool fromAnotherProgram_ = false;
};
