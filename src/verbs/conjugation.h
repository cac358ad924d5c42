#pragma once
// The conjugation drill: the forms of the current verb, person by person
// (three singular and three plural boxes) and tense by tense, or one tense
// through the verbs of conjugations 1 to 4. Each answer is judged here and
// told with judged(); the navigator shows the feedback window, which calls
// back AfterRightAnswer or AfterWrongAnswer after its pause. The window is
// made afresh for every drill and goes away when the drill ends or is quit
// (finished()).

#include "feedback/exercise.h"
#include "base/dialog_window.h"
#include "base/judged_answer.h"
#include "verbs/conjugation_drill.h"
#include "verbs/paradigm.h"

#include <array>
#include <optional>

class QLineEdit;
class QPushButton;

class Conjugation : public DialogWindow, public Exercise, public ParadigmListener {
    Q_OBJECT
public:
    explicit Conjugation(AppContext &ctx);

    // Starts the drill of this (fresh) window with the selection the chooser
    // has set: the window in front, a new paradigm, the focus in the first
    // answer box. `previousBaseForm`, when given, is shown until the build
    // puts the new infinitive there.
    void start(const std::optional<QString> &previousBaseForm = std::nullopt);

    void AfterRightAnswer() override;
    void AfterWrongAnswer() override;
    QLabel *scoreLabel() override;
    void paradigmBuilt(const GrammarLabels &labels) override;

    void SetUpQuestion();
    void OnDrillWindowActive();
    void OnAnswerBoxFocus(int box);
    // OK, or Enter in an answer box: judges the box being asked.
    void CheckAnswer();
    // "?", "/" or a click on the question mark: the expected form in red for
    // one pause, then an empty box again. No effect on the score.
    void ShowAnswerHelp();
    void QuitDrill();
    // Hides and lets go of the window without leading anywhere (its chooser
    // is going elsewhere).
    void abandon();

    // Gives the keyboard to answer box `box` (the window too, when it is not
    // the active one) and sets up the question asked there.
    void focusAnswerBox(int box);
    QLineEdit *answerBox(int box) const { return boxes_.at(box); }
    const verbs::ConjugationDrill &drill() const { return drill_; }

signals:
    // An answer was judged (or shown with "?"); `note` names the form a
    // wrong answer was.
    void judged(const record::JudgedAnswer &answer, const QString &note);
    // The drill has ended or was quit: the tense drill's way leads back to
    // the tense/mood chooser, the verb drill's to the conjugation chooser.
    void finished(bool tenseDrill);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override { QuitDrill(); }

private:
    void nameControls();
    void applyCaptions();
    void applyLabels(const GrammarLabels &labels);
    void emptyBoxes();
    void finish(bool toTenseMoodChooser);
    QLineEdit *currentBox() const;
    record::JudgedAnswer judgedAnswer(const QString &typed) const;

    verbs::ConjugationDrill drill_;
    std::array<QLineEdit *, 6> boxes_{};
    QLineEdit *parking_;
    QLabel *score_;
    DesignedLabel *baseForm_;
    DesignedLabel *tenseName_;
    DesignedLabel *translation_;
    QPushButton *ok_;
    // Between a judged answer and the feedback window's call back no second
    // answer may be judged (it would count twice or skip a form).
    bool awaitingFeedback_ = false;
    bool showingAnswer_ = false;
    bool ended_ = false; // hidden and about to go; late call backs do nothing
};
