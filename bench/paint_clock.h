#pragma once
// Notes the clock's reading at the first paint of the objects it watches.

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

class PaintClock : public QObject {
public:
    QElapsedTimer *clock = nullptr;
    qint64 paintedAt = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedAt < 0)
            paintedAt = clock->nsecsElapsed();
        return false;
    }
};
