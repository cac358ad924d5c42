/*
 * Runs the modal-style choice of one tense or mood row from a list and reports the outcome through
 * two signals. Coming back to the window, by bringToFrontWithListFocus or by activation, leads to
 * fillTenseMoodList, which rebuilds the texts and puts the selection back. OK, a double-click and
 * Enter in the list all end in acceptTenseMood, which reads the selected row, so the keyboard
 * paths first turn the cursor's row into the selection.
 */
#include "verbs/tense_mood_chooser.h"
#include "verbs/conjugation_choose_design.h"
#include "verbs/tense_mood_chooser_design.h"

#include "base/pause.h"
#include "base/activation_origin.h"
#include "base/chooser_list.h"
#include "base/pointer.h"
#include "base/program_state.h"
#include "verbs/conjugation_drill.h"
#include "verbs/verb_window_texts.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

TenseMoodChooser::TenseMoodChooser(AppContext &context)
    : DialogWindow(context, tenseMoodChooserDesign(), Leave::ByCommand, Placement::OwnRule),
      list_(control<QListWidget>(QStringLiteral("TenseMood"))),
      ok_(control<QPushButton>(QStringLiteral("TenseMoodOK"))),
      cancel_(control<QPushButton>(QStringLiteral("TenseMoodCancel"))),
      heading_(control<DesignedLabel>(QStringLiteral("TenseMoodLabel"))),
      origin_(new ActivationOrigin(this))
{
    list_->setAccessibleName(verbs::tenseMoodListName(state.language()));
    setHelpTopic(7);
    place();
    list_->installEventFilter(this);
    chooserlist::acceptOnDoubleClick(list_, ctx.pause, this, [this] { acceptTenseMood(); });
    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { acceptTenseMood(); }));
    connect(cancel_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { cancel(); }));
    ok_->setDefault(true);
}

// Centred across the screen; its top lies the conjugation chooser's height
// above the bottom of the screen.
void TenseMoodChooser::place()
{
    // A window without a screen of its own falls back to the primary one; with neither, the
    // position stays as it is.
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    const int chooserHeight = layout::twipsToPixels(conjugationChooseDesign().height);
    move(s.left() + s.width() / 2 - width() / 2, s.top() + s.height() - chooserHeight);
}

int TenseMoodChooser::selectedRow() const
{
    return chooserlist::selectedRow(list_);
}

void TenseMoodChooser::fillTenseMoodList()
{
    // Set on each refill, so returning here restores the tense drill mode, in which buildParadigm
    // keeps chosenTense instead of resetting it to 1.
    state.tenseMode = 1;
    // Read before clear(), which drops the selection along with the rows.
    const int row = selectedRow();
    list_->clear();
    list_->setAccessibleName(verbs::tenseMoodListName(state.language()));
    // A language without texts leaves the list empty and the heading and buttons with their
    // previous captions.
    if (const std::optional<verbs::ChooserTexts> texts = verbs::tenseMoodChooserTexts(state.language())) {
        list_->addItems(texts->rows);
        heading_->setCaption(texts->heading);
        heading_->setAccessibleName(texts->heading);
        chooserlist::setButtonText(ok_, texts->okButton);
        chooserlist::setButtonText(cancel_, texts->cancelButton);
    }
    pointer::setArrow();
    chooserlist::selectRow(list_, row);
    list_->setFocus(Qt::OtherFocusReason);
    ok_->setDefault(true);
}

void TenseMoodChooser::bringToFrontWithListFocus()
{
    bringToFront();
    fillTenseMoodList();
}

bool TenseMoodChooser::event(QEvent *event)
{
    // Switching back from another program keeps the list as it stands; a refill then would be
    // needless and would move the focus.
    if (event->type() == QEvent::WindowActivate && !origin_->fromAnotherProgram())
        fillTenseMoodList();
    return DialogWindow::event(event);
}

bool TenseMoodChooser::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && chooserlist::isEnterKey(event)) {
        chooserlist::selectCursorRow(list_);
        acceptTenseMood();
        return true; // the list never sees it
    }
    // The key is consumed only when selectCursorRow returns true; otherwise the list handles the
    // arrow itself.
    if (watched == list_ && chooserlist::isArrowKey(event) && chooserlist::selectCursorRow(list_))
        return true;
    // The list moves from the cursor's row, now selected, to the row the key
    // means and selects that one.
    if (watched == list_ && chooserlist::isJumpKey(event))
        chooserlist::selectCursorRow(list_);
    return DialogWindow::eventFilter(watched, event);
}

void TenseMoodChooser::acceptTenseMood()
{
    // A refused row ends here, before the pointer turns busy and before the signal;
    // fillTenseMoodList later sets the arrow again.
    if (!verbs::acceptTenseMoodRow(state, selectedRow()))
        return;
    pointer::setBusy();
    // This chooser stays open behind the drill.
    emit accepted();
}

void TenseMoodChooser::cancel()
{
    emit cancelled();
}
