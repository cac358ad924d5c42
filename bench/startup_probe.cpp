/*
 * Takes one start-up reading from inside the process. A single Probe filters the window and the
 * child widgets that exist when install is called, so whichever is painted first triggers the
 * reading and done_ shuts out the rest. The filter runs before the widget handles its paint event,
 * so the time marks the start of that paint.
 */
#include "startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace startupprobe {

namespace {
class Probe : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            long long hwm = 0;
            QFile status(QStringLiteral("/proc/self/status"));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("VmHWM:"))
                        hwm = line.mid(6).trimmed().split(' ').value(0).toLongLong();
            std::printf("first-paint-ns %lld peak-kb %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec, hwm);
            std::fflush(stdout);
            // Queued, so the paint under way finishes before the process ends. _Exit runs no
            // destructors and flushes no stdio buffers, hence the fflush before it.
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};
} // namespace

void install(QWidget *window)
{
    auto *probe = new Probe(window);
    window->installEventFilter(probe);
    for (QWidget *child : window->findChildren<QWidget *>())
        child->installEventFilter(probe);
}

} // namespace startupprobe
