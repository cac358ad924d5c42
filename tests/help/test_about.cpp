// The about window: made once and centred once, OK, its icon, and the help
// button that opens the contents and leaves F1 at topic 20.

#include "app/about.h"
#include "app/main_menu.h"
#include "base/pointer.h"
#include "support/test_app.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

class TestAbout : public QObject {
    Q_OBJECT

    struct Fixture {
        Fixture()
        {
            testing::removeSettingsFile();
            app.windows.mainMenu()->show();
        }
        TestApp app;
        MainMenu *main() { return app.windows.mainMenu(); }
        About *about() { return app.windows.about(); }
        void press(const char *button)
        {
            QTest::mouseClick(about()->control<QPushButton>(QString::fromUtf8(button)), Qt::LeftButton);
        }
    };

private slots:
    void createdOnceAndCentredOnce()
    {
        Fixture f;
        QVERIFY(!f.app.windows.isCreated("About"));
        f.main()->openAbout(true);
        About *about = f.about();
        QVERIFY(about->isVisible());
        QVERIFY(f.main()->isVisible());
        QVERIFY(!pointer::isBusy());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(about->pos(), QPoint(screen.width() / 2 - about->width() / 2, screen.height() / 2 - about->height() / 2));

        f.main()->openAbout(false); // a second click on the picture: the same window
        QCOMPARE(f.about(), about);
        about->move(12, 34);
        f.press("Command1");
        QVERIFY(!about->isVisible());
        QVERIFY(f.main()->isVisible());
        f.main()->openAbout(true);
        QCOMPARE(f.about(), about);
        QCOMPARE(about->pos(), QPoint(12, 34));
        QVERIFY(about->isVisible());
        QTest::keyClick(about, Qt::Key_Escape); // Escape is OK
        QVERIFY(!about->isVisible());
    }

    void showsTheProgramIcon()
    {
        Fixture f;
        const QImage icon = f.about()->control<PictureControl>(QStringLiteral("Image1"))->image();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.width(), icon.height());
        // Not an empty picture: the middle of the tablet is painted.
        QVERIFY(qAlpha(icon.pixel(icon.width() / 2, icon.height() / 2)) > 0);
    }

    // F1 asks for the contents until the help button was used, then topic 20;
    // the help button itself opens the contents.
    void helpButtonThenF1()
    {
        Fixture f;
        f.main()->openAbout(false);
        About *about = f.about();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_F1);
        QCOMPARE(f.app.help.topics, QList<int>{0});
        f.press("Command2");
        QCOMPARE(f.app.help.topics, (QList<int>{0, 0}));
        QCOMPARE(about->helpTopic(), 20);
        QTest::keyClick(about, Qt::Key_F1);
        QCOMPARE(f.app.help.topics, (QList<int>{0, 0, 20}));
        f.press("Command1");
        f.main()->openAbout(false);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about, Qt::Key_F1);
        QCOMPARE(f.app.help.topics.last(), 20);
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
