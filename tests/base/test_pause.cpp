// The delay pause: nothing typed or clicked during it ever arrives, not even
// afterwards; its length grows with the number of steps; 0 or less is none.

#include "base/pause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TestPause : public QObject {
    Q_OBJECT

    struct Window {
        Window()
        {
            auto *layout = new QVBoxLayout(&widget);
            layout->addWidget(edit);
            layout->addWidget(button);
            widget.show();
            widget.activateWindow();
            edit->setFocus();
            QVERIFY(QTest::qWaitForWindowActive(&widget));
        }
        QWidget widget;
        QLineEdit *edit = new QLineEdit;
        QPushButton *button = new QPushButton(QStringLiteral("OK"));
    };

    static qint64 timed(Pause &pause, qint64 steps)
    {
        QElapsedTimer clock;
        clock.start();
        pause.wait(steps);
        return clock.elapsed();
    }

private slots:
    void inputDuringThePauseIsDropped()
    {
        Window w;
        QSignalSpy clicks(w.button, &QPushButton::clicked);
        Pause pause(std::chrono::milliseconds(1));
        QTimer::singleShot(40, &w.widget, [&] {
            QTest::keyClicks(w.edit, QStringLiteral("ab"));
            QTest::keyClick(w.edit, Qt::Key_Return);
            QTest::mouseClick(w.button, Qt::LeftButton);
            QVERIFY(pause.isRunning());
        });
        pause.wait(150);
        QCoreApplication::processEvents();
        QCOMPARE(w.edit->text(), QString());
        QCOMPARE(clicks.count(), 0);
        QVERIFY(pause.dropped() > 0);

        // Afterwards input arrives again.
        QTest::keyClicks(w.edit, QStringLiteral("c"));
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(w.edit->text(), QStringLiteral("c"));
        QCOMPARE(clicks.count(), 1);
    }

    // Input already waiting when the pause starts is dropped too, even by a
    // pause too short to wait at all.
    void waitingInputIsDroppedByAShortPause()
    {
        Window w;
        QCoreApplication::postEvent(w.edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        Pause pause(std::chrono::nanoseconds(0));
        pause.wait(1);
        QCoreApplication::processEvents();
        QCOMPARE(w.edit->text(), QString());
    }

    // A pause begun inside another one (a shown answer inside a feedback
    // pause) does not let input through when it ends first.
    void nestedPauses()
    {
        Window w;
        Pause pause(std::chrono::milliseconds(1));
        QTimer::singleShot(20, &w.widget, [&] {
            pause.wait(20);
            QTest::keyClicks(w.edit, QStringLiteral("late"));
        });
        pause.wait(120);
        QCoreApplication::processEvents();
        QCOMPARE(w.edit->text(), QString());
        QVERIFY(!pause.isRunning());
    }

    // One step is 0.25 ms: 4000 steps are a second. Four times the steps take
    // clearly longer (a loose ratio: timers on a busy machine run late).
    void lengthGrowsWithTheSteps()
    {
        Pause pause;
        QCOMPARE(pause.step(), std::chrono::nanoseconds(250'000));
        const qint64 short_ = timed(pause, 200); // 50 ms
        const qint64 long_ = timed(pause, 800);  // 200 ms
        QVERIFY2(short_ >= 45, qPrintable(QString::number(short_)));
        QVERIFY2(long_ >= 195, qPrintable(QString::number(long_)));
        QVERIFY2(long_ > 2 * short_, qPrintable(QStringLiteral("%1 / %2").arg(long_).arg(short_)));
        QVERIFY2(long_ < 2000, qPrintable(QString::number(long_)));
    }

    void zeroOrLessIsNoPause()
    {
        Pause pause(std::chrono::seconds(1));
        QVERIFY(timed(pause, 0) < 500);
        QVERIFY(timed(pause, -4000) < 500);
    }
};

QTEST_MAIN(TestPause)
#include "test_pause.moc"
