#pragma once
// The declension drill: the ten forms of one noun of the chosen declension,
// asked box by box (nominative to ablative, singular then plural). Each
// answer is judged here and told with judged(); the navigator shows the
// feedback window, which calls back AfterRightAnswer or AfterWrongAnswer
// after its pause. The window is made afresh for every noun and goes away
// after the tenth form or on Quit (finished()).

#include "feedback/exercise.h"
#include "base/dialog_window.h"
#include "base/judged_answer.h"

#include <array>

class QLineEdit;
class QPushButton;

class Declination : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    // Loads: captions, score, the chosen class, a new noun of every class.
    explicit Declination(AppContext &ctx);

    void AfterRightAnswer() override;
    void AfterWrongAnswer() override;
    QLabel *scoreLabel() override;

    // OK or Enter: judges the box being asked.
    void CheckDeclAnswer();
    // "?", "/" or a click on the question mark: the expected form in red for
    // one pause, then an empty box again. No effect on the score.
    void ShowDeclAnswer();
    // The quit button (also the close box and Escape).
    void quit();

    QLineEdit *answerBox(int box) const { return boxes_.at(box); }

signals:
    // An answer was judged (or shown with "?"); `note` names the form a
    // wrong answer was.
    void judged(const record::JudgedAnswer &answer, const QString &note);
    // The noun is done or the drill was quit; the window is going.
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override { quit(); }

private:
    void applyCaptions();
    void answerBoxFocused(int box);
    void focusCurrentBox();
    void finish();
    QLineEdit *currentBox() const;
    record::JudgedAnswer judgedAnswer(const QString &typed) const;

    std::array<QLineEdit *, 10> boxes_{};
    QLineEdit *parking_;
    QLabel *score_;
    // Between a judged answer and the feedback window's call back: no second
    // answer may be judged meanwhile (it would count twice or skip a box).
    bool awaitingFeedback_ = false;
    bool showingAnswer_ = false;
    bool ended_ = false; // hidden and about to go; late call backs do nothing
};
