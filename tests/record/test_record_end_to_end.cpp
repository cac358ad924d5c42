// The whole road of the pupil's record through the real windows: a noun drill
// with two wrong answers writes every judged answer, and the review opened
// from the main window's menu bar and the progress window asks exactly those
// two forms; and the ways between the main window, the progress window and
// the review.

#include "app/main_menu.h"
#include "app/navigator.h"
#include "record/drill_summary.h"
#include "record/progress.h"
#include "record/progress_record.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "quiz/probatio.h"
#include "verbs/conjugation_choose.h"
#include "record/review_drill.h"
#include "record_fixture.h"
#include "support/exercise_driver.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

class TestRecordEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void drillToReview()
    {
        QTemporaryDir dir;
        record::ProgressRecord progress(dir.path());
        progress.open();
        progress.flush();
        QCOMPARE(progress.state(), record::ProgressRecord::State::Open);

        TestApp app;
        app.navigator.setRecord(&progress);
        ExerciseDriver nouns(app, ExerciseDriver::Declensions);
        QVERIFY(nouns.open());
        QStringList missed;
        for (int box = 0; box < 10; ++box) {
            if (box == 2 || box == 7) { // wrong first, then right
                missed << nouns.expected();
                nouns.typeAnswer(QStringLiteral("nonsense"));
                nouns.pressEnter();
                ExerciseDriver::settle();
            }
            nouns.answerRight();
        }
        // The drill's summary: 8 of 10 right at the first try, the two missed
        // forms due; Enter leads on to the chooser.
        DrillSummary *summary = app.navigator.drillSummary();
        QVERIFY(summary->isVisible());
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryRight")),
                 QStringLiteral("Right at the first try: 8 of 10"));
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryDue")),
                 QStringLiteral("Due for review: 2 today, 2 tomorrow"));
        QVERIFY(!app.navigator.window<DeclensionChoose>("DeclinationChoose")->isVisible());
        QTest::keyClick(summary->focusWidget(), Qt::Key_Return);
        ExerciseDriver::settle();
        QVERIFY(!summary->isVisible());
        QVERIFY(app.navigator.window<DeclensionChoose>("DeclinationChoose")->isVisible());

        progress.flush();
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE exercise = 'Declination'")),
                 QStringLiteral("12"));
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE correct = 0")), QStringLiteral("2"));
        // The drill's end copied its answers from the -wal into the file
        // itself: a copy of the file alone holds them.
        QTemporaryDir copy;
        QVERIFY(QFile::copy(dir.filePath(record::FileName), copy.filePath(record::FileName)));
        QCOMPARE(fixture::Peek(copy.path()).value(QStringLiteral("SELECT COUNT(*) FROM answers")), QStringLiteral("12"));

        // The menu bar's entry, then the progress window's Review button.
        MainMenu *main = app.navigator.mainMenu();
        QAction *entry = main->findChild<QAction *>(QStringLiteral("MainProgress"));
        QVERIFY(entry);
        QVERIFY(main->menuBar()->actions().contains(entry));
        entry->trigger();
        ExerciseDriver::settle();
        Progress *window = app.navigator.progress();
        QVERIFY(window->isVisible());
        QTest::mouseClick(window->control<QPushButton>(QStringLiteral("ProgressReview")), Qt::LeftButton);
        ExerciseDriver::settle();
        ReviewDrill *review = app.navigator.reviewDrill();
        QVERIFY(review);
        QVERIFY(review->isVisible());
        QStringList asked;
        for (const record::ReviewForm &form : review->forms())
            asked << form.expected;
        QCOMPARE(asked, missed);

        // Both right: the review is done, and its answers are in the record.
        for (int i = 0; i < 2; ++i) {
            QLineEdit *box = review->answerBox();
            box->setFocus();
            testing::typeText(box, review->asked().expected);
            QTest::keyClick(box, Qt::Key_Return);
            ExerciseDriver::settle();
        }
        QVERIFY(!review->asking());
        progress.flush();
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM answers WHERE exercise = 'Review' AND correct = 1")),
                 QStringLiteral("2"));
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM review WHERE box = 2")), QStringLiteral("2"));

        // Back after the last form: the review's summary, then the progress window.
        QTest::mouseClick(review->control<QPushButton>(QStringLiteral("ReviewQuit")), Qt::LeftButton);
        ExerciseDriver::settle();
        QVERIFY(summary->isVisible());
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryDrilled")), QStringLiteral("Review"));
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryRight")),
                 QStringLiteral("Right at the first try: 2 of 2"));
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryDue")),
                 QStringLiteral("Due for review: 0 today, 2 tomorrow"));
        QVERIFY(!window->isVisible());
        QTest::keyClick(summary->focusWidget(), Qt::Key_Return);
        ExerciseDriver::settle();
        QVERIFY(!summary->isVisible());
        QVERIFY(window->isVisible());
    }

    // Every drill ends with its summary when it ran to its end, and Enter
    // brings its chooser back as without one; a drill quit goes straight
    // back. The first question is answered wrong, the others right.
    void summaryAtTheEndOfEveryDrill_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("drilled"); // "" for the word asked first
        QTest::newRow("verb") << int(ExerciseDriver::Verbs) << QString();
        QTest::newRow("tense") << int(ExerciseDriver::Tenses) << QStringLiteral("tense");
        QTest::newRow("noun") << int(ExerciseDriver::Declensions) << QString();
        QTest::newRow("pronoun group") << int(ExerciseDriver::Pronouns) << QString();
        QTest::newRow("adjective") << int(ExerciseDriver::Adjectives) << QString();
    }
    void summaryAtTheEndOfEveryDrill()
    {
        QFETCH(int, kind);
        QFETCH(QString, drilled);
        QTemporaryDir dir;
        record::ProgressRecord progress(dir.path());
        progress.open();
        progress.flush();
        TestApp app;
        app.navigator.setRecord(&progress);
        ExerciseDriver drill(app, ExerciseDriver::Kind(kind));
        DrillSummary *summary = app.navigator.drillSummary();

        // Quit after one answer: no summary.
        QVERIFY(drill.open());
        drill.answerRight();
        drill.clickQuit();
        ExerciseDriver::settle();
        QVERIFY(!summary->isVisible());
        QVERIFY(drill.returnWindow()->isVisible());

        QVERIFY(drill.open());
        const QString tense = drilled.isEmpty() ? QString()
                                                : ExerciseDriver::textOf(drill.window(), QStringLiteral("TenseName"));
        drill.typeAnswer(QStringLiteral("nonsense"));
        drill.pressEnter();
        ExerciseDriver::settle();
        int asked = 0;
        while (drill.exerciseOpen() && !summary->isVisible() && asked < 1000) {
            drill.answerRight();
            ++asked;
        }
        QVERIFY(summary->isVisible());
        QVERIFY(!drill.returnWindow()->isVisible() || kind == ExerciseDriver::Tenses
                || kind == ExerciseDriver::Pronouns); // these choosers stay behind their drill
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryRight")),
                 QStringLiteral("Right at the first try: %1 of %2").arg(asked - 1).arg(asked));
        QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryDue")),
                 QStringLiteral("Due for review: 1 today, 1 tomorrow"));
        progress.flush();
        const QString word = fixture::Peek(dir.path()).value(QStringLiteral("SELECT lemma FROM answers ORDER BY id DESC LIMIT 1"));
        if (!drilled.isEmpty())
            QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryDrilled")), tense);
        else
            QCOMPARE(ExerciseDriver::textOf(summary, QStringLiteral("SummaryDrilled")), word);
        QVERIFY(ExerciseDriver::inFront(summary));
        QTest::keyClick(summary->focusWidget(), Qt::Key_Return);
        ExerciseDriver::settle();
        QVERIFY(!summary->isVisible());
        QVERIFY(ExerciseDriver::inFront(drill.returnWindow()));
    }

    // The review is an exercise of its own: nothing else runs beside it, and
    // an exercise opened from the main window takes the progress window away.
    void oneExerciseAtATime()
    {
        TestApp app;
        MainMenu *main = app.navigator.mainMenu();
        main->show();
        main->openProgress();
        ExerciseDriver::settle();
        Progress *progress = app.navigator.progress();
        QVERIFY(progress->isVisible());
        QVERIFY(main->isVisible());

        QTest::mouseClick(progress->control<QPushButton>(QStringLiteral("ProgressReview")), Qt::LeftButton);
        ExerciseDriver::settle();
        QVERIFY(app.navigator.reviewDrill()->isVisible());
        QVERIFY(!main->isVisible());
        QVERIFY(!progress->isVisible());
        QTest::mouseClick(app.navigator.reviewDrill()->control<QPushButton>(QStringLiteral("ReviewQuit")),
                          Qt::LeftButton);
        ExerciseDriver::settle();
        QVERIFY(progress->isVisible());
        QVERIFY(!main->isVisible());
        QTest::mouseClick(progress->control<QPushButton>(QStringLiteral("ProgressClose")), Qt::LeftButton);
        ExerciseDriver::settle();
        QVERIFY(main->isVisible());

        // Every exercise of the main window, the quiz too.
        const std::pair<void (MainMenu::*)(), std::function<QWidget *()>> exercises[] = {
            {&MainMenu::openDeclension, [&] { return app.navigator.window<DeclensionChoose>("DeclinationChoose"); }},
            {&MainMenu::openConjugation, [&] { return app.navigator.window<ConjugationChoose>("ConjugationChoose"); }},
            {&MainMenu::openPronouns, [&] { return app.navigator.window<PronounChooser>("PronounChooser"); }},
            {&MainMenu::openQuiz, [&] { return app.navigator.probatio(); }},
        };
        for (const auto &[open, window] : exercises) {
            app.navigator.backToMainMenu();
            main->openProgress();
            ExerciseDriver::settle();
            QVERIFY(progress->isVisible());
            (main->*open)();
            ExerciseDriver::settle();
            QVERIFY2(!progress->isVisible(), qPrintable(window()->objectName()));
            QVERIFY(window()->isVisible());
        }
    }
};

QTEST_MAIN(TestRecordEndToEnd)
#include "test_record_end_to_end.moc"
