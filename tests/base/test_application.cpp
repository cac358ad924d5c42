// The application set-up as the program makes it: nothing is read for the
// first paint of the main window that it does not need, and what is left for
// later (the window icon, the style's extension-button icons) still comes,
// with the same pictures.

#include "base/application.h"
#include "app/main_menu.h"
#include "base/pictures.h"
#include "support/test_app.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {
// The kernel's list of what is mapped into this process, which includes loaded plugins and
// libraries. It is empty when the file cannot be opened; the caller must check that, since an
// empty text contains no plugin either.
QByteArray mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

// Brings both sides of a comparison to one pixel format, so that they differ only if the visible
// picture does; fully transparent pixels lose their hidden colour.
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

// The slots run in the order they are declared and share one program. The paint test must stay
// first, because later slots load icons and styles.
class TestApplication : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> program;
    bool painted = false;

    // Notes the paint and returns false, so the window still handles the event itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }

private slots:
    void initTestCase()
    {
        // A settings file left by an earlier run would change the start, so it goes before the
        // program is made.
        testing::removeSettingsFile();
        application::configure(*qApp);
        program = std::make_unique<TestApp>();
    }

    // First: what the process holds is all start-up's doing.
    void firstPaintLoadsNoImagePlugin()
    {
        QVERIFY(qApp->windowIcon().isNull());
        MainMenu *main = program->windows.mainMenu();
        // Installed before show(), so that the first paint cannot be missed.
        main->installEventFilter(this);
        main->show();
        QTRY_VERIFY(painted);
        const QByteArray maps = mappedFiles();
        QVERIFY(!maps.isEmpty());
        QVERIFY2(!maps.contains("/imageformats/"), "an image-format plugin was loaded");
        QVERIFY2(!maps.contains("libQt6Svg"), "QtSvg was loaded");
    }

    void iconComesAfterTheFirstPaint()
    {
        QTRY_VERIFY(!qApp->windowIcon().isNull());
        const QIcon icon = qApp->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        // 20 is not among the available sizes; it checks that a size in between also matches the
        // picture drawn for it.
        for (int pixels : {16, 32, 48, 64, 128, 20})
            QCOMPARE(premultiplied(icon.pixmap(QSize(pixels, pixels)).toImage()), premultiplied(pictures::icon(pixels)));
    }

    void extensionButtonShowsFusionsIcon()
    {
        // A fresh Fusion style serves as the reference for the icons of the application's own
        // style.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        for (QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon ours = qApp->style()->standardIcon(which);
            const QIcon theirs = fusion->standardIcon(which);
            QVERIFY(!ours.isNull());
            QCOMPARE(ours.availableSizes(), theirs.availableSizes());
            QCOMPARE(ours.pixmap(16).toImage(), theirs.pixmap(16).toImage());
        }
        // Qt gives the menu bar's extension button this object name. It is checked as well because
        // a button may hold an icon it fetched earlier.
        auto *button = program->windows.mainMenu()->menuBar()->findChild<QToolButton *>(
            QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(button);
        QCOMPARE(button->icon().pixmap(16).toImage(),
                 fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage());
    }
};

QTEST_MAIN(TestApplication)
#include "test_application.moc"
