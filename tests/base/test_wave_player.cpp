// The program's wave player: it finds its audio module beside the program,
// never waits for playback, and a missing file is silent.

#include "base/sound_player.h"
#include "base/data_files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

class TestWavePlayer : public QObject {
    Q_OBJECT
private slots:
    void theAudioModuleIsFound()
    {
        QVERIFY2(!datafiles::companionModule(QStringLiteral("quintaro-wave")).isEmpty(),
                 "libquintaro-wave.so is built into the module directory beside the program");
    }

    void playingNeverWaits_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("installed sound") << "right.wav";
        QTest::newRow("missing sound") << "no-such-sound.wav";
        QTest::newRow("not a wave file") << "broken.wav";
    }

    void playingNeverWaits()
    {
        QFETCH(QString, file);
        QFile broken(QStringLiteral("broken.wav"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF....not a wave");
        broken.close();
        WavePlayer player;
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 3; ++i)
            player.play(file);
        QVERIFY2(clock.elapsed() < 2000, "play() returns without waiting for the sound");
        QTest::qWait(50); // let loading go on in the background; nothing may crash
    }

    // A machine without sound (no sound server, no device, as here and on
    // most school desktops run from a terminal) plays nothing and says
    // nothing on standard error.
    void withoutSoundNothingIsPrinted()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        WavePlayer player;
        for (int i = 0; i < 2; ++i) {
            player.play(QStringLiteral("right.wav"));
            player.play(QStringLiteral("wrong.wav"));
        }
        QTest::qWait(500); // effects load and report in the background
    }
};

QTEST_MAIN(TestWavePlayer)
#include "test_wave_player.moc"
