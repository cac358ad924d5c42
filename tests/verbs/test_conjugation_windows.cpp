// The conjugation drill and its two choosers as a pupil uses them: from the
// main window through whole drills and tense drills back to the choosers,
// wrong answers, shown answers, quitting, the choosers' rows and texts, and
// input that must do no harm.

#include "support/test_app.h"

#include "feedback/bravo.h"
#include "feedback/wrong.h"
#include "app/main_menu.h"
#include "base/pointer.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/grammar_labels.h"
#include "verbs/tense_mood_chooser.h"
#include "verbs/translation.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Looks the list up by object name inside the chooser. window() hands out a chooser even before a
// test has opened one, so the result can be used without a null check, unlike the result of
// created().
QListWidget *conjugationList(TestApp &app)
{
    return layout::control<QListWidget>(app.windows.window<ConjugationChoose>("ConjugationChoose"), QStringLiteral("ConjugationList"));
}

// Rows here count from 0 and tenses from 1, so row 7 stands for tense 8.
QListWidget *tenseList(TestApp &app)
{
    return layout::control<QListWidget>(app.windows.window<TenseMoodChooser>("TenseMoodChooser"), QStringLiteral("TenseMood"));
}

// Reads the text a pupil sees on a named control, whatever its kind. The kinds are tried in turn
// because group boxes, labels, line edits and buttons keep their text behind different getters.
QString caption(QWidget *window, const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (auto *g = window->findChild<QGroupBox *>(n))
        return g->title();
    if (auto *l = window->findChild<QLabel *>(n))
        return l->text();
    if (auto *e = window->findChild<QLineEdit *>(n))
        return e->text();
    // What is neither group box, label nor line edit is looked up as a button. Button texts come
    // back with their mnemonic mark, so callers compare with "&OK" and not "OK".
    return layout::control<QAbstractButton>(window, n)->text();
}

// The colour is read from the palette, so the blue and red checks hold only as long as the drill
// colours its boxes through the palette and not through a style sheet.
QColor textColour(QLineEdit *box)
{
    return box->palette().color(QPalette::Text);
}

// Waits until `window` is the active window (a window manager takes its
// time) and lets its activation handlers run.
bool activeNow(QWidget *window)
{
    // The result is kept and returned after settle(), so pending events are handled even when the
    // wait timed out. Callers have to test the result, or later focus checks would fail for a
    // misleading reason.
    const bool active = QTest::qWaitForWindowActive(window);
    testing::settle();
    return active;
}

// Takes the keyboard away from `window` and gives it back, as a pupil does
// by clicking another window and then this one.
bool reactivate(QWidget *window)
{
    // This window lives on the stack and is destroyed only on return, after `window` has been
    // activated again. Until then it is what holds the activation.
    QWidget elsewhere;
    elsewhere.resize(50, 50);
    elsewhere.show();
    elsewhere.activateWindow();
    // If the extra window never became active, `window` never lost its activation either, and
    // coming back would prove nothing about the activation handlers.
    if (!activeNow(&elsewhere))
        return false;
    window->activateWindow();
    return activeNow(window);
}

// The main window is up, as at start-up, and the verbs are opened from it:
// the conjugation chooser with row 0 selected and the focus in its list.
bool openVerbs(TestApp &app)
{
    // The helpers that return a value report failure through it, because QVERIFY expands to a
    // plain return and compiles only in a void function. The calling test does the QVERIFY.
    MainMenu *menu = app.windows.mainMenu();
    menu->show();
    if (!activeNow(menu))
        return false;
    layout::control<QPushButton>(menu, QStringLiteral("ConjugationButton"))->click();
    return activeNow(app.windows.window<ConjugationChoose>("ConjugationChoose"));
}

// Enter in the focused list (or on any focused control).
void pressEnter()
{
    // Keys go to whatever holds the focus at this moment, so the right window must be active
    // first. A failed QVERIFY leaves only this function: the test is marked as failed, but its
    // caller runs on.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Return);
    testing::settle();
}

// The drill window once it is in front with its first question, or nullptr.
Conjugation *drillInFront(TestApp &app)
{
    // created() gives nullptr when no drill window exists, while window() is used where a window
    // is expected. That makes created() the call for checking that a drill was opened or is gone.
    Conjugation *drill = app.windows.created<Conjugation>("Conjugation");
    if (!drill || !activeNow(drill))
        return nullptr;
    return drill;
}

// Opens a whole-conjugation drill of chooser row `row` from the main window.
Conjugation *openDrill(TestApp &app, int row)
{
    if (!openVerbs(app))
        return nullptr;
    // Rows 0 to 6 start a drill of conjugation row + 1, so row 6 gives conjugation 7. Row 7 is not
    // a conjugation: it leads to the tense chooser, for which openTenseDrill() is the helper.
    conjugationList(app)->setCurrentRow(row);
    pressEnter();
    return drillInFront(app);
}

// Opens a tense drill of tense-chooser row `row` from the main window.
Conjugation *openTenseDrill(TestApp &app, int row)
{
    if (!openVerbs(app))
        return nullptr;
    // Row 7, the last of the eight, opens the tense chooser instead of a drill.
    conjugationList(app)->setCurrentRow(7);
    pressEnter();
    // The tense row may be set only once this chooser is active, because activation rebuilds its
    // list and Enter goes to the focused control.
    if (!activeNow(app.windows.window<TenseMoodChooser>("TenseMoodChooser")))
        return nullptr;
    tenseList(app)->setCurrentRow(row);
    pressEnter();
    return drillInFront(app);
}

using testing::answer;

QString expectedNow(const TestApp &app)
{
    // formOffset counts from 0 and paradigm() takes forms from 1. After one right answer in the
    // first conjugation the offset is 1, so form 2 is read, which is "laudas".
    return app.state.paradigm(app.state.chosenConjugation, app.state.formOffset + 1);
}

} // namespace

// Each test builds its own TestApp, so scores, chosen rows and language do not pass from one test
// or data row to the next. A new test should do the same and check that its windows became active
// before it sends keys.
class TestConjugationWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Windows are hidden and closed all through these tests. With Qt's default, closing the
        // last visible one would ask the application to quit in the middle of a run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Done once before the first test, not between tests, so that settings left by an earlier
        // run cannot change the language or options expected here.
        testing::removeSettingsFile();
    }

    void openingFromTheMainWindow()
    {
        TestApp app;
        QVERIFY(openVerbs(app));
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        QVERIFY(chooser->isVisible());
        QVERIFY(!app.windows.mainMenu()->isVisible());
        QCOMPARE(conjugationList(app)->currentRow(), 0);
        QVERIFY(conjugationList(app)->item(0)->isSelected());
        QVERIFY(layout::control<QPushButton>(chooser, QStringLiteral("cchok"))->isEnabled());
        // The focus may reach the list a little after the window became active, so this check is
        // repeated until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), conjugationList(app));
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose a Conjugation"));
        QCOMPARE(conjugationList(app)->count(), 8);

        pressEnter();
        Conjugation *drill = drillInFront(app);
        QVERIFY(drill);
        QVERIFY(drill->isVisible());
        QVERIFY(!chooser->isVisible());
        // Row 0 gives conjugation 1. The state holds these fields as 16-bit numbers, and the casts
        // give QCOMPARE the same type on both sides.
        QCOMPARE(app.state.chosenConjugation, qint16(1));
        QCOMPARE(app.state.tenseMode, qint16(0));
        QCOMPARE(app.state.chosenTense, qint16(1));
        QCOMPARE(QApplication::focusWidget(), drill->answerBox(0));
        // The scripted draw takes the first verb of each class: laud.
        QCOMPARE(drill->windowTitle(), QStringLiteral("First Conjugation"));
        QCOMPARE(caption(drill, "BaseForm"), QStringLiteral("laudare"));
        QCOMPARE(caption(drill, "TenseName"), QStringLiteral("Present Indicative"));
        QCOMPARE(caption(drill, "Ctransl"), QStringLiteral("I praise"));
        QCOMPARE(drill->drill().expectedAnswer, QStringLiteral("laudo"));
        QCOMPARE(caption(drill, "Ccontinue"), QStringLiteral("&OK"));
        QCOMPARE(caption(drill, "HelpLabel"), QStringLiteral("Help=F1"));
        // The score stays blank until something has been answered, which is different from showing
        // 0%.
        QCOMPARE(caption(drill, "CScore"), QString());
        // The accessible names tie box 0 to the first person singular and box 5 to the third
        // person plural. The other tests rely on this order when they use the person as a box
        // index.
        QCOMPARE(drill->answerBox(0)->accessibleName(), QStringLiteral("1st person singular"));
        QCOMPARE(drill->answerBox(5)->accessibleName(), QStringLiteral("3rd person plural"));
        QVERIFY(!pointer::isBusy());
    }

    // Every form of the verb, right at the first try, then the chooser again.
    void wholeConjugation_data()
    {
        // Qt Test calls this function first and then runs wholeConjugation() once for each row.
        // The form counts are tenses times six persons: 126 is 21 full tenses, 60 is 10, and 65 is
        // 10 full tenses and five forms of the eleventh, the Imperative.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("forms");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("baseForm");
        QTest::newRow("first conjugation") << 0 << 126 << "First Conjugation" << "laudare";
        QTest::newRow("esse") << 5 << 65 << "" << "Esse";
        QTest::newRow("velle") << 6 << 60 << "" << "Velle";
    }

    void wholeConjugation()
    {
        QFETCH(int, row);
        QFETCH(int, forms);
        TestApp app;
        Conjugation *drill = openDrill(app, row);
        QVERIFY(drill);
        // QTEST compares with the named column of the current data row, which is why "title" and
        // "baseForm" are not fetched above.
        QTEST(drill->windowTitle(), "title");
        QTEST(caption(drill, "BaseForm"), "baseForm");
        const int conjugation = row + 1;
        for (int form = 1; form <= forms; ++form) {
            // The state must be in step with the loop before each answer. Adding 1 promotes the
            // offset to int, so no cast is needed here.
            QCOMPARE(app.state.formOffset + 1, form);
            // Forms run through six persons and then on to the next tense. Form 8, for example, is
            // person 7 % 6 = 1, the second person singular, and tense 7 / 6 + 1 = 2.
            const int person = (form - 1) % 6;
            QCOMPARE(QApplication::focusWidget(), drill->answerBox(person));
            QCOMPARE(caption(drill, "TenseName"), tenseTitle(uilanguage::Language::English, (form - 1) / 6 + 1));
            // The expected form is read before answering, since a right answer moves the state on
            // to the next form.
            const QString expected = app.state.paradigm(conjugation, form);
            answer(expected);
            // The last right answer closes the drill window, so `drill` must not be touched after
            // it. The final state is checked below the loop instead.
            if (form == forms)
                break;
            QCOMPARE(app.state.rightAnswers, form);
            if (form % 6 == 0) {
                // A new tense: empty boxes, from the first person again.
                for (int box = 0; box < 6; ++box)
                    QCOMPARE(drill->answerBox(box)->text(), QString());
            } else {
                QCOMPARE(drill->answerBox(person)->text(), expected);
                // A right answer stays in its box in blue until the tense is complete.
                QCOMPARE(textColour(drill->answerBox(person)), QColor(0, 0, 255));
            }
        }
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        QVERIFY(activeNow(chooser));
        QVERIFY(!app.windows.created<Conjugation>("Conjugation")); // the drill window is gone
        QVERIFY(chooser->isVisible());
        // The chooser comes back with the row just drilled still selected, so Enter would start
        // the same drill again.
        QCOMPARE(conjugationList(app)->currentRow(), row);
        // The score outlives the drill, while the position in the paradigm goes back to the start.
        QCOMPARE(app.state.answersGiven, forms);
        QCOMPARE(app.state.rightAnswers, forms);
        QCOMPARE(app.state.formOffset, qint16(0));
        QCOMPARE(app.state.personIndex, qint16(0));
    }

    void tenseDrill()
    {
        TestApp app;
        QVERIFY(openVerbs(app));
        conjugationList(app)->setCurrentRow(7);
        // This route uses the OK button, where the helpers press Enter in the list; both must lead
        // to the tense chooser.
        layout::control<QPushButton>(app.windows.window<ConjugationChoose>("ConjugationChoose"), QStringLiteral("cchok"))->click();
        TenseMoodChooser *tenses = app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        QVERIFY(activeNow(tenses));
        QVERIFY(tenses->isVisible());
        QVERIFY(!app.windows.window<ConjugationChoose>("ConjugationChoose")->isVisible());
        QCOMPARE(app.state.tenseMode, qint16(1));
        QTRY_COMPARE(QApplication::focusWidget(), tenseList(app));
        QCOMPARE(tenses->windowTitle(), QString());
        QCOMPARE(caption(tenses, "TenseMoodLabel"), QStringLiteral("Select a Tense/Mood"));

        // The row is found by its text, so this also checks that the name occurs exactly once in
        // the list. It is row 7 and gives tense 8 below.
        const QList<QListWidgetItem *> found = tenseList(app)->findItems(QStringLiteral("Imperfect Subjunctive"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        tenseList(app)->setCurrentItem(found.first());
        pressEnter();
        Conjugation *drill = drillInFront(app);
        QVERIFY(drill);
        QCOMPARE(app.state.chosenTense, qint16(8));
        QCOMPARE(caption(drill, "TenseName"), QStringLiteral("Imperfect Subjunctive"));
        QVERIFY(tenses->isVisible()); // it stays open behind the drill

        const QStringList titles{"First Conjugation", "Second Conjugation", "Third Conjugation", "Fourth Conjugation"};
        // A tense drill takes the chosen tense through the four regular conjugations in one
        // window. Only the title and the verb change, and the tense name stays.
        for (int conjugation = 1; conjugation <= 4; ++conjugation) {
            QCOMPARE(drill->windowTitle(), titles.at(conjugation - 1));
            for (int person = 0; person < 6; ++person) {
                QCOMPARE(app.state.chosenConjugation, qint16(conjugation));
                // Tense 8 starts after seven tenses of six forms, at offset 7 * 6 = 42. Its forms
                // are therefore 43 to 48 in the numbering of paradigm().
                QCOMPARE(app.state.formOffset, qint16(42 + person));
                QCOMPARE(QApplication::focusWidget(), drill->answerBox(person));
                answer(app.state.paradigm(conjugation, 43 + person));
            }
            // After the fourth conjugation the window is gone, so the boxes may be looked at only
            // between conjugations.
            if (conjugation < 4) {
                QCOMPARE(QApplication::focusWidget(), drill->answerBox(0));
                for (int box = 0; box < 6; ++box)
                    QCOMPARE(drill->answerBox(box)->text(), QString());
                QCOMPARE(caption(drill, "TenseName"), QStringLiteral("Imperfect Subjunctive"));
            }
        }
        QVERIFY(activeNow(tenses));
        QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        QVERIFY(tenses->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), tenseList(app));
        QCOMPARE(tenseList(app)->currentRow(), 7);
        // Four conjugations of six persons make 24 right answers.
        QCOMPARE(app.state.rightAnswers, 24);
        // The mode stays on because the pupil is back in the tense chooser; only leaving that
        // chooser switches it off.
        QCOMPARE(app.state.tenseMode, qint16(1));
    }

    void wrongAnswerAsksAgain()
    {
        TestApp app;
        Conjugation *drill = openDrill(app, 0);
        QVERIFY(drill);
        // "laudas" is a real form of the verb but belongs to the second person, so it counts as
        // wrong for the first.
        answer(QStringLiteral("laudas"));
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, 0);
        QCOMPARE(caption(drill, "CScore"), QStringLiteral(" 0% "));
        QCOMPARE(app.state.formOffset, qint16(0));
        QCOMPARE(drill->answerBox(0)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), drill->answerBox(0));
        // The message about the wrong answer has come and gone by the time the answer is dealt
        // with, and the focus is back in the emptied box.
        QVERIFY(!app.windows.wrong()->isVisible());

        // Capitals matter. This is the second wrong answer, so the score is still 0 of 2.
        answer(QStringLiteral("Laudo"));
        QCOMPARE(caption(drill, "CScore"), QStringLiteral(" 0% "));
        answer(QStringLiteral("laudo"));
        // One right answer out of three gives 33%. The wrong tries at the same form stay in the
        // count.
        QCOMPARE(caption(drill, "CScore"), QStringLiteral(" 33% "));
        QCOMPARE(app.state.formOffset, qint16(1));
        QCOMPARE(QApplication::focusWidget(), drill->answerBox(1));
        QCOMPARE(drill->answerBox(0)->text(), QStringLiteral("laudo"));
    }

    void quit_data()
    {
        // Both kinds of drill are left in each of the three ways, because each kind has its own
        // chooser to go back to.
        QTest::addColumn<bool>("tenseDrill");
        QTest::addColumn<QString>("how");
        QTest::newRow("whole conjugation, Quit") << false << "button";
        QTest::newRow("whole conjugation, Escape") << false << "escape";
        QTest::newRow("whole conjugation, close box") << false << "close";
        QTest::newRow("tense drill, Quit") << true << "button";
        QTest::newRow("tense drill, Escape") << true << "escape";
        QTest::newRow("tense drill, close box") << true << "close";
    }

    void quit()
    {
        QFETCH(bool, tenseDrill);
        QFETCH(QString, how);
        TestApp app;
        Conjugation *drill = tenseDrill ? openTenseDrill(app, 3) : openDrill(app, 2);
        QVERIFY(drill);
        // Two right answers move the drill off its first form, so the resets checked below are
        // real changes. With the wrong one after them the score is 2 of 3.
        answer(expectedNow(app));
        answer(expectedNow(app));
        answer(QStringLiteral("nonsense"));
        QCOMPARE(app.state.answersGiven, 3);

        if (how == QLatin1String("button"))
            layout::control<QPushButton>(drill, QStringLiteral("Cquit"))->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(drill, Qt::Key_Escape);
        else
            drill->close();
        // The casts give both branches the common type QWidget *, without which the conditional
        // would not compile for two unrelated window classes.
        QWidget *chooser = tenseDrill ? static_cast<QWidget *>(app.windows.window<TenseMoodChooser>("TenseMoodChooser"))
                                      : static_cast<QWidget *>(app.windows.window<ConjugationChoose>("ConjugationChoose"));
        QVERIFY(activeNow(chooser));

        QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        // Exactly one chooser may be visible: the one from which the drill was started.
        QCOMPARE(app.windows.window<TenseMoodChooser>("TenseMoodChooser")->isVisible(), tenseDrill);
        QCOMPARE(app.windows.window<ConjugationChoose>("ConjugationChoose")->isVisible(), !tenseDrill);
        QCOMPARE(app.state.formOffset, qint16(0));
        // The tense drill had set this to 4 from row 3, so here the return to 1 is visible. For a
        // whole conjugation it is the tense the drill began with.
        QCOMPARE(app.state.chosenTense, qint16(1));
        QCOMPARE(app.state.personIndex, qint16(0));
        QCOMPARE(app.state.tenseMode, qint16(tenseDrill ? 1 : 0));
        QCOMPARE(app.state.answersGiven, 3); // the score is kept
        QCOMPARE(app.state.rightAnswers, 2);
        QVERIFY(!pointer::isBusy());

        // And a fresh drill starts at the beginning.
        pressEnter();
        // The old pointer is dead by now, since the drill window went away with the quit. Enter in
        // the chooser, whose row is still selected, makes a new one.
        Conjugation *next = drillInFront(app);
        QVERIFY(next);
        QCOMPARE(app.state.personIndex, qint16(0));
        QCOMPARE(QApplication::focusWidget(), next->answerBox(0));
        QCOMPARE(next->answerBox(0)->text(), QString());
        // The new window starts with a blank score although the counts are kept, because nothing
        // has been answered in it yet.
        QCOMPARE(caption(next, "CScore"), QString());
    }

    // "?", "/" and the question mark show the form in red for one pause;
    // nothing typed meanwhile arrives, and nothing is counted.
    void showingTheAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("question mark key") << "?";
        QTest::newRow("slash key") << "/";
        QTest::newRow("click on the question mark") << "click";
    }

    void showingTheAnswer()
    {
        QFETCH(QString, how);
        TestApp app;
        Conjugation *drill = openDrill(app, 0);
        QVERIFY(drill);
        // This right answer moves the drill to the second person, so the box in use is box 1 and
        // the form to be shown is "laudas".
        answer(expectedNow(app)); // the score label now shows 100
        QLineEdit *box = drill->answerBox(1);
        // A half-typed answer is left in the box, to show that it gives way to the shown form and
        // does not come back afterwards.
        testing::typeText(box, QStringLiteral("lau"));

        // 400 steps of 250 microseconds make 100 ms, long enough for the timer below to fire while
        // the form is still on show.
        app.state.delayFactor = 400; // 100 ms with steps of 250 microseconds
        app.pause.setStep(std::chrono::microseconds(250));
        QString shown;
        QColor shownColour;
        QWidget *focusDuring = nullptr;
        // The timer fires 30 ms into the pause and records what the pupil sees then. It writes to
        // local variables by reference, so it has to run before this function ends; the pause must
        // stay longer than the timer.
        QTimer::singleShot(30, [&] {
            shown = box->text();
            shownColour = textColour(box);
            focusDuring = QApplication::focusWidget();
            // Keys typed during the pause. If they got through, "xy" would be left in the box or
            // Enter would count as a wrong answer.
            QTest::keyClicks(box, QStringLiteral("xy"));
            QTest::keyClick(box, Qt::Key_Return);
        });
        if (how == QLatin1String("click"))
            QTest::mouseClick(layout::control<DesignedLabel>(drill, QStringLiteral("ConjQuestion")), Qt::LeftButton);
        else
            testing::typeText(box, how);
        testing::settle();

        QCOMPARE(shown, QStringLiteral("laudas"));
        QCOMPARE(shownColour, QColor(255, 0, 0));
        // During the pause the focus is parked in another line edit and returns to the box
        // afterwards.
        QCOMPARE(focusDuring, layout::control<QLineEdit>(drill, QStringLiteral("CDummy")));
        QVERIFY(app.pause.dropped() > 0);
        QCOMPARE(box->text(), QString());
        QCOMPARE(textColour(box), QColor(0, 0, 0));
        QCOMPARE(QApplication::focusWidget(), box);
        // Still the one answer given before: asking for the form changes neither the counts nor
        // the score, and the same form is asked again.
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(caption(drill, "CScore"), QStringLiteral(" 100% "));
        QCOMPARE(app.state.formOffset, qint16(1));
    }

    void imperative()
    {
        TestApp app;
        // Row 10 is tense 11, so the drill starts at form 61, the first person singular, for which
        // the Imperative has no form.
        Conjugation *drill = openTenseDrill(app, 10);
        QVERIFY(drill);
        QCOMPARE(caption(drill, "TenseName"), QStringLiteral("Imperative"));
        QCOMPARE(drill->drill().expectedAnswer, QString());
        // With no form there is nothing to translate either, so the translation is blank here and
        // again at the third person.
        QCOMPARE(caption(drill, "Ctransl"), QString());
        answer(QString()); // an empty box is the right answer here
        QCOMPARE(app.state.rightAnswers, 1);
        QCOMPARE(caption(drill, "Ctransl"), QStringLiteral("praise!"));
        answer(QStringLiteral("lauda"));
        QCOMPARE(app.state.rightAnswers, 2);
        QCOMPARE(caption(drill, "Ctransl"), QString());
        answer(QStringLiteral(" ")); // a blank is as empty as the cell
        QCOMPARE(app.state.rightAnswers, 3);
        // Three right answers lead to person index 3, the first person plural, so the empty cells
        // are asked like others and not skipped.
        QCOMPARE(app.state.personIndex, qint16(3));
    }

    void vowelLengthOption()
    {
        TestApp app;
        // The option is switched on before the drill is opened, so the base form already carries
        // the colon that marks a long vowel.
        app.windows.mainMenu()->toggleVowelLength();
        QCOMPARE(app.state.vowelLengthFlag, qint16(1));
        Conjugation *drill = openDrill(app, 0);
        QVERIFY(drill);
        QCOMPARE(caption(drill, "BaseForm"), QStringLiteral("lauda:re"));
        // With the option on, a form without its length marks is wrong. Of the four answers here,
        // only "laudo:" and "lauda:s" count.
        answer(QStringLiteral("laudo"));
        QCOMPARE(app.state.rightAnswers, 0);
        answer(QStringLiteral("laudo:"));
        answer(QStringLiteral("laudas"));
        QCOMPARE(app.state.rightAnswers, 1);
        answer(QStringLiteral("lauda:s"));
        QCOMPARE(app.state.rightAnswers, 2);
    }

    // Whatever lands in the box is simply a wrong answer; typed control
    // characters never land there at all.
    void badInput_data()
    {
        // `paste` chooses between the clipboard and typed keys, and `right` tells whether the text
        // must count as the form "laudo". The rows with control characters use the same text both
        // ways and differ only in the outcome.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("right");
        QTest::newRow("very long, pasted") << QString(100000, QLatin1Char('a')) << true << false;
        QTest::newRow("very long, pasted after the form") << QStringLiteral("laudo") + QString(50000, QLatin1Char('x')) << true << false;
        // Trailing blanks do not count against an answer, however many there are, while any other
        // trailing text does.
        QTest::newRow("blanks pasted after the form") << QStringLiteral("laudo") + QString(50000, QLatin1Char(' ')) << true << true;
        QTest::newRow("other scripts") << QString::fromUtf8("лаудо λαυδω 賞賛 مدح") << false << false;
        QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80") << false << false;
        // Typing drops the three control characters and leaves "laudo". The last one is written in
        // octal because a hex escape would also swallow the "d" that follows it.
        QTest::newRow("typed control characters") << QString::fromUtf8("lau\x01\x1b\177do") << false << true;
        QTest::newRow("pasted control characters") << QString::fromUtf8("lau\x01\x1b\177do") << true << false;
        QTest::newRow("pasted lines and tabs") << QStringLiteral("laudo\nlaudas\tlaudat") << true << false;
        // A pasted question mark does not ask for the form to be shown, as a typed one does. It is
        // part of the answer and makes it wrong.
        QTest::newRow("pasted question mark") << QStringLiteral("laudo?") << true << false;
    }

    void badInput()
    {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(bool, right);
        TestApp app;
        Conjugation *drill = openDrill(app, 0);
        QVERIFY(drill);
        QLineEdit *box = drill->answerBox(0);
        if (paste) {
            // The text goes through the real clipboard and Ctrl+V, so it arrives in one piece and
            // without the filtering of single key presses.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Return);
            testing::settle();
        } else {
            answer(text);
        }
        // Whatever the text, it must count as exactly one answer; pasted line breaks must not
        // submit several.
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, right ? 1 : 0);
        // After a right answer the drill has moved on and box 0 keeps its text, so the checks for
        // an emptied box below do not apply.
        if (right)
            return;
        QCOMPARE(box->text(), QString());
        QCOMPARE(QApplication::focusWidget(), box);
        // The drill must still be usable after the bad input and accept the right form for the
        // same question.
        answer(QStringLiteral("laudo"));
        QCOMPARE(app.state.rightAnswers, 1);
    }

    // ---- the choosers ------------------------------------------------------

    void doubleClickOnVelle()
    {
        TestApp app;
        QVERIFY(openVerbs(app));
        QListWidget *list = conjugationList(app);
        QListWidgetItem *velle = list->item(6);
        QCOMPARE(velle->text(), QStringLiteral("Velle (wish, want)"));
        // visualItemRect() gives viewport coordinates, so the mouse events below have to go to the
        // viewport and not to the list itself.
        const QPoint at = list->visualItemRect(velle).center();
        // A double click starts with a single click, which selects the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        Conjugation *drill = drillInFront(app);
        QCOMPARE(app.state.chosenConjugation, qint16(7));
        QVERIFY(drill);
        QCOMPARE(caption(drill, "BaseForm"), QStringLiteral("Velle"));
        QCOMPARE(drill->drill().expectedAnswer, QStringLiteral("volo"));
    }

    void okNeedsASelectedRow()
    {
        TestApp app;
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        // The chooser is brought up directly and not from the main window, which would have
        // selected row 0. This is how a chooser without a selected row comes about.
        chooser->bringToFront();
        QVERIFY(activeNow(chooser));
        auto *ok = layout::control<QPushButton>(chooser, QStringLiteral("cchok"));
        QCOMPARE(conjugationList(app)->count(), 8);
        QVERIFY(!ok->isEnabled());
        // The slot is called directly because the disabled button would swallow a click. Both it
        // and Enter in the list must do nothing while no row is selected.
        chooser->acceptConjugation();
        QTest::keyClick(conjugationList(app), Qt::Key_Return);
        testing::settle();
        QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        QVERIFY(chooser->isVisible());

        // One click on a row is enough to select it and enable OK.
        const QPoint at = conjugationList(app)->visualItemRect(conjugationList(app)->item(2)).center();
        QTest::mouseClick(conjugationList(app)->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(ok->isEnabled());
        QCOMPARE(conjugationList(app)->currentRow(), 2);
    }

    void tenseChooserThereAndBack()
    {
        TestApp app;
        QVERIFY(openVerbs(app));
        conjugationList(app)->setCurrentRow(7);
        layout::control<QPushButton>(app.windows.window<ConjugationChoose>("ConjugationChoose"), QStringLiteral("cchok"))->click();
        TenseMoodChooser *tenses = app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        QVERIFY(activeNow(tenses));
        QCOMPARE(app.state.tenseMode, qint16(1));
        // Nothing selected yet: OK does nothing.
        layout::control<QPushButton>(tenses, QStringLiteral("TenseMoodOK"))->click();
        testing::settle();
        QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        // Escape in the list acts as Cancel for the whole chooser and leads back one step, not to
        // the main window.
        QTest::keyClick(tenseList(app), Qt::Key_Escape);
        QVERIFY(activeNow(app.windows.window<ConjugationChoose>("ConjugationChoose")));
        QVERIFY(!tenses->isVisible());
        QVERIFY(app.windows.window<ConjugationChoose>("ConjugationChoose")->isVisible());
        // The conjugation chooser remembers the row that led away from it.
        QCOMPARE(conjugationList(app)->currentRow(), 7);
        QVERIFY(conjugationList(app)->item(7)->isSelected());
        QCOMPARE(app.state.tenseMode, qint16(0));
    }

    void tenseRows_data()
    {
        // The rows take both ends of the list and one passive tense, to catch a shift between list
        // rows and tense numbers.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("tense");
        QTest::addColumn<QString>("tenseName");
        QTest::newRow("first row") << 0 << 1 << "Present Indicative";
        QTest::newRow("passive future perfect") << 16 << 17 << "Passive Future Perfect Indicative";
        QTest::newRow("last row") << 20 << 21 << "Passive Pluperfect Subjunctive";
    }

    void tenseRows()
    {
        QFETCH(int, row);
        QFETCH(int, tense);
        TestApp app;
        Conjugation *drill = openTenseDrill(app, row);
        QVERIFY(drill);
        QCOMPARE(app.state.chosenTense, qint16(tense));
        QCOMPARE(app.state.chosenConjugation, qint16(1));
        // Row 16, for example, gives offset 96 and so form 97. Row 20 gives offset 120 and form
        // 121, the first of the last six among 126.
        QCOMPARE(app.state.formOffset, qint16(6 * row));
        QCOMPARE(app.state.personIndex, qint16(0));
        QTEST(caption(drill, "TenseName"), "tenseName");
        QCOMPARE(drill->drill().expectedAnswer, app.state.paradigm(1, 6 * row + 1));
    }

    // The tense/mood chooser's list is rebuilt on each activation; its OK is
    // the default button even with the focus elsewhere.
    void tenseChooserButtonsAndDefault()
    {
        TestApp app;
        // Puts a drill in front of the tense chooser, so the focus is no longer in the chooser
        // when its buttons are looked at.
        openTenseDrill(app, 2);
        TenseMoodChooser *tenses = app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        auto *ok = layout::control<QPushButton>(tenses, QStringLiteral("TenseMoodOK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(caption(tenses, "TenseMoodCancel"), QStringLiteral("&Cancel"));
    }

    void languageChangedWhileHidden()
    {
        TestApp app;
        QVERIFY(openVerbs(app));
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        conjugationList(app)->setCurrentRow(4);
        // Hidden first, so that bringing it back activates it again. The new language shows up
        // through that activation, without any call to refresh the texts.
        chooser->hide();
        app.state.uiLanguage = QStringLiteral("German");
        chooser->bringToFront();
        QVERIFY(activeNow(chooser));
        QCOMPARE(chooser->windowTitle(), QString::fromUtf8("Eine Konjugation Auswählen"));
        QCOMPARE(caption(chooser, "Command2"), QStringLiteral("&Abbrechen"));
        // The rows are now in German, yet the selection must stay on the same row number.
        QCOMPARE(conjugationList(app)->currentRow(), 4);
        QCOMPARE(conjugationList(app)->currentItem()->text(), QStringLiteral("3. Konjugation -io (jacio - jacere)"));
        QVERIFY(layout::control<QPushButton>(chooser, QStringLiteral("cchok"))->isEnabled());
    }

    void choosersInOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("conjugationRow0");
        QTest::addColumn<int>("tenseRows");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("tenseOk");
        // French shows the English texts here. They have no colon after "Tense/Mood", whereas the
        // designed caption in the Norwegian row has one, so the heading tells which of the two is
        // on show.
        QTest::newRow("French") << "French" << "1st Conjugation (amo - ama:re)" << 21 << "Select a Tense/Mood" << "&OK";
        QTest::newRow("Latin") << "Latin" << "Prima Conjugatio (amo - ama:re)" << 21 << "Tempus et Modum elige!" << "&Ita";
        // No texts at all: English conjugation rows; an empty tense list with
        // the designed captions.
        QTest::newRow("Norwegian") << "Norwegian" << "1st Conjugation (amo - ama:re)" << 0 << "Select a Tense/Mood:" << "&OK";
    }

    void choosersInOtherLanguages()
    {
        QFETCH(QString, language);
        QFETCH(int, tenseRows);
        TestApp app;
        // Set before the choosers are first asked for, so they never show English texts from an
        // earlier activation.
        app.state.uiLanguage = language;
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        chooser->bringToFront();
        QVERIFY(activeNow(chooser));
        QTEST(conjugationList(app)->item(0)->text(), "conjugationRow0");
        conjugationList(app)->setCurrentRow(7);
        pressEnter();
        TenseMoodChooser *tenses = app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        QVERIFY(activeNow(tenses));
        QCOMPARE(tenseList(app)->count(), tenseRows);
        QTEST(caption(tenses, "TenseMoodLabel"), "heading");
        QTEST(caption(tenses, "TenseMoodOK"), "tenseOk");
        // A remembered row that the list no longer has selects nothing.
        if (tenseRows == 0) {
            // An empty list offers no row to remember, so the language goes to English for a
            // moment. Row 5 is selected there, and then the next activation empties the list
            // again.
            app.state.uiLanguage = QStringLiteral("English");
            QVERIFY(reactivate(tenses));
            tenseList(app)->setCurrentRow(5);
            app.state.uiLanguage = language;
            QVERIFY(reactivate(tenses));
            QCOMPARE(tenseList(app)->count(), 0);
            QVERIFY(tenseList(app)->selectedItems().isEmpty());
            // Enter in the empty list must not start a drill from the remembered row 5.
            pressEnter();
            QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        }
    }

    void cancelBackToTheMainWindow_data()
    {
        // Three ways of leaving with one outcome: the chooser hidden, the main window back and no
        // tense mode left on.
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void cancelBackToTheMainWindow()
    {
        QFETCH(QString, how);
        TestApp app;
        QVERIFY(openVerbs(app));
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        if (how == QLatin1String("button"))
            layout::control<QPushButton>(chooser, QStringLiteral("Command2"))->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(conjugationList(app), Qt::Key_Escape);
        else
            chooser->close();
        QVERIFY(activeNow(app.windows.mainMenu()));
        QVERIFY(!app.windows.window<ConjugationChoose>("ConjugationChoose")->isVisible());
        QVERIFY(app.windows.mainMenu()->isVisible());
        QCOMPARE(app.state.tenseMode, qint16(0));
    }

    void tenseChooserPlacement()
    {
        TestApp app;
        TenseMoodChooser *tenses = app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        const QRect screen = tenses->screen()->geometry();
        // Both halves are rounded down separately, as the code under test must do. For a screen of
        // 1024 and a width of 301 this gives 512 - 150 = 362, where halving the difference would
        // give 361.
        QCOMPARE(tenses->x(), screen.width() / 2 - tenses->width() / 2);
        // The height used is that of the conjugation chooser, not of the tense chooser itself. The
        // top edge thus lies one conjugation chooser above the bottom of the screen.
        QCOMPARE(tenses->y(), screen.height() - app.windows.window<ConjugationChoose>("ConjugationChoose")->height());
    }

    // Leaving the tense chooser for the conjugation chooser while a tense
    // drill is still open ends that drill: it cannot go on without its route.
    void cancellingTheTenseChooserEndsItsDrill()
    {
        TestApp app;
        Conjugation *drill = openTenseDrill(app, 4);
        QVERIFY(drill);
        // One answer gets the drill under way, so it is ended in the middle of a tense.
        answer(expectedNow(app));
        TenseMoodChooser *tenses = app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        // The tense chooser stays open behind its drill, so a pupil can click it to the front and
        // cancel there without closing the drill first.
        tenses->bringToFront();
        QVERIFY(activeNow(tenses));
        layout::control<QPushButton>(tenses, QStringLiteral("TenseMoodCancel"))->click();
        QVERIFY(activeNow(app.windows.window<ConjugationChoose>("ConjugationChoose")));
        QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
        QVERIFY(app.windows.window<ConjugationChoose>("ConjugationChoose")->isVisible());
        QCOMPARE(app.state.tenseMode, qint16(0));
    }
};

// The macro supplies main() with a QApplication and runs the private slots in the order of their
// declaration. The moc file has to be included after the class, because a Q_OBJECT class defined
// in a source file gets its meta-object code that way.
QTEST_MAIN(TestConjugationWindows)
#include "test_conjugation_windows.moc"
