// The delay dialog and its test window: the bar and the number, OK and
// Cancel, the texts by language, and the test pause at the bar's position.

#include "options/delay_interval.h"
#include "options/dummy.h"
#include "app/main_menu.h"
#include "support/test_app.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

class TestDelayInterval : public QObject {
    Q_OBJECT

    // The main window first: it reads the settings when it is made.
    struct Fixture {
        explicit Fixture(qint16 factor = 4000)
        {
            testing::removeSettingsFile();
            app.windows.mainMenu()->show();
            app.state.delayFactor = factor;
        }
        TestApp app;
        DelayInterval *open()
        {
            app.windows.mainMenu()->openDelayDialog();
            return app.windows.delayInterval();
        }
        QScrollBar *bar() { return app.windows.delayInterval()->control<QScrollBar>(QStringLiteral("DelayScroll")); }
        QString number() { return app.windows.delayInterval()->control<DesignedLabel>(QStringLiteral("DelayDisplay"))->text(); }
        void press(const char *button)
        {
            QTest::mouseClick(app.windows.delayInterval()->control<QPushButton>(QString::fromUtf8(button)), Qt::LeftButton);
        }
    };

private slots:
    void opensAtTheFactor_data()
    {
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("afterOk");
        QTest::newRow("default") << 4000 << 40 << "40" << 4000;
        QTest::newRow("between two positions") << 4050 << 40 << "40.5" << 4000;
        QTest::newRow("zero") << 0 << 0 << "0" << 0;
        QTest::newRow("largest factor") << 32767 << 327 << "327.67" << 32700;
    }
    void opensAtTheFactor()
    {
        QFETCH(int, factor);
        QFETCH(int, position);
        QFETCH(QString, number);
        QFETCH(int, afterOk);
        Fixture f{qint16(factor)};
        DelayInterval *dialog = f.open();
        QVERIFY(dialog->isVisible());
        QVERIFY(f.app.windows.mainMenu()->isVisible());
        QCOMPARE(f.bar()->value(), position);
        QCOMPARE(f.number(), number);
        f.press("DelayOK");
        QCOMPARE(f.app.state.delayFactor, qint16(afterOk));
        QVERIFY(!dialog->isVisible());
        QVERIFY(f.app.windows.mainMenu()->isVisible());
    }

    void okKeepsTheNewPosition()
    {
        Fixture f;
        f.open();
        f.bar()->setValue(20);
        QCOMPARE(f.number(), QStringLiteral("20"));
        f.press("DelayOK");
        QCOMPARE(f.app.state.delayFactor, qint16(2000));
        f.open();
        QCOMPARE(f.bar()->value(), 20);
        QCOMPARE(f.number(), QStringLiteral("20"));
    }

    // Cancel leaves the factor alone but not the bar: the next opening shows
    // where it was left, and OK then takes that.
    void cancelKeepsTheFactorButNotTheBar()
    {
        Fixture f;
        DelayInterval *dialog = f.open();
        f.bar()->setValue(60);
        f.press("DelayCancel");
        QCOMPARE(f.app.state.delayFactor, qint16(4000));
        QVERIFY(!dialog->isVisible());
        f.open();
        QCOMPARE(f.bar()->value(), 60);
        QTest::keyClick(dialog, Qt::Key_Escape); // Escape is Cancel
        QVERIFY(!dialog->isVisible());
        QCOMPARE(f.app.state.delayFactor, qint16(4000));
        f.open();
        f.press("DelayOK");
        QCOMPARE(f.app.state.delayFactor, qint16(6000));
    }

    // 0..327 (327 x 100 still fits the settings file); the arrows move by 1,
    // a page by 20; the keyboard moves the bar as well.
    void barRangeAndSteps()
    {
        Fixture f;
        f.open();
        QScrollBar *bar = f.bar();
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 327);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 20);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->value(), 41);
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 61);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(f.number(), QStringLiteral("327"));
        f.press("DelayOK");
        QCOMPARE(f.app.state.delayFactor, qint16(32700));
    }

    void textsByLanguage_data()
    {
        QTest::addColumn<QStringList>("languages"); // the dialog is opened and tested in each, in turn
        QTest::addColumn<QStringList>("texts");     // title, test, OK, cancel, test window
        const QStringList english{"Set Delay Factor", "&Test", "&OK", "&Cancel", "Delay"};
        QTest::newRow("English") << QStringList{"English"} << english;
        QTest::newRow("French") << QStringList{"French"} << english;
        QTest::newRow("German") << QStringList{"German"}
                                << QStringList{"Verzögerungsintervall", "&Probe", "&OK", "&Abbrechen", "Verzögerung"};
        QTest::newRow("Latin") << QStringList{"Latin"}
                               << QStringList{"Moram electronicam ordina!", "&Probatio", "&Ita", "&Reverte!", "Mora"};
        QTest::newRow("unknown first: the designed texts")
            << QStringList{"Norwegian"} << QStringList{"Set Delay Factor", "&Test", "&OK", "&Cancel", "Dilatio"};
        QTest::newRow("unknown later: the last texts stay")
            << QStringList{"Latin", "Norwegian"}
            << QStringList{"Moram electronicam ordina!", "&Probatio", "&Ita", "&Reverte!", "Mora"};
    }
    void textsByLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QStringList, texts);
        Fixture f;
        DelayInterval *dialog = nullptr;
        for (const QString &language : languages) {
            f.app.state.uiLanguage = language;
            dialog = f.open();
            f.bar()->setValue(0);
            f.press("DelayTest");
            f.press("DelayCancel");
        }
        dialog->show();
        const auto text = [dialog](const char *name) { return dialog->control<QPushButton>(QString::fromUtf8(name))->text(); };
        const QString word = f.app.windows.dummy()->control<DesignedLabel>(QStringLiteral("Label1"))->text();
        QCOMPARE((QStringList{dialog->windowTitle(), text("DelayTest"), text("DelayOK"), text("DelayCancel"), word}), texts);
    }

    // The test window lies over the dialog's top-left corner and stays for
    // (bar position x 100) delay steps, whatever the stored factor; meanwhile
    // the dialog's buttons do nothing.
    void testPauseAtTheBarPosition()
    {
        Fixture f(0);
        f.app.pause.setStep(std::chrono::microseconds(50));
        DelayInterval *dialog = f.open();
        Dummy *dummy = f.app.windows.dummy();
        QCOMPARE(dummy->pos(), dialog->pos());

        QElapsedTimer clock;
        clock.start();
        f.press("DelayTest"); // position 0: shown and hidden at once
        QVERIFY(clock.elapsed() < 500);
        QVERIFY(!dummy->isVisible());

        f.bar()->setValue(40); // 4000 steps of 50 us: 200 ms
        bool upDuringPause = false;
        QTimer::singleShot(80, dialog, [&] {
            upDuringPause = dummy->isVisible();
            f.press("DelayOK");
        });
        clock.restart();
        f.press("DelayTest");
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(upDuringPause);
        QVERIFY(!dummy->isVisible());
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.app.state.delayFactor, qint16(0)); // the OK pressed during the test was dropped
        QCOMPARE(dummy->pos(), dialog->pos());
    }

    void createdOnce()
    {
        Fixture f;
        DelayInterval *first = f.open();
        first->move(5, 5);
        f.press("DelayCancel");
        f.app.state.delayFactor = 1000; // not read again: the bar stays where it was
        QCOMPARE(f.open(), first);
        QCOMPARE(first->pos(), QPoint(5, 5));
        QCOMPARE(f.bar()->value(), 40);
        QVERIFY(f.app.windows.isCreated("Dummy"));
    }
};

QTEST_MAIN(TestDelayInterval)
#include "test_delay_interval.moc"
