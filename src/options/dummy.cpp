#include "options/dummy.h"
#include "options/delay_interval_design.h"
#include "options/dummy_design.h"

#include "options/delay_factor.h"
#include "base/pause.h"
#include "base/layout_builder.h"
#include "base/program_state.h"
#include "base/window_system.h"

#include <QGuiApplication>
#include <QScreen>

Dummy::Dummy(AppContext &context)
    : DialogWindow(context, dummyDesign(), Leave::NotAtAll, Placement::OwnRule),
      word_(control<DesignedLabel>(QStringLiteral("Label1")))
{
    setHelpTopic(0);
    // Under a compositor: a pop-up of the delay dialog that takes no keyboard.
    if (windowsystem::compositorPlaces())
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // The dialog's size, not this window's own: the two top-left corners meet.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const layout::Window &dialog = delayIntervalDesign();
        const QRect s = screen->geometry();
        move(s.left() + s.width() / 2 - layout::twipsToPixels(dialog.width) / 2,
             s.top() + s.height() / 2 - layout::twipsToPixels(dialog.height) / 2);
    }
}

void Dummy::showEvent(QShowEvent *event)
{
    if (const auto texts = delayfactor::textsFor(state.language()))
        word_->setCaption(texts->testWord);
    DialogWindow::showEvent(event);
}

void Dummy::hold(qint64 steps, QWidget *dialog)
{
    if (windowsystem::compositorPlaces()) {
        // Over the dialog, top-left corners together, as the program places it elsewhere.
        windowsystem::setOwner(this, dialog);
        move(dialog->geometry().topLeft());
        show();
    } else {
        show();
        raise();
        activateWindow();
    }
    word_->repaint();
    ctx.pause.wait(steps);
    hide();
}
