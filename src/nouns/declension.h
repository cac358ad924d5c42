#pragma once
// The declension drill: the ten forms of one noun of the chosen declension,
// asked box by box (nominative to ablative, singular then plural), on the
// drill base. The window is made afresh for every noun and goes away after
// the tenth form or on Quit (finished()).

#include "feedback/drill_window.h"

class Declension : public DrillWindow {
    Q_OBJECT
public:
    // Loads: captions, score, the chosen class, a new noun of every class.
    explicit Declension(AppContext &ctx);

protected:
    int askedBox() const override;
    QString expectedAnswer() const override;
    record::JudgedAnswer question() const override;
    std::optional<bool> judge(const QString &typed) const override;
    QString wrongAnswerNote(const QString &typed) const override;
    void nextQuestion() override;
    void askAgain() override { focusCurrentBox(); }
    bool answerBoxFocused(int box) override;
    void quitting() override;

private:
    void applyCaptions();
    void focusCurrentBox();
};
