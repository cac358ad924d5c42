#pragma once
// The verb-form quiz window: shows one Latin verb form with its infinitive
// and lets the user name its person, number, conjugation and tense. Created
// once per run and afterwards only hidden and shown; the item, the option
// buttons, the block of draws and the saved list positions survive a hiding.

#include "base/dialog_window.h"
#include "feedback/exercise.h"
#include "base/judged_answer.h"

class DesignedLabel;
class QComboBox;
class QPushButton;
class QRadioButton;
struct QuizSelection;

class Probatio : public DialogWindow, public Exercise {
    Q_OBJECT
public:
    explicit Probatio(AppContext &ctx);

    // Run by the right-answer window after its pause: the selections go back
    // to their first entries for the new item.
    void afterRightAnswer() override;
    QWidget *exerciseWindow() override { return this; }

    void quizCheckAnswer();
    void quizShowSolution();
    void quizLeave();
    // The feedback window of the last check has gone: the quiz is drawn again.
    void feedbackDismissed();

signals:
    // A check was judged (the solution shown by "?" is told too, as shown).
    void judged(const record::JudgedAnswer &answer, const QString &note);
    // Cancel (also the close box and Escape): the quiz is hidden.
    void cancelled();

protected:
    void leaveCommand() override { quizLeave(); }
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void quizCreate();
    void quizRebuildTexts();
    void quizComposeAnswer();
    void showItem();
    QuizSelection selection() const;
    void setCaption(QWidget *control, const QString &caption);
    void setPanelColour(qint64 bbggrr);
    void setAnswerLabel(const QString &caption, qint64 bbggrr);
    record::JudgedAnswer judgedAnswer(const QString &expected) const;
    QString correctText() const;
    QString wrongParts() const;

    DesignedLabel *item_;
    DesignedLabel *baseForm_;
    DesignedLabel *identify_;
    DesignedLabel *panel_;
    DesignedLabel *answerLabel_;
    DesignedLabel *helpLabel_;
    DesignedLabel *question_;
    QComboBox *conjList_;
    QComboBox *tenseList_;
    QRadioButton *first_;
    QRadioButton *second_;
    QRadioButton *third_;
    QRadioButton *sing_;
    QRadioButton *plural_;
    QPushButton *ok_;
    QPushButton *cancel_;

    // A feedback window is up for the last check: OK and the question mark
    // wait for it.
    bool feedbackPending_ = false;
};
