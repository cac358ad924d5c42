#include "base/dialog_window.h"

#include "base/help_launcher.h"
#include "base/program_state.h"
#include "base/window_system.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QShortcut>

namespace {

// Enter in an answer box, on an option button or on a closed list box presses
// the window's default button: those controls leave the key to their parents
// and QDialog takes it. Under some desktop themes (GTK's) the option buttons,
// the list boxes and a group box on the way take the key themselves, so the
// window would never see it; they hand Enter straight to their window.
class EnterToWindow final : public QObject {
public:
    explicit EnterToWindow(QDialog *window) : QObject(window), window_(window) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QKeyEvent copy(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(window_, &copy);
        return true;
    }

private:
    QDialog *window_;
};

} // namespace

DialogWindow::DialogWindow(AppContext &context, const layout::Window &design, Leave leave, Placement placement)
    : QDialog(nullptr), ctx(context), state(context.state), leave_(leave)
{
    setModal(false);
    // A window one cannot leave (the feedback windows, the delay test window)
    // has no title bar at all, so it offers no close box and cannot be
    // dragged away in the middle of a pause. The others have a title and a
    // close box, and no minimise or maximise button.
    Qt::WindowFlags flags = Qt::Dialog;
    if (leave == Leave::ByCommand)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    layout::build(this, this, design);
    auto *enter = new EnterToWindow(this);
    for (QWidget *w : findChildren<QWidget *>()) {
        if (qobject_cast<QGroupBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QCheckBox *>(w)
            || qobject_cast<QComboBox *>(w))
            w->installEventFilter(enter);
    }
    if (placement == Placement::Centred)
        layout::centreOnScreen(this);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { ctx.help.showTopic(helpTopic_, this); });
}

void DialogWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
}

void DialogWindow::reject()
{
    if (leave_ == Leave::ByCommand)
        leaveCommand();
}

void DialogWindow::closeEvent(QCloseEvent *event)
{
    // Closing never just hides a window: it runs the window's command, which
    // always leads to another window, so the screen is never left empty.
    event->ignore();
    if (leave_ == Leave::ByCommand && isVisible())
        leaveCommand();
}

void DialogWindow::showEvent(QShowEvent *event)
{
    // Under a compositor, a window opened from one that stays on the screen
    // (the about window and the delay dialog, from the main window) has that
    // one as its owner, so the compositor centres it there. The feedback and
    // test windows name their owners themselves. Window managers keep the
    // program's own placement.
    if (windowsystem::compositorPlaces() && leave_ == Leave::ByCommand) {
        QWidget *from = QApplication::activeWindow();
        if (!from || from == this || !from->isVisible())
            from = fallbackOwner_ ? fallbackOwner_() : nullptr;
        if (from && from != this && from->isVisible())
            windowsystem::setOwner(this, from);
    }
    windowsystem::showTitle(this);
    QDialog::showEvent(event);
}

void DialogWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        windowsystem::showTitle(this);
}
