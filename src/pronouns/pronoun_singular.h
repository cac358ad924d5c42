#pragma once
// The pronoun drill: fifteen fields in three columns (the three rows of the
// chosen group) and five cases, on the drill base. The singular forms are
// asked field by field, then the plural forms in the same fields emptied
// again; a cell without a form shows "******" and is passed over. Created
// afresh for every drill and deleted when it ends or is quit (finished());
// the chooser is then in front again.

#include "feedback/drill_window.h"

class DesignedLabel;

class PronounSingular : public DrillWindow {
    Q_OBJECT
public:
    explicit PronounSingular(AppContext &ctx);

    // Starts the drill on a group (list position 0..4 of the chooser) and
    // shows the window with the first field asked.
    void startGroup(int group);

    void beforeRightAnswerPause() override;

    // Field 1..15.
    QLineEdit *field(int i) const { return answerBox(i - 1); }

protected:
    void paintEvent(QPaintEvent *event) override;

    int askedBox() const override;
    QString expectedAnswer() const override;
    record::JudgedAnswer question() const override;
    QString wrongAnswerNote(const QString &typed) const override;
    qint64 rightAnswerColour() const override;
    void nextQuestion() override;
    void askAgain() override;
    bool answerBoxFocused(int box) override;
    void windowShown() override;

private:
    void createDrill();
    void askCurrentField();
    bool prepareCurrentField();
    void focusField(int i);
    void setFieldColour(int i, qint64 bbggrr);
    void showHeadings();
    void showDecoration();
    void describeFields();

    DesignedLabel *title_;
};
