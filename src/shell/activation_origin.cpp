#include "shell/activation_origin.h"

#include <QCoreApplication>
#include <QEvent>
#include <QApplicationStateChangeEvent>
#include <QWidget>

ActivationOrigin::ActivationOrigin(QObject *parent) : QObject(parent)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ActivationOrigin::~ActivationOrigin()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

// Qt tells the program that it has lost the keyboard to another program
// (the application state turns inactive) and, coming back, that it is active
// again before it activates a window. Between two of the program's own
// windows the state stays active.
bool ActivationOrigin::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            away_ = true;
        break;
    case QEvent::WindowActivate:
        // Sent to the window and then to each of its children: the window counts.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            fromAnotherProgram_ = away_;
            away_ = false;
        }
        break;
    default:
        break;
    }
    return false;
}
