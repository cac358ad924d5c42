// The declension drill and its chooser as a pupil uses them: from the main
// window to the chooser, a noun answered box by box, wrong answers, the
// answer display, quitting, and the texts by interface language.

#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "app/main_menu.h"
#include "base/pointer.h"
#include "support/test_app.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Finds the chooser's list by control name. Its rows count from 0, and they are the positions that
// choose() and the data tables use.
QListWidget *declensionList(TestApp &app)
{
    return app.windows.window<DeclensionChoose>("DeclinationChoose")->control<QListWidget>(QStringLiteral("DeclinationList"));
}

QPushButton *button(QWidget *window, const char *name)
{
    return layout::control<QPushButton>(window, QString::fromLatin1(name));
}

// Needs a drill on screen: created() gives null once the drill has closed, and the result is used
// here without a check.
QString scoreText(TestApp &app)
{
    return app.windows.created<Declension>("Declination")->scoreLabel()->text();
}

// Null when nothing has the focus or when the focused widget is not a line edit, so a lost focus
// shows up as a failed comparison with the expected box.
QLineEdit *focusedBox()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

// The colour tells the state of a box: blue for a right answer, red for a form being displayed,
// black for a box that is open again.
QColor textColour(const QLineEdit *box)
{
    return box->palette().color(QPalette::Text);
}

// Nouns from the main window, with the interface language and the
// vowel-length option given.
DeclensionChoose *openChooser(TestApp &app, const QString &language = QStringLiteral("English"), int marks = 1)
{
    // Order matters: the settings file goes before the main window is fetched, and language and
    // marks are set before the click, so that the chooser opens with them in place.
    testing::removeSettingsFile();
    MainMenu *menu = app.windows.mainMenu();
    app.state.uiLanguage = language;
    app.state.vowelLengthFlag = static_cast<qint16>(marks);
    menu->show();
    QTest::mouseClick(button(menu, "DeclensionButton"), Qt::LeftButton);
    DeclensionChoose *chooser = app.windows.window<DeclensionChoose>("DeclinationChoose");
    if (!QTest::qWaitForWindowActive(chooser))
        qWarning("chooser not active");
    return chooser;
}

// Picks list position `position` and presses OK.
Declension *choose(TestApp &app, int position)
{
    // The chooser must already be open. The result is null if OK brought up no drill, which is why
    // the wait below tests the pointer first.
    DeclensionChoose *chooser = app.windows.window<DeclensionChoose>("DeclinationChoose");
    declensionList(app)->setCurrentRow(position);
    QTest::mouseClick(button(chooser, "SdeclOK"), Qt::LeftButton);
    Declension *drill = app.windows.created<Declension>("Declination");
    if (drill && !QTest::qWaitForWindowActive(drill))
        qWarning("drill not active");
    return drill;
}

using testing::answer;

} // namespace

class TestDeclension : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        layout::installFontSubstitutions();
        // The tests close and hide windows again and again within one process. With Qt's default,
        // closing the last visible one would ask the application to quit and could cut short a
        // later wait.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Nouns, the first declension, all ten forms of puella, and back to the
    // chooser on its first entry; the next noun starts at box 0.
    void wholeNounFromTheMainWindow()
    {
        TestApp app;
        DeclensionChoose *chooser = openChooser(app);
        QVERIFY(chooser->isVisible());
        QVERIFY(!app.windows.mainMenu()->isVisible());
        QCOMPARE(declensionList(app)->currentRow(), 0);
        QVERIFY(button(chooser, "SdeclOK")->isEnabled());

        // Enter in the list takes the selected entry.
        declensionList(app)->setFocus();
        QTest::keyClick(declensionList(app), Qt::Key_Return);
        Declension *drill = app.windows.created<Declension>("Declination");
        QVERIFY(drill);
        // Without an active window QApplication::focusWidget() is null, and the focus checks below
        // would fail for no fault of the drill.
        QVERIFY(QTest::qWaitForWindowActive(drill));
        QVERIFY(!chooser->isVisible());
        QCOMPARE(app.state.nouns.declensionClass, qint16(1));
        QVERIFY(!pointer::isBusy()); // the drill ends the busy pointer of the chooser
        QCOMPARE(layout::control<QLabel>(drill, QStringLiteral("DeclName"))->text(), QStringLiteral("First Declension:"));
        QCOMPARE(layout::control<QLabel>(drill, QStringLiteral("DTransGend"))->text(), QStringLiteral("puella (f) = girl"));
        QCOMPARE(scoreText(app), QStringLiteral(" 0% "));

        const auto &forms = app.state.nouns.paradigms.nounForms[1];
        // The colon is the length mark. With marks on, it is all that tells box 4 from box 0,
        // which expects plain "puella".
        QCOMPARE(forms[4], QStringLiteral("puella:"));
        for (int box = 0; box < 10; ++box) {
            // answer() is given a text but no box, so this makes sure first that the focus has
            // moved on by itself.
            QCOMPARE(focusedBox(), drill->answerBox(box));
            answer(forms[box]);
            // The tenth right answer closes the drill. After box 9 neither the boxes nor the score
            // label may be touched, as both belong to the closed window.
            if (box < 9) {
                QCOMPARE(textColour(drill->answerBox(box)), QColor(0, 0, 255));
                QCOMPARE(drill->answerBox(box)->text(), forms[box]);
                QCOMPARE(app.state.nouns.caseIndex, qint16(box + 1));
                QCOMPARE(scoreText(app), QStringLiteral(" 100% "));
            }
        }
        QCOMPARE(app.state.answersGiven, 10);
        QCOMPARE(app.state.rightAnswers, 10);

        // The drill is gone and the chooser is back on its first entry,
        // whatever was chosen before.
        QVERIFY(!app.windows.created<Declension>("Declination"));
        QVERIFY(chooser->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        QCOMPARE(declensionList(app)->currentRow(), 0);
        // The index does not stay at 10 after a finished noun; it is back at 0 before another one
        // is chosen.
        QCOMPARE(app.state.nouns.caseIndex, qint16(0));

        // Choosing again: a new noun (the draw is scripted), box 0 asked.
        app.random.setValues({ScriptedRandom::forIndex(8, 10)}); // dea
        drill = choose(app, 0);
        // drawnEntry is indexed by declension class, like nounForms. The scripted draw lands on
        // entry 8 of 10.
        QCOMPARE(app.state.nouns.paradigms.drawnEntry[1], 8);
        QCOMPARE(focusedBox(), drill->answerBox(0));
        // The score runs on across nouns: it still shows the 10 right answers out of 10 from
        // puella, though nothing has been typed for the new noun.
        QCOMPARE(scoreText(app), QStringLiteral(" 100% "));
        QCOMPARE(drill->answerBox(0)->text(), QString());
        drill->quit();
        chooser->cancel();
    }

    // A wrong answer in box 3 clears it and asks box 3 again, with the lowered
    // score; a second wrong answer there counts too.
    void wrongAnswerRepeatsTheBox()
    {
        TestApp app;
        openChooser(app);
        Declension *drill = choose(app, 0);
        const auto &forms = app.state.nouns.paradigms.nounForms[1];
        for (int box = 0; box < 3; ++box)
            answer(forms[box]);

        answer(QStringLiteral("puellum"));
        QCOMPARE(app.state.nouns.caseIndex, qint16(3));
        QCOMPARE(drill->answerBox(3)->text(), QString());
        QCOMPARE(focusedBox(), drill->answerBox(3));
        // Three right answers out of four given: 3 / 4 = 75%.
        QCOMPARE(scoreText(app), QStringLiteral(" 75% "));
        QCOMPARE(app.sound.played, QStringList()); // sound is off

        answer(QStringLiteral("puellas"));
        QCOMPARE(app.state.answersGiven, 5);
        // The second miss raises only the number given: 3 / 5 = 60%.
        QCOMPARE(scoreText(app), QStringLiteral(" 60% "));

        answer(forms[3]);
        QCOMPARE(app.state.nouns.caseIndex, qint16(4));
        // Now four of six are right, 66.7%, which is shown rounded to 67. Earlier misses in a box
        // stay in the count after it is solved.
        QCOMPARE(scoreText(app), QStringLiteral(" 67% "));
        QCOMPARE(textColour(drill->answerBox(3)), QColor(0, 0, 255));
        drill->quit();
    }

    // Quit after five right answers: the chooser is back, and the next noun
    // starts at box 0; the score stays.
    void quitHalfway()
    {
        TestApp app;
        DeclensionChoose *chooser = openChooser(app);
        Declension *drill = choose(app, 0);
        const auto &forms = app.state.nouns.paradigms.nounForms[1];
        for (int box = 0; box < 5; ++box)
            answer(forms[box]);
        QCOMPARE(app.state.nouns.caseIndex, qint16(5));

        QTest::mouseClick(button(drill, "DeclQuitButton"), Qt::LeftButton);
        testing::settle();
        QVERIFY(!app.windows.created<Declension>("Declination"));
        QVERIFY(chooser->isVisible());
        QVERIFY(!app.windows.mainMenu()->isVisible());
        QCOMPARE(app.state.nouns.caseIndex, qint16(0));
        // Quitting sets both class fields to 0, which stands for no declension, since the classes
        // count from 1. The answers given are kept.
        QCOMPARE(app.state.nouns.chosenDeclension, qint16(0));
        QCOMPARE(app.state.nouns.declensionClass, qint16(0));
        QCOMPARE(app.state.answersGiven, 5);
        QCOMPARE(declensionList(app)->currentRow(), 0);

        drill = choose(app, 1);
        QCOMPARE(app.state.nouns.declensionClass, qint16(2));
        QCOMPARE(app.state.nouns.caseIndex, qint16(0));
        QCOMPARE(focusedBox(), drill->answerBox(0));

        // The close box and Escape quit as well.
        QTest::keyClick(drill, Qt::Key_Escape);
        testing::settle();
        QVERIFY(!app.windows.created<Declension>("Declination"));
        QVERIFY(chooser->isVisible());
        chooser->cancel();
    }

    void answersCompareExactly_data()
    {
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("position"); // in the chooser
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");

        // The chooser position selects the declension and the draw selects the noun within it.
        // Entry 1 of the first declension is puella; entry 8 of the second is Augustus, while the
        // same draw in the first would give dea.
        const double puella = ScriptedRandom::forIndex(1, 10);
        const double augustus = ScriptedRandom::forIndex(8, 10);
        // clang-format off
        QTest::newRow("puella: with marks")      << 1 << 0 << puella   << 4 << "puella:"   << true;
        // Box 4 expects "puella:", so leaving out the mark is a mistake while marks are on.
        QTest::newRow("puella without the mark") << 1 << 0 << puella   << 4 << "puella"    << false;
        QTest::newRow("no marks: puella")        << 0 << 0 << puella   << 4 << "puella"    << true;
        // With marks off the expected form has no colon, and typing one makes the answer wrong.
        QTest::newRow("no marks: puella:")       << 0 << 0 << puella   << 4 << "puella:"   << false;
        QTest::newRow("Augustus")                << 1 << 1 << augustus << 0 << "Augustus"  << true;
        QTest::newRow("augustus, small a")       << 1 << 1 << augustus << 0 << "augustus"  << false;
        // Blanks around the answer are ignored, but the next row shows that a blank within the
        // word counts.
        QTest::newRow("blanks at the ends")      << 1 << 1 << augustus << 0 << " Augustus " << true;
        QTest::newRow("blank inside")            << 1 << 1 << augustus << 0 << "Augu stus" << false;
        QTest::newRow("other script")            << 1 << 0 << puella   << 0 << "πουέλλα"   << false;
        // The literal is split after \x01 because the e of "ella" is a hex digit and would be read
        // as part of the escape. The two control characters do not count, which leaves "puella".
        QTest::newRow("control keys are not entered") << 1 << 0 << puella << 0 << "pu\x01" "ella\x7f" << true;
        // clang-format on
    }

    void answersCompareExactly()
    {
        QFETCH(int, marks);
        QFETCH(int, position);
        QFETCH(double, draw);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        TestApp app;
        // The draw has to be scripted before the noun is chosen, or the row would be asked about
        // some other noun.
        app.random.setValues({draw});
        openChooser(app, QStringLiteral("English"), marks);
        Declension *drill = choose(app, position);
        // Taken from the state, not from the position: positions count from 0 and do not follow
        // the order of the classes.
        const int c = app.state.nouns.declensionClass;
        // A box is reached only by answering those before it, so for box 4 four right answers come
        // first.
        for (int b = 0; b < box; ++b)
            answer(app.state.nouns.paradigms.nounForms[c][b]);
        answer(typed);
        // For box 4 this expects 5 after a right answer and 4 after a wrong one. The case index
        // below has the same value, because only a right answer moves it on.
        QCOMPARE(app.state.rightAnswers, box + (right ? 1 : 0));
        QCOMPARE(app.state.nouns.caseIndex, qint16(box + (right ? 1 : 0)));
        QCOMPARE(focusedBox(), drill->answerBox(app.state.nouns.caseIndex));
        drill->quit();
    }

    // Pasted text of any length is just a wrong answer.
    void pastedTextIsAWrongAnswer()
    {
        TestApp app;
        openChooser(app);
        Declension *drill = choose(app, 0);
        // Typed, "?" and "/" call up the answer display. Here they arrive by pasting, along with a
        // line break and a Chinese character, and must count as plain text.
        QApplication::clipboard()->setText(QString(200000, QLatin1Char('a')) + QStringLiteral("?/\n\u4e2d"));
        QLineEdit *box = focusedBox();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        // Only asks that something arrived, not how much, so a box that limits its length passes
        // as well.
        QVERIFY(!box->text().isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
        testing::settle();
        // One Return gives exactly one answer: the line break in the pasted text must not submit
        // another.
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, 0);
        QCOMPARE(drill->answerBox(0)->text(), QString());
        drill->quit();
    }

    void answerDisplay_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("question mark typed") << "?";
        QTest::newRow("slash typed") << "/";
        QTest::newRow("question mark clicked") << "click";
    }

    // The expected form in red for one pause, then an empty box asking the
    // same form; a key typed meanwhile never arrives, the score is untouched.
    void answerDisplay()
    {
        QFETCH(QString, how);
        TestApp app;
        openChooser(app);
        Declension *drill = choose(app, 0);
        answer(app.state.nouns.paradigms.nounForms[1][0]);
        QLineEdit *box = drill->answerBox(1);
        QCOMPARE(focusedBox(), box);
        // Leaves a half-typed word in the box, which the displayed form has to replace and which
        // must not come back afterwards.
        testing::typeText(box, QStringLiteral("pu"));

        // 400 steps of 250 microseconds make 100,000 microseconds, long enough for the timer at 30
        // ms to fire in the middle of the display.
        app.pause.setStep(std::chrono::microseconds(250));
        app.state.delayFactor = 400; // 100 ms
        QString shownText;
        QColor shownColour;
        QWidget *focusDuring = nullptr;
        // Set before the display is asked for, so that it fires during the pause. It only records
        // what it sees: a failed QCOMPARE in here would leave the lambda but not the test.
        QTimer::singleShot(30, [&] {
            shownText = box->text();
            shownColour = textColour(box);
            focusDuring = QApplication::focusWidget();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Aimed at the box itself, whereas the keys above go to whatever has the focus;
            // neither way may get through.
            QTest::keyClicks(box, QStringLiteral("y"));
        });
        if (how == QLatin1String("click"))
            QTest::mouseClick(layout::control<QLabel>(drill, QStringLiteral("DeclQuestion")), Qt::LeftButton);
        else
            testing::typeText(box, how);
        testing::settle();

        QCOMPARE(shownText, QStringLiteral("puellae"));
        QCOMPARE(shownColour, QColor(255, 0, 0));
        // While the form is on display the focus is parked in DDummy, away from the answer box.
        QCOMPARE(focusDuring, layout::control<QLineEdit>(drill, QStringLiteral("DDummy")));
        QCOMPARE(box->text(), QString());
        QCOMPARE(textColour(box), QColor(0, 0, 0));
        QCOMPARE(focusedBox(), box);
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.nouns.caseIndex, qint16(1));
        // At least the x, the Return and the y. It is a lower bound because each key click sends a
        // press and a release.
        QVERIFY(app.pause.dropped() >= 3);

        // Takes the pause away again for the last answer. Having seen the form does not spoil it:
        // typed correctly, it counts as the second right answer after box 0.
        app.state.delayFactor = 0;
        answer(QStringLiteral("puellae"));
        QCOMPARE(app.state.rightAnswers, 2);
        drill->quit();
    }

    // The list is not in class order. Positions 2 and 3 give classes 3 and 4, but 4 and 5 give 8
    // and 9, and 6 to 8 give 5 to 7.
    void chooserPicksTheClass_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("nounClass");

        QTest::newRow("corpus by OK") << 5 << "ok" << 9;
        QTest::newRow("sermo by double click") << 4 << "double click" << 8;
        QTest::newRow("fructus by Enter in the list") << 6 << "enter" << 5;
        QTest::newRow("cornu by Enter on OK") << 7 << "enter on ok" << 6;
        QTest::newRow("res by OK") << 8 << "ok" << 7;
        QTest::newRow("puer by double click") << 2 << "double click" << 3;
        QTest::newRow("donum by OK") << 3 << "ok" << 4;
    }

    void chooserPicksTheClass()
    {
        QFETCH(int, position);
        QFETCH(QString, way);
        QFETCH(int, nounClass);
        TestApp app;
        DeclensionChoose *chooser = openChooser(app);
        QListWidget *list = declensionList(app);
        QCOMPARE(list->count(), 9);
        QListWidgetItem *item = list->item(position);
        if (way == QLatin1String("double click")) {
            // visualItemRect() answers in viewport coordinates, so the mouse events below go to
            // the viewport and not to the list.
            const QPoint at = list->visualItemRect(item).center();
            // A plain click comes first and selects the row, as it would with a real mouse.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            list->setCurrentRow(position);
            if (way == QLatin1String("ok")) {
                QTest::mouseClick(button(chooser, "SdeclOK"), Qt::LeftButton);
            } else if (way == QLatin1String("enter")) {
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                button(chooser, "SdeclOK")->setFocus();
                QTest::keyClick(button(chooser, "SdeclOK"), Qt::Key_Return);
            }
        }
        QVERIFY(app.windows.created<Declension>("Declination"));
        // Both fields must hold the class from the table, not the list position: corpus at
        // position 5 gives 9.
        QCOMPARE(app.state.nouns.chosenDeclension, qint16(nounClass));
        QCOMPARE(app.state.nouns.declensionClass, qint16(nounClass));
        QVERIFY(!chooser->isVisible());
        QVERIFY(app.windows.created<Declension>("Declination")->isVisible());
        QCOMPARE(app.state.answersGiven, 0); // no stray Enter reached the drill
        app.windows.created<Declension>("Declination")->quit();
        testing::settle();
        QCOMPARE(list->currentRow(), 0);
    }

    // Cancel leads back to the main window; nouns again loads the chooser
    // anew.
    void cancelAndOpenAgain()
    {
        TestApp app;
        DeclensionChoose *chooser = openChooser(app);
        choose(app, 5)->quit();
        testing::settle();
        // Moves off the first entry, and the next line sets a stale case index, so that the checks
        // after reopening can tell a real reset from values that were 0 anyway.
        declensionList(app)->setCurrentRow(3);
        app.state.nouns.caseIndex = 4; // as if left over

        QTest::mouseClick(button(chooser, "Command2"), Qt::LeftButton);
        QVERIFY(!chooser->isVisible());
        QVERIFY(app.windows.mainMenu()->isVisible());

        // Set after Cancel, so that only opening the chooser again can bring it back to 0.
        app.state.nouns.chosenDeclension = 6;
        app.windows.mainMenu()->openDeclension();
        // The pointer from before Cancel still serves: the chooser was hidden and is now shown
        // again.
        QVERIFY(chooser->isVisible());
        QCOMPARE(app.state.nouns.caseIndex, qint16(0));
        QCOMPARE(app.state.nouns.chosenDeclension, qint16(0));
        QCOMPARE(declensionList(app)->currentRow(), 0);

        // Escape is Cancel too.
        QTest::keyClick(chooser, Qt::Key_Escape);
        QVERIFY(!chooser->isVisible());
        QVERIFY(app.windows.mainMenu()->isVisible());
    }

    // The score reached so far shows as soon as the drill is loaded.
    void scoreAtLoad()
    {
        TestApp app;
        app.state.answersGiven = 10;
        app.state.rightAnswers = 10;
        // Set by hand to agree with the two counters, since no answer has been given yet to work
        // it out.
        app.state.scorePercent = 100;
        openChooser(app);
        Declension *drill = choose(app, 0);
        QCOMPARE(scoreText(app), QStringLiteral(" 100% "));
        answer(QStringLiteral("puela"));
        // One miss after ten right answers: 10 / 11 = 90.9%, shown as 91.
        QCOMPARE(scoreText(app), QStringLiteral(" 91% "));
        drill->quit();
    }
};

// The drill and chooser are widgets and need a QApplication, which this macro creates before the
// tests run.
QTEST_MAIN(TestDeclension)
#include "test_declension.moc"
