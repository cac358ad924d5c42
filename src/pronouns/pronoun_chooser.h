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
    // Placed by the main window's height (`mainWindowHeight`, frame included).
    PronounChooser(AppContext &ctx, int mainWindowHeight);

    // The drill on the selected group, in a fresh drill window.
    void pronounStartGroup();
    // Cancel (also the close box and Escape): the navigator ends a drill
    // still open behind the chooser, hides it and goes back to the main
    // window.
    void cancel();
    // In front again with the keyboard in the list (the way back from a
    // drill, during which the chooser stays open behind it).
    void bringToFrontWithListFocus();

signals:
    // A group was chosen (list position 0..4): its drill starts.
    void accepted(int group);
    void cancelled();

protected:
    void leaveCommand() override { cancel(); }
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void chooserCreate(int mainWindowHeight);
    void place(int mainWindowHeight);

    QListWidget *list_;
};
