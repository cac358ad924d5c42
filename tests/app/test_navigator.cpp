// The navigator's report of judged answers: every exercise tells each judged
// answer once, a shown one too, with what the pupil's record keeps of it.

#include "app/main_menu.h"
#include "base/exercise_table.h"
#include "base/program_state.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "support/test_app.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

// Lets a QVariant hold the report, so that the arguments recorded by QSignalSpy can be read back
// with value(). It has to stand outside any namespace.
Q_DECLARE_METATYPE(record::JudgedAnswer)

namespace {

// What one answer of a drill was: a wrong one, one shown with "?", a right one.
enum class Step {
    Wrong,
    Shown,
    Right
};

// Answers the question being asked in `box` as `step` says; `expected` is
// the form asked there.
template <class Check, class Show>
void answer(Step step, QLineEdit *box, const QString &expected, Check check, Show show)
{
    switch (step) {
    case Step::Wrong:
        box->setText(QStringLiteral("xq"));
        check();
        break;
    case Step::Shown: show(); break;
    case Step::Right:
        box->setText(expected);
        check();
        break;
    }
    testing::settle();
}

// Waits until `window` is the active one (a window manager takes its time)
// and lets its activation handlers run, as before a pupil's next step.
bool inFront(QWidget *window)
{
    // The events are worked off even if the wait fails, and the result is handed back so that the
    // caller's QVERIFY stops the test at the right place.
    const bool active = QTest::qWaitForWindowActive(window);
    testing::settle();
    return active;
}

} // namespace

class TestNavigator : public QObject {
    Q_OBJECT

private slots:
    void oneReportPerJudgedAnswer_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::newRow("verbs") << "Conjugation";
        QTest::newRow("nouns") << "Declination";
        QTest::newRow("pronouns") << "Pronouns";
        QTest::newRow("quiz") << "Quiz";
    }
    void oneReportPerJudgedAnswer()
    {
        QFETCH(QString, exercise);
        TestApp app;
        ProgramState &s = app.state;
        QSignalSpy spy(&app.navigator, &Navigator::answerJudged);
        const QList<Step> steps{Step::Wrong, Step::Shown, Step::Right};
        QList<int> forms; // the form asked at each step
        QString item;
        app.navigator.mainMenu()->show();
        QVERIFY(inFront(app.navigator.mainMenu()));

        if (exercise == QLatin1String("Conjugation")) {
            app.navigator.mainMenu()->openConjugation();
            QVERIFY(inFront(app.navigator.window<ConjugationChoose>("ConjugationChoose")));
            app.navigator.window<ConjugationChoose>("ConjugationChoose")->acceptConjugation();
            testing::settle();
            Conjugation *drill = app.navigator.created<Conjugation>("Conjugation");
            QVERIFY(drill && inFront(drill));
            item = QStringLiteral("1 %1").arg(s.verbs.currentVerb[1].entry);
            for (Step step : steps) {
                forms << s.formOffset + 1;
                const auto check = [drill] { drill->checkAnswer(); };
                const auto show = [drill] { drill->showAnswer(); };
                answer(step, drill->answerBox(s.personIndex), drill->drill().expectedAnswer, check, show);
            }
        } else if (exercise == QLatin1String("Declination")) {
            app.navigator.mainMenu()->openDeclension();
            QVERIFY(inFront(app.navigator.window<DeclensionChoose>("DeclinationChoose")));
            app.navigator.window<DeclensionChoose>("DeclinationChoose")->acceptDeclension();
            testing::settle();
            Declension *drill = app.navigator.created<Declension>("Declination");
            QVERIFY(drill && inFront(drill));
            const int c = s.nouns.declensionClass;
            item = QStringLiteral("%1 %2").arg(c).arg(s.nouns.paradigms.drawnEntry[c]);
            for (Step step : steps) {
                forms << s.nouns.caseIndex + 1;
                const auto check = [drill] { drill->checkAnswer(); };
                const auto show = [drill] { drill->showAnswer(); };
                answer(step, drill->answerBox(s.nouns.caseIndex), s.nouns.declAnswer, check, show);
            }
        } else if (exercise == QLatin1String("Pronouns")) {
            app.navigator.mainMenu()->openPronouns();
            QVERIFY(inFront(app.navigator.window<PronounChooser>("PronounChooser")));
            app.navigator.window<PronounChooser>("PronounChooser")->pronounStartGroup();
            testing::settle();
            PronounSingular *drill = app.navigator.created<PronounSingular>("PronounSingular");
            QVERIFY(drill && inFront(drill));
            item = QStringLiteral("1");
            for (Step step : steps) {
                forms << 10 * (s.pronouns.pronounRow - 1) + s.pronouns.pronounFormNumber;
                const auto check = [drill] { drill->checkAnswer(); };
                const auto show = [drill] { drill->showAnswer(); };
                answer(step, drill->field(s.pronouns.pronounField), s.pronouns.pronounExpected, check, show);
            }
        } else {
            app.navigator.mainMenu()->openQuiz();
            QVERIFY(inFront(app.navigator.probatio()));
            Probatio *quiz = app.navigator.probatio();
            item = QStringLiteral("%1 %2").arg(s.quiz.quizConjugation).arg(s.verbs.currentVerb[s.quiz.quizConjugation].entry);
            forms << s.quiz.quizFormNumber << s.quiz.quizFormNumber;
            quiz->quizShowSolution();
            quiz->quizCheckAnswer();
            testing::settle();
        }

        QCOMPARE(spy.count(), forms.size());
        for (int i = 0; i < spy.count(); ++i) {
            const auto a = spy.at(i).at(0).value<record::JudgedAnswer>();
            QCOMPARE(a.exercise, exercise);
            QCOMPARE(a.item, item);
            QCOMPARE(a.form, forms.at(i));
            QVERIFY(!a.lemma.isEmpty());
            QVERIFY(!a.expected.isEmpty());
            QCOMPARE(a.language, QStringLiteral("English"));
            QCOMPARE(a.marks, false);
            if (exercise == QLatin1String("Quiz")) {
                QCOMPARE(a.shown, i == 0);
                QVERIFY(!a.typed.isEmpty()); // the identification the selections make up
                continue;
            }
            const Step step = steps.at(i);
            QCOMPARE(a.shown, step == Step::Shown);
            QCOMPARE(a.correct, step == Step::Right);
            if (step == Step::Wrong)
                QCOMPARE(a.typed, QStringLiteral("xq"));
            if (step == Step::Right)
                QCOMPARE(a.typed, a.expected);
        }
        // The right answer counted once into the running score, the shown one not at all.
        QCOMPARE(s.answersGiven, exercise == QLatin1String("Quiz") ? 1 : 2);
    }

    // Every exercise of the exercise table can be opened: the navigator makes
    // the window its entry names, and the main window's entry of an
    // exercise that makes its own windows opens that window.
    void opensEveryExerciseOfTheTable_data()
    {
        QTest::addColumn<int>("entry");
        for (int i = 0; i < exercises::Count; ++i)
            QTest::newRow(qPrintable(exercises::all()[size_t(i)].name)) << i;
    }
    void opensEveryExerciseOfTheTable()
    {
        QFETCH(int, entry);
        const exercises::Entry &e = exercises::all()[size_t(entry)];
        TestApp app;
        QVERIFY(!app.navigator.isCreated(e.firstWindow));
        QWidget *first = app.navigator.window(e.firstWindow);
        QVERIFY2(first, e.firstWindow);
        QCOMPARE(first->objectName(), QString::fromLatin1(e.firstWindow));
        QVERIFY(app.navigator.isCreated(e.firstWindow));
        if (ExerciseWindows *windows = app.navigator.exerciseWindows(e.name)) {
            first->hide();
            MainMenu *main = app.navigator.mainMenu();
            main->show();
            emit main->exerciseRequested(e.name);
            QVERIFY(windows->firstWindow()->isVisible());
            QVERIFY(!main->isVisible());
        }
    }
};

QTEST_MAIN(TestNavigator)
#include "test_navigator.moc"
