// The delay dialog's arithmetic: the bar position and the number shown for a
// factor, the factor stored for a position, and the top of the bar, which
// keeps the factor within the settings file's 16-bit field.

#include "options/delay_factor.h"
#include "base/settings_file.h"

#include <QTest>

class TestDelayFactor : public QObject {
    Q_OBJECT
private slots:
    void positionAndDisplay_data()
    {
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("display");
        QTest::newRow("default") << 4000 << 40 << "40";
        QTest::newRow("40.5 rounds to the even 40") << 4050 << 40 << "40.5";
        QTest::newRow("41.5 rounds to the even 42") << 4150 << 42 << "41.5";
        QTest::newRow("above the half") << 4051 << 41 << "40.51";
        QTest::newRow("zero") << 0 << 0 << "0";
        QTest::newRow("below the half") << 49 << 0 << "0.49";
        QTest::newRow("largest 16-bit factor stays on the bar") << 32767 << 327 << "327.67";
        QTest::newRow("negative factor from the file") << -500 << 0 << "-5";
    }
    void positionAndDisplay()
    {
        QFETCH(int, factor);
        QFETCH(int, position);
        QFETCH(QString, display);
        QCOMPARE(delayfactor::positionFor(qint16(factor)), position);
        QCOMPARE(delayfactor::displayFor(qint16(factor)), display);
    }

    void factorForPosition_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("factor");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("20") << 20 << 2000;
        QTest::newRow("60") << 60 << 6000;
        QTest::newRow("top of the bar") << 327 << 32700;
        QTest::newRow("beyond the bar is held at its top") << 350 << 32700;
    }
    void factorForPosition()
    {
        QFETCH(int, position);
        QFETCH(int, factor);
        QCOMPARE(delayfactor::factorFor(position), qint16(factor));
    }

    // Every factor the bar can give survives the settings file; one step
    // further would not, and the whole file would be read as defaults.
    void everyPositionFitsTheSettingsFile()
    {
        for (int position = delayfactor::MinPosition; position <= delayfactor::MaxPosition; ++position) {
            const Settings saved{1, -1, delayfactor::factorFor(position), QStringLiteral("Latin")};
            QCOMPARE(settingsfile::parse(settingsfile::format(saved)), saved);
        }
        const QByteArray beyond = "1\r\n-1\r\n" + QByteArray::number((delayfactor::MaxPosition + 1) * 100)
                                  + "\r\n\"Latin\"\r\n";
        QCOMPARE(settingsfile::parse(beyond), Settings{});
    }
};

QTEST_APPLESS_MAIN(TestDelayFactor)
#include "test_delay_factor.moc"
