// The settings file: what each file content reads as, what is written, and
// that a failed write leaves the old file alone.

#include "shell/program_state.h"
#include "shell/settings_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// The test tables hold Settings as a column type, and QTest stores and fetches its cells by meta
// type.
Q_DECLARE_METATYPE(Settings)

namespace {
// The fields follow the order of the lines in the file: vowel length flag, sound, delay factor,
// language. These values are expected wherever a file cannot be read in full.
const Settings Defaults{0, 0, 4000, QStringLiteral("English")};

// Opened without text mode, so the line ends reach the disk exactly as given. A failed QVERIFY in
// here marks the test as failed but returns only from this helper; the calling slot goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
// against either real content or no content fails visibly.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}
} // namespace

// Covers the settings file from both sides: parse and format on bytes in memory, read and write on
// files in a temporary directory, and LoadSettings on the program state. The rule behind most
// cases is all or nothing: a file yields its four values together or the four defaults, and a
// write replaces the old file completely or not at all.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Settings>("expected");

        // Differs from the defaults in the flag, the sound and the language, so a row expecting it
        // cannot pass by falling back to the defaults.
        const Settings german{1, -1, 4000, QStringLiteral("German")};
        QTest::newRow("the four lines a first run writes") << QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n") << Defaults;
        QTest::newRow("marks, sound, German") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n") << german;
        QTest::newRow("delay 2500") << QByteArray("1\r\n-1\r\n2500\r\n\"German\"\r\n")
                                    << Settings{1, -1, 2500, QStringLiteral("German")};
        QTest::newRow("LF-only lines") << QByteArray("1\n-1\n4000\n\"German\"\n") << german;
        QTest::newRow("CR-only lines") << QByteArray("1\r-1\r4000\r\"German\"\r") << german;
        // A comma separates fields just as a line end does, so the four values may share one line.
        QTest::newRow("commas") << QByteArray("1,-1,4000,\"German\"") << german;
        QTest::newRow("commas and line ends mixed") << QByteArray("1,-1\r\n4000,\"German\"\r\n") << german;
        QTest::newRow("leading spaces skipped") << QByteArray("  1\r\n -1\r\n\t4000\r\n   \"German\"\r\n") << german;
        QTest::newRow("no line end after the fourth") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"") << german;
        QTest::newRow("language without quotes") << QByteArray("1\r\n-1\r\n4000\r\nGerman\r\n") << german;
        // Inside the quotes a comma separates nothing and spaces are kept, whereas leading spaces
        // before a field are dropped.
        QTest::newRow("quoted field keeps commas and spaces")
            << QByteArray("0\r\n0\r\n4000\r\n\" Lat, in \"\r\n") << Settings{0, 0, 4000, QStringLiteral(" Lat, in ")};
        QTest::newRow("text after the closing quote ignored")
            << QByteArray("0\r\n0\r\n4000\r\n\"Latin\"junk\r\n") << Settings{0, 0, 4000, QStringLiteral("Latin")};
        QTest::newRow("fifth line ignored") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\nabc\r\n") << german;
        QTest::newRow("Spanish kept as read") << QByteArray("0\r\n0\r\n4000\r\n\"Spanish\"\r\n")
                                              << Settings{0, 0, 4000, QStringLiteral("Spanish")};
        // Parsing checks that a number is well formed and fits, not that it makes sense: a flag of
        // 5 and a negative delay come through unchanged.
        QTest::newRow("values the program never writes are kept")
            << QByteArray("5\r\n3\r\n-7\r\n\"\"\r\n") << Settings{5, 3, -7, QString()};
        // Both ends of the signed 16-bit range are still accepted; the rows below with 40000 and
        // -32769 lie outside it.
        QTest::newRow("16-bit limits") << QByteArray("-32768\r\n32767\r\n0\r\n\"Latin\"\r\n")
                                       << Settings{-32768, 32767, 0, QStringLiteral("Latin")};

        // Every failure gives all four defaults, never a mixture.
        QTest::newRow("empty file") << QByteArray() << Defaults;
        // The delay of 2500 is valid by itself, but the language is missing, so 4000 is expected
        // and the three values already read are given up.
        QTest::newRow("three lines") << QByteArray("1\r\n-1\r\n2500\r\n") << Defaults;
        QTest::newRow("three lines, no end") << QByteArray("1\r\n-1\r\n2500") << Defaults;
        QTest::newRow("not a number") << QByteArray("abc\r\n-1\r\n2500\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("out of 16-bit range") << QByteArray("1\r\n-1\r\n40000\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("below 16-bit range") << QByteArray("1\r\n-1\r\n-32769\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("a fraction") << QByteArray("1\r\n-1\r\n1.5\r\n\"German\"\r\n") << Defaults;
        // An empty line counts as a field that is no number. Were it skipped, 4000 would move up
        // into the sound's place.
        QTest::newRow("an empty number") << QByteArray("1\r\n\r\n4000\r\n\"German\"\r\n") << Defaults;
        QTest::newRow("a lone minus") << QByteArray("1\r\n-\r\n4000\r\n\"German\"\r\n") << Defaults;
        // Twenty digits go beyond 64 bits too, so the overflow must be noticed during the
        // conversion and not by a range check on a wrapped result.
        QTest::newRow("a huge number") << QByteArray("1\r\n-1\r\n99999999999999999999\r\n\"German\"\r\n") << Defaults;
        // The length is given because the first byte is NUL; without it the array would be built
        // as a C string and come out empty.
        QTest::newRow("binary") << QByteArray("\x00\xff\x13\x10\x80\x7f\x00\x01", 8) << Defaults;
    }

    void parse()
    {
        QFETCH(QByteArray, content);
        QFETCH(Settings, expected);
        QCOMPARE(settingsfile::parse(content), expected);
    }

    void formatWritesFourCrlfLines()
    {
        QCOMPARE(settingsfile::format({1, -1, 4000, QStringLiteral("German")}),
                 QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n"));
        QCOMPARE(settingsfile::format(Defaults), QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::newRow("defaults") << Defaults;
        QTest::newRow("Latin") << Settings{1, -1, 8000, QStringLiteral("Latin")};
        QTest::newRow("extremes") << Settings{-32768, 32767, -1, QStringLiteral("Spanish")};
    }

    // The bytes on disk are compared with format's output before they are read back, so an error
    // that write and read share cannot cancel itself out.
    void roundTrip()
    {
        QFETCH(Settings, settings);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        QString error;
        QVERIFY2(settingsfile::write(settings, path, &error), qPrintable(error));
        QCOMPARE(readBytes(path), settingsfile::format(settings));
        QCOMPARE(settingsfile::read(path), settings);
    }

    // Only the four known values survive reading and writing; anything after them is lost with the
    // next write. The null error pointer also shows that a caller may do without the message.
    void fifthLineIsNotWrittenBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        writeBytes(path, "1\r\n-1\r\n4000\r\n\"German\"\r\nextra\r\n");
        QVERIFY(settingsfile::write(settingsfile::read(path), path, nullptr));
        QCOMPARE(readBytes(path), QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n"));
    }

    // The same path is read twice, first with nothing there and then as a directory. Neither may
    // count as an error for the caller; both give the defaults.
    void missingOrDirectoryReadsAsDefaults()
    {
        QTemporaryDir dir;
        QCOMPARE(settingsfile::read(dir.filePath(QStringLiteral("quintaro.ini"))), Defaults);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quintaro.ini")));
        QCOMPARE(settingsfile::read(dir.filePath(QStringLiteral("quintaro.ini"))), Defaults);
    }

    // The content is a valid German file, so getting the defaults proves that it was not read.
    // Permissions do not stop root, hence the skip.
    void unreadableFileReadsAsDefaults()
    {
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        writeBytes(path, "1\r\n-1\r\n4000\r\n\"German\"\r\n");
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        QCOMPARE(settingsfile::read(path), Defaults);
    }

    void loadSettingsReplacesAllFourValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        // Each member starts with a value that is neither the default nor the one in the file, so
        // a member left untouched would show up below.
        ProgramState state;
        state.VowelLengthFlag = 1;
        state.SoundOn = -1;
        state.DelayFactor = 123;
        state.UiLanguage = QStringLiteral("Latin");
        writeBytes(path, "1\r\n-1\r\n2500\r\n"); // short: the three values read are dropped too
        LoadSettings(state, path);
        QCOMPARE(state.VowelLengthFlag, qint16(0));
        QCOMPARE(state.SoundOn, qint16(0));
        QCOMPARE(state.DelayFactor, qint16(4000));
        QCOMPARE(state.UiLanguage, QStringLiteral("English"));
    }

    // Three ways for a write to fail: the name is taken by a directory, nothing new can be created
    // beside the file, or the data do not fit.
    void failedWriteLeavesOldFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("directory of that name") << QStringLiteral("directory");
        QTest::newRow("read-only directory") << QStringLiteral("read-only");
        QTest::newRow("no room left (file size limit)") << QStringLiteral("full");
    }

    void failedWriteLeavesOldFile()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("quintaro.ini"));
        const QByteArray old("1\r\n-1\r\n2500\r\n\"Latin\"\r\n");
        if (obstacle == QLatin1String("directory")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("quintaro.ini")));
        } else if (obstacle == QLatin1String("read-only")) {
            if (::geteuid() == 0)
                QSKIP("root writes into read-only directories");
            writeBytes(path, old);
            // The old file itself stays writable; what is barred is creating or renaming entries
            // in its directory. The write can fail here only if it goes through a new file instead
            // of opening the old one in place.
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else {
            writeBytes(path, old);
        }
        QString error;
        bool written;
        if (obstacle == QLatin1String("full")) {
            // A file size limit makes every write beyond a few bytes fail, as on a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            // The limit holds for the whole process, so the present one is kept and put back
            // straight after the write, before a failing check can leave the slot.
            rlimit saved{};
            ::getrlimit(RLIMIT_FSIZE, &saved);
            // Only the soft limit is lowered. The hard limit stays as it was, which lets an
            // ordinary user raise the soft one again.
            rlimit tiny = saved;
            // The settings written below take 23 bytes, so the write fails after the fourth byte,
            // with the data partly out.
            tiny.rlim_cur = 4;
            ::setrlimit(RLIMIT_FSIZE, &tiny);
            written = settingsfile::write({0, 0, 4000, QStringLiteral("English")}, path, &error);
            ::setrlimit(RLIMIT_FSIZE, &saved);
        } else {
            written = settingsfile::write({0, 0, 4000, QStringLiteral("English")}, path, &error);
        }
        // Failure must be reported twice over, by the return value and by a message. What was at
        // the path is checked after that: old holds 2500 and Latin, the attempted write 4000 and
        // English, so a replaced file cannot pass for the old one.
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        if (obstacle == QLatin1String("directory"))
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readBytes(path), old);
        // The directory needs its write permission back before dir goes out of scope, since
        // QTemporaryDir has to delete the file inside it.
        if (obstacle == QLatin1String("read-only")) {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }

    void randomBytesNeverCrash()
    {
        // The fixed seed gives the same inputs on every run, so a failure can be repeated.
        QRandomGenerator random(20261222);
        const QByteArray alphabet("0123456789-, \"\r\n\tEnglishLatin\x00\xff", 30);
        // Odd rounds draw from characters that occur in settings files, to get past the first
        // field now and then; even rounds use arbitrary bytes. Lengths run from 0 to 63.
        for (int i = 0; i < 5000; ++i) {
            QByteArray bytes(random.bounded(64), '\0');
            for (char &c : bytes)
                c = i % 2 ? alphabet.at(random.bounded(alphabet.size())) : char(random.bounded(256));
            const Settings s = settingsfile::parse(bytes);
            // Either everything was read, or everything is the default.
            if (s.DelayFactor == 4000 && s.VowelLengthFlag == 0 && s.SoundOn == 0)
                continue;
            // Numbers other than the defaults can only have come from the content, so there must
            // have been some.
            QVERIFY(!bytes.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "test_settings_file.moc"
