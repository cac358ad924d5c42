#include "shell/dialog_window.h"

#include "shell/help_launcher.h"
#include "shell/program_state.h"

#include <QCloseEvent>
#include <QShortcut>

DialogWindow::DialogWindow(AppContext &context, const layout::Window &design, Leave leave, Placement placement)
    : QDialog(nullptr), ctx(context), state(context.state), leave_(leave)
{
    setModal(false);
    // A window one cannot leave (the feedback windows, the delay test window)
    // has no title bar at all, so it offers no close box and cannot be
    // dragged away in the middle of a pause.
    Qt::WindowFlags flags = Qt::Dialog;
    if (leave == Leave::ByCommand)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    else
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    layout::build(this, this, design);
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
