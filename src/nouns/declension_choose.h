#pragma once
// The declension chooser: the nine declension lists, in the order a grammar
// book teaches them. It starts the drill of the chosen list and comes back
// after every noun; Cancel leads back to the main window.

#include "base/dialog_window.h"

class ActivationOrigin;
class QListWidget;
class QPushButton;

class DeclensionChoose : public DialogWindow {
    Q_OBJECT
public:
    explicit DeclensionChoose(AppContext &ctx);

    // Texts and entries in the interface language, the first entry selected
    // and the keyboard in the list. Runs every time the window is shown or
    // becomes active from another of the program's windows (not when the
    // program comes back from another program: the pupil's entry stays).
    void fillDeclensionList();
    // Double click, OK, Enter in the list or on OK: drills the selected list.
    void acceptDeclension();
    // The Cancel button (also the close box and Escape).
    void cancel();

signals:
    // A list was accepted (its class is in chosenDeclension): its drill starts.
    void accepted();
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void leaveCommand() override { cancel(); }

private:
    void load();

    QListWidget *list_;
    QPushButton *ok_;
    QPushButton *cancel_;
    ActivationOrigin *origin_;
    bool loaded_ = false; // false again after Cancel, so the next showing loads anew
};
