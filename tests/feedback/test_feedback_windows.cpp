// The right-answer and wrong-answer windows: result words by language,
// placement, sound, the score in the exercise's label, the pause, and the
// order of the steps around the exercise's own handler.

#include "feedback/bravo.h"
#include "feedback/exercise.h"
#include "feedback/wrong.h"
#include "base/layout_builder.h"
#include "support/test_app.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// An exercise window that writes down what the feedback windows ask of it;
// `withScore` false: one without a score label or a step after a wrong
// answer (as the quiz).
class FakeExercise : public QWidget, public Exercise {
public:
    explicit FakeExercise(bool withScore = true) : withScore_(withScore) { score->setObjectName(QStringLiteral("Score")); }

    QLabel *score = new QLabel(this);
    QStringList steps;
    bool insideOwnHandler = false;
    std::function<void(FakeExercise *)> afterRight;

    void afterRightAnswer() override
    {
        steps << (insideOwnHandler ? QStringLiteral("right inside the handler") : QStringLiteral("right"));
        if (afterRight)
            afterRight(this);
    }
    void afterWrongAnswer() override
    {
        if (withScore_)
            steps << (insideOwnHandler ? QStringLiteral("wrong inside the handler") : QStringLiteral("wrong"));
    }
    QWidget *exerciseWindow() override { return this; }
    QLabel *scoreLabel() override { return withScore_ ? score : nullptr; }
    void beforeRightAnswerPause() override
    {
        if (withScore_)
            steps << QStringLiteral("before the pause:") + score->text();
    }

private:
    bool withScore_;
};

QString caption(FeedbackWindow *w, const char *name)
{
    return w->findChild<DesignedLabel *>(QString::fromUtf8(name))->text();
}

} // namespace

class TestFeedbackWindows : public QObject {
    Q_OBJECT

    // A fresh program with a fake exercise whose answers the windows show.
    struct Fixture {
        explicit Fixture(bool withScore = true) : exercise(new FakeExercise(withScore)) {}
        ~Fixture() { delete exercise.data(); }
        TestApp app;
        QPointer<FakeExercise> exercise;
        // The exercise while it lives (a feedback window is handed what the
        // navigator hands it: the exercise that judged, or none).
        FakeExercise *running() const { return exercise.data(); }
        Bravo *bravo() { return app.windows.bravo(); }
        Wrong *wrong() { return app.windows.wrong(); }
    };

private slots:
    void captionsByLanguage_data()
    {
        QTest::addColumn<QStringList>("languages"); // one answer of each kind per language, in turn
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("English") << QStringList{"English"} << "Right!" << "Wrong!";
        QTest::newRow("German") << QStringList{"German"} << "Richtig!" << "Falsch!";
        QTest::newRow("Latin") << QStringList{"Latin"} << "Verum" << "Falsum";
        QTest::newRow("French") << QStringList{"French"} << "Right!" << "Wrong!";
        QTest::newRow("Spanish") << QStringList{"Spanish"} << "Right!" << "Wrong!";
        QTest::newRow("Italian") << QStringList{"Italian"} << "Right!" << "Wrong!";
        QTest::newRow("unknown first: the designed words") << QStringList{"Norwegian"} << "Rectum!" << "Falsum!";
        QTest::newRow("unknown later: the last words stay")
            << QStringList{"German", "Norwegian"} << "Richtig!" << "Falsch!";
        QTest::newRow("each showing follows the language")
            << QStringList{"German", "English"} << "Right!" << "Wrong!";
    }
    void captionsByLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        Fixture f;
        for (const QString &language : languages) {
            f.app.state.uiLanguage = language;
            f.bravo()->showFeedback(f.running());
            testing::settle();
            f.wrong()->showFeedback(f.running());
            testing::settle();
        }
        QCOMPARE(caption(f.bravo(), "RightCaption"), right);
        QCOMPARE(caption(f.wrong(), "WrongCaption"), wrong);
        // A screen reader names the untitled windows by their words.
        QCOMPARE(QAccessible::queryAccessibleInterface(f.bravo())->text(QAccessible::Name), right);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.wrong())->text(QAccessible::Name), wrong);
    }

    // Right near the right edge, wrong near the left edge, both two thirds of
    // the way down; placed once, so a window moved away stays where it is.
    void placedOnce()
    {
        Fixture f;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const double width = layout::twipsToPixels(2280);
        QCOMPARE(f.bravo()->pos(), QPoint(screen.left() + int(std::lround(screen.width() - width - width / 10)),
                                          screen.top() + int(std::lround(screen.height() / 1.5))));
        QCOMPARE(f.wrong()->pos(), QPoint(screen.left() + int(std::lround(layout::twipsToPixels(2160) / 10.0)),
                                          screen.top() + int(std::lround(screen.height() / 1.5))));

        f.bravo()->showFeedback(f.running());
        testing::settle();
        f.bravo()->move(20, 30);
        f.exercise->move(300, 200);
        f.bravo()->showFeedback(f.running());
        QCOMPARE(f.bravo()->pos(), QPoint(20, 30));
        testing::settle();
        QVERIFY(f.app.windows.isCreated("Bravo"));
    }

    void soundOnEveryShowingOnlyWhenOn_data()
    {
        QTest::addColumn<int>("soundOn");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("on") << -1 << QStringList{"right.wav", "wrong.wav", "right.wav"};
        QTest::newRow("off") << 0 << QStringList{};
        QTest::newRow("1 is not on") << 1 << QStringList{};
    }
    void soundOnEveryShowingOnlyWhenOn()
    {
        QFETCH(int, soundOn);
        QFETCH(QStringList, played);
        Fixture f;
        f.app.state.soundOn = qint16(soundOn);
        f.bravo()->showFeedback(f.running());
        testing::settle();
        f.wrong()->showFeedback(f.running());
        testing::settle();
        f.bravo()->showFeedback(f.running());
        testing::settle();
        QCOMPARE(f.app.sound.played, played);
        QCOMPARE(f.app.state.answersGiven, 3); // everything else the same either way
        QCOMPARE(f.exercise->steps.size(), 5);
    }

    // The score text goes into the exercise's label before the pause; the
    // after-step comes once the window is hidden.
    void scoreThenPauseThenAfterStep()
    {
        Fixture f;
        bool hiddenBeforeAfterStep = false;
        f.exercise->afterRight = [&](FakeExercise *) { hiddenBeforeAfterStep = !f.bravo()->isVisible(); };

        f.bravo()->showFeedback(f.running());
        testing::settle();
        QCOMPARE(f.exercise->score->text(), QStringLiteral(" 100% "));
        QCOMPARE(f.exercise->steps, (QStringList{"before the pause: 100% ", "right"}));
        QVERIFY(hiddenBeforeAfterStep);

        f.wrong()->showFeedback(f.running());
        testing::settle();
        QCOMPARE(f.exercise->score->text(), QStringLiteral(" 50% "));
        QCOMPARE(f.exercise->steps.last(), QStringLiteral("wrong"));
        QVERIFY(!f.wrong()->isVisible());

        f.wrong()->showFeedback(f.running());
        testing::settle();
        QCOMPARE(f.exercise->score->text(), QStringLiteral(" 33% "));
        QCOMPARE(f.app.state.answersGiven, 3);
        QCOMPARE(f.app.state.rightAnswers, 1);
        QCOMPARE(f.app.state.scorePercent, qint16(33));
    }

    // Showing returns at once; nothing of the judging runs inside the
    // exercise's own key or click handler.
    void judgingRunsAfterTheHandlerReturned()
    {
        Fixture f;
        f.exercise->insideOwnHandler = true;
        f.bravo()->showFeedback(f.running());
        QVERIFY(f.bravo()->isVisible());
        QCOMPARE(f.app.state.answersGiven, 0);
        f.wrong()->showFeedback(f.running());
        f.exercise->insideOwnHandler = false;
        testing::settle();
        QCOMPARE(f.exercise->steps, (QStringList{"before the pause: 100% ", "right", "wrong"}));
        QCOMPARE(f.app.state.answersGiven, 2);
    }

    // The last right answer ends the exercise: its window goes away in the
    // after-step. Later answers of other exercises still count.
    void exerciseMayCloseItselfInItsAfterStep()
    {
        Fixture f;
        f.exercise->afterRight = [](FakeExercise *self) {
            self->hide();
            self->deleteLater();
        };
        f.exercise->show();
        f.bravo()->showFeedback(f.running());
        testing::settle();
        QVERIFY(f.exercise.isNull());

        f.wrong()->showFeedback(f.running()); // the exercise is not open any more
        testing::settle();
        QCOMPARE(f.app.state.answersGiven, 2);
        QCOMPARE(f.app.state.scorePercent, qint16(50));
        QVERIFY(!f.wrong()->isVisible());
    }

    // An exercise without a score label or a step after a wrong answer (the
    // quiz): its answers count all the same.
    void quiz()
    {
        Fixture f(false);
        f.bravo()->showFeedback(f.running());
        testing::settle();
        f.wrong()->showFeedback(f.running());
        testing::settle();
        QCOMPARE(f.exercise->steps, QStringList{"right"});
        QCOMPARE(f.exercise->score->text(), QString());
        QCOMPARE(f.app.state.answersGiven, 2);
        QCOMPARE(f.app.state.scorePercent, qint16(50));
        QVERIFY(!f.bravo()->isVisible());
        QVERIFY(!f.wrong()->isVisible());
    }

    // The word stays up for delayFactor delay steps, and the exercise goes on
    // only afterwards; a factor of 0 does not pause at all.
    void pauseOfDelayFactor()
    {
        Fixture f;
        f.app.pause.setStep(std::chrono::microseconds(250));

        f.app.state.delayFactor = 0;
        QElapsedTimer clock;
        clock.start();
        f.bravo()->showFeedback(f.running());
        testing::settle();
        QVERIFY2(clock.elapsed() < 500, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!f.bravo()->isVisible());
        QCOMPARE(f.exercise->steps.last(), QStringLiteral("right"));

        f.app.state.delayFactor = 800; // 200 ms
        bool upDuringPause = false;
        QStringList stepsDuringPause;
        QTimer::singleShot(100, f.exercise.data(), [&] {
            upDuringPause = f.wrong()->isVisible();
            stepsDuringPause = f.exercise->steps;
        });
        clock.restart();
        f.wrong()->showFeedback(f.running());
        QTRY_VERIFY(!f.wrong()->isVisible());
        testing::settle();
        QVERIFY(clock.elapsed() >= 190);
        QVERIFY(upDuringPause);
        QCOMPARE(stepsDuringPause.last(), QStringLiteral("right")); // not yet the wrong step
        QCOMPARE(f.exercise->steps.last(), QStringLiteral("wrong"));
        QCOMPARE(f.exercise->score->text(), QStringLiteral(" 50% "));
    }

    // No close box; neither Escape nor a close request takes the word away early.
    void cannotBeClosedByTheUser()
    {
        Fixture f;
        f.app.pause.setStep(std::chrono::microseconds(250));
        f.app.state.delayFactor = 0;
        for (FeedbackWindow *w : {static_cast<FeedbackWindow *>(f.bravo()), static_cast<FeedbackWindow *>(f.wrong())}) {
            QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
            w->showFeedback(f.running());
            QTest::keyClick(w, Qt::Key_Escape);
            w->close();
            QVERIFY(w->isVisible());
            testing::settle();
        }
        QCOMPARE(f.exercise->steps.size(), 3);
    }
};

QTEST_MAIN(TestFeedbackWindows)
#include "test_feedback_windows.moc"
