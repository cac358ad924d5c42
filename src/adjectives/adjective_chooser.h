#pragma once
// The adjective chooser: the adjectives of the first and second or of the
// third declension, or the comparative or superlative of any. It starts the
// drill of the chosen entry and comes back after every adjective; Cancel
// leads back to the main window.

#include "adjectives/adjective_drill.h"
#include "base/dialog_window.h"

class QListWidget;
class QPushButton;

class AdjectiveChooser : public DialogWindow {
    Q_OBJECT
public:
    explicit AdjectiveChooser(AppContext &ctx);

    // OK, Enter or a double click: the selected entry's drill.
    void acceptChoice();
    void cancel();

signals:
    void accepted(adjectives::Choice choice);
    void cancelled();

protected:
    void showEvent(QShowEvent *event) override;
    void leaveCommand() override { cancel(); }

private:
    void fill();

    QListWidget *list_;
    QPushButton *ok_;
    QPushButton *cancel_;
};
