#pragma once
// The review drill: asks the forms due in the review boxes one at a time,
// each with its word and gloss and its name, in one answer box. Answers are
// judged like the drills' and go to the record as review answers; a right
// one leads to the next form, a wrong one asks the same form again, "?"
// shows it for a pause. When nothing is due the window says so and offers
// the way back.
//
// The window opens no other window: it tells what happened through closed().
// Make it afresh for each review and let it go (deleteLater) after closed().

#include "feedback/exercise.h"
#include "record/record_types.h"
#include "record/review_forms.h"
#include "base/dialog_window.h"

#include <QDate>
#include <QList>

class FeedbackWindow;
class QLineEdit;
class QPushButton;

namespace record {
class ProgressRecord;
}

class ReviewDrill : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    // Reads the forms due on `today` from `record` (which must outlive the
    // window), sets the exercise and the length mark, and asks the first one.
    ReviewDrill(AppContext &ctx, record::ProgressRecord &record, const QDate &today = QDate::currentDate());

    void AfterRightAnswer() override;
    void AfterWrongAnswer() override;
    QLabel *scoreLabel() override { return score_; }

    // OK or Enter: judges the answer.
    void check();
    // "?", "/" or a click on the question mark: the form in red for a pause.
    void showAnswer();
    // Quit, Back, the close box and Escape.
    void quit();

    // What is being asked (for tests): the due forms in asking order and
    // the position of the one asked; position == forms().size() when done.
    const QList<record::ReviewForm> &forms() const { return due_; }
    int position() const { return position_; }
    const reviewforms::AskedForm &asked() const { return asked_; }
    QLineEdit *answerBox() const { return box_; }
    bool asking() const { return position_ < due_.size(); }

signals:
    void closed(); // the pupil left the review, or it is over and the pupil went back
    // An answer was judged (or shown with "?"); `note` names the form a
    // wrong answer is. The navigator shows the feedback and records it.
    void judged(const record::JudgedAnswer &answer, const QString &note);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override { quit(); }

private:
    void applyTexts();
    void ask();          // the form at position_, or the closing message
    void showMessage(const QString &message);
    void showQuestion(); // undoes showMessage
    record::JudgedAnswer judgedAnswer(const QString &typed, bool correct, bool shown) const;
    void focusBox();

    record::ProgressRecord &record_;
    QList<record::ReviewForm> due_;
    int position_ = 0;
    reviewforms::AskedForm asked_;
    int skippedListForms_ = 0; // due forms of words no longer in the word list
    QString mark_;
    QLineEdit *box_;
    QLabel *score_;
    bool awaitingFeedback_ = false;
    bool showingAnswer_ = false;
    bool ended_ = false;
};
