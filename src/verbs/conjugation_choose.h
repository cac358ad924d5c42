#pragma once
// The conjugation chooser: the seven verb classes, and an eighth row that
// leads to the tense/mood chooser. Accepting a class starts a drill of the
// whole conjugation of a newly drawn verb. Created once; it keeps its
// selected row between uses.

#include "base/dialog_window.h"

class ActivationOrigin;
class QListWidget;
class QPushButton;

class ConjugationChoose : public DialogWindow {
    Q_OBJECT
public:
    explicit ConjugationChoose(AppContext &ctx);

    // Rebuilds the texts and the list for the interface language, selects
    // the row that was selected before (nothing when the list has no such
    // row) and gives the list the keyboard. Runs when the window is shown and
    // when it becomes active from another of the program's windows.
    void fillConjugationList();
    // Double-click, OK or Enter in the list: the selected row's drill, or the
    // tense/mood chooser for the last row. Nothing without a selected row.
    void acceptConjugation();
    // Cancel (also the close box and Escape): back to the main window.
    void cancel();
    // The first row selected and the list given the keyboard (opened from
    // the main window).
    void selectFirstRow();

signals:
    // A verb class was accepted: its drill starts. `previousInfinitive` is
    // the class's verb of the last build, shown until the new one is drawn.
    void drillChosen(const QString &previousInfinitive);
    // The last row was accepted: the tense/mood chooser comes.
    void tenseMoodChooserChosen();
    void cancelled();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override { cancel(); }

private:
    int selectedRow() const;

    QListWidget *list_;
    QPushButton *ok_;
    QPushButton *cancel_;
    ActivationOrigin *origin_;
};
