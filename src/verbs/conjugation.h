#pragma once
// The conjugation drill: the forms of the current verb, person by person
// (three singular and three plural boxes) and tense by tense, or one tense
// through the verbs of conjugations 1 to 4, on the drill base.

#include "feedback/drill_window.h"
#include "verbs/conjugation_drill.h"
#include "verbs/paradigm.h"

#include <optional>

class Conjugation : public DrillWindow, public ParadigmListener {
    Q_OBJECT
public:
    explicit Conjugation(AppContext &ctx);

    // Starts the drill of this (fresh) window with the selection the chooser
    // has set: the window in front, a new paradigm, the focus in the first
    // answer box. `previousBaseForm`, when given, is shown until the build
    // puts the new infinitive there.
    void start(const std::optional<QString> &previousBaseForm = std::nullopt);

    void paradigmBuilt(const GrammarLabels &labels) override;

    void setUpQuestion();
    void onDrillWindowActive();
    void onAnswerBoxFocus(int box);

    // Gives the keyboard to answer box `box` (the window too, when it is not
    // the active one) and sets up the question asked there.
    void focusAnswerBox(int box);
    const verbs::ConjugationDrill &drill() const { return drill_; }
    // Where the drill that has finished leads: the tense drill's way back to
    // the tense/mood chooser, the verb drill's to the conjugation chooser.
    bool endedInTenseDrill() const { return tenseDrillEnded_; }

protected:
    bool event(QEvent *event) override;

    int askedBox() const override;
    QString expectedAnswer() const override { return drill_.expectedAnswer; }
    record::JudgedAnswer question() const override;
    QString wrongAnswerNote(const QString &typed) const override;
    // A tense drill asks one tense of several verbs.
    QString drillTitle() const override;
    void nextQuestion() override;
    void askAgain() override;
    bool answerBoxFocused(int box) override;
    void quitting() override;
    void windowShown() override;

private:
    void nameControls();
    void applyCaptions();
    void applyLabels(const GrammarLabels &labels);
    void emptyBoxes();

    verbs::ConjugationDrill drill_;
    DesignedLabel *baseForm_;
    DesignedLabel *tenseName_;
    DesignedLabel *translation_;
    bool tenseDrillEnded_ = false;
};
