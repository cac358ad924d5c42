// The option "long vowels as ā": its Options entry (place, texts by
// language, check mark) and its file quintaro-extra.ini: read at start-up
// (missing or damaged: off), written only by the Exit button, next to a
// quintaro.ini that keeps its four lines.

#include "base/extra_settings.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "app/main_menu_texts.h"
#include "support/test_app.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

// A relative name, so these tests and the program meet in the working directory.
const QString Extra = QStringLiteral("quintaro-extra.ini");

// The tests also put a directory under this name, which QFile::remove() would not delete. A
// missing file is no error here.
void removeExtraFile()
{
    if (QFileInfo(Extra).isDir())
        QDir(Extra).removeRecursively();
    else
        QFile::remove(Extra);
}

// Opened without text mode, so CRLF and binary bytes reach the disk as given. The file is closed
// on return, before anything reads it. A failed QVERIFY leaves this helper only, not the calling
// test.
void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give empty bytes, so tests that need the difference ask
// QFileInfo::exists().
QByteArray fileBytes(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QAction *entry(MainMenu *m, const char *name)
{
    return layout::control<QAction>(m, QString::fromUtf8(name));
}

// Presses the button by keyboard: the space key clicks it and so runs its real handler.
void pressExit(MainMenu *m)
{
    QTest::keyClick(layout::control<QPushButton>(m, QStringLiteral("ExitButton")), Qt::Key_Space);
}

} // namespace

class TestExtraSettings : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, so no row finds a file that an earlier one left.
    void init()
    {
        testing::removeSettingsFile();
        removeExtraFile();
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<bool>("macrons");
        QTest::newRow("no file") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("on") << QByteArray("[General]\nLongVowelsAsMacrons=true\n") << true;
        QTest::newRow("on, CRLF") << QByteArray("[General]\r\nLongVowelsAsMacrons=true\r\n") << true;
        QTest::newRow("off") << QByteArray("[General]\nLongVowelsAsMacrons=false\n") << false;
        QTest::newRow("other keys beside it") << QByteArray("[General]\nOther=1\nLongVowelsAsMacrons=true\n") << true;
        QTest::newRow("not true or false") << QByteArray("[General]\nLongVowelsAsMacrons=1\n") << false;
        QTest::newRow("in another section") << QByteArray("[Other]\nLongVowelsAsMacrons=true\n") << false;
        QTest::newRow("damaged after the value") << QByteArray("[General]\nLongVowelsAsMacrons=true\n[Gen") << true;
        QTest::newRow("damaged value") << QByteArray("[General]\nLongVowelsAsMacrons=tr\x01ue\n") << false;
        QTest::newRow("value cut short") << QByteArray("[General]\nLongVowelsAsMacrons=tr") << false;
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe[=\x01\n=true\n", 13) << false;
        QTest::newRow("quintaro.ini's format") << QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n") << false;
        QTest::newRow("far too long") << (QByteArray("[General]\nLongVowelsAsMacrons=true\n") + QByteArray(70000, ' '))
                                      << false;
    }
    void reading()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, macrons);
        if (!content.isNull())
            writeFile(Extra, content);
        QCOMPARE(extrasettings::read().macronLetters, macrons);
        // The start-up reads the same, and the check mark follows.
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        QCOMPARE(app.state.macronLetters, macrons);
        QCOMPARE(entry(m, mainmenutexts::MacronEntry)->isChecked(), macrons);
    }

    // Only a regular file is read: a directory or a pipe of that name gives
    // the default at once (a pipe would block the start).
    void notAFile()
    {
        QVERIFY(QDir::current().mkdir(Extra));
        QCOMPARE(extrasettings::read(), ExtraSettings{});
        QDir(Extra).removeRecursively();
        // Opening a pipe for reading waits until someone opens it for writing, and nobody does
        // here. The reader has to see that it is no regular file before it opens it.
        QVERIFY(::mkfifo(qPrintable(Extra), 0600) == 0);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(extrasettings::read(), ExtraSettings{});
        QVERIFY(clock.elapsed() < 1000);
        QFile::remove(Extra);
    }

    // What is written is what QSettings itself reads back.
    // The word list's lines come only once a list was chosen, and read back
    // as QSettings reads them, odd characters of a path included.
    void wordListReadsBack()
    {
        const QString path = QStringLiteral("/home/pupil/Lektion 12 \"Übung\"\\a.txt");
        QVERIFY(extrasettings::writeFile(extrasettings::format(ExtraSettings{false, path, true}), Extra).ok());
        const ExtraSettings read = extrasettings::read();
        QCOMPARE(read.wordList, path);
        QVERIFY(read.useWordList);
        const QSettings qt(Extra, QSettings::IniFormat);
        QCOMPARE(qt.value(QStringLiteral("WordList")).toString(), path);
        QCOMPARE(qt.value(QStringLiteral("UseWordList")).toBool(), true);
        QVERIFY(!extrasettings::format({}).contains("WordList"));
    }

    void formatReadsBack_data()
    {
        QTest::addColumn<bool>("macrons");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void formatReadsBack()
    {
        QFETCH(bool, macrons);
        QVERIFY(extrasettings::writeFile(extrasettings::format(ExtraSettings{macrons, {}, false}), Extra).ok());
        QCOMPARE(extrasettings::read().macronLetters, macrons);
        const QSettings qt(Extra, QSettings::IniFormat);
        QCOMPARE(qt.status(), QSettings::NoError);
        QCOMPARE(qt.value(QStringLiteral("LongVowelsAsMacrons")).toBool(), macrons);
        QCOMPARE(qt.allKeys(), QStringList{QStringLiteral("LongVowelsAsMacrons")});
    }

    // After "Show Vowel Length", in the interface language; a language
    // without texts keeps the entry's text.
    void entryInTheOptionsMenu_data()
    {
        // The language entries to trigger, in this order, before the text is looked at.
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("text");
        QTest::newRow("as it starts") << QStringList{} << u"long vowels as ā"_qs;
        // The starting text is already the English one, so Latin comes first to show that English
        // really puts it back.
        QTest::newRow("English") << QStringList{"LatinLang", "EnglishLang"} << u"long vowels as ā"_qs;
        QTest::newRow("German") << QStringList{"GermanLang"} << u"Lange Vokale als ā anzeigen"_qs;
        QTest::newRow("Latin") << QStringList{"LatinLang"} << u"Vocales longas ut ā ostende!"_qs;
        // German goes first so that the kept text differs from the starting one; otherwise a fall
        // back to the start would look the same.
        QTest::newRow("French keeps the text") << QStringList{"GermanLang", "FrenchLang"}
                                               << u"Lange Vokale als ā anzeigen"_qs;
    }
    void entryInTheOptionsMenu()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, text);
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        for (const QString &language : languages)
            entry(m, qPrintable(language))->trigger();
        QAction *macrons = entry(m, mainmenutexts::MacronEntry);
        QCOMPARE(macrons->text(), text);
        QVERIFY(macrons->isCheckable());
        const QList<QAction *> options = layout::control<QMenu>(m, QStringLiteral("MainOptions"))->actions();
        const qsizetype vowel = options.indexOf(entry(m, "VowelLengthVal"));
        // Without this check a missing entry would give -1, and the next line would look at the
        // first entry of the menu.
        QVERIFY(vowel >= 0);
        QCOMPARE(options.value(vowel + 1), macrons);
        QCOMPARE(options.value(vowel + 2), entry(m, "SoundStatus"));
    }

    // Switched on, saved by the Exit button, read at the next start;
    // switched off again and saved: off at the start after.
    void exitButtonSaves()
    {
        {
            TestApp app;
            MainMenu *m = app.windows.mainMenu();
            QSignalSpy ending(m, &MainMenu::programEnding);
            entry(m, mainmenutexts::MacronEntry)->trigger();
            QVERIFY(app.state.macronLetters);
            QVERIFY(entry(m, mainmenutexts::MacronEntry)->isChecked());
            QVERIFY(!QFileInfo::exists(Extra)); // not before the Exit button
            pressExit(m);
            QCOMPARE(ending.count(), 1);
        }
        QCOMPARE(fileBytes(Extra), QByteArray("[General]\nLongVowelsAsMacrons=true\n"));
        QCOMPARE(fileBytes(QStringLiteral("quintaro.ini")), QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n"));
        {
            TestApp app;
            MainMenu *m = app.windows.mainMenu();
            QVERIFY(app.state.macronLetters);
            entry(m, mainmenutexts::MacronEntry)->trigger();
            pressExit(m);
        }
        QCOMPARE(fileBytes(Extra), QByteArray("[General]\nLongVowelsAsMacrons=false\n"));
        TestApp last;
        last.windows.mainMenu();
        QVERIFY(!last.state.macronLetters);
    }

    void fileExitDoesNotSave()
    {
        // A saved value of false lets the test tell an untouched file from one rewritten with the
        // option now on.
        writeFile(Extra, "[General]\nLongVowelsAsMacrons=false\n");
        {
            TestApp app;
            MainMenu *m = app.windows.mainMenu();
            entry(m, mainmenutexts::MacronEntry)->trigger();
            // The menu's exit ends the program without saving, so neither the changed option nor
            // quintaro.ini may reach the disk.
            entry(m, "FileExit")->trigger();
        }
        QCOMPARE(fileBytes(Extra), QByteArray("[General]\nLongVowelsAsMacrons=false\n"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("quintaro.ini")));
    }

    // Left alone, the option leaves the folder as it was: the Exit button
    // writes quintaro.ini and nothing else.
    void unusedOptionWritesNoFile()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        // Another option is changed, so there is something new to save: the first line of
        // quintaro.ini becomes 1.
        entry(m, "VowelLengthVal")->trigger();
        pressExit(m);
        QCOMPARE(fileBytes(QStringLiteral("quintaro.ini")), QByteArray("1\r\n0\r\n4000\r\n\"English\"\r\n"));
        // Lists the whole folder, so the working directory must hold no other files when the tests
        // run.
        QCOMPARE(QDir::current().entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"quintaro.ini"});
    }

    // A directory in the way: reported, quintaro.ini still saved, the
    // program still ends.
    void failedSaveIsReported()
    {
        // A directory under the file's name makes the save fail.
        QVERIFY(QDir::current().mkdir(Extra));
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        QStringList reports;
        // Set before the button is pressed, so the message is collected here. It has to name the
        // full path, so that the user can find what is in the way.
        m->setSaveFailureReporter([&](const QString &message) { reports << message; });
        QSignalSpy ending(m, &MainMenu::programEnding);
        entry(m, mainmenutexts::MacronEntry)->trigger();
        pressExit(m);
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(QDir::current().absoluteFilePath(Extra)), qPrintable(reports.first()));
        QCOMPARE(ending.count(), 1);
        // The failed save must not have removed or replaced what was in the way.
        QVERIFY(QFileInfo(Extra).isDir());
        QCOMPARE(fileBytes(QStringLiteral("quintaro.ini")), QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n"));
        QDir(Extra).removeRecursively();
    }
};

QTEST_MAIN(TestExtraSettings)
#include "test_extra_settings.moc"
