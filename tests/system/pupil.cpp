/*
 * Plays a pupil by sending keys and clicks to the real windows. Each public drill call builds an
 * ExerciseDriver, start() picks the chooser row and presses Enter, drill() loops over the
 * questions and answer() types one form. The counts of given, right and shown answers run on from
 * drill to drill, so the wrong-answer pattern and the limit span all the drills of one Pupil.
 * Failures are recorded in Qt Test, and a returned count means nothing after one.
 */
#include "system/pupil.h"

#include "base/layout_builder.h"
#include "base/program_state.h"
#include "support/exercise_driver.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// A failed check ends the step; the caller sees QTest::currentTestFailed().
#define PUPIL_CHECK(cond, what)                                                        \
    do {                                                                               \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, what, __FILE__, __LINE__)) \
            return -1;                                                                 \
    } while (false)

namespace {
// No drill of this program asks this many questions; more means it never ends.
constexpr int RunawayDrill = 2000;
} // namespace

Pupil::Pupil(TestApp &app) : app_(app) {}

QWidget *Pupil::mainWindow() const
{
    return ExerciseDriver(app_, ExerciseDriver::Verbs).mainWindow();
}

bool Pupil::inFront(QWidget *window)
{
    const bool active = QTest::qWaitForWindowActive(window);
    testing::settle();
    return active;
}

void Pupil::showMainMenu()
{
    QWidget *menu = mainWindow();
    menu->show();
    menu->raise();
    menu->activateWindow();
    QVERIFY(inFront(menu));
}

void Pupil::open(const char *button, QWidget *chooser)
{
    QWidget *menu = mainWindow();
    QTest::mouseClick(layout::control<QPushButton>(menu, QString::fromLatin1(button)), Qt::LeftButton);
    testing::settle();
    QVERIFY2(inFront(chooser), button);
    QVERIFY(!menu->isVisible());
}

void Pupil::leave(QWidget *chooser)
{
    escape(chooser);
    QVERIFY(!chooser->isVisible());
    QVERIFY(inFront(mainWindow()));
}

void Pupil::escape(QWidget *window)
{
    // The key goes to the child that holds the focus, as a real key would; the window itself gets
    // it only when no child does.
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
    testing::settle();
}

bool Pupil::answer(QLineEdit *box, const QString &expected)
{
    // The offscreen platform activates every window it shows, the feedback
    // windows too (a real window system leaves them without the keyboard).
    // Shown and hidden within one step, as with a delay factor of 0, the
    // hidden feedback window is left the active one; give the activation
    // back where a window system would have left it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QWidget *active = QApplication::activeWindow();
        if (active && !active->isVisible())
            box->window()->activateWindow();
    }
    // The pupil types where the cursor is; that must be the box asked.
    const auto hasKeyboard = [box] { return QApplication::focusWidget() == box; };
    if (!QTest::qWaitFor(hasKeyboard, 5000)) {
        const QWidget *f = QApplication::focusWidget();
        QTest::qFail(qPrintable(QStringLiteral("the box asked (%1, expecting \"%2\") does not have the keyboard; %3 has")
                                    .arg(box->objectName(), expected, f ? f->objectName() : QStringLiteral("nothing"))),
                     __FILE__, __LINE__);
        return false;
    }
    // While showEvery_ is 0 the test stops before the modulo and questions_ stays as it is. With
    // 3, the form is shown before questions 0, 3, 6 and so on, counted from 0.
    if (showEvery_ && questions_++ % showEvery_ == 0) {
        if (beforePause_)
            beforePause_();
        ++shown_;
        QTest::keyClicks(box, QStringLiteral("?"));
        testing::settle();
        // The drill must take the "?" for itself: left in the box, it would become part of the
        // answer typed next.
        if (!QTest::qVerify(box->text().isEmpty(), "box->text().isEmpty()", "the shown form stayed in the box",
                            __FILE__, __LINE__)
            || !QTest::qVerify(QTest::qWaitFor(hasKeyboard, 5000), "hasKeyboard",
                               "the keyboard did not come back to the box after the shown form", __FILE__, __LINE__))
            return false;
    }
    // With wrongEvery_ at 4, given_ % 4 is 3 for the 4th, 8th and 12th answer, and those are
    // spoilt. Zero ends the test before the modulo.
    const bool right = !(wrongEvery_ && given_ % wrongEvery_ == wrongEvery_ - 1);
    testing::typeText(box, right ? expected : expected + QLatin1Char('x'));
    if (beforePause_)
        beforePause_();
    QTest::keyClick(box, Qt::Key_Return);
    ++given_;
    if (right)
        ++right_;
    if (recordCourse_)
        course_ << expected + (right ? QLatin1Char('+') : QLatin1Char('-'));
    testing::settle();
    return right;
}

int Pupil::drill(ExerciseDriver &exercise, int quitAfter)
{
    // The pointer turns null when the drill window is destroyed, which is how the loop below
    // learns that the drill is over. The settle() in answer() and escape() carries out the
    // deferred deletion.
    QPointer<QWidget> drill = exercise.window();
    const QString name = ExerciseDriver::name(exercise.kind());
    PUPIL_CHECK(drill, qPrintable(QStringLiteral("no %1 drill").arg(name)));
    PUPIL_CHECK(inFront(drill), qPrintable(QStringLiteral("the %1 drill is not in front").arg(name)));
    int rights = 0;
    quitLast_ = false;
    for (int answers = 0; drill; ++answers) {
        PUPIL_CHECK(answers < RunawayDrill, qPrintable(QStringLiteral("the %1 drill does not end").arg(name)));
        // Asked before answering, so a quitAfter of 0 quits without an answer, and the default -1
        // never matches a count that starts at 0.
        if (answers == quitAfter || limitReached()) {
            quitLast_ = true;
            escape(drill);
            PUPIL_CHECK(!drill, qPrintable(QStringLiteral("Escape did not quit the %1 drill").arg(name)));
            break;
        }
        if (answer(exercise.askedBox(), exercise.expected()))
            ++rights;
        // A false from answer() can be a deliberate mistake or a failed check, so the failure is
        // asked for separately.
        if (QTest::currentTestFailed())
            return -1;
    }
    return rights;
}

int Pupil::start(ExerciseDriver &exercise, int row, int quitAfter)
{
    QListWidget *list = exercise.chooserList();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
    testing::settle();
    const int rights = drill(exercise, quitAfter);
    if (QTest::currentTestFailed())
        return -1;
    PUPIL_CHECK(inFront(exercise.chooser()), "the chooser is not in front after the drill");
    return rights;
}

int Pupil::conjugation(int row, int quitAfter)
{
    ExerciseDriver verbs(app_, ExerciseDriver::Verbs);
    return start(verbs, row, quitAfter);
}

int Pupil::tenseDrill(int row, int quitAfter)
{
    ExerciseDriver verbs(app_, ExerciseDriver::Verbs);
    ExerciseDriver tenses(app_, ExerciseDriver::Tenses);
    QListWidget *list = verbs.chooserList();
    list->setCurrentRow(7); // a single tense or mood
    QTest::keyClick(list, Qt::Key_Return);
    testing::settle();
    PUPIL_CHECK(inFront(tenses.chooser()), "the tense chooser is not in front");
    const int rights = start(tenses, row, quitAfter);
    if (QTest::currentTestFailed())
        return -1;
    // The drill ended in the tense chooser, so one more Escape is needed to finish in the chooser
    // this call started from.
    escape(tenses.chooser());
    PUPIL_CHECK(inFront(verbs.chooser()), "Escape in the tense chooser did not lead to the conjugation chooser");
    return rights;
}

int Pupil::noun(int position, int quitAfter)
{
    ExerciseDriver nouns(app_, ExerciseDriver::Declensions);
    return start(nouns, position, quitAfter);
}

int Pupil::pronouns(int group, int quitAfter)
{
    ExerciseDriver pronouns(app_, ExerciseDriver::Pronouns);
    return start(pronouns, group, quitAfter);
}
