/*
 * Lets the pupil pick one of the adjective exercises and reports the choice by signal. Each show
 * refills the texts in the current interface language and keeps the selected row, so the dialog
 * can be hidden and shown again between drills. OK and a double click end in the same accepting
 * step, Cancel in its own; both hide the window before they emit.
 */
#include "adjectives/adjective_chooser.h"

#include "adjectives/adjective_drill_design.h"
#include "adjectives/adjective_texts.h"
#include "base/chooser_list.h"
#include "base/pause.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QListWidget>
#include <QPushButton>

AdjectiveChooser::AdjectiveChooser(AppContext &context)
    : DialogWindow(context, adjectiveChooserDesign(), Leave::ByCommand),
      list_(control<QListWidget>(QStringLiteral("AdjectiveList"))),
      ok_(control<QPushButton>(QStringLiteral("AdjChooseOK"))),
      cancel_(control<QPushButton>(QStringLiteral("AdjChooseCancel")))
{
    setHelpTopic(19);
    // Enter in the list reaches the dialog, which presses its default button.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { acceptChoice(); }));
    connect(cancel_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { cancel(); }));
    chooserlist::acceptOnDoubleClick(list_, ctx.pause, this, [this] { acceptChoice(); });
}

void AdjectiveChooser::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    fill();
}

// The texts of the interface language; the pupil's entry stays where it was.
void AdjectiveChooser::fill()
{
    pointer::setArrow();
    const adjectives::ChooserTexts t = adjectives::chooserTexts(state.language());
    // With no current row currentRow() is -1, which qMax turns into the first entry. It is read
    // before the refill, which can move the selection.
    const int row = qMax(0, list_->currentRow());
    setWindowTitle(t.title);
    chooserlist::setButtonText(ok_, t.ok);
    chooserlist::setButtonText(cancel_, t.cancel);
    chooserlist::fillList(list_, QStringList(t.entries.begin(), t.entries.end()), t.list);
    list_->setCurrentRow(row);
    list_->setFocus(Qt::OtherFocusReason);
}

void AdjectiveChooser::acceptChoice()
{
    const int row = list_->currentRow();
    // The row is cast straight to adjectives::Choice, so the list entries must stand in the order
    // of that enum. The visibility test drops a second acceptance that arrives after hide().
    if (row < 0 || row >= adjectives::ChoiceCount || !isVisible())
        return;
    pointer::setBusy(); // the drill sets the arrow again when it is shown
    hide();
    emit accepted(adjectives::Choice(row));
}

void AdjectiveChooser::cancel()
{
    hide();
    emit cancelled();
}
