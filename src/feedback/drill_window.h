#pragma once
// What every drill window shares: a row of answer boxes of which one is
// asked at a time, OK or Enter judging it with the one answer comparison,
// "?" showing the expected form for a pause, the score label, Quit, and the
// way a drill ends. An answer is judged here and told with judged(); the
// navigator shows the feedback window, which calls back afterRightAnswer or
// afterWrongAnswer after its pause. A drill window is made afresh for every
// drill and goes away when it ends or is quit (finished()).
//
// A drill says only what differs: its boxes, which one is asked, the form
// expected there and what the record keeps of it, its next question, and
// its texts.

#include "base/dialog_window.h"
#include "base/judged_answer.h"
#include "feedback/exercise.h"

#include <QList>
#include <optional>

class QLineEdit;
class QPushButton;

class DrillWindow : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    // Exercise
    QWidget *exerciseWindow() override { return this; }
    void afterRightAnswer() final;
    void afterWrongAnswer() final;
    QLabel *scoreLabel() override { return score_; }

    // OK, or Enter in an answer box: judges the box being asked.
    void checkAnswer();
    // "?", "/" or a click on the question mark: the expected form in red for
    // one pause, then an empty box again. No effect on the score.
    void showAnswer();
    // Quit, the close box and Escape: the drill ends and says finished().
    void quit();
    // Hides and lets go of the window without a word (its chooser is going
    // elsewhere).
    void abandon();

    QLineEdit *answerBox(int box) const { return boxes_.at(box); }

    // What the drill has asked so far: the questions met (the first answer
    // to each, one shown with "?" included) and those answered right at the
    // first try, counted as the record counts them.
    struct FirstTries {
        int asked = 0;
        int right = 0;
    };
    FirstTries firstTries() const { return firstTries_; }
    // Whether the drill ran to its end rather than being quit (told with
    // finished()); the review has run to its end once it has asked every
    // due form.
    virtual bool ranToItsEnd() const { return ended_ && !quit_; }
    // What was drilled, as its summary names it: the word when every
    // question asked was of one word, else drillTitle().
    virtual QString drilled() const;

signals:
    // An answer was judged (or shown with "?"); `note` names the form a
    // wrong answer was.
    void judged(const record::JudgedAnswer &answer, const QString &note);
    // The drill has ended or was quit; the window is hidden and going.
    void finished();

protected:
    // The designed names of the controls every drill has; `parking` is the
    // box that holds the keyboard while "?" shows a form (nullptr: the asked
    // box is only made read-only meanwhile).
    struct Controls {
        const char *ok;
        const char *quit;
        const char *question;
        const char *score;
        const char *parking = nullptr;
    };
    DrillWindow(AppContext &ctx, const layout::Window &design, int helpTopic, const Controls &controls);

    // The answer boxes, in the order of their designed names; each is
    // watched for the focus and for "?".
    void setAnswerBoxes(const QList<QLineEdit *> &boxes);
    const QList<QLineEdit *> &answerBoxes() const { return boxes_; }

    // Which box is asked (-1: none, nothing is judged), and the form
    // expected there in colon notation.
    virtual int askedBox() const = 0;
    virtual QString expectedAnswer() const = 0;
    // What the record keeps of the question asked (exercise, lemma, item,
    // form, expected); the typed text, verdict, marks and language are
    // filled in here.
    virtual record::JudgedAnswer question() const = 0;
    // Right or wrong; std::nullopt when there is nothing to judge.
    virtual std::optional<bool> judge(const QString &typed) const;
    // The line naming the form a wrong answer was ("" for none).
    virtual QString wrongAnswerNote(const QString &typed) const = 0;
    // The length mark answers are judged with.
    virtual QString lengthMark() const;
    virtual bool marksOn() const;
    // The colour a right answer stays in.
    virtual qint64 rightAnswerColour() const;
    // After a right answer (coloured): the next question, or finish().
    virtual void nextQuestion() = 0;
    // The asked box gets the keyboard and its question is set up afresh
    // (after a wrong answer and after "?").
    virtual void askAgain() = 0;
    // Focus arrives in answer box `box`; true when the event is eaten.
    virtual bool answerBoxFocused(int box);
    // Quit pressed: the drill lets go of its run before the window ends.
    virtual void quitting() {}
    // What a drill of several words drilled (the window's title).
    virtual QString drillTitle() const { return windowTitle(); }
    // Every time the window is shown, after the arrow pointer is back: the
    // asked box takes the keyboard (unless "?" shows a form).
    virtual void windowShown();

    // The drill ends: hidden, finished() told, deleted from the event loop
    // (never inside its own handler).
    void finish();
    bool ended() const { return ended_; }
    bool showingAnswer() const { return showingAnswer_; }
    bool awaitingFeedback() const { return awaitingFeedback_; }
    QLineEdit *parkingBox() const { return parking_; }
    QPushButton *okButton() const { return ok_; }
    QLineEdit *currentAnswerBox() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override { quit(); }

private:
    void releaseJudgedBox();

    QList<QLineEdit *> boxes_;
    QLineEdit *parking_ = nullptr;
    QLabel *score_;
    QPushButton *ok_;
    QLineEdit *judgedBox_ = nullptr; // read-only while its feedback is up
    // Between a judged answer and the feedback window's call back no second
    // answer may be judged (it would count twice or skip a form); a call
    // back without an answer sent (a drill started afresh meanwhile) does
    // nothing.
    bool awaitingFeedback_ = false;
    bool showingAnswer_ = false;
    bool ended_ = false; // hidden and about to go; late call backs do nothing
    bool quit_ = false;  // ended by Quit, the close box or Escape
    bool questionMet_ = false; // the question asked now has had an answer
    FirstTries firstTries_;
    QString word_;        // the word of every question so far
    bool oneWord_ = true; // ... while they were all of one word

    void count(const record::JudgedAnswer &answer, bool right);
};
