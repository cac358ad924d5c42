#include "base/pause.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

void Pause::wait(qint64 steps)
{
    if (steps <= 0)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    // Rounded up, so that a short pause of a few steps is not lost altogether.
    const auto total = std::chrono::ceil<std::chrono::milliseconds>(step_ * steps);
    if (depth_++ == 0)
        app->installEventFilter(this);
    if (total.count() > 0) {
        // Paint, timer and sound events go on; input is eaten by the filter.
        QEventLoop loop;
        QTimer::singleShot(total, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Input that arrived in the last moments is still eaten by the filter here,
    // so nothing typed during the pause is delivered afterwards.
    QCoreApplication::processEvents();
    if (--depth_ == 0)
        app->removeEventFilter(this);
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
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::Drop:
        ++dropped_;
        return true;
    case QEvent::Close:
        // The close box is input too; a close asked for by the program goes through.
        if (event->spontaneous()) {
            event->ignore();
            ++dropped_;
            return true;
        }
        return false;
    default:
        return false;
    }
}
