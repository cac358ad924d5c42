// The named-form line in the wrong-answer window, through each real drill:
// it names the form a wrong answer is (or says what to check) in the
// interface language for the length of the pause, stands inside the
// wrong-answer window clear of the drill's boxes, score and buttons, is read
// by screen readers, and goes when the pause ends; without a pause nothing is
// shown. Also: with long vowels as macron letters, the forms the drills and
// the quiz show.

#include "feedback/wrong.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "quiz/quiz_item.h"
#include "base/answer_comparison.h"
#include "app/main_menu.h"
#include "support/test_app.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

enum class DrillKind {
    Conjugation,
    Declension,
    Pronouns
};

// A drill in front with its first question asked, and the controls the line
// must never cover.
struct OpenDrill {
    QWidget *window = nullptr;
    QLineEdit *asked = nullptr;
    QList<QWidget *> keepClear;
};

QRect onScreen(const QWidget *w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// From the main window through the chooser, as a pupil goes: the first verb
// (laud, first form asked), the first noun (puella, nominative singular) or
// is-ea-id (nominative singular masculine).
OpenDrill openDrill(TestApp &app, DrillKind kind)
{
    MainMenu *menu = app.windows.mainMenu();
    menu->show();
    OpenDrill d;
    // A chooser sets itself up afresh when it becomes active.
    const auto inFront = [](QWidget *chooser) {
        if (!QTest::qWaitForWindowActive(chooser))
            qWarning("chooser not active");
        testing::settle();
    };
    const auto controls = [&](QWidget *window, const QStringList &names) {
        for (const QString &name : names)
            d.keepClear << layout::control<QWidget>(window, name);
    };
    switch (kind) {
    case DrillKind::Conjugation: {
        menu->openConjugation();
        inFront(app.windows.window<ConjugationChoose>("ConjugationChoose"));
        app.windows.window<ConjugationChoose>("ConjugationChoose")->control<QListWidget>(QStringLiteral("ConjugationList"))->setCurrentRow(0);
        app.windows.window<ConjugationChoose>("ConjugationChoose")->acceptConjugation();
        Conjugation *drill = app.windows.created<Conjugation>("Conjugation");
        d.window = drill;
        d.asked = drill->answerBox(0);
        controls(drill, {"ConjText_0", "ConjText_1", "ConjText_2", "ConjText_3", "ConjText_4", "ConjText_5",
                         "CScore", "Ccontinue", "Cquit"});
        break;
    }
    case DrillKind::Declension: {
        menu->openDeclension();
        inFront(app.windows.window<DeclensionChoose>("DeclinationChoose"));
        app.windows.window<DeclensionChoose>("DeclinationChoose")->control<QListWidget>(QStringLiteral("DeclinationList"))->setCurrentRow(0);
        app.windows.window<DeclensionChoose>("DeclinationChoose")->acceptDeclension();
        Declension *drill = app.windows.created<Declension>("Declination");
        d.window = drill;
        d.asked = drill->answerBox(0);
        for (int i = 0; i < 10; ++i)
            d.keepClear << drill->answerBox(i);
        controls(drill, {"NScore", "Continue", "DeclQuitButton"});
        break;
    }
    case DrillKind::Pronouns: {
        menu->openPronouns();
        inFront(app.windows.window<PronounChooser>("PronounChooser"));
        app.windows.window<PronounChooser>("PronounChooser")->control<QListWidget>(QStringLiteral("PronounChooseList"))->setCurrentRow(1);
        app.windows.window<PronounChooser>("PronounChooser")->pronounStartGroup();
        PronounSingular *drill = app.windows.created<PronounSingular>("PronounSingular");
        d.window = drill;
        d.asked = drill->field(1);
        for (int i = 1; i <= 15; ++i)
            d.keepClear << drill->field(i);
        controls(drill, {"PScore", "Pcontinue", "PronounQuit"});
        break;
    }
    }
    testing::settle();
    if (!QTest::qWaitForWindowActive(d.window))
        qWarning("drill not active");
    testing::settle();
    return d;
}

// What the wrong-answer window showed while it held its pause.
struct Seen {
    bool paused = false;
    bool lineVisible = false;
    QString text;
    QString accessibleName;
    QRect line;
    QRect window;
    QRect caption;
};

// Types `typed` into the asked box and presses Enter; watches the
// wrong-answer window during its pause and waits until it has gone again.
Seen answerWrong(TestApp &app, QLineEdit *box, const QString &typed)
{
    Seen seen;
    Wrong *wrong = app.windows.wrong();
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (seen.paused || !app.pause.isRunning() || !wrong->isVisible())
            return;
        seen.paused = true;
        seen.window = onScreen(wrong);
        seen.caption = onScreen(layout::control<QWidget>(wrong, QStringLiteral("WrongCaption")));
        if (QLabel *line = wrong->noteLine(); line && line->isVisible()) {
            seen.lineVisible = true;
            seen.text = line->text();
            seen.accessibleName = line->accessibleName();
            seen.line = onScreen(line);
        }
    });
    watch.start();
    testing::typeText(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    if (!QTest::qWaitFor([&] { return seen.paused && !wrong->isVisible(); }, 5000))
        qWarning("the wrong-answer window did not come and go");
    testing::settle();
    return seen;
}

// The main window has started (and read its settings files), so what a test
// sets now holds.
void started(TestApp &app)
{
    testing::removeSettingsFile();
    QFile::remove(QStringLiteral("quintaro-extra.ini"));
    app.windows.mainMenu();
}

QSize designedWrongSize()
{
    return QSize(layout::twipsToPixels(2160), layout::twipsToPixels(795));
}

} // namespace

Q_DECLARE_METATYPE(DrillKind)

class TestWrongAnswerLine : public QObject {
    Q_OBJECT

    static void rows(const char *name, DrillKind kind, const char *language, const QString &typed, const QString &line)
    {
        QTest::newRow(name) << kind << QString::fromLatin1(language) << typed << line;
    }

    // The line appears with its text, inside the wrong-answer window under the
    // result word and clear of the drill's controls, and goes with the pause;
    // the same form is asked again.
    static void check(DrillKind kind)
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        TestApp app;
        started(app);
        app.state.uiLanguage = language;
        app.state.vowelLengthFlag = 1;
        app.pause.setStep(std::chrono::microseconds(25)); // the default factor pauses 0.1 s
        const OpenDrill drill = openDrill(app, kind);
        QVERIFY(drill.window && drill.asked);
        const int answers = app.state.answersGiven;
        const QPoint placed = app.windows.wrong()->pos();

        const Seen seen = answerWrong(app, drill.asked, typed);
        QVERIFY(seen.paused);
        QCOMPARE(app.state.answersGiven, answers + 1);
        QCOMPARE(app.state.rightAnswers, 0);
        Wrong *wrong = app.windows.wrong();
        if (line.isEmpty()) {
            QVERIFY(!seen.lineVisible);
            QCOMPARE(seen.window.size(), designedWrongSize());
        } else {
            QVERIFY(seen.lineVisible);
            QCOMPARE(seen.text, line);
            QCOMPARE(seen.accessibleName, line);
            QVERIFY(seen.window.contains(seen.line));
            QVERIFY(seen.line.top() >= seen.caption.bottom());
            // Grown downwards on its own side of the screen, lifted only as far
            // as a low screen needs.
            QCOMPARE(seen.window.left(), placed.x());
            QVERIFY(seen.window.top() <= placed.y());
            QVERIFY(seen.window.height() > designedWrongSize().height());
            QVERIFY(wrong->screen()->availableGeometry().contains(seen.window));
        }
        for (QWidget *control : drill.keepClear)
            QVERIFY2(!seen.window.intersects(onScreen(control)), qPrintable(control->objectName()));

        // Gone with the pause: the window is as designed again.
        QVERIFY(!wrong->isVisible());
        QVERIFY(!wrong->noteLine() || wrong->noteLine()->isHidden());
        QCOMPARE(wrong->size(), designedWrongSize());
        QCOMPARE(wrong->pos(), placed);
        QCOMPARE(drill.asked->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), drill.asked);
    }

    static void columns()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
    }

private slots:
    void init()
    {
        layout::installFontSubstitutions();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // laudo: is asked.
    void conjugation_data()
    {
        columns();
        const DrillKind k = DrillKind::Conjugation;
        rows("English", k, "English", u"laudās"_qs, u"That is the 2nd person singular, Present Indicative."_qs);
        rows("German", k, "German", u"laudās"_qs, u"Das ist die 2. Person Singular, Präsens Indikativ."_qs);
        rows("Latin", k, "Latin", u"lauda:s"_qs,
             u"Haec forma est secunda persona singularis praesentis indicativi activi."_qs);
        rows("long vowels", k, "English", u"laudo"_qs, u"Check the long vowels."_qs);
        rows("not a form: no line", k, "English", u"amo:"_qs, QString());
    }
    void conjugation() { check(DrillKind::Conjugation); }

    // puella is asked.
    void declension_data()
    {
        columns();
        const DrillKind k = DrillKind::Declension;
        rows("English", k, "English", u"puellae"_qs,
             u"That is the genitive singular, the dative singular or the nominative plural."_qs);
        rows("German", k, "German", u"puellae"_qs,
             u"Das ist der Genitiv Singular, der Dativ Singular oder der Nominativ Plural."_qs);
        rows("Latin", k, "Latin", u"puellā"_qs, u"Haec forma est ablativus singularis."_qs);
        rows("capitals", k, "English", u"Puella"_qs, u"Check the capitals."_qs);
        rows("not a form: no line", k, "English", u"puellus"_qs, QString());
    }
    void declension() { check(DrillKind::Declension); }

    // is is asked.
    void pronouns_data()
    {
        columns();
        const DrillKind k = DrillKind::Pronouns;
        rows("English", k, "English", u"eam"_qs, u"That is the accusative singular feminine."_qs);
        rows("German", k, "German", u"eius"_qs, u"Das ist der Genitiv Singular."_qs);
        rows("Latin", k, "Latin", u"eō"_qs,
             u"Haec forma est ablativus singularis masculini generis vel ablativus singularis neutri generis."_qs);
        rows("not a form: no line", k, "English", u"hic"_qs, QString());
    }
    void pronouns() { check(DrillKind::Pronouns); }

    // With a delay factor of 0 there is no pause, and no line either.
    void nothingWithoutAPause_data()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::newRow("conjugation") << DrillKind::Conjugation << u"lauda:s"_qs;
        QTest::newRow("declination") << DrillKind::Declension << u"puellae"_qs;
        QTest::newRow("pronouns") << DrillKind::Pronouns << u"eam"_qs;
    }
    void nothingWithoutAPause()
    {
        QFETCH(DrillKind, kind);
        QFETCH(QString, typed);
        TestApp app;
        started(app);
        app.state.vowelLengthFlag = 1;
        app.state.delayFactor = 0;
        const OpenDrill drill = openDrill(app, kind);
        QVERIFY(drill.asked);
        testing::typeText(drill.asked, typed);
        QTest::keyClick(drill.asked, Qt::Key_Return);
        testing::settle();
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.windows.wrong()->noteLine(), nullptr);
        QCOMPARE(app.windows.wrong()->size(), designedWrongSize());
    }

    // "?" shows the asked form with macron letters while the option is on
    // (and the vowel-length marks are), with the colons otherwise.
    void shownAnswer_data()
    {
        QTest::addColumn<DrillKind>("kind");
        QTest::addColumn<bool>("macrons");
        QTest::addColumn<int>("vowelLength");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conjugation, macrons") << DrillKind::Conjugation << true << 1 << u"laudō"_qs;
        QTest::newRow("conjugation, as designed") << DrillKind::Conjugation << false << 1 << u"laudo:"_qs;
        QTest::newRow("conjugation, no marks") << DrillKind::Conjugation << true << 0 << u"laudo"_qs;
        QTest::newRow("declination, macrons") << DrillKind::Declension << true << 1 << u"puella"_qs;
        QTest::newRow("pronouns, macrons") << DrillKind::Pronouns << true << 1 << u"is"_qs;
    }
    void shownAnswer()
    {
        QFETCH(DrillKind, kind);
        QFETCH(bool, macrons);
        QFETCH(int, vowelLength);
        QFETCH(QString, shown);
        TestApp app;
        started(app);
        app.state.vowelLengthFlag = qint16(vowelLength);
        app.state.macronLetters = macrons;
        app.pause.setStep(std::chrono::microseconds(25));
        const OpenDrill drill = openDrill(app, kind);
        QVERIFY(drill.asked);
        QString during;
        QTimer::singleShot(30, [&] { during = drill.asked->text(); });
        QTest::keyClick(drill.asked, '?');
        QCOMPARE(during, shown);
        QCOMPARE(drill.asked->text(), QString());

        // What "?" showed is judged right when typed.
        testing::typeText(drill.asked, shown);
        QTest::keyClick(drill.asked, Qt::Key_Return);
        testing::settle();
        QTRY_COMPARE(app.state.rightAnswers, 1);
    }

    // The quiz shows its form and infinitive with macron letters.
    void quizForm()
    {
        TestApp app;
        started(app);
        app.state.vowelLengthFlag = 1;
        app.state.macronLetters = true;
        app.windows.mainMenu()->show();
        app.windows.mainMenu()->openQuiz();
        testing::settle();
        Probatio *quiz = app.windows.probatio();
        const QString form = layout::control<QLabel>(quiz, QStringLiteral("QuizItem"))->text();
        const QString infinitive = layout::control<QLabel>(quiz, QStringLiteral("QuizBaseForm"))->text();
        QVERIFY(quizItemForm(app.state).contains(u':') || quizItemInfinitive(app.state).contains(u':'));
        QCOMPARE(form, answers::withMacrons(quizItemForm(app.state)));
        QCOMPARE(infinitive, answers::withMacrons(quizItemInfinitive(app.state)));
        QVERIFY(!form.contains(u':') && !infinitive.contains(u':'));
    }
};

QTEST_MAIN(TestWrongAnswerLine)
#include "test_wrong_answer_line.moc"
