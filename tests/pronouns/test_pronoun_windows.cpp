// The pronoun chooser and the pronoun drill, driven as a pupil drives them:
// from the main window through whole drills and back, wrong and shown
// answers, the one field that can be typed in, Quit and Cancel, the pauses
// that eat input, and the texts by language.

#include "feedback/bravo.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "base/pointer.h"
#include "support/exercise_driver.h"
#include "support/test_app.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// The colour of a field tells its state. Blue is a field still to be answered or emptied after a
// wrong answer, red the expected form on show, and black an accepted answer or a field asked again
// after its form was shown.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Black(0, 0, 0);

// Gives null when the focus is nowhere or on another kind of widget. Pdummy is a line edit too, so
// a result that is not null need not be one of the numbered fields.
QLineEdit *focusedLineEdit() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }

// The number of the focused field, 0 when no field has the focus.
int focusedField()
{
    // Fields are told apart by object name: "Pronoun_12" loses its first eight characters and
    // gives 12. Pdummy lacks the prefix and so counts as 0, like no focus at all.
    QWidget *w = QApplication::focusWidget();
    if (!w || !w->objectName().startsWith(QLatin1String("Pronoun_")))
        return 0;
    return w->objectName().mid(8).toInt();
}

QColor textColour(QLineEdit *f) { return f->palette().color(QPalette::Text); }

QStringList headings(PronounSingular *drill)
{
    // The titles come in the order of the three columns, so a test can compare them with one list
    // and catch swapped headings too.
    QStringList out;
    for (int i = 1; i <= 3; ++i)
        out << drill->control<QGroupBox>(QStringLiteral("Frame%1").arg(i))->title();
    return out;
}

// Singular, plural: which decoration is up (SingularPicture; PluralPicture and PluralLabel).
QList<bool> decoration(PronounSingular *drill)
{
    return {drill->control<QWidget>(QStringLiteral("SingularPicture"))->isVisible(),
            drill->control<QWidget>(QStringLiteral("PluralPicture"))->isVisible(),
            drill->control<QWidget>(QStringLiteral("PluralLabel"))->isVisible()};
}

// The shared exercise driver, with the pronoun drill's own ways in: OK in
// the chooser, and the fields of a pass.
class Pupil : public ExerciseDriver {
public:
    // The flag and the language are set before a window is opened, because the chooser keeps the
    // texts of its first opening. A flag of 1 asks for forms with length marks, 0 for plain ones.
    explicit Pupil(TestApp &testApp, qint16 vowelFlag = 0, const QString &language = QStringLiteral("English"))
        : ExerciseDriver(testApp, ExerciseDriver::Pronouns)
    {
        app.state.vowelLengthFlag = vowelFlag;
        setLanguage(language);
    }

    // The driver is created for the pronoun exercise, which is what makes these downcasts valid.
    // drill() gives null when no drill is open, and the cast keeps it null, so tests use it to see
    // whether the drill has ended.
    PronounChooser *chooser() { return static_cast<PronounChooser *>(ExerciseDriver::chooser()); }
    PronounSingular *drill() { return static_cast<PronounSingular *>(window()); }
    QListWidget *list() { return chooserList(); }

    // The pronouns button of the main window.
    void openFromMainMenu() { QVERIFY(openChooser()); }

    // Starts a group, counted from 0 as in the list, by way of the OK button. The chooser is
    // opened first if it is not on screen. The group is remembered because expected() works out
    // its rows from it; a test that starts a drill by other means leaves the old group in place.
    void start(int group)
    {
        if (!chooser()->isVisible())
            openFromMainMenu();
        list()->setCurrentRow(group);
        QTest::mouseClick(chooser()->control<QPushButton>(QStringLiteral("PronounChooseOK")), Qt::LeftButton);
        testing::settle();
        group_ = group;
        waitForDrill();
    }

    // A real window manager activates the new drill window a moment later.
    void waitForDrill()
    {
        // A failed check in a helper leaves the helper alone, not the test that called it, so the
        // test goes on to its own checks.
        QVERIFY(drill());
        QVERIFY(QTest::qWaitForWindowActive(drill()));
        // The focus may reach the first field after the window becomes active, so this polls
        // instead of looking once.
        QTRY_VERIFY(focusedField() != 0);
    }

    // What the table holds for a field of a pass of the group started last.
    QString expected(int pass, int field) const
    {
        // Fields are numbered across the three columns and then down the five cases. In group 1,
        // field 8 of the singular pass gives row 1 + 3 + 7 % 3 = 5 and form 7 / 3 + 1 = 3, the
        // feminine dative "ei:". The plural pass adds 5 to the form, making it 8.
        const int row = 1 + 3 * group_ + (field - 1) % 3;
        const int form = (field - 1) / 3 + 1 + 5 * pass;
        return app.state.pronouns.pronounTable(row, form);
    }

    // Types into the focused field and presses Enter.
    void answer(const QString &text) { testing::answer(text); }

    // Answers rightly until `field` of the singular pass is asked.
    void answerUpTo(int field)
    {
        // Each right answer moves the focus on, which is what ends the loop; it also ends if no
        // field has the focus. Fields the drill passes over are never answered: in group 0, going
        // up to field 4 gives two answers, for fields 1 and 2.
        while (focusedField() && focusedField() < field)
            answer(expected(0, focusedField()));
    }

private:
    // Set by start() and read by expected(). It is 0, the personal pronouns, until a group has
    // been started.
    int group_ = 0;
};

} // namespace

// Each test builds its own TestApp and Pupil, so counts, windows and language do not carry over
// from one test to the next.
class TestPronounWindows : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so settings
    // stored by one run cannot reach the next.
    void init() { testing::removeSettingsFile(); }

    // The personal pronouns from the main window through both passes: 28
    // answers, the reflexive nominative passed over twice, then the chooser.
    void personalPronounsEndToEnd()
    {
        TestApp app;
        // The pupil refers to the application, so it is declared second and destroyed first.
        Pupil pupil(app, 1);
        pupil.openFromMainMenu();
        QVERIFY(pupil.chooser()->isVisible());
        QVERIFY(!app.windows.mainMenu()->isVisible());
        QVERIFY(!pointer::isBusy());
        QCOMPARE(pupil.list()->currentRow(), 0);

        pupil.start(0);
        PronounSingular *drill = pupil.drill();
        QVERIFY(drill && drill->isVisible());
        QVERIFY(!pointer::isBusy());
        QCOMPARE(drill->control<QLabel>(QStringLiteral("PronounSingLabel"))->text(),
                 QStringLiteral("Personal Pronouns: ego, tu, ***"));
        QCOMPARE(headings(drill), (QStringList{"1 Person Sing.", "2 Person Sing.", "3 Person Sing."}));
        QCOMPARE(decoration(drill), (QList<bool>{true, false, false}));
        QCOMPARE(drill->field(1)->accessibleName(), QStringLiteral("nominative singular first person"));
        // A form with a colon shows that the vowel flag reached the table; otherwise the loop
        // below would pass just as well with plain forms.
        QCOMPARE(pupil.expected(0, 2), QStringLiteral("tu:"));

        for (int pass = 0; pass < 2; ++pass) {
            for (int field = 1; field <= 15; ++field) {
                // Field 3 is row 3, form 1 or 6, the reflexive nominative. The drill fills in the
                // stars and goes on to field 4 by itself, so answering here would give field 4 the
                // wrong text. That leaves 14 answers in each pass.
                if (field == 3) {
                    QCOMPARE(drill->field(3)->text(), QStringLiteral("******"));
                    continue;
                }
                QCOMPARE(focusedField(), field);
                // Checked before answering, because the answer moves the drill on to the next
                // form.
                QCOMPARE(app.state.pronouns.pronounExpected, pupil.expected(pass, field));
                pupil.answer(pupil.expected(pass, field));
                // After field 15 the first pass empties the fields and the second closes the
                // drill, so the checks below would have nothing to look at.
                if (field == 15)
                    break; // the pass is over
                QCOMPARE(drill->field(field)->text(), pupil.expected(pass, field)); // stays, in black
                QCOMPARE(textColour(drill->field(field)), Black);
                QCOMPARE(drill->scoreLabel()->text(), QStringLiteral(" 100% "));
            }
            if (pass == 0) {
                // The plural pass: the same fields emptied and blue.
                for (int i = 1; i <= 15; ++i) {
                    // Field 3 is empty here too: its stars come back when the drill reaches it,
                    // not when the pass begins.
                    QVERIFY(drill->field(i)->text().isEmpty());
                    QCOMPARE(textColour(drill->field(i)), Blue);
                }
                QCOMPARE(headings(drill), (QStringList{"1 Person Pl.", "2 Person Pl.", "3 Person Pl."}));
                QCOMPARE(decoration(drill), (QList<bool>{false, true, true}));
                QCOMPARE(focusedField(), 1);
                QCOMPARE(app.state.pronouns.pronounExpected, QStringLiteral("no:s"));
                QCOMPARE(drill->field(1)->accessibleName(), QStringLiteral("nominative plural first person"));
            }
        }
        // The count runs on through both passes: 2 times 14 answers.
        QCOMPARE(app.state.answersGiven, 28);
        QCOMPARE(app.state.rightAnswers, 28);

        testing::settle();
        // The drill window has ended, so the local pointer to it is not used from here on; the
        // pupil is asked instead.
        QVERIFY(!pupil.drill());
        QVERIFY(pupil.chooser()->isVisible());
        // The window system may activate the chooser a little after it is shown, so this check is
        // repeated until it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), pupil.chooser());
        QCOMPARE(pupil.list()->currentRow(), 0);
        QVERIFY(!app.windows.mainMenu()->isVisible());

        // OK starts the same group from the beginning.
        pupil.start(0);
        QCOMPARE(focusedField(), 1);
        QCOMPARE(app.state.pronouns.pronounExpected, QStringLiteral("ego"));
    }

    void isEaIdSingularPassFieldOrder()
    {
        TestApp app;
        Pupil pupil(app, 1);
        pupil.start(1);
        // Read in threes, masculine, feminine and neuter, from nominative to ablative. The forms
        // are written out instead of taken from expected(), so that a mistake in its row and form
        // arithmetic cannot hide one in the drill.
        const QStringList forms{"is", "ea", "id", "eius", "eius", "eius", "ei:", "ei:",
                                "ei:", "eum", "eam", "id", "eo:", "ea:", "eo:"};
        for (int i = 0; i < forms.size(); ++i) {
            QCOMPARE(focusedField(), i + 1);
            QCOMPARE(app.state.pronouns.pronounExpected, forms[i]);
            pupil.answer(forms[i]);
        }
        // No cell is passed over in this group, so the fifteenth answer leads straight into the
        // plural pass.
        QCOMPARE(headings(pupil.drill()), (QStringList{"Masc. Pl.", "Fem. Pl.", "Neut. Pl."}));
        QCOMPARE(focusedField(), 1);
        QCOMPARE(app.state.pronouns.pronounExpected, QStringLiteral("ii:"));
        QCOMPARE(app.state.answersGiven, 15);
    }

    // Anything typed or pasted is an answer; only the exact form is right.
    void answers_data()
    {
        QTest::addColumn<int>("vowelFlag");
        QTest::addColumn<int>("field"); // 1 asks ego, 4 asks mei(:)
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("right");
        // The score counts the answers before the tested one. Field 4 comes after two right
        // answers, so a wrong one there gives 2 of 3, or 67%; at field 1 a wrong answer is 0 of 1.
        QTest::addColumn<QString>("score");

        QTest::newRow("mei: with marks on") << 1 << 4 << "mei:" << false << true << " 100% ";
        QTest::newRow("mei with marks off") << 0 << 4 << "mei" << false << true << " 100% ";
        QTest::newRow("mei without its mark") << 1 << 4 << "mei" << false << false << " 67% ";
        QTest::newRow("mark where none is") << 0 << 4 << "mei:" << false << false << " 67% ";
        QTest::newRow("capital letter") << 1 << 1 << "Ego" << false << false << " 0% ";
        // Blanks at either end do not count against an answer, whereas one inside the word does,
        // as "e go" shows.
        QTest::newRow("trailing blank") << 1 << 4 << "mei: " << false << true << " 100% ";
        QTest::newRow("leading blank") << 0 << 4 << " mei" << false << true << " 100% ";
        QTest::newRow("blank inside") << 0 << 1 << "e go" << false << false << " 0% ";
        QTest::newRow("nothing") << 1 << 1 << "" << false << false << " 0% ";
        QTest::newRow("other script") << 1 << 1 << "ἐγώ" << false << false << " 0% ";
        QTest::newRow("accented") << 0 << 1 << "égo" << false << false << " 0% ";
        // Dropping the line break would turn this into "ego", so the row makes sure that the paste
        // is not mended into a right answer.
        QTest::newRow("pasted line break") << 1 << 1 << QStringLiteral("e\ngo") << true << false << " 0% ";
        // The hex escape ends before the g, which is no hex digit, so the text is an e, one
        // control character, and then "go".
        QTest::newRow("pasted control character") << 1 << 1 << "e\x07go" << true << false << " 0% ";
        QTest::newRow("pasted very long text") << 0 << 1 << QString(200000, QLatin1Char('e')) << true << false
                                               << " 0% ";
        QTest::newRow("pasted form") << 0 << 4 << "mei" << true << true << " 100% ";
    }

    void answers()
    {
        QFETCH(int, vowelFlag);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(bool, right);
        QFETCH(QString, score);
        TestApp app;
        Pupil pupil(app, static_cast<qint16>(vowelFlag));
        pupil.start(0);
        pupil.answerUpTo(field);
        QCOMPARE(focusedField(), field);
        // Taken after the leading answers, so that the check below measures this one answer alone.
        const int given = app.state.answersGiven;

        // Kept because a right answer moves the focus away, while the checks below are about the
        // field that was answered.
        QLineEdit *f = focusedLineEdit();
        if (paste) {
            // The text goes through the clipboard and Ctrl+V, as a pupil would paste it. Return is
            // still a key press of its own, since pasting does not submit the answer.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(f, Qt::Key_Return);
            testing::settle();
        } else {
            pupil.answer(text);
        }

        // Wrong answers count as given too, so both kinds of row expect one more.
        QCOMPARE(app.state.answersGiven, given + 1);
        QCOMPARE(pupil.drill()->scoreLabel()->text(), score);
        if (right) {
            // All the rows with a right answer ask field 4, hence the fixed 5.
            QCOMPARE(focusedField(), 5);
            // The field keeps the text as it was entered, with its outer blanks, even though they
            // were ignored in judging it.
            QCOMPARE(f->text(), text);
            QCOMPARE(textColour(f), Black);
            return;
        }
        // The same cell again, field emptied, as often as it takes.
        QCOMPARE(focusedField(), field);
        QVERIFY(f->text().isEmpty());
        QCOMPARE(textColour(f), Blue);
        // The right form must still be accepted after a wrong one, and the drill then goes on as
        // usual: from field 1 to 2, from field 4 to 5.
        pupil.answer(pupil.expected(0, field));
        QCOMPARE(focusedField(), field == 1 ? 2 : 5);
    }

    // "?", "/" or a click on the question mark: the form in red during the
    // pause, then the same cell is asked again with the field empty and black.
    void shownAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("question mark") << "?";
        QTest::newRow("slash") << "/";
        QTest::newRow("click") << "click";
    }

    void shownAnswer()
    {
        QFETCH(QString, how);
        TestApp app;
        // With a step of 250 microseconds, a delay factor of 400 makes a pause of 100 ms. That
        // leaves room for a timer set to 30 ms to look at the window in the middle of it.
        app.pause.setStep(std::chrono::microseconds(250));
        Pupil pupil(app, 1);
        pupil.start(0);
        pupil.answerUpTo(4);
        const int given = app.state.answersGiven;
        const qint16 percent = app.state.scorePercent;
        PronounSingular *drill = pupil.drill();
        QLineEdit *f = drill->field(4);

        QString shown;
        QColor shownColour;
        QWidget *focusDuring = nullptr;
        // The timer has to be started before the key or click, because the pause runs inside that
        // call while timers still fire. The lambda writes to local variables by reference, which
        // works because it runs before the test function ends.
        QTimer::singleShot(30, [&] {
            shown = f->text();
            shownColour = textColour(f);
            focusDuring = QApplication::focusWidget();
        });
        app.state.delayFactor = 400; // 100 ms
        if (how == QLatin1String("click"))
            QTest::mouseClick(drill->control<QLabel>(QStringLiteral("PQuestion")), Qt::LeftButton);
        else
            QTest::keyClicks(f, how);
        // Back to no delay, so that the answer further down does not go through the long pause.
        app.state.delayFactor = 0;

        QCOMPARE(shown, QStringLiteral("mei:"));
        QCOMPARE(shownColour, Red);
        // The focus waits in Pdummy during the pause, away from the field that shows the form.
        QCOMPARE(focusDuring, drill->control<QLineEdit>(QStringLiteral("Pdummy")));
        QVERIFY(f->text().isEmpty());
        // Black, where a wrong answer would have left the emptied field blue.
        QCOMPARE(textColour(f), Black);
        QCOMPARE(focusedField(), 4);
        // Asking for the form is no answer: neither the count nor the score may move.
        QCOMPARE(app.state.answersGiven, given);
        QCOMPARE(app.state.scorePercent, percent);
        pupil.answer(QStringLiteral("mei:"));
        QCOMPARE(focusedField(), 5);
    }

    // Keys and clicks made while the expected form is shown are dropped, not
    // delivered afterwards.
    void inputDuringTheAnswerPauseNeverArrives()
    {
        TestApp app;
        app.pause.setStep(std::chrono::microseconds(250));
        Pupil pupil(app);
        pupil.start(2);
        PronounSingular *drill = pupil.drill();
        QLineEdit *f = drill->field(1);
        // Input is tried in three places during the pause: the widget that has the focus, the
        // asked field itself, and the Quit button. Had it merely been delayed, it would show up as
        // text, an answer or a closed drill after the settle below.
        QTimer::singleShot(30, [&] {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hic"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClicks(f, QStringLiteral("hic"));
            QTest::keyClick(f, Qt::Key_Return);
            QTest::mouseClick(drill->control<QPushButton>(QStringLiteral("PronounQuit")), Qt::LeftButton);
        });
        app.state.delayFactor = 400;
        QTest::keyClicks(f, QStringLiteral("?"));
        app.state.delayFactor = 0;
        testing::settle();

        // Shows that input was really eaten. Without this check the test would also pass if the
        // timer had never fired during the pause.
        QVERIFY(app.pause.dropped() > 0);
        // The same window is still open, so the click on Quit had no effect.
        QCOMPARE(pupil.drill(), drill);
        QVERIFY(f->text().isEmpty());
        QCOMPARE(app.state.answersGiven, 0);
        QCOMPARE(focusedField(), 1);
        // Pdummy still holds its own text, so the keys sent to the focused widget did not end up
        // there either.
        QCOMPARE(drill->control<QLineEdit>(QStringLiteral("Pdummy"))->text(), QStringLiteral("Text1"));
    }

    // The right answer's field turns black while the result word is up.
    void rightAnswerTurnsBlackBeforeTheFeedbackPause()
    {
        TestApp app;
        app.pause.setStep(std::chrono::microseconds(250));
        Pupil pupil(app);
        pupil.start(3);
        QLineEdit *f = pupil.drill()->field(1);
        QColor during;
        QString score;
        bool bravoUp = false;
        // Looks in 30 ms after the answer, while the 100 ms pause for the result word is still
        // running, and notes colour, score and result window at the same moment.
        QTimer::singleShot(30, [&] {
            during = textColour(f);
            score = pupil.drill()->scoreLabel()->text();
            bravoUp = app.windows.bravo()->isVisible();
        });
        app.state.delayFactor = 400;
        pupil.answer(QStringLiteral("ille"));
        // The delay factor stays at 400 until the focus has moved on; putting it back earlier
        // could cut short the pause being looked at.
        QTRY_COMPARE(focusedField(), 2);
        app.state.delayFactor = 0;
        QVERIFY(bravoUp);
        // The field is already black during the pause, not just once the next one is asked.
        QCOMPARE(during, Black);
        QCOMPARE(score, QStringLiteral(" 100% "));
        QCOMPARE(app.state.answersGiven, 1);
    }

    // A drill started afresh while the feedback for the old one is still on
    // its way is not moved on by it.
    void restartWhileFeedbackIsPending()
    {
        TestApp app;
        Pupil pupil(app);
        pupil.start(1);
        QWidget *field = QApplication::focusWidget();
        // Typed without settling afterwards, so that the feedback is still pending when OK is
        // clicked in the next step.
        testing::typeText(field, QStringLiteral("is"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::mouseClick(pupil.chooser()->control<QPushButton>(QStringLiteral("PronounChooseOK")), Qt::LeftButton);
        testing::settle();
        pupil.waitForDrill();
        // The answer to the old drill was counted before the restart, and the restart does not
        // take it back.
        QCOMPARE(app.state.answersGiven, 1);
        // Late feedback acting on the new drill would have put the focus on field 2 and made "ea"
        // the expected form.
        QCOMPARE(focusedField(), 1);
        QCOMPARE(app.state.pronouns.pronounExpected, QStringLiteral("is"));
        QVERIFY(pupil.drill()->field(1)->text().isEmpty());
    }

    // Only the asked field takes the keyboard.
    void onlyTheCurrentFieldTakesTheFocus_data()
    {
        QTest::addColumn<QString>("how");
        // The text is turned into a field number. In group 0, field 3 is the reflexive nominative,
        // which already holds its stars when field 4 is asked.
        QTest::newRow("click on the passed-over field") << "3";
    }

    void onlyTheCurrentFieldTakesTheFocus()
    {
        QFETCH(QString, how);
        TestApp app;
        Pupil pupil(app);
        pupil.start(0);
        pupil.answerUpTo(4);
        PronounSingular *drill = pupil.drill();
        if (how == QLatin1String("tab"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else if (how == QLatin1String("backtab"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::mouseClick(drill->field(how.toInt()), Qt::LeftButton);
        testing::settle();
        QCOMPARE(focusedField(), 4);
        QCOMPARE(drill->field(3)->text(), QStringLiteral("******"));
        // Shows that the keyboard still belongs to field 4 after the click: the form lands there
        // and the drill moves on.
        pupil.answer(QStringLiteral("mei"));
        QCOMPARE(drill->field(4)->text(), QStringLiteral("mei"));
        QCOMPARE(focusedField(), 5);
        // Re-activating the window repeats the focus-in: nothing moves.
        drill->activateWindow();
        QApplication::setActiveWindow(drill);
        testing::settle();
        QCOMPARE(focusedField(), 5);
        // The answers for fields 1, 2 and 4. Activating the window again must not add another.
        QCOMPARE(app.state.answersGiven, 3);
    }

    // Quit in the middle of the plural pass; the next start begins afresh.
    void quitInThePluralPassThenStartAgain_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void quitInThePluralPassThenStartAgain()
    {
        QFETCH(QString, how);
        TestApp app;
        Pupil pupil(app, 1);
        pupil.start(2);
        // Row 3 is not part of this group, so all 15 fields of the singular pass take an answer.
        // The 4 that follow belong to the plural pass and leave the drill at its field 5.
        for (int field = 1; field <= 15; ++field)
            pupil.answer(pupil.expected(0, field));
        for (int field = 1; field <= 4; ++field)
            pupil.answer(pupil.expected(1, field));
        QCOMPARE(focusedField(), 5);
        // Passes are counted from 0, so 1 is the plural.
        QCOMPARE(app.state.pronouns.pronounPass, qint16(1));

        PronounSingular *drill = pupil.drill();
        if (how == QLatin1String("button"))
            QTest::mouseClick(drill->control<QPushButton>(QStringLiteral("PronounQuit")), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            drill->close();
        testing::settle();
        QVERIFY(!pupil.drill());
        QVERIFY(pupil.chooser()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), pupil.chooser());
        // The group just left stays selected in the list, which the next step depends on.
        QCOMPARE(pupil.list()->currentRow(), 2);

        // OK is clicked directly because start() would select the row itself and hide a lost
        // selection.
        QTest::mouseClick(pupil.chooser()->control<QPushButton>(QStringLiteral("PronounChooseOK")), Qt::LeftButton);
        testing::settle();
        pupil.waitForDrill();
        // Fetched again, since the pointer from before belongs to the drill that was quit.
        drill = pupil.drill();
        QVERIFY(drill);
        QCOMPARE(focusedField(), 1);
        QCOMPARE(app.state.pronouns.pronounPass, qint16(0));
        QCOMPARE(app.state.pronouns.pronounExpected, QStringLiteral("hic"));
        // Neither the answers nor the colours of the broken-off plural pass may remain in the new
        // drill.
        for (int i = 1; i <= 15; ++i) {
            QVERIFY(drill->field(i)->text().isEmpty());
            QCOMPARE(textColour(drill->field(i)), Blue);
        }
        QCOMPARE(headings(drill), (QStringList{"Masc. Sing.", "Fem. Sing.", "Neut. Sing."}));
        QCOMPARE(decoration(drill), (QList<bool>{true, false, false}));
        QCOMPARE(drill->control<QLabel>(QStringLiteral("PronounSingLabel"))->text(),
                 QStringLiteral("Demonstratives: hic-haec-hoc (this)"));
        // 15 answers in the singular pass and 4 in the plural. Starting again does not set the
        // count back.
        QCOMPARE(app.state.answersGiven, 19);
    }

    // Cancel, Escape or the close box of the chooser: back to the main window.
    // A drill still open behind ends too, so that no answer goes to the wrong
    // exercise afterwards.
    void cancelShowsTheMainWindow_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("drillOpen");
        QTest::newRow("Cancel") << "button" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("Cancel with a drill open") << "button" << true;
    }

    void cancelShowsTheMainWindow()
    {
        QFETCH(QString, how);
        QFETCH(bool, drillOpen);
        TestApp app;
        Pupil pupil(app);
        pupil.openFromMainMenu();
        if (drillOpen) {
            pupil.start(4);
            // The drill was activated last, so the chooser has to come forward before it is
            // cancelled.
            pupil.chooser()->bringToFront();
            testing::settle();
        }
        PronounChooser *chooser = pupil.chooser();
        if (how == QLatin1String("button"))
            QTest::mouseClick(chooser->control<QPushButton>(QStringLiteral("PronounChooseCancel")), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(pupil.list(), Qt::Key_Escape);
        else
            chooser->close();
        testing::settle();
        // The chooser can still be asked after it is closed, as closing hides it; the drill, by
        // contrast, must be gone altogether.
        QVERIFY(!chooser->isVisible());
        QVERIFY(app.windows.mainMenu()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), app.windows.mainMenu());
        QVERIFY(!pupil.drill());
        QVERIFY(!pointer::isBusy());
    }

    void doubleClickOrEnterStartsTheGroup_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("double click") << true;
        QTest::newRow("Enter") << false;
    }

    void doubleClickOrEnterStartsTheGroup()
    {
        QFETCH(bool, doubleClick);
        TestApp app;
        Pupil pupil(app);
        pupil.openFromMainMenu();
        QListWidget *list = pupil.list();
        if (doubleClick) {
            // visualItemRect() gives viewport coordinates, so the mouse events go to the viewport
            // and not to the list itself.
            const QPoint at = list->visualItemRect(list->item(3)).center();
            // A single click comes first, as with a real mouse, where the double click follows a
            // press that has already selected the row.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            list->setCurrentRow(3);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        }
        testing::settle();
        // The drill was started without start(), so the remembered group is still 0 and expected()
        // would read the personal pronouns. The checks below therefore name their texts outright.
        pupil.waitForDrill();
        QCOMPARE(pupil.drill()->control<QLabel>(QStringLiteral("PronounSingLabel"))->text(),
                 QStringLiteral("Demonstratives: ille-illa-illud (that)"));
        QCOMPARE(app.state.pronouns.pronounExpected, QStringLiteral("ille"));
        QCOMPARE(focusedField(), 1);
    }

    // The chooser keeps the texts of its first opening; a new drill window
    // takes the language of its own start.
    void chooserTextsAreFixedAtCreation()
    {
        TestApp app;
        Pupil pupil(app, 0, QStringLiteral("German"));
        pupil.openFromMainMenu();
        // The language changes while the chooser is open, so its German texts are already in place
        // and the drill is still to come.
        app.windows.mainMenu()->selectLanguage(uilanguage::Language::Latin);
        QCOMPARE(app.state.uiLanguage, QStringLiteral("Latin"));
        pupil.start(1);
        // Title and list entries stay German, while the drill started after the change has its
        // title and label in Latin.
        QCOMPARE(pupil.chooser()->windowTitle(), QStringLiteral("Ein Pronomen auswählen:"));
        QCOMPARE(pupil.list()->item(1)->text(), QStringLiteral("is-ea-id (dieser/jener)"));
        QCOMPARE(pupil.drill()->windowTitle(), QStringLiteral("Pronomina"));
        QCOMPARE(pupil.drill()->control<QLabel>(QStringLiteral("PronounSingLabel"))->text(),
                 QStringLiteral("Pronomina Demonstrativa: is-ea-id"));
    }

    // Centred across the screen, its top at half the main window's height;
    // the drill window centred.
    void placement()
    {
        TestApp app;
        Pupil pupil(app);
        pupil.openFromMainMenu();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        PronounChooser *chooser = pupil.chooser();
        QCOMPARE(chooser->x(), screen.left() + (screen.width() - chooser->width()) / 2);
        // The frame counts towards the height of the main window. With a frame 600 pixels high,
        // the top of the chooser lies 300 below the top of the screen.
        QCOMPARE(chooser->y(), screen.top() + app.windows.mainMenu()->frameGeometry().height() / 2);
        pupil.start(0);
        PronounSingular *drill = pupil.drill();
        // Screen and window are halved separately here, unlike for the chooser above, and with an
        // odd width the two ways differ by a pixel. On a screen 1920 wide, a window of 401 gives
        // 960 - 200 = 760, while (1920 - 401) / 2 is 759.
        QCOMPARE(drill->x(), screen.left() + screen.width() / 2 - drill->width() / 2);
        QCOMPARE(drill->y(), screen.top() + screen.height() / 2 - drill->height() / 2);
    }
};

// Creates the QApplication that the widgets, the focus and the clipboard need, which the table
// test does without.
QTEST_MAIN(TestPronounWindows)
#include "test_pronoun_windows.moc"
