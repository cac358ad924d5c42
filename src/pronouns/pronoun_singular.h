#pragma once
// The pronoun drill: fifteen fields in three columns (the three rows of the
// chosen group) and five cases. The singular forms are asked field by field,
// then the plural forms in the same fields emptied again; a cell without a
// form shows "******" and is passed over. Created afresh for every drill and
// deleted when it ends or is quit (finished()); the chooser is then in front
// again. Each answer is judged here and told with judged().

#include "feedback/exercise.h"
#include "base/dialog_window.h"
#include "base/judged_answer.h"

#include <array>

class QLineEdit;
class DesignedLabel;

class PronounSingular : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    explicit PronounSingular(AppContext &ctx);

    // Starts the drill on a group (list position 0..4 of the chooser) and
    // shows the window with the first field asked.
    void startGroup(int group);

    void PronounCheckAnswer();
    void PronounShowAnswer();
    // Quit: the drill is discarded and the chooser is in front again.
    void PronounQuitDrill();
    // Ends the drill without bringing anything to the front.
    void discard();

    // Exercise
    void AfterRightAnswer() override;
    void AfterWrongAnswer() override;
    QLabel *scoreLabel() override;
    void beforeRightAnswerPause() override;

    // Field 1..15.
    QLineEdit *field(int i) const { return fields_[i - 1]; }

signals:
    // An answer was judged (or shown with "?"); `note` names the form a
    // wrong answer was.
    void judged(const record::JudgedAnswer &answer, const QString &note);
    // The drill is over or was quit (not when it is discarded).
    void finished();

protected:
    void leaveCommand() override { PronounQuitDrill(); }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void PronounDrillCreate();
    bool PronounFieldFocus(int i);
    void askCurrentField();
    bool prepareCurrentField();
    void focusField(int i);
    void setFieldColour(int i, qint64 bbggrr);
    void showHeadings();
    void showDecoration();
    void describeFields();
    void end();
    record::JudgedAnswer judgedAnswer(const QString &typed) const;

    std::array<QLineEdit *, 15> fields_{};
    QLineEdit *dummy_;
    DesignedLabel *title_;
    bool awaitingFeedback_ = false; // an answer has gone to a feedback window
    bool showingAnswer_ = false;
    bool ended_ = false;
};
