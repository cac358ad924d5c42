// The pre-rendered pictures: each is exactly what the painting code draws,
// and it is used only where it fits; the desktop icons are the painted icon.

#include "base/layout_builder.h"
#include "base/layout_design.h"
#include "app/prerendered.h"
#include "base/pictures.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>

namespace {
QImage premultiplied(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void prerenderedPictureIsThePainting_data()
    {
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QSize>("size");
        for (const pictures::Prerendered &pre : pictures::prerendered()) {
            const layout::Control *box = layout::findControl(pre.design(), QString::fromLatin1(pre.control));
            QVERIFY(box);
            QCOMPARE(QByteArray(pre.design().name), QByteArray(pre.window));
            QTest::addRow("%s %s", pre.window, pre.control)
                << QByteArray(pre.window) << QByteArray(pre.control)
                << QSize(layout::twipsToPixels(box->width), layout::twipsToPixels(box->height));
        }
    }
    void prerenderedPictureIsThePainting()
    {
        QFETCH(QByteArray, window);
        QFETCH(QByteArray, control);
        QFETCH(QSize, size);
        const QString file = QStringLiteral(QUINTARO_SOURCE_DIR "/src/base/prerendered/%1-%2.png")
                                 .arg(QLatin1String(window), QLatin1String(control));

        const QImage stored = pictures::readPng(file, size);
        QVERIFY2(!stored.isNull(), "missing or of another size: quintaro-screenshots --pictures src/base/prerendered");
        const QImage painted = pictures::paint(window, control, size);
        QVERIFY2(stored == painted, "differs from the painting: quintaro-screenshots --pictures src/base/prerendered");
        // Built in as pixels: drawn from the program's data, not decoded.
        const QImage shown = pictures::forControl(window, control, size);
        QCOMPARE(shown, painted);
        QCOMPARE(pictures::forControl(window, control, size).constBits(), shown.constBits());

        // Another box size or pixel ratio is painted.
        const QImage sharp = pictures::forControl(window, control, size, 2.0);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.size(), size * 2);
        QCOMPARE(pictures::forControl(window, control, size - QSize(10, 10)).size(), size - QSize(10, 10));
    }

    void desktopIconIsThePaintedIcon_data()
    {
        QTest::addColumn<int>("pixels");
        for (int pixels : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", pixels) << pixels;
    }
    void desktopIconIsThePaintedIcon()
    {
        QFETCH(int, pixels);
        const QString file = QStringLiteral(QUINTARO_SOURCE_DIR "/packaging/icons/%1x%1.png").arg(pixels);
        const QImage stored = pictures::readPng(file, {pixels, pixels});
        QVERIFY(!stored.isNull());
        QVERIFY2(stored == premultiplied(pictures::icon(pixels)),
                 "differs from the painting: quintaro-screenshots --icons packaging/icons");
    }

    // A size the program has no picture for (Qt's Wayland title bar asks for
    // 22 pixels) is no picture, and no warning on the terminal.
    void readPngNeedsThePngAndItsSize()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        QVERIFY(pictures::readPng(QStringLiteral(":/icons/none.png")).isNull());
        QVERIFY(pictures::readPng(QStringLiteral(":/icons/16x16.png"), {32, 32}).isNull());
        QCOMPARE(pictures::readPng(QStringLiteral(":/icons/16x16.png")).size(), QSize(16, 16));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
