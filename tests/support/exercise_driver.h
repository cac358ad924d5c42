#pragma once
// One exercise of a TestApp driven as a pupil drives it: opened from the main
// window by its button (a drill then started from its chooser by Enter), the
// answer typed into the box that has the cursor, Enter or OK pressed, "?"
// typed for the expected form, the score label read, and Quit. The quiz is
// answered by choosing the right person, number, conjugation and tense. The
// review is opened from the progress window, over a record of the driver's
// own in which a few verb forms were missed.
//
// Every reach into the program's set of windows is in exercise_driver.cpp,
// in windowsOf() and its few neighbours.

#include "support/test_app.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QLineEdit;
class QListWidget;
class QWidget;
namespace record {
class ProgressRecord;
}

class ExerciseDriver {
public:
    enum Kind {
        Verbs,
        Tenses,
        Declensions,
        Pronouns,
        Quiz,
        Review,
        Adjectives
    };
    static QString name(Kind kind);

    ExerciseDriver(TestApp &app, Kind kind);
    ~ExerciseDriver();

    Kind kind() const { return kind_; }
    bool isDrill() const { return kind_ != Quiz; }

    // The interface language the exercise's windows take when they are made.
    void setLanguage(const QString &language);

    // The main window in front, the exercise's button pressed: the chooser
    // (for Tenses the tense chooser, for the quiz the quiz window, for the
    // review the progress window) in front.
    bool openChooser();
    // The chooser opened and `row` started by Enter in its list: the drill
    // in front with its first question (the quiz: the quiz window in front).
    bool open(int row = 0);

    QWidget *mainWindow() const;
    QWidget *chooser() const;      // for the quiz: the quiz window
    QListWidget *chooserList() const; // nullptr for the quiz
    QWidget *window() const;       // the drill or the quiz window; nullptr once a drill is gone
    bool exerciseOpen() const;     // the drill window exists / the quiz window is shown
    // Where the pupil is sent after Quit: the chooser (the quiz: the main window).
    QWidget *returnWindow() const;

    // The drills' answer boxes, in the order of the designed names.
    QList<QLineEdit *> boxes() const;
    QLineEdit *askedBox() const;   // the box of the current question; nullptr for the quiz
    QString expected() const;      // the right answer to the current question ("" for the quiz)
    int asked() const;             // which question of the drill is asked (the quiz: the answers given)

    // Text into the box that has the keyboard (the quiz: the right choices).
    void typeAnswer(const QString &text);
    void typeRightAnswer();
    // Enter on the control that has the keyboard, without letting the
    // feedback run; then settle() lets it run.
    void pressEnter();
    void clickOk();
    void clickQuit();
    // "?" typed into the asked box (the quiz: a click on its question
    // mark): the expected form or the solution for a moment.
    void pressQuestion();
    static void settle();
    // A right answer given and judged.
    void answerRight();

    // The feedback window of a right answer.
    QWidget *rightWindow() const;
    // The score label's text ("" for the quiz, which has none).
    QString score() const;
    // The caption, title, line or list entry of a named control of `window`:
    // "" is the window title, "Name[2]" an entry of a list, "Name[]" the
    // number of entries, "Name/accessible" the accessible name.
    static QString textOf(QWidget *window, const QString &control);

    // Waits until `window` is active (a window manager takes a moment) and
    // lets its activation handlers run.
    static bool inFront(QWidget *window);

    TestApp &app;

private:
    void keyboardBack() const;
    Kind kind_;
    QTemporaryDir recordDir_;
    std::unique_ptr<record::ProgressRecord> record_; // the review's
};
