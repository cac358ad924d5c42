#pragma once
// The pronoun chooser: the five pronoun groups in a list; OK (or a double
// click, or Enter) starts the drill on the selected group, Cancel goes back
// to the main window. Created once per run, at its first opening; its texts
// stay in the language of that moment and its list keeps the last selection.

#include "base/dialog_window.h"

class QListWidget;

class PronounChooser : public DialogWindow {
    Q_OBJECT
public:
    explicit PronounChooser(AppContext &ctx);

    // The drill on the selected group, in a fresh drill window.
    void PronounStartGroup();
    void cancel();
    // In front again with the keyboard in the list (the way back from a
    // drill, during which the chooser stays open behind it).
    void bringToFrontWithListFocus();

protected:
    void leaveCommand() override { cancel(); }
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ChooserCreate();
    void place();

    QListWidget *list_;
};
