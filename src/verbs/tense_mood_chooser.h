#pragma once
// The tense/mood chooser: 21 tenses and moods. Accepting one starts a drill
// of that tense through the verbs of conjugations 1 to 4; the chooser stays
// open behind the drill. Created once; it keeps its selected row between uses.

#include "base/dialog_window.h"

class ActivationOrigin;
class QListWidget;
class QPushButton;

class TenseMoodChooser : public DialogWindow {
    Q_OBJECT
public:
    explicit TenseMoodChooser(AppContext &ctx);

    // Rebuilds the texts and the list for the interface language, selects the
    // row that was selected before and gives the list the focus. Runs when the
    // window is brought back and when it becomes active from another of the
    // program's windows.
    void fillTenseMoodList();
    // Double-click, OK or Enter in the list: a tense drill of the selected
    // row. Nothing without a selected row; Enter in the list first selects
    // the row its keyboard cursor is on.
    void acceptTenseMood();
    // Cancel (also the close box and Escape): the navigator ends a tense
    // drill still open in front of this chooser, hides the chooser and goes
    // back to the conjugation chooser.
    void cancel();

    // In front, with the keyboard in the list (the way back from a drill).
    void bringToFrontWithListFocus();

signals:
    // A tense or mood was accepted: its drill starts, this chooser staying
    // open behind it.
    void accepted();
    void cancelled();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void leaveCommand() override { cancel(); }

private:
    void place();
    int selectedRow() const;

    QListWidget *list_;
    QPushButton *ok_;
    QPushButton *cancel_;
    DesignedLabel *heading_;
    ActivationOrigin *origin_;
};
