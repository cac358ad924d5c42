/*
 * Holds the caller in a nested event loop for a number of steps, so timers and painting go on
 * while an application-wide event filter swallows keyboard, mouse, wheel, touch and input-method
 * events.
 */
#include "feedback/pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

void Pause::wait(qint64 steps)
{
    // Without a pause no events are processed here and no input is dropped.
    if (steps <= 0)
        return;
    const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(step_ * steps);
    // A handler run by the nested loop may call wait again: the outermost call alone installs the
    // filter and removes it.
    if (depth_++ == 0)
        QCoreApplication::instance()->installEventFilter(this);
    if (total.count() > 0) {
        QEventLoop loop;
        QTimer::singleShot(total, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Input that arrived in the last moments is still eaten by the filter here.
    QCoreApplication::processEvents();
    if (--depth_ == 0)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool Pause::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        ++dropped_;
        return true;
    default:
        return false;
    }
}
