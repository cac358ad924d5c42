// The teacher's word list in the program: chosen in the Options menu, its
// refused lines shown, the choosers, drills and record using its words, and
// the list read again when its file changes.

#include "app/main_menu.h"
#include "base/layout_builder.h"
#include "base/program_state.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "nouns/declension_texts.h"
#include "support/test_app.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "wordlist/word_list.h"
#include "wordlist/word_list_errors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

Q_DECLARE_METATYPE(record::JudgedAnswer)

namespace {

const QString Sample = QStringLiteral(QUINTARO_SOURCE_DIR "/data/sample-words.txt");

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// After the main window read the settings at its start.
void useList(TestApp &app, const QString &path)
{
    app.windows.mainMenu();
    app.state.wordList.path = path;
    app.state.wordList.inUse = true;
}

QString caption(QWidget *window, const char *name)
{
    return layout::control<QLabel>(window, QString::fromLatin1(name))->text();
}

bool openFromMainMenu(TestApp &app, const char *button, QWidget *chooser)
{
    MainMenu *menu = app.windows.mainMenu();
    menu->show();
    layout::control<QPushButton>(menu, QString::fromLatin1(button))->click();
    return QTest::qWaitForWindowActive(chooser);
}

} // namespace

class TestWordListWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        testing::removeSettingsFile();
    }

    // Options > Word List…: the file is read and used, and a window tells
    // what was read and which lines were not, copyably.
    void chooseInTheOptionsMenu()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lesson.txt"));
        writeFile(path, "via, viae, f = road\nvia, viae = road\nhortor, hort\xc4\x81r\xc4\xab, hort\xc4\x81tus sum = urge\n");
        TestApp app;
        MainMenu *menu = app.windows.mainMenu();
        QAction *use = layout::control<QAction>(menu, QStringLiteral("UseWordList"));
        QCOMPARE(layout::control<QAction>(menu, QStringLiteral("WordListFile"))->text(), QStringLiteral("Word List…"));
        QCOMPARE(use->text(), QStringLiteral("Use Word List"));
        QVERIFY(!use->isEnabled()); // no list chosen yet
        menu->setWordListFileChooser([&path] { return path; });
        layout::control<QAction>(menu, QStringLiteral("WordListFile"))->trigger();
        QVERIFY(app.state.wordList.inUse);
        QCOMPARE(app.state.wordList.nouns.size(), 1);
        QVERIFY(use->isEnabled() && use->isChecked());

        WordListErrors *errors = app.windows.wordListErrors();
        QVERIFY(errors->isVisible());
        const QString text = errors->text();
        QVERIFY2(text.contains(QStringLiteral("lesson.txt: 0 verbs and 1 nouns read, 2 lines not read.")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nLine 2: a noun without a gender")));
        QVERIFY(text.contains(QStringLiteral("\nLine 3: deponent")));
        errors->findChild<QPushButton *>(QStringLiteral("WordListCopy"))->click();
        QCOMPARE(QApplication::clipboard()->text(), text);
        QVERIFY(errors->findChild<QPlainTextEdit *>(QStringLiteral("WordListLines"))->isReadOnly());

        use->trigger();
        QVERIFY(!app.state.wordList.inUse);
        QVERIFY(!use->isChecked());
    }

    // The conjugation chooser marks what the list lacks; the drill asks a
    // list verb, shows its meaning line and the record names it by its
    // parts and meaning.
    void verbDrill()
    {
        TestApp app;
        useList(app, Sample);
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        QVERIFY(openFromMainMenu(app, "ConjugationButton", chooser));
        QCOMPARE(app.state.wordList.verbs.size(), 10); // read on first use
        auto *list = layout::control<QListWidget>(chooser, QStringLiteral("ConjugationList"));
        QVERIFY(!list->item(0)->text().contains(QStringLiteral("not in list")));
        QVERIFY(list->item(5)->text().endsWith(QStringLiteral(" (not in list)"))); // esse
        QSignalSpy judged(&app.navigator, &Navigator::answerJudged);
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        Conjugation *drill = app.windows.created<Conjugation>("Conjugation");
        QVERIFY(drill && QTest::qWaitForWindowActive(drill));
        QCOMPARE(caption(drill, "BaseForm"), QStringLiteral("portare"));
        QCOMPARE(caption(drill, "Ctransl"), QStringLiteral("portare: carry / tragen"));
        testing::answer(QStringLiteral("porto"));
        QCOMPARE(judged.size(), 1);
        const auto answer = judged.first().first().value<record::JudgedAnswer>();
        QCOMPARE(answer.item, QStringLiteral("1 porto, portare = carry"));
        QVERIFY(answer.correct);
    }

    // A verb without a supine: its participle tenses are not asked.
    void noSupineSkipsTheParticipleTenses()
    {
        TestApp app;
        useList(app, Sample);
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        QVERIFY(openFromMainMenu(app, "ConjugationButton", chooser));
        auto *list = layout::control<QListWidget>(chooser, QStringLiteral("ConjugationList"));
        // habeō is the first verb of the second class, timeō the second.
        app.random.setValues({0.0, ScriptedRandom::forIndex(2, 2)});
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        Conjugation *drill = app.windows.created<Conjugation>("Conjugation");
        QVERIFY(drill && QTest::qWaitForWindowActive(drill));
        QCOMPARE(caption(drill, "BaseForm"), QStringLiteral("timere"));
        int asked = 0;
        while (app.windows.created<Conjugation>("Conjugation") && asked < 200) {
            const int tense = app.state.chosenTense;
            QVERIFY2(tense != 15 && tense != 16 && tense != 17 && tense != 20 && tense != 21, qPrintable(QString::number(tense)));
            testing::answer(app.state.paradigm(2, app.state.formOffset + 1));
            testing::settle();
            ++asked;
        }
        QCOMPARE(asked, 126 - 5 * 6);
    }

    // The declension chooser marks a declension the list lacks; a list noun
    // is drilled; a change of the file is read at the next chooser.
    void nounDrillAndChangedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lesson.txt"));
        QFile::copy(Sample, path);
        TestApp app;
        useList(app, path);
        DeclensionChoose *chooser = app.windows.window<DeclensionChoose>("DeclinationChoose");
        QVERIFY(openFromMainMenu(app, "DeclensionButton", chooser));
        auto *list = chooser->control<QListWidget>(QStringLiteral("DeclinationList"));
        int third = -1;
        for (int row = 0; row < list->count(); ++row) {
            const int c = nouns::classAtPosition(row);
            QCOMPARE(list->item(row)->text().endsWith(QStringLiteral(" (not in list)")), c == 6);
            if (c == 8)
                third = row;
        }
        list->setCurrentRow(third);
        QTest::mouseClick(chooser->control<QPushButton>(QStringLiteral("SdeclOK")), Qt::LeftButton);
        Declension *drill = app.windows.created<Declension>("Declination");
        QVERIFY(drill && QTest::qWaitForWindowActive(drill));
        QCOMPARE(caption(drill, "DTransGend"), QStringLiteral("civis-civis (m) = citizen"));
        QCOMPARE(app.state.nouns.paradigms.nounForms[8][6], QStringLiteral("civium"));

        // The teacher edits the file meanwhile: read again when the chooser comes back.
        QThread::msleep(20);
        writeFile(path, "cornū, cornūs, n = horn; Horn\n");
        drill->findChild<QPushButton *>(QStringLiteral("DeclQuitButton"))->click();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QCOMPARE(app.state.wordList.nouns.size(), 1);
        QCOMPARE(app.state.wordList.verbs.size(), 0);
    }
};

QTEST_MAIN(TestWordListWindows)
#include "test_word_list_windows.moc"
