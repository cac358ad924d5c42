#include "base/activation_origin.h"

#include <QApplicationStateChangeEvent>
#include <QCoreApplication>
#include <QEvent>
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

// When another program takes the keyboard, Qt turns the application state
// inactive; the next window of the program to become active is the one the
// pupil comes back to. Between two of the program's own windows the state
// stays active.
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
