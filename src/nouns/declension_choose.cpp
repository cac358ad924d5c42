#include "nouns/declension_choose.h"
#include "nouns/declension_choose_design.h"

#include "base/pause.h"
#include "nouns/declension_drill.h"
#include "nouns/declension_texts.h"
#include "base/activation_origin.h"
#include "base/chooser_list.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QEvent>
#include <QListWidget>
#include <QPushButton>

DeclensionChoose::DeclensionChoose(AppContext &context)
    : DialogWindow(context, declensionChooseDesign(), Leave::ByCommand),
      // as-designed: the list keeps its designed name.
      list_(control<QListWidget>(QStringLiteral("DeclinationList"))),
      ok_(control<QPushButton>(QStringLiteral("SdeclOK"))),
      cancel_(control<QPushButton>(QStringLiteral("Command2"))),
      origin_(new ActivationOrigin(this))
{
    setHelpTopic(3);

    // Enter in the list reaches the dialog, which presses its default button.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { acceptDeclension(); }));
    connect(cancel_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { cancel(); }));
    chooserlist::acceptOnDoubleClick(list_, ctx.pause, this, [this] { acceptDeclension(); });
    // Selecting an entry, by program or by the user, enables OK.
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(!list_->selectedItems().isEmpty()); });
}

void DeclensionChoose::load()
{
    loaded_ = true;
    layout::centreOnScreen(this);
    nouns::loadChooser(state.nouns);
    ok_->setEnabled(false);
}

void DeclensionChoose::showEvent(QShowEvent *event)
{
    if (!loaded_)
        load();
    DialogWindow::showEvent(event);
    fillDeclensionList();
}

bool DeclensionChoose::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !origin_->fromAnotherProgram())
        fillDeclensionList();
    return DialogWindow::event(event);
}

void DeclensionChoose::fillDeclensionList()
{
    pointer::setArrow();
    const nouns::ChooserTexts texts = nouns::chooserTexts(state.language());
    setWindowTitle(texts.windowTitle);
    chooserlist::setButtonText(ok_, texts.okButton);
    chooserlist::setButtonText(cancel_, texts.cancelButton);
    chooserlist::fillList(list_, QStringList(texts.entries.begin(), texts.entries.end()),
                          nouns::chooserListName(state.language()));
    // With the teacher's word list in use, a list it has no noun of says so.
    if (state.wordList.inUse)
        chooserlist::noteRowsWithoutListWords(list_, noListWordsNote(state.language()), [this](int row) {
            const int c = nouns::classAtPosition(row);
            return c != 0 && !state.wordList.drawsNouns(c);
        });
    list_->setCurrentRow(0);
    // Emptying the list disabled OK for a moment, which moved the keyboard
    // on if OK had it.
    list_->setFocus(Qt::OtherFocusReason);
}

void DeclensionChoose::acceptDeclension()
{
    const int chosen = nouns::classAtPosition(list_->currentRow());
    if (chosen == 0 || !isVisible())
        return;
    pointer::setBusy(); // the drill sets the arrow again when it is shown
    state.nouns.chosenDeclension = static_cast<qint16>(chosen);
    hide();
    emit accepted();
}

void DeclensionChoose::cancel()
{
    // Unloaded: the next showing loads the window again.
    loaded_ = false;
    hide();
    emit cancelled();
}
