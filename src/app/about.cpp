/*
 * Wires the window's two buttons through the pause guard and puts the arrow pointer back whenever
 * the window is made, shown, activated or dismissed.
 */
#include "app/about.h"
#include "app/about_design.h"

#include "base/pause.h"
#include "base/help_launcher.h"
#include "base/pointer.h"

#include <QEvent>
#include <QPushButton>

About::About(AppContext &context) : DialogWindow(context, aboutDesign(), Leave::ByCommand)
{
    setHelpTopic(0);
    connect(control<QPushButton>(QStringLiteral("Command1")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { ok(); }));
    connect(control<QPushButton>(QStringLiteral("Command2")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { openHelp(); }));
    pointer::setArrow();
}

void About::ok()
{
    hide();
    pointer::setArrow();
}

void About::openHelp()
{
    // The window is hidden, not destroyed, so this topic replaces the constructor's 0 for later
    // showings too.
    setHelpTopic(AboutTopic);
    ctx.help.showTopic(0, this);
}

void About::showEvent(QShowEvent *event)
{
    pointer::setArrow();
    DialogWindow::showEvent(event);
}

bool About::event(QEvent *event)
{
    // Coming back from another window activates this one without a show event, so showEvent alone
    // would miss it.
    if (event->type() == QEvent::WindowActivate)
        pointer::setArrow();
    return DialogWindow::event(event);
}
