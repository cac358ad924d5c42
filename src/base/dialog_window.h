#pragma once
// Base of every window except the main window: a non-modal dialog (so a
// default button answers Enter) built from its designed layout, with F1 for
// its help topic and one rule for leaving: the close box and Escape run the
// window's own Cancel, Quit or OK command; a window without such a command
// has no close box and ignores Escape.

#include "base/app_context.h"
#include "base/layout_builder.h"

#include <QDialog>
#include <functional>

class DialogWindow : public QDialog {
    Q_OBJECT
public:
    enum class Leave {
        ByCommand,
        NotAtAll
    };
    enum class Placement {
        Centred,
        OwnRule
    };

    DialogWindow(AppContext &ctx, const layout::Window &design, Leave leave,
                 Placement placement = Placement::Centred);

    int helpTopic() const { return helpTopic_; }
    void setHelpTopic(int topic) { helpTopic_ = topic; }
    // Shows the window, brings it to the front and gives it the keyboard.
    void bringToFront();

    template <class T>
    T *control(const QString &name) const
    {
        return layout::control<T>(this, name);
    }

    // The window a dialog opened from nowhere in particular belongs to under a
    // compositor (the main window, once there is one); asked when it is shown.
    void setFallbackOwner(std::function<QWidget *()> owner) { fallbackOwner_ = std::move(owner); }

    void reject() override; // Escape
    void accept() override {}

protected:
    // The window's own Cancel, Quit or OK command, run by the close box and Escape.
    virtual void leaveCommand() {}
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    AppContext &ctx;
    ProgramState &state;

private:
    Leave leave_;
    int helpTopic_ = 0;
    std::function<QWidget *()> fallbackOwner_;
};
