// Where the keyboard is and what a command does, as a pupil meets the
// windows: every chooser comes back with the keyboard in its list; a chooser
// keeps the pupil's row when the program comes back from another program;
// accelerators act at once; no command of any window gets through a pause;
// and the smaller manners of the drills, the tense chooser and the delay
// dialog.

#include "system/pupil.h"

#include "options/delay_interval.h"
#include "options/dummy.h"
#include "nouns/declension_texts.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "quiz/quiz_item.h"
#include "base/help_launcher.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

QListWidget *listOf(QWidget *chooser)
{
    return chooser->findChild<QListWidget *>();
}

QPushButton *button(QWidget *window, const char *name)
{
    return layout::control<QPushButton>(window, QString::fromLatin1(name));
}

QPushButton *okOf(QWidget *chooser)
{
    const QString name = chooser->objectName();
    return button(chooser, name == QLatin1String("DeclinationChoose")   ? "SdeclOK"
                           : name == QLatin1String("ConjugationChoose") ? "cchok"
                           : name == QLatin1String("TenseMoodChooser")  ? "TenseMoodOK"
                                                                        : "PronounChooseOK");
}

QWidget *keyboard()
{
    return QApplication::focusWidget();
}

// A key to whatever has the keyboard, as the pupil's keyboard sends it.
void press(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyboard() ? keyboard() : window, key, modifiers);
    testing::settle();
}

// A screen reader's press action on a button.
void pressByScreenReader(QAbstractButton *b)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The chooser named by its design name, reached from the main window as a
// pupil reaches it (the tense chooser through the conjugation chooser's last row).
QWidget *openChooser(TestApp &app, Pupil &pupil, const QString &name)
{
    pupil.showMainMenu();
    if (name == QLatin1String("DeclinationChoose")) {
        pupil.open("DeclensionButton", app.windows.window<DeclensionChoose>("DeclinationChoose"));
        return app.windows.window<DeclensionChoose>("DeclinationChoose");
    }
    if (name == QLatin1String("PronounChooser")) {
        pupil.open("PronounButton", app.windows.window<PronounChooser>("PronounChooser"));
        return app.windows.window<PronounChooser>("PronounChooser");
    }
    ConjugationChoose *verbs = app.windows.window<ConjugationChoose>("ConjugationChoose");
    pupil.open("ConjugationButton", verbs);
    if (name == QLatin1String("ConjugationChoose"))
        return verbs;
    listOf(verbs)->setCurrentRow(7);
    press(verbs, Qt::Key_Return);
    if (!Pupil::inFront(app.windows.window<TenseMoodChooser>("TenseMoodChooser")))
        qWarning("the tense chooser is not in front");
    return app.windows.window<TenseMoodChooser>("TenseMoodChooser");
}

// The drill window named by its design name, started from its chooser by
// Enter (the quiz straight from the main window).
QWidget *openDrill(TestApp &app, Pupil &pupil, const QString &name)
{
    QWidget *drill = nullptr;
    if (name == QLatin1String("Probatio")) {
        pupil.showMainMenu();
        pupil.open("QuizButton", app.windows.probatio());
        return app.windows.probatio();
    }
    if (name == QLatin1String("Conjugation")) {
        QWidget *chooser = openChooser(app, pupil, QStringLiteral("ConjugationChoose"));
        listOf(chooser)->setCurrentRow(0);
        press(chooser, Qt::Key_Return);
        drill = app.windows.created<Conjugation>("Conjugation");
    } else if (name == QLatin1String("Declination")) {
        QWidget *chooser = openChooser(app, pupil, QStringLiteral("DeclinationChoose"));
        press(chooser, Qt::Key_Return);
        drill = app.windows.created<Declension>("Declination");
    } else if (name == QLatin1String("PronounSingular")) {
        QWidget *chooser = openChooser(app, pupil, QStringLiteral("PronounChooser"));
        listOf(chooser)->setCurrentRow(1); // is-ea-id: no cell is passed over
        press(chooser, Qt::Key_Return);
        drill = app.windows.created<PronounSingular>("PronounSingular");
    }
    if (drill && !Pupil::inFront(drill))
        qWarning("%s is not in front", qPrintable(name));
    return drill;
}

// The form the drill asks in the box that has the keyboard.
QString expectedForm(TestApp &app, const QString &drill)
{
    if (drill == QLatin1String("Conjugation"))
        return app.windows.created<Conjugation>("Conjugation")->drill().expectedAnswer;
    if (drill == QLatin1String("Declination")) {
        const NounState &n = app.state.nouns;
        return n.paradigms.nounForms[n.declensionClass][n.caseIndex];
    }
    return app.state.pronouns.pronounExpected;
}

const char *quitButtonOf(const QString &drill)
{
    if (drill == QLatin1String("Conjugation"))
        return "Cquit";
    if (drill == QLatin1String("Declination"))
        return "DeclQuitButton";
    return "PronounQuit";
}

// The quiz's options and lists set to the right identification of the item
// on show; returns the position of the right tense.
int selectRightIdentification(TestApp &app, QWidget *quiz)
{
    QuizState analysed = app.state.quiz;
    quizAnalyseItem(analysed);
    const char *const persons[] = {"QuizFirst", "QuizSecond", "QuizThird"};
    layout::control<QRadioButton>(quiz, QString::fromLatin1(persons[analysed.quizPerson - 1]))->click();
    const bool plural = analysed.quizNumber == QLatin1String("Plural");
    layout::control<QRadioButton>(quiz, plural ? QStringLiteral("QuizPlural") : QStringLiteral("QuizSing"))->click();
    layout::control<QComboBox>(quiz, QStringLiteral("QuizConjList"))->setCurrentIndex(analysed.quizConjugation - 1);
    layout::control<QComboBox>(quiz, QStringLiteral("QuizTenseList"))->setCurrentIndex(analysed.quizTenseIndex);
    return analysed.quizTenseIndex;
}

// One row for each of the three drills with answer boxes.
void addDrillRows()
{
    QTest::addColumn<QString>("drill");
    QTest::newRow("conjugation") << "Conjugation";
    QTest::newRow("declension") << "Declination";
    QTest::newRow("pronoun") << "PronounSingular";
}

QLineEdit *parkingBoxOf(QWidget *drill)
{
    for (const char *name : {"CDummy", "DDummy", "Pdummy"}) {
        if (auto *box = drill->findChild<QLineEdit *>(QString::fromLatin1(name)))
            return box;
    }
    return nullptr;
}

} // namespace

class TestKeyboardAndCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        testing::removeSettingsFile();
    }

    // The pupil starts a drill with OK reached by Tab (or a click), then
    // quits it or leaves by Cancel: the chooser that comes back has the
    // keyboard in its list, on the row it is meant to show.
    void choosersComeBackWithTheKeyboardInTheirList_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("pressOk");   // "tab" (Tab, then Enter on OK) or "click"
        QTest::addColumn<QString>("leave");     // "quit" the drill, or "cancel" the chooser
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("back");      // the chooser in front afterwards
        QTest::addColumn<int>("row");

        QTest::newRow("declension, Tab to OK, Quit") << "DeclinationChoose" << "tab" << "quit" << 5 << "DeclinationChoose" << 0;
        QTest::newRow("declension, click on OK, Quit") << "DeclinationChoose" << "click" << "quit" << 5 << "DeclinationChoose" << 0;
        QTest::newRow("conjugation, Tab to OK, Quit") << "ConjugationChoose" << "tab" << "quit" << 2 << "ConjugationChoose" << 2;
        QTest::newRow("conjugation, click on OK, Quit") << "ConjugationChoose" << "click" << "quit" << 2 << "ConjugationChoose" << 2;
        QTest::newRow("tense, Tab to OK, Quit") << "TenseMoodChooser" << "tab" << "quit" << 4 << "TenseMoodChooser" << 4;
        QTest::newRow("tense, Tab to Cancel") << "TenseMoodChooser" << "tab" << "cancel" << 4 << "ConjugationChoose" << 7;
        QTest::newRow("pronoun, Tab to OK, Quit") << "PronounChooser" << "tab" << "quit" << 2 << "PronounChooser" << 2;
        QTest::newRow("pronoun, Tab to Cancel, opened again") << "PronounChooser" << "tab" << "cancel" << 2 << "PronounChooser" << 2;
    }

    void choosersComeBackWithTheKeyboardInTheirList()
    {
        QFETCH(QString, chooser);
        QFETCH(QString, pressOk);
        QFETCH(QString, leave);
        QFETCH(int, pick);
        QFETCH(QString, back);
        QFETCH(int, row);
        TestApp app;
        Pupil pupil(app);
        QWidget *window = openChooser(app, pupil, chooser);
        QVERIFY(window);
        QListWidget *list = listOf(window);
        list->setCurrentRow(pick);
        QTRY_COMPARE(keyboard(), list);

        // OK is the list's next stop, Cancel the one after.
        const int tabs = leave == QLatin1String("cancel") ? 2 : 1;
        if (pressOk == QLatin1String("tab")) {
            for (int i = 0; i < tabs; ++i)
                press(window, Qt::Key_Tab);
            QVERIFY(qobject_cast<QPushButton *>(keyboard()));
            press(window, Qt::Key_Return);
        } else {
            QTest::mouseClick(okOf(window), Qt::LeftButton);
            testing::settle();
        }

        QWidget *expected = nullptr;
        if (leave == QLatin1String("quit")) {
            QWidget *drill = chooser == QLatin1String("DeclinationChoose") ? static_cast<QWidget *>(app.windows.created<Declension>("Declination"))
                             : chooser == QLatin1String("PronounChooser")  ? static_cast<QWidget *>(app.windows.created<PronounSingular>("PronounSingular"))
                                                                           : app.windows.created<Conjugation>("Conjugation");
            QVERIFY2(drill, "no drill started");
            QVERIFY(Pupil::inFront(drill));
            const QString kind = drill->objectName();
            QTest::mouseClick(button(drill, quitButtonOf(kind)), Qt::LeftButton);
            testing::settle();
            expected = window;
        } else if (chooser == QLatin1String("PronounChooser")) {
            QVERIFY(Pupil::inFront(app.windows.mainMenu()));
            pupil.open("PronounButton", window);
            expected = window;
        } else {
            expected = app.windows.window<ConjugationChoose>("ConjugationChoose");
        }
        QCOMPARE(expected->objectName(), back);
        QVERIFY(Pupil::inFront(expected));
        QTRY_COMPARE(keyboard(), listOf(expected));
        QCOMPARE(listOf(expected)->currentRow(), row);
        QVERIFY(listOf(expected)->item(row)->isSelected());
    }

    // The pupil picks a row, moves to OK, and something else takes the
    // keyboard (the help viewer, Alt+Tab) and gives it back: the row and the
    // keyboard's place stay, and OK drills that row. Switching between the
    // program's own windows starts the declension chooser afresh on its
    // first entry.
    void comingBackFromAnotherProgramKeepsTheChoice_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("fromAnotherProgram");
        QTest::addColumn<int>("row");

        QTest::newRow("declension, from another program") << "DeclinationChoose" << 5 << true << 5;
        QTest::newRow("conjugation, from another program") << "ConjugationChoose" << 3 << true << 3;
        QTest::newRow("tense, from another program") << "TenseMoodChooser" << 4 << true << 4;
        QTest::newRow("declension, from an own window") << "DeclinationChoose" << 5 << false << 0;
    }

    void comingBackFromAnotherProgramKeepsTheChoice()
    {
        QFETCH(QString, chooser);
        QFETCH(int, pick);
        QFETCH(bool, fromAnotherProgram);
        QFETCH(int, row);
        TestApp app;
        Pupil pupil(app);
        QWidget *window = openChooser(app, pupil, chooser);
        QVERIFY(window);
        listOf(window)->setCurrentRow(pick);
        press(window, Qt::Key_Tab);
        QWidget *ok = keyboard();
        QVERIFY(qobject_cast<QPushButton *>(ok));

        // What Qt tells the program when another program takes the keyboard
        // and gives it back (an own window switching sends only the last two).
        if (fromAnotherProgram) {
            QApplicationStateChangeEvent away(Qt::ApplicationInactive);
            QCoreApplication::sendEvent(qApp, &away);
        }
        QEvent deactivated(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(window, &deactivated);
        if (fromAnotherProgram) {
            QApplicationStateChangeEvent again(Qt::ApplicationActive);
            QCoreApplication::sendEvent(qApp, &again);
        }
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activated);
        testing::settle();

        QCOMPARE(listOf(window)->currentRow(), row);
        QVERIFY(listOf(window)->item(row)->isSelected());
        if (!fromAnotherProgram)
            return;
        QCOMPARE(keyboard(), ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        testing::settle();
        if (chooser == QLatin1String("DeclinationChoose"))
            QCOMPARE(app.state.nouns.chosenDeclension, qint16(nouns::classAtPosition(pick)));
        else if (chooser == QLatin1String("ConjugationChoose"))
            QCOMPARE(app.state.chosenConjugation, qint16(pick + 1));
        else
            QCOMPARE(app.state.chosenTense, qint16(pick + 1));
    }

    // The same with a real other program on a real window system: the help
    // viewer opens over the chooser and is closed again.
    void comingBackFromTheHelpViewerKeepsTheChoice()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs a window system that another program shares");
        TestApp app;
        Pupil pupil(app);
        QWidget *window = openChooser(app, pupil, QStringLiteral("DeclinationChoose"));
        listOf(window)->setCurrentRow(5);
        press(window, Qt::Key_Tab);
        QWidget *ok = keyboard();
        QVERIFY(qobject_cast<QPushButton *>(ok));

        QProcess viewer;
        viewer.setProcessChannelMode(QProcess::ForwardedChannels);
        // The test's display is its own, so the viewer is too (one viewer per user and display).
        viewer.start(QStringLiteral(QUINTARO_HELP_BIN), ViewerLauncher::arguments(3));
        QVERIFY(viewer.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::applicationState() != Qt::ApplicationActive, 10000);
        viewer.terminate();
        QVERIFY(viewer.waitForFinished());
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 3000))
            window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        testing::settle();

        QCOMPARE(listOf(window)->currentRow(), 5);
        QCOMPARE(keyboard(), ok);
    }

    // The right answer, its accelerator, and at once another key: the
    // answer judged is the one given when the accelerator was pressed.
    void acceleratorsActAtOnce_data()
    {
        addDrillRows();
        QTest::newRow("quiz") << "Probatio";
    }

    void acceleratorsActAtOnce()
    {
        QFETCH(QString, drill);
        TestApp app;
        Pupil pupil(app);
        QWidget *window = openDrill(app, pupil, drill);
        QVERIFY(window);
        if (drill == QLatin1String("Probatio")) {
            // The right identification, with the keyboard in the tense list.
            const int tense = selectRightIdentification(app, window);
            auto *tenses = layout::control<QComboBox>(window, QStringLiteral("QuizTenseList"));
            tenses->setFocus();
            QTRY_COMPARE(keyboard(), tenses);
            QTest::keyClick(tenses, Qt::Key_O, Qt::AltModifier);
            QTest::keyClick(tenses, tense == 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            QWidget *box = keyboard();
            QVERIFY(qobject_cast<QLineEdit *>(box));
            testing::typeText(box, expectedForm(app, drill));
            QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
            QTest::keyClicks(box, QStringLiteral("x"));
        }
        QTest::qWait(300); // longer than an animated click
        testing::settle();
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, 1);
    }

    // During the pause of a feedback window, or of the delay dialog's test,
    // a screen reader presses a command: nothing happens, and the exercise
    // goes on as if it had not been pressed.
    void commandsDuringAPauseAreDropped_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("right");

        QTest::newRow("declension Quit during Wrong") << "Declination" << "DeclQuitButton" << false;
        QTest::newRow("conjugation Quit during Wrong") << "Conjugation" << "Cquit" << false;
        QTest::newRow("pronoun Quit during Wrong") << "PronounSingular" << "PronounQuit" << false;
        QTest::newRow("pronoun chooser OK during Right") << "PronounSingular" << "PronounChooseOK" << true;
        QTest::newRow("pronoun chooser Cancel during Right") << "PronounSingular" << "PronounChooseCancel" << true;
        QTest::newRow("quiz Cancel during Right") << "Probatio" << "QuizCancel" << true;
        QTest::newRow("main window Exit during the delay test") << "DelayInterval" << "ExitButton" << false;
        QTest::newRow("main window menu entry during the delay test") << "DelayInterval" << "FileDecl" << false;
        QTest::newRow("main window option entry during the delay test") << "DelayInterval" << "VowelLengthVal" << false;
        QTest::newRow("delay dialog OK during its test") << "DelayInterval" << "DelayOK" << false;
    }

    void commandsDuringAPauseAreDropped()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(bool, right);
        TestApp app;
        Pupil pupil(app);
        QPointer<QWidget> w;
        if (window == QLatin1String("DelayInterval")) {
            pupil.showMainMenu();
            app.windows.mainMenu()->openDelayDialog();
            w = app.windows.delayInterval();
        } else {
            w = openDrill(app, pupil, window);
        }
        QVERIFY(w);
        QVERIFY(Pupil::inFront(w));
        const qint16 factorBefore = app.state.delayFactor;
        QSignalSpy ending(app.windows.mainMenu(), &MainMenu::programEnding);

        // The target: a button of any window, or a main window menu entry.
        QAbstractButton *target = nullptr;
        QAction *entry = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *b = top->findChild<QAbstractButton *>(command))
                target = b;
            if (auto *a = top->findChild<QAction *>(command))
                entry = a;
        }
        QVERIFY(target || entry);

        app.pause.setStep(std::chrono::milliseconds(1));
        bool pressedDuringPause = false;
        QTimer::singleShot(50, [&] {
            pressedDuringPause = app.pause.isRunning();
            if (target) {
                pressByScreenReader(target);
            } else {
                // A menu entry's press, as the menu's accessible item offers it.
                QMenu *menu = qobject_cast<QMenu *>(entry->parent());
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
                for (int i = 0; iface && i < iface->childCount(); ++i) {
                    QAccessibleInterface *item = iface->child(i);
                    if (item->object() == entry && item->actionInterface())
                        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                }
            }
        });

        const int answered = app.state.answersGiven;
        QPointer<QWidget> drill = w;
        if (window == QLatin1String("DelayInterval")) {
            layout::control<QScrollBar>(w, QStringLiteral("DelayScroll"))->setValue(5); // 500 steps
            QTest::mouseClick(button(w, "DelayTest"), Qt::LeftButton);
        } else if (window == QLatin1String("Probatio")) {
            app.state.delayFactor = 500;
            selectRightIdentification(app, w);
            QTest::mouseClick(button(w, "QuizOK"), Qt::LeftButton);
        } else {
            app.state.delayFactor = 500;
            QWidget *box = keyboard();
            QVERIFY(qobject_cast<QLineEdit *>(box));
            const QString form = expectedForm(app, window);
            testing::typeText(box, right ? form : form + QLatin1Char('x'));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(pressedDuringPause, 5000);
        QTest::qWait(200); // an animated click would have acted by now
        QTRY_VERIFY(!app.pause.isRunning());
        testing::settle();

        QVERIFY2(app.pause.dropped() > 0, "nothing was dropped");
        QCOMPARE(ending.count(), 0);
        QCOMPARE(app.state.delayFactor, window == QLatin1String("DelayInterval") ? factorBefore : qint16(500));
        QVERIFY2(drill && drill->isVisible(), "the window in use went away");
        if (window == QLatin1String("DelayInterval")) {
            QVERIFY(app.windows.mainMenu()->isVisible());
            QVERIFY(!app.windows.isCreated("DeclinationChoose"));
            QCOMPARE(app.state.vowelLengthFlag, qint16(0));
            QVERIFY(!layout::control<QAction>(app.windows.mainMenu(), QStringLiteral("VowelLengthVal"))->isChecked());
            return;
        }
        QCOMPARE(app.state.answersGiven, answered + 1);
        if (window == QLatin1String("PronounSingular")) {
            QCOMPARE(app.windows.created<PronounSingular>("PronounSingular"), drill.data());
            QCOMPARE(app.windows.created<PronounSingular>("PronounSingular")->scoreLabel()->text(),
                     right ? QStringLiteral(" 100% ") : QStringLiteral(" 0% "));
            QVERIFY(app.windows.window<PronounChooser>("PronounChooser")->isVisible());
        }
    }

    // The boxes that hold the keyboard while an expected form is shown are
    // never reached by Tab.
    void parkingBoxesAreNeverReachedByTab_data() { addDrillRows(); }

    void parkingBoxesAreNeverReachedByTab()
    {
        QFETCH(QString, drill);
        TestApp app;
        Pupil pupil(app);
        QWidget *w = openDrill(app, pupil, drill);
        QVERIFY(w);
        QLineEdit *parking = parkingBoxOf(w);
        QVERIFY(parking);
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int i = 0; i < 25; ++i) {
                press(w, key);
                QVERIFY2(keyboard() != parking, qPrintable(QStringLiteral("%1 Tab reached the parking box")
                                                               .arg(key == Qt::Key_Tab ? "forward" : "backward")));
            }
        }
    }

    // Alt with a letter that no control of the drill answers types nothing.
    void altWithALetterTypesNothing_data() { addDrillRows(); }

    void altWithALetterTypesNothing()
    {
        QFETCH(QString, drill);
        TestApp app;
        Pupil pupil(app);
        QWidget *w = openDrill(app, pupil, drill);
        QVERIFY(w);
        auto *box = qobject_cast<QLineEdit *>(keyboard());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_C, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_Z, Qt::AltModifier);
        QTest::keyClicks(box, QStringLiteral("a"));
        QCOMPARE(box->text(), QStringLiteral("a"));
    }

    // The tense chooser's keys. On first use the keyboard cursor stands on
    // the first row, selected by nothing: Enter takes that row, and the first
    // Down selects it. Once a row is selected (by Home, End, a click or an
    // earlier Down) Down moves on from it.
    void tenseChooserKeys_data()
    {
        QTest::addColumn<int>("clicked"); // the row clicked first, -1 for none
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("selected"); // the row selected at the end, when no drill started
        QTest::addColumn<int>("tense");    // the tense drill started, 0 for none
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        const int enter = Qt::Key_Return;
        const int home = Qt::Key_Home;
        const int end = Qt::Key_End;
        // clang-format off
        QTest::newRow("Enter")                 << -1 << QList<int>{enter}                 << -1 << 1;
        QTest::newRow("Down")                  << -1 << QList<int>{down}                  << 0  << 0;
        QTest::newRow("Down, Down")            << -1 << QList<int>{down, down}            << 1  << 0;
        QTest::newRow("Up")                    << -1 << QList<int>{up}                    << 0  << 0;
        QTest::newRow("Home")                  << -1 << QList<int>{home}                  << 0  << 0;
        QTest::newRow("Home, Down")            << -1 << QList<int>{home, down}            << 1  << 0;
        QTest::newRow("Home, seven Downs, Enter")
            << -1 << QList<int>{home, down, down, down, down, down, down, down, enter}    << -1 << 8;
        QTest::newRow("End")                   << -1 << QList<int>{end}                   << 20 << 0;
        QTest::newRow("End, Up")               << -1 << QList<int>{end, up}               << 19 << 0;
        QTest::newRow("a click, then Down")    << 3  << QList<int>{down}                  << 4  << 0;
        QTest::newRow("a click on row 0, Down")<< 0  << QList<int>{down}                  << 1  << 0;
        // clang-format on
    }

    void tenseChooserKeys()
    {
        QFETCH(int, clicked);
        QFETCH(QList<int>, keys);
        QFETCH(int, selected);
        QFETCH(int, tense);
        TestApp app;
        Pupil pupil(app);
        QWidget *tenses = openChooser(app, pupil, QStringLiteral("TenseMoodChooser"));
        QListWidget *list = listOf(tenses);
        QTRY_COMPARE(keyboard(), list);
        QVERIFY(list->selectedItems().isEmpty());
        if (clicked >= 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(clicked)).center());
            testing::settle();
        }
        for (const int key : keys)
            press(tenses, Qt::Key(key));
        if (tense == 0) {
            QCOMPARE(list->currentRow(), selected);
            QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(selected)});
            QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        } else {
            QVERIFY(app.windows.created<Conjugation>("Conjugation"));
            QCOMPARE(app.state.chosenTense, qint16(tense));
            QCOMPARE(app.state.formOffset, qint16(6 * (tense - 1)));
        }
    }

    // Tab in the delay dialog: OK, Cancel, Test, in the designed order.
    void delayDialogTabOrder()
    {
        TestApp app;
        Pupil pupil(app);
        pupil.showMainMenu();
        DelayInterval *dialog = app.windows.delayInterval();
        app.windows.mainMenu()->openDelayDialog();
        QVERIFY(Pupil::inFront(dialog));
        button(dialog, "DelayOK")->setFocus();
        QTRY_COMPARE(keyboard(), button(dialog, "DelayOK"));
        press(dialog, Qt::Key_Tab);
        QCOMPARE(keyboard(), button(dialog, "DelayCancel"));
        press(dialog, Qt::Key_Tab);
        QCOMPARE(keyboard(), button(dialog, "DelayTest"));
    }

    // Every chooser's list shows each entry whole, with no horizontal scroll
    // bar, in every language (the long Latin tense names are drawn smaller).
    void listsShowEveryEntryWhole_data()
    {
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Latin"}) {
            for (const char *chooser : {"ConjugationChoose", "TenseMoodChooser", "DeclinationChoose", "PronounChooser"})
                QTest::addRow("%s %s", chooser, language) << chooser << language;
        }
    }

    void listsShowEveryEntryWhole()
    {
        QFETCH(QString, chooser);
        QFETCH(QString, language);
        TestApp app;
        Pupil pupil(app);
        app.windows.mainMenu()->selectLanguage(uilanguage::fromSetting(language)); // Options > Language
        QWidget *w = openChooser(app, pupil, chooser);
        QVERIFY(w);
        QListWidget *list = listOf(w);
        QVERIFY(list->count() > 0);
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QRect box = list->visualItemRect(list->item(i));
            QVERIFY2(box.left() >= 0 && box.right() < room, qPrintable(list->item(i)->text()));
        }
    }
};

QTEST_MAIN(TestKeyboardAndCommands)
#include "test_keyboard_and_commands.moc"
