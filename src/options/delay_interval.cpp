#include "options/delay_interval.h"
#include "options/delay_interval_design.h"

#include "options/delay_factor.h"
#include "base/pause.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

DelayInterval::DelayInterval(AppContext &context)
    : DialogWindow(context, delayIntervalDesign(), Leave::ByCommand),
      scroll_(control<QScrollBar>(QStringLiteral("DelayScroll"))),
      display_(control<DesignedLabel>(QStringLiteral("DelayDisplay")))
{
    setHelpTopic(14);

    scroll_->setRange(delayfactor::MinPosition, delayfactor::MaxPosition);
    scroll_->setSingleStep(delayfactor::ArrowStep);
    scroll_->setPageStep(delayfactor::PageStep);
    // The keys move the bar too, Right and Page Up towards the longer pause
    // (a scroll bar's keys would otherwise run the other way).
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->setInvertedControls(false);
    // The bar comes first, then the buttons in their designed order (OK,
    // Cancel, Test). Qt moves only the one widget named second, so the
    // whole chain is given again.
    auto *ok = control<QPushButton>(QStringLiteral("DelayOK"));
    auto *cancelButton = control<QPushButton>(QStringLiteral("DelayCancel"));
    setTabOrder(scroll_, ok);
    setTabOrder(ok, cancelButton);
    setTabOrder(cancelButton, control<QPushButton>(QStringLiteral("DelayTest")));
    connect(scroll_, &QScrollBar::valueChanged, this,
            [this](int position) { display_->setCaption(QString::number(position)); });

    const auto command = [this](const char *name, void (DelayInterval::*run)()) {
        connect(control<QPushButton>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                ctx.pause.unlessPaused([this, run] { (this->*run)(); }));
    };
    command("DelayOK", &DelayInterval::acceptFactor);
    command("DelayCancel", &DelayInterval::cancel);
    command("DelayTest", &DelayInterval::test);

    // The bar shows the rounded position; the number, until the bar moves,
    // the exact factor / 100 (40.5 for 4050).
    scroll_->setValue(delayfactor::positionFor(state.delayFactor));
    display_->setCaption(delayfactor::displayFor(state.delayFactor));

    pointer::setArrow();
}

void DelayInterval::draw()
{
    if (const auto texts = delayfactor::textsFor(state.language())) {
        setWindowTitle(texts->title);
        control<QPushButton>(QStringLiteral("DelayTest"))->setText(texts->test);
        control<QPushButton>(QStringLiteral("DelayOK"))->setText(texts->ok);
        control<QPushButton>(QStringLiteral("DelayCancel"))->setText(texts->cancel);
    }
    scroll_->setAccessibleName(delayfactor::scrollBarName(state.language()));
    pointer::setArrow();
}

void DelayInterval::showEvent(QShowEvent *event)
{
    draw();
    DialogWindow::showEvent(event);
}

bool DelayInterval::event(QEvent *event)
{
    // The language may have changed in the main window while the dialog was open.
    if (event->type() == QEvent::WindowActivate && isVisible())
        draw();
    return DialogWindow::event(event);
}

void DelayInterval::acceptFactor()
{
    state.delayFactor = delayfactor::factorFor(scroll_->value());
    hide();
    emit closed();
}

void DelayInterval::cancel()
{
    hide();
    emit closed();
}

void DelayInterval::test()
{
    // The position on the bar now, not the stored factor; nothing is kept.
    emit testRequested(static_cast<qint64>(scroll_->value()) * 100);
    bringToFront();
}
