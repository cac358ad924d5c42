#pragma once
// A pupil at work through the real windows of a TestApp, by way of the
// shared exercise driver (support/exercise_driver.h): opens the exercises
// from the main window, starts drills from their choosers, types the forms
// the drills ask for (read from the program's tables at the drill's current
// position) into the box that has the cursor, and goes back by Escape.
// Every n-th answer can be given wrong and the expected form can be asked for
// now and then. Failures are Qt Test failures; after a call, check
// QTest::currentTestFailed().

#include "support/test_app.h"

#include <QString>
#include <QStringList>
#include <functional>

class ExerciseDriver;
class QLineEdit;
class QWidget;

class Pupil {
public:
    explicit Pupil(TestApp &app);

    // Every n-th answer is given wrong (the expected form with a letter
    // added), 0 for none.
    void setWrongEvery(int n) { wrongEvery_ = n; }
    // Before every n-th answer the expected form is shown first ("?"), 0 for never.
    void setShowEvery(int n) { showEvery_ = n; }
    // Run just before each key that starts a pause when the drill is paced
    // (the Enter of an answer, the "?" that shows a form).
    void setBeforePause(std::function<void()> hook) { beforePause_ = std::move(hook); }
    // A drill in progress is quit once this many answers have been given.
    void setLimit(int answers) { limit_ = answers; }
    bool limitReached() const { return given_ >= limit_; }

    int given() const { return given_; }
    int right() const { return right_; }
    int shownForms() const { return shown_; }
    // Whether the last drill was quit (by Escape) rather than answered to its end.
    bool quitLast() const { return quitLast_; }
    // Every question answered, in order: the expected form, then "+" for a
    // right answer or "-" for a wrong one. Kept only when asked for.
    void recordCourse() { recordCourse_ = true; }
    const QStringList &course() const { return course_; }

    // The main window in front, as at start-up or after a chooser's Cancel.
    void showMainMenu();
    // A main-window button (its object name) and the chooser it opens.
    void open(const char *button, QWidget *chooser);
    // Escape in a chooser: back to the main window.
    void leave(QWidget *chooser);

    // Each starts from its chooser in front and ends with it in front again:
    // the drill is answered to its end, or quit by Escape after `quitAfter`
    // answers (or at the limit). Returns the right answers of the drill.
    int conjugation(int row, int quitAfter = -1);
    int tenseDrill(int row, int quitAfter = -1); // back to the conjugation chooser
    int noun(int position, int quitAfter = -1);
    int pronouns(int group, int quitAfter = -1);

    // Waits until `window` is active (a window manager takes a moment) and
    // lets its activation handlers run.
    static bool inFront(QWidget *window);

private:
    QWidget *mainWindow() const;
    // Starts chooser row `row` by Enter and answers the drill (see above);
    // the chooser is in front again at the end.
    int start(ExerciseDriver &exercise, int row, int quitAfter);
    // Answers the drill in front to its end, or quits it.
    int drill(ExerciseDriver &exercise, int quitAfter);
    // Answers into `box`; returns whether the answer was meant to be right.
    bool answer(QLineEdit *box, const QString &expected);
    void escape(QWidget *window);

    TestApp &app_;
    int wrongEvery_ = 0;
    int showEvery_ = 0;
    int limit_ = 1 << 30;
    int given_ = 0;
    int right_ = 0;
    int questions_ = 0;
    int shown_ = 0;
    bool quitLast_ = false;
    bool recordCourse_ = false;
    std::function<void()> beforePause_;
    QStringList course_;
};
