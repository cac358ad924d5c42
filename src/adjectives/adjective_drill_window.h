#pragma once
// The adjective drill: the thirty forms of one adjective in one degree,
// case by case (masculine, feminine, neuter), singular then plural, on the
// drill base. Made afresh for every adjective; it goes after the thirtieth
// form or on Quit (finished()).

#include "adjectives/adjective_drill.h"
#include "feedback/drill_window.h"

class AdjectiveDrill : public DrillWindow {
    Q_OBJECT
public:
    explicit AdjectiveDrill(AppContext &ctx);

    // A new adjective for chooser entry `choice`, the window in front and the
    // first box asked.
    void start(adjectives::Choice choice);

    const adjectives::Question &current() const { return question_; }
    int asked() const { return box_; }
    QString expected() const { return forms_.value(box_); }

protected:
    int askedBox() const override { return box_; }
    QString expectedAnswer() const override { return expected(); }
    record::JudgedAnswer question() const override;
    QString wrongAnswerNote(const QString &typed) const override;
    void nextQuestion() override;
    void askAgain() override { focusAskedBox(); }
    bool answerBoxFocused(int box) override;

private:
    void applyTexts();
    void focusAskedBox();

    adjectives::Question question_;
    QList<QString> forms_; // by box, with the length mark
    int box_ = 0;
};
