#pragma once
// The review drill: asks the forms due in the review boxes one at a time,
// each with its word and gloss and its name, in one answer box. Answers are
// judged like the drills' and go to the record as review answers; a right
// one leads to the next form, a wrong one asks the same form again, "?"
// shows it for a pause. When nothing is due the window says so and offers
// the way back.
//
// A drill on the drill base: the window opens no other window and tells
// what happened through finished(), after which it goes. Make it afresh for
// each review.

#include "feedback/drill_window.h"
#include "record/record_types.h"
#include "record/review_forms.h"

#include <QDate>
#include <QFont>
#include <QPoint>
#include <utility>
#include <QList>
#include <QSet>

class FeedbackWindow;
class QLineEdit;
class QPushButton;

namespace record {
class ProgressRecord;
}

class ReviewDrill : public DrillWindow {
    Q_OBJECT
public:
    // Reads the forms due on `today` from `record` (which must outlive the
    // window), sets the length mark, and asks the first one.
    ReviewDrill(AppContext &ctx, record::ProgressRecord &record, const QDate &today = QDate::currentDate(),
                const record::Practice &practice = {});

    // What is being asked (for tests): the due forms in asking order and
    // the position of the one asked; position == forms().size() when done.
    const QList<record::ReviewForm> &forms() const { return due_; }
    int position() const { return position_; }
    const reviewforms::AskedForm &asked() const { return asked_; }
    QLineEdit *answerBox() const { return DrillWindow::answerBox(0); }
    bool asking() const { return position_ < due_.size(); }
    // Every due form asked, then Back.
    bool ranToItsEnd() const override { return ended() && position_ > 0 && !asking(); }
    // The review, whatever words it asked.
    QString drilled() const override { return layout::plainText(windowTitle()); }

protected:
    int askedBox() const override { return asking() ? 0 : -1; }
    QString expectedAnswer() const override { return asked_.expected; }
    record::JudgedAnswer question() const override;
    QString wrongAnswerNote(const QString &typed) const override;
    QString lengthMark() const override { return mark_; }
    bool marksOn() const override;
    qint64 rightAnswerColour() const override;
    void nextQuestion() override;
    void askAgain() override { focusBox(); }
    void windowShown() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void applyTexts();
    void ask();          // the form at position_, or the closing message
    void showMessage(const QString &message);
    void showQuestion(); // undoes showMessage
    void focusBox();
    void readDue(const QDate &today);
    void addTheRest(const QList<record::ReviewForm> &all);

    record::ProgressRecord &record_;
    const record::Practice practice_;
    QList<record::ReviewForm> due_;
    QSet<QString> first_; // the forms read at once, before the rest came
    qint64 dueCount_ = 0; // as the record counts them, until the rest has come
    bool complete_ = true; // every due form has been read
    quint64 dueRequest_ = 0; // the record's answer that brings the rest
    int position_ = 0;
    reviewforms::AskedForm asked_;
    int skippedListForms_ = 0; // due forms of words no longer in the word list
    QString mark_;
    QLineEdit *box_;
    const QFont titleFont_; // the designed one: a long title is drawn smaller
    QList<std::pair<QWidget *, QPoint>> shadow_; // the box's shadow lines and where they stand from it
};
