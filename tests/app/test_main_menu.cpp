// The main window: start-up from each kind of settings file, captions by
// language, the option toggles, language selection, the openers and the two
// ways out.

#include "app/main_menu.h"
#include "app/main_menu_texts.h"
#include "base/pointer.h"
#include "support/test_app.h"

#include "options/delay_interval.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "quiz/probatio.h"
#include "app/about.h"
#include "verbs/conjugation_choose.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Drives a MainMenu inside a TestApp and compares its controls, the application's state and the
// bytes of quintaro.ini with what is expected. The settings are read at start-up, so a test that
// needs particular ones calls writeSettings before it constructs the TestApp. Controls are found
// by object name through action, caption and checkedLanguages. Sounds and help topics are read
// back from lists in the TestApp, and failure reports are collected by a callback the test
// installs. The file name is relative, so the tests depend on the current folder.
void writeSettings(const QByteArray &bytes)
{
    // The old file goes first, so that a null array leaves no file at all. The test below is for
    // null, not for empty: an empty array that is not null would still create a file, of no bytes.
    testing::removeSettingsFile();
    if (bytes.isNull())
        return;
    // The file is closed when this local object goes out of scope, so the bytes are written out
    // before the caller starts the application.
    QFile f(QStringLiteral("quintaro.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the file's raw bytes, line ends included. A file that cannot be opened reads as an empty
// array, the same as a file without content.
QByteArray settingsBytes()
{
    QFile f(QStringLiteral("quintaro.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Looks a menu entry up by its object name, which stays the same while its caption changes with
// the language.
QAction *action(MainMenu *m, const char *name) { return layout::control<QAction>(m, QString::fromUtf8(name)); }

// Returns the text of a control of whatever kind. The menu, action and label searches give null
// when the name is of another kind, and the next one is tried; a name left over at the end is
// taken for a button.
QString caption(MainMenu *m, const char *name)
{
    const QString n = QString::fromUtf8(name);
    if (auto *menu = m->findChild<QMenu *>(n))
        return menu->title();
    if (auto *a = m->findChild<QAction *>(n))
        return a->text();
    if (auto *l = m->findChild<QLabel *>(n))
        return l->text();
    return layout::control<QAbstractButton>(m, n)->text();
}

// The result follows the order of the names below, not the order in which languages were chosen,
// and expected lists have to be written the same way: LatinLang before SpanishLang even if Spanish
// was first.
QStringList checkedLanguages(MainMenu *m)
{
    QStringList out;
    for (const char *n : {"EnglishLang", "FrenchLang", "GermanLang", "ItalianLang", "LatinLang", "NorwegianLang", "SpanishLang"})
        if (action(m, n)->isChecked())
            out << QString::fromUtf8(n);
    return out;
}

} // namespace

// The tests construct their own TestApp, so a window or an option changed in one does not carry
// over to the next; what could is the settings file on disk.
class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this after each test function and each data row, also after a failure, so that
    // one row's file is not the next row's starting point.
    void cleanup() { testing::removeSettingsFile(); }

    // The file has four lines ended by CR and LF: the vowel length flag, the sound flag, a number,
    // and the language in quotation marks. A row names the marks, the caption and the sound that
    // follow from it, and the length mark set once an exercise opens.
    void startUp_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("vowelMark");
        QTest::addColumn<bool>("soundMark");
        QTest::addColumn<QStringList>("languageMarks");
        QTest::addColumn<QString>("quizCaption");
        QTest::addColumn<bool>("soundPlayed");
        QTest::addColumn<QString>("lengthMark");

        // A null array means that there is no file: English, with both options off and no sound.
        QTest::newRow("no file") << QByteArray() << false << false << QStringList{"EnglishLang"} << "&Quiz" << false << "";
        QTest::newRow("marks, sound, 2500, German")
            << QByteArray("1\r\n-1\r\n2500\r\n\"German\"\r\n") << true << true << QStringList{"GermanLang"} << "Ü&bung" << true << ":";
        // With the language line missing, the other three lines are not used either: flags 1 and
        // -1 stand in the file, yet both options start off and the length mark stays empty.
        QTest::newRow("three lines") << QByteArray("1\r\n-1\r\n2500\r\n") << false << false << QStringList{"EnglishLang"}
                                     << "&Quiz" << false << "";
        // A language without captions of its own gets its mark in the menu, while the buttons keep
        // the captions the window was designed with.
        QTest::newRow("Spanish") << QByteArray("0\r\n0\r\n4000\r\n\"Spanish\"\r\n") << false << false
                                 << QStringList{"SpanishLang"} << "P&robatio" << false << "";
        QTest::newRow("French") << QByteArray("0\r\n0\r\n4000\r\n\"French\"\r\n") << false << false
                                << QStringList{"FrenchLang"} << "P&robatio" << false << "";
        // Names are compared with their case. An unknown name does not fall back to English: no
        // entry is marked and the designed captions stay.
        QTest::newRow("lower-case english marks nothing") << QByteArray("0\r\n0\r\n4000\r\n\"english\"\r\n") << false << false
                                                          << QStringList{} << "P&robatio" << false << "";
        // The two flags are read differently. The vowel entry is marked for 5 as for 1, but the
        // length mark needs the 1 and stays empty here. The sound entry needs -1, so 1 leaves it
        // unmarked and silent.
        QTest::newRow("odd flag values") << QByteArray("5\r\n1\r\n4000\r\n\"Latin\"\r\n") << true << false
                                         << QStringList{"LatinLang"} << "Pro&batio" << false << "";
    }

    void startUp()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, vowelMark);
        QFETCH(bool, soundMark);
        QFETCH(QStringList, languageMarks);
        QFETCH(QString, quizCaption);
        QFETCH(bool, soundPlayed);
        QFETCH(QString, lengthMark);

        writeSettings(file);
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        // The start-up sound is looked for after the window is shown and settled, not straight
        // after construction.
        testing::settle();
        QCOMPARE(action(m, "VowelLengthVal")->isChecked(), vowelMark);
        QCOMPARE(action(m, "SoundStatus")->isChecked(), soundMark);
        QCOMPARE(checkedLanguages(m), languageMarks);
        QCOMPARE(caption(m, "QuizButton"), quizCaption);
        QCOMPARE(m->windowTitle(), QStringLiteral("Quintaro IV.i"));
        QCOMPARE(app.sound.played, soundPlayed ? QStringList{MainMenu::StartupSound} : QStringList{});
        // These four entries cannot be chosen in the menu, even when the file names one of them
        // and it carries the mark.
        for (const char *n : {"SpanishLang", "FrenchLang", "ItalianLang", "NorwegianLang"})
            QVERIFY(!action(m, n)->isEnabled());
        for (const char *n : {"EnglishLang", "GermanLang", "LatinLang"})
            QVERIFY(action(m, n)->isEnabled());
        // Opening an exercise is what sets the length mark from the option; start-up alone does
        // not, so the call has to come before the comparison.
        m->openConjugation();
        QCOMPARE(app.state.lengthMark, lengthMark);
    }

    // The rows show that captions are laid over those already in place: a language without texts
    // changes nothing, and one that has texts may still leave single controls as they were.
    void captions_data()
    {
        QTest::addColumn<QStringList>("languages"); // from the file, then chosen from the menu
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("designed quiz") << QStringList{"French"} << "QuizButton" << "P&robatio";
        QTest::newRow("designed delay") << QStringList{"French"} << "SetDelay" << "Set &Delay Interval";
        QTest::newRow("designed version") << QStringList{"Spanish"} << "VersionLabel" << "Versio IV.i a";
        QTest::newRow("designed about") << QStringList{""} << "MainABout" << "&About";
        // German has no caption of its own for this entry, so the designed one shows.
        QTest::newRow("German Norwegian") << QStringList{"German"} << "NorwegianLang" << "&Norwegian";
        QTest::newRow("German Spanish") << QStringList{"German"} << "SpanishLang" << "&Spanish";
        QTest::newRow("German exit") << QStringList{"German"} << "ExitButton" << "Be&enden";
        // The same entry after Latin: German again leaves it alone, so the Latin caption stays and
        // not the designed one. The order of choices thus shows in the result.
        QTest::newRow("Latin then German") << QStringList{"Latin", "German"} << "NorwegianLang" << "Lingua &Danorum";
        QTest::newRow("Latin quiz") << QStringList{"Latin"} << "QuizButton" << "Pro&batio";
        QTest::newRow("Latin Latin") << QStringList{"Latin"} << "LatinLang" << "Lingua &Latina";
        // The entry in the menu and the button of the next row underline different letters, i and
        // x.
        QTest::newRow("English menu exit") << QStringList{"English"} << "FileExit" << "Ex&it";
        QTest::newRow("English button exit") << QStringList{"English"} << "ExitButton" << "E&xit";
        // French has no texts, so the Latin ones applied before it stay.
        QTest::newRow("Latin then French keeps Latin") << QStringList{"Latin", "French"} << "FileChoices" << "&Actiones";
        QTest::newRow("Italian keeps designed") << QStringList{"Spanish", "Italian"} << "LangSelection" << "&Language";
        QTest::newRow("German copyright") << QStringList{"German"} << "CopyrightLabel" << "© 1994 von den Quintaro-Autoren";
    }

    void captions()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, control);
        QFETCH(QString, expected);
        // takeFirst also removes the file's language from the list, so the loop below selects just
        // the later choices. A row therefore needs at least one language.
        writeSettings("0\r\n0\r\n4000\r\n\"" + languages.takeFirst().toUtf8() + "\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        // Calls selectLanguage itself instead of triggering the entry, because French and Italian
        // are disabled in the menu.
        for (const QString &l : languages)
            m->selectLanguage(uilanguage::fromSetting(l));
        QCOMPARE(caption(m, control.toUtf8().constData()), expected);
    }

    // The Progress entry's underlined letter belongs to no other button or
    // menu-bar entry of the main window, in the three languages and with the
    // designed captions (which Spanish keeps). The designed captions' own
    // clashes (Latin's Actiones and Auxilium) are the designers'.
    void progressAcceleratorIsItsOwn_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Latin", "Spanish"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void progressAcceleratorIsItsOwn()
    {
        QFETCH(QString, language);
        writeSettings("0\r\n0\r\n4000\r\n\"" + language.toUtf8() + "\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        // Gives the letter after the first ampersand in lower case, since accelerators ignore
        // case: P&robatio gives r. Without an ampersand, or with one at the very end, it gives a
        // null QChar.
        const auto letter = [](const QString &text) {
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            return at < 0 || at + 1 >= text.size() ? QChar() : text.at(at + 1).toLower();
        };
        const QString progress = action(m, "MainProgress")->text();
        // Without this check a Progress caption that had lost its ampersand would pass, as a null
        // letter differs from every real one.
        QVERIFY(!letter(progress).isNull());
        QStringList others;
        for (const QPushButton *b : m->findChildren<QPushButton *>())
            others << b->text();
        for (const QAction *a : m->menuBar()->actions()) {
            // The menu bar's list contains the Progress entry itself, which would clash with its
            // own letter.
            if (a->objectName() != QLatin1String("MainProgress"))
                others << a->text();
        }
        // Guards the search: if it found too few controls, the loop below would pass without
        // having compared them. A button or menu-bar entry added to the window changes this
        // number.
        QCOMPARE(others.size(), 8);
        for (const QString &other : others)
            QVERIFY2(letter(other) != letter(progress), qPrintable(progress + QStringLiteral(" and ") + other));
    }

    // Latin first overwrites the captions, so English has to set them again and not rely on the
    // designed ones being in place.
    void englishLatinEnglishReturnsToEnglish()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->selectLanguage(uilanguage::Language::Latin);
        m->selectLanguage(uilanguage::Language::English);
        const auto english = mainmenutexts::captionsFor(uilanguage::Language::English);
        // The loop below checks what the English list contains, so an entry dropped from the list
        // would go unnoticed without this count.
        QCOMPARE(english.size(), size_t(28));
        for (const auto &c : english)
            QCOMPARE(caption(m, c.control), c.text);
    }

    void languageMarks()
    {
        writeSettings("0\r\n0\r\n4000\r\n\"Spanish\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        // German is marked by the first choice and has to lose its mark with the second.
        action(m, "GermanLang")->trigger();
        action(m, "LatinLang")->trigger();
        QCOMPARE(app.state.uiLanguage, QStringLiteral("Latin"));
        // Spanish keeps the mark it had; of the five choosable entries only Latin is marked.
        QCOMPARE(checkedLanguages(m), (QStringList{"LatinLang", "SpanishLang"}));
        QCOMPARE(caption(m, "DeclensionButton"), QStringLiteral("&Declensiones"));
    }

    // A row gives the flag and the check mark after each trigger in turn, so both lists have the
    // same length, and the number of sounds for the whole row.
    void toggles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QList<int>>("values"); // the flag after each toggle
        QTest::addColumn<QList<bool>>("marks");
        QTest::addColumn<int>("sounds");
        QTest::newRow("vowel twice") << QByteArray() << "VowelLengthVal" << QList<int>{1, 0} << QList<bool>{true, false} << 0;
        // The vowel entry switches between 0 and 1. Another value from the file is left as it is,
        // 7 staying 7 through both triggers, and the entry stays marked.
        QTest::newRow("vowel other value left") << QByteArray("7\r\n0\r\n4000\r\n\"English\"\r\n") << "VowelLengthVal"
                                                << QList<int>{7, 7} << QList<bool>{true, true} << 0;
        // A sound is played when the option goes on, not when it goes off: on, off, on gives two.
        QTest::newRow("sound on, off, on") << QByteArray() << "SoundStatus" << QList<int>{-1, 0, -1}
                                           << QList<bool>{true, false, true} << 2;
        QTest::newRow("sound off from on") << QByteArray("0\r\n-1\r\n4000\r\n\"English\"\r\n") << "SoundStatus"
                                           << QList<int>{0} << QList<bool>{false} << 0;
        // The sound entry switches between 0 and -1; a 1 stays 1, unmarked and silent.
        QTest::newRow("sound other value left") << QByteArray("0\r\n1\r\n4000\r\n\"English\"\r\n") << "SoundStatus"
                                                << QList<int>{1, 1} << QList<bool>{false, false} << 0;
    }

    void toggles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, entry);
        QFETCH(QList<int>, values);
        QFETCH(QList<bool>, marks);
        QFETCH(int, sounds);
        writeSettings(file);
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        testing::settle();
        // A file with the sound flag at -1 plays the start-up sound, which must not be counted
        // among the sounds of the toggles. It is cleared after settling, when it has been played.
        app.sound.played.clear();
        QAction *a = action(m, entry.toUtf8().constData());
        for (int i = 0; i < values.size(); ++i) {
            a->trigger();
            // The row names one entry, and this picks the flag belonging to it.
            const int value = entry == QLatin1String("SoundStatus") ? app.state.soundOn : app.state.vowelLengthFlag;
            QCOMPARE(value, values[i]);
            QCOMPARE(a->isChecked(), marks[i]);
        }
        QCOMPARE(app.sound.played.size(), sounds);
        // The length mark follows the option only when an exercise is opened.
        QCOMPARE(app.state.lengthMark, QString());
    }

    // An opener is a button or a menu entry; the kind says which window has to appear. The empty
    // kind stands for the quiz.
    void openers_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("kind");
        QTest::newRow("nouns") << "DeclensionButton" << "Declination";
        QTest::newRow("verbs") << "ConjugationButton" << "Conjugation";
        QTest::newRow("pronouns") << "PronounButton" << "Pronouns";
        QTest::newRow("nouns from the menu") << "FileDecl" << "Declination";
        QTest::newRow("verbs from the menu") << "FileConj" << "Conjugation";
        QTest::newRow("pronouns from the menu") << "FilePron" << "Pronouns";
        QTest::newRow("quiz") << "QuizButton" << "";
    }

    void openers()
    {
        QFETCH(QString, opener);
        QFETCH(QString, kind);
        // The vowel flag is 1, so that opening an exercise has a length mark to set.
        writeSettings("1\r\n0\r\n4000\r\n\"English\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        // The names from the menu are actions and the others buttons; findChild gives null for a
        // button's name, which leads to the click.
        if (auto *a = m->findChild<QAction *>(opener))
            a->trigger();
        else
            layout::control<QPushButton>(m, opener)->click();
        QVERIFY(!m->isVisible());
        if (!kind.isEmpty()) // the quiz sets it itself
            QCOMPARE(app.state.lengthMark, QStringLiteral(":"));
        // The windows are of different classes, so they are cast to QWidget to give the
        // conditional one type. The names in quotation marks are object names and may differ from
        // the class, as DeclinationChoose does.
        QWidget *shown = kind == QLatin1String("Declination")   ? static_cast<QWidget *>(app.windows.window<DeclensionChoose>("DeclinationChoose"))
                         : kind == QLatin1String("Conjugation") ? static_cast<QWidget *>(app.windows.window<ConjugationChoose>("ConjugationChoose"))
                         : kind == QLatin1String("Pronouns")    ? static_cast<QWidget *>(app.windows.window<PronounChooser>("PronounChooser"))
                                                                : static_cast<QWidget *>(app.windows.probatio());
        QVERIFY(shown->isVisible());
        shown->hide();
    }

    void verbsStartOnTheFirstRowWithFocus()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        auto *list = layout::control<QListWidget>(app.windows.window<ConjugationChoose>("ConjugationChoose"), QStringLiteral("ConjugationList"));
        // Row 1 has to exist for the step below, so an empty list gets two entries.
        if (list->count() == 0)
            list->addItems({QStringLiteral("one"), QStringLiteral("two")});
        // Moves off the first row, so that finding row 0 afterwards proves that opening has reset
        // it.
        list->setCurrentRow(1);
        m->openConjugation();
        QCOMPARE(list->currentRow(), 0);
        // Qt reports a focus widget for the active window, so the comparison has to wait until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(list->window()));
        QCOMPARE(QApplication::focusWidget(), list);
        list->window()->hide();
    }

    // Unlike the openers of the exercises, these two entries must not hide the main window.
    void delayAndAboutLeaveTheMainWindowUp()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        action(m, "SetDelay")->trigger();
        QVERIFY(app.windows.delayInterval()->isVisible());
        action(m, "MainABout")->trigger();
        QVERIFY(app.windows.about()->isVisible());
        QVERIFY(m->isVisible());
    }

    // Two clicks on the picture have to lead to one About window: the pointer stays the same, and
    // it is listed once among the top-level widgets.
    void readerOpensTheSameAboutWindow()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        auto *reader = layout::control<PictureControl>(m, QStringLiteral("Reader"));
        QTest::mouseClick(reader, Qt::LeftButton);
        About *first = app.windows.about();
        QVERIFY(first->isVisible());
        QTest::mouseClick(reader, Qt::LeftButton);
        QCOMPARE(app.windows.about(), first);
        QCOMPARE(QApplication::topLevelWidgets().count(first), 1);
    }

    void helpOpensTheContents()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        // A key press reaches a shortcut when its window is active, hence the wait before F1.
        QVERIFY(QTest::qWaitForWindowActive(m));
        QTest::keyClick(m, Qt::Key_F1);
        action(m, "HELPME")->trigger();
        // The key and the menu entry each ask for topic 0, so two zeros are recorded.
        QCOMPARE(app.help.topics, (QList<int>{0, 0}));
    }

    void paintingResetsTenseModeAndPointer()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        // Both values are set after the window is exposed, and no event loop runs from here to the
        // repaint, so it is this repaint that resets them.
        app.state.tenseMode = 1;
        pointer::setBusy();
        // repaint paints before it returns, where update would leave the painting to the event
        // loop and the comparisons below would come too early.
        m->centralWidget()->repaint();
        QCOMPARE(app.state.tenseMode, qint16(0));
        QVERIFY(!pointer::isBusy());
    }

    // Changes both flags and the language, then leaves by the button. The expected bytes show the
    // three changes, 1, -1 and German, with the third line's 4000 kept.
    void exitButtonSaves()
    {
        writeSettings("0\r\n0\r\n4000\r\n\"English\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        QSignalSpy ending(m, &MainMenu::programEnding);
        action(m, "VowelLengthVal")->trigger();
        action(m, "SoundStatus")->trigger();
        action(m, "GermanLang")->trigger();
        QTest::keyClick(layout::control<QPushButton>(m, QStringLiteral("ExitButton")), Qt::Key_Space);
        QCOMPARE(ending.count(), 1);
        QCOMPARE(settingsBytes(), QByteArray("1\r\n-1\r\n4000\r\n\"German\"\r\n"));
    }

    // The menu's exit ends the program just as the button does but leaves the file alone: the flag
    // is 1 in memory and still 0 on disk.
    void fileExitDoesNotSave()
    {
        writeSettings("0\r\n0\r\n4000\r\n\"English\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        QSignalSpy ending(m, &MainMenu::programEnding);
        action(m, "VowelLengthVal")->trigger();
        action(m, "FileExit")->trigger();
        QCOMPARE(ending.count(), 1);
        QCOMPARE(settingsBytes(), QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n"));
        // The next start shows the options of the last save.
        TestApp next;
        // The second application reads the file afresh, so an unmarked entry shows that the 1 was
        // not kept anywhere else.
        QCOMPARE(next.windows.mainMenu()->findChild<QAction *>(QStringLiteral("VowelLengthVal"))->isChecked(), false);
    }

    // Closing the window saves like the Exit button and announces the end once. There was no
    // settings file here, so the saved flags and the 4000 are the defaults, and the file is
    // created in full.
    void closeBoxSavesAndEnds()
    {
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        m->show();
        QSignalSpy ending(m, &MainMenu::programEnding);
        action(m, "LatinLang")->trigger();
        m->close();
        QCOMPARE(ending.count(), 1);
        QCOMPARE(settingsBytes(), QByteArray("0\r\n0\r\n4000\r\n\"Latin\"\r\n"));
    }

    void failedSaveIsReportedAndTheProgramEnds()
    {
        testing::removeSettingsFile();
        // A folder with the settings file's name makes writing fail whatever the user's rights
        // are, which a read-only file would not do for a superuser.
        QVERIFY(QDir::current().mkdir(QStringLiteral("quintaro.ini")));
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        QStringList reports;
        // Collects the reports in a list, so that the test can count and read them.
        m->setSaveFailureReporter([&](const QString &message) { reports << message; });
        QSignalSpy ending(m, &MainMenu::programEnding);
        m->exitSaving();
        QCOMPARE(reports.size(), 1);
        QVERIFY2(reports.first().contains(QDir::current().absoluteFilePath(QStringLiteral("quintaro.ini"))),
                 qPrintable(reports.first()));
        // A failed save does not hold the program back: the end is announced once, as after a
        // successful one.
        QCOMPARE(ending.count(), 1);
        // The folder in the way has to be left standing, not replaced by a file.
        QVERIFY(QFileInfo(QStringLiteral("quintaro.ini")).isDir());
    }

    // The working folder removed while the program runs: Exit writes nothing
    // anywhere else (not at the root, where the folder's name now leads) and
    // says, naming the folder, that it is gone.
    void folderRemovedBeforeExit()
    {
        QTemporaryDir top;
        const QString folder = top.filePath(QStringLiteral("pupil"));
        QVERIFY(QDir().mkdir(folder));
        // Remembered before the change of folder, because the current path cannot be relied on
        // once the folder is gone.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder));
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        QStringList reports;
        m->setSaveFailureReporter([&](const QString &message) { reports << message; });
        // A file of this name may already stand at the root, so the test compares before with
        // after instead of demanding that there is none.
        const bool atRootBefore = QFileInfo::exists(QStringLiteral("/quintaro.ini"));
        // The application has started in the folder and its process still stands there; on Unix a
        // folder can be removed all the same.
        QVERIFY(QDir(folder).removeRecursively());
        m->exitSaving();
        // Goes back before the checks, since a failing check leaves the function at once and the
        // later tests use relative paths.
        QVERIFY(QDir::setCurrent(previous));
        QVERIFY(!reports.isEmpty());
        QVERIFY2(reports.first().startsWith(QStringLiteral("The settings could not be saved to ")
                                            + QDir::toNativeSeparators(folder + QStringLiteral("/quintaro.ini"))
                                            + QStringLiteral(": the folder does not exist.")),
                 qPrintable(reports.first()));
        QCOMPARE(QFileInfo::exists(QStringLiteral("/quintaro.ini")), atRootBefore);
        // Saving must not create the folder again either.
        QVERIFY(!QFileInfo::exists(folder));
    }

    // The report follows the captions: a language without texts keeps the
    // one applied before, or the designed (English) one.
    void failedSaveIsReportedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QByteArray>("fileLanguage");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("reason");
        const QString english = QStringLiteral("The settings could not be saved to ");
        const QString german = QStringLiteral("Die Einstellungen konnten nicht in ");
        const QString latin = QStringLiteral("Optiones in fasciculo ");
        QTest::newRow("English") << QByteArray("English") << QStringList() << english
                                 << QStringLiteral("it is not a regular file");
        QTest::newRow("German from the file") << QByteArray("German") << QStringList() << german
                                              << QStringLiteral("Es ist keine gewöhnliche Datei");
        QTest::newRow("Latin chosen") << QByteArray("English") << QStringList{QStringLiteral("Latin")} << latin
                                      << QStringLiteral("non est fasciculus usitatus");
        QTest::newRow("French from the file: as designed") << QByteArray("French") << QStringList() << english
                                                           << QStringLiteral("it is not a regular file");
        // Two choices in turn: German sets the texts, and French, having none, leaves them, so the
        // report is German.
        QTest::newRow("German, then French: stays German")
            << QByteArray("English") << QStringList{QStringLiteral("German"), QStringLiteral("French")} << german
            << QStringLiteral("Es ist keine gewöhnliche Datei");
    }

    void failedSaveIsReportedInTheInterfaceLanguage()
    {
        QFETCH(QByteArray, fileLanguage);
        QFETCH(QStringList, chosen);
        QFETCH(QString, opening);
        QFETCH(QString, reason);
        writeSettings("0\r\n0\r\n4000\r\n\"" + fileLanguage + "\"\r\n");
        TestApp app;
        MainMenu *m = app.windows.mainMenu();
        for (const QString &language : chosen)
            m->selectLanguage(uilanguage::fromSetting(language));
        // A pipe now stands where the file was: left alone, and the save fails.
        testing::removeSettingsFile();
        // Opening a pipe for writing can wait for a reader, so the save has to recognise what it
        // is dealing with instead of simply opening it.
        QCOMPARE(::mkfifo("quintaro.ini", 0644), 0);
        QStringList reports;
        m->setSaveFailureReporter([&](const QString &message) { reports << message; });
        m->exitSaving();
        QCOMPARE(reports.size(), 1);
        const QString path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("quintaro.ini")));
        QVERIFY2(reports.first().startsWith(opening + path), qPrintable(reports.first()));
        // The reason has to be followed by a full stop and a line break, as the message goes on
        // with a second sentence.
        QVERIFY2(reports.first().contains(QStringLiteral(": ") + reason + QStringLiteral(".\n")), qPrintable(reports.first()));
        struct stat st{};
        // lstat looks at the entry itself and does not follow a link, so a pipe replaced by a file
        // or a link fails the next check.
        QCOMPARE(::lstat("quintaro.ini", &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

    // The report as a sentence of its language: German begins the sentence
    // after the colon with a capital, and the system's own (English) words
    // stand in parentheses inside a German or Latin sentence.
    void saveFailureMessages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("unchanged");
        QTest::addColumn<QString>("message");
        const int notRegular = int(safefile::Failure::NotRegular);
        const int other = int(safefile::Failure::Other);
        const int missing = int(safefile::Failure::Missing);
        // clang-format off
        QTest::newRow("German, not a file") << "German" << notRegular << true
            << u"Die Einstellungen konnten nicht in q.ini gespeichert werden: Es ist keine gewöhnliche Datei.\n"
               u"Die in dieser Sitzung geänderten Optionen gehen verloren; die bisherige Datei ist unverändert."_qs;
        // With fileUnchanged false the second sentence changes: the file may be incomplete,
        // instead of the previous one being unchanged.
        QTest::newRow("German, no folder") << "German" << missing << false
            << u"Die Einstellungen konnten nicht in q.ini gespeichert werden: Der Ordner existiert nicht.\n"
               u"Die in dieser Sitzung geänderten Optionen gehen verloren; die Datei ist möglicherweise unvollständig."_qs;
        QTest::newRow("German, the system's words") << "German" << other << true
            << u"Die Einstellungen konnten nicht in q.ini gespeichert werden (Input/output error).\n"
               u"Die in dieser Sitzung geänderten Optionen gehen verloren; die bisherige Datei ist unverändert."_qs;
        QTest::newRow("Latin, the system's words") << "Latin" << other << true
            << u"Optiones in fasciculo q.ini servari non potuerunt (Input/output error).\n"
               u"Optiones huius sessionis amissae sunt; fasciculus prior non mutatus est."_qs;
        QTest::newRow("English, the system's words") << "English" << other << true
            << u"The settings could not be saved to q.ini: Input/output error.\n"
               u"The options of this session are lost; the previous file is unchanged."_qs;
        // clang-format on
    }
    void saveFailureMessages()
    {
        QFETCH(QString, language);
        QFETCH(int, failure);
        QFETCH(bool, unchanged);
        safefile::Result result;
        result.failure = safefile::Failure(failure);
        // Set for every row, but expected in the text just for Other; NotRegular and Missing have
        // words of their own.
        result.error = QStringLiteral("Input/output error");
        result.fileUnchanged = unchanged;
        // QTEST compares with the named column directly, so message needs no QFETCH.
        QTEST(mainmenutexts::saveFailureMessage(uilanguage::fromSetting(language), QStringLiteral("q.ini"), result), "message");
    }
};

// Creates the application object before the tests run, which Qt requires before a widget is
// constructed.
QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
