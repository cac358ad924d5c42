#include "verbs/conjugation_choose.h"
#include "verbs/conjugation_choose_design.h"

#include "base/pause.h"
#include "base/activation_origin.h"
#include "base/chooser_list.h"
#include "base/pointer.h"
#include "base/program_state.h"
#include "verbs/conjugation_drill.h"
#include "verbs/verb_window_texts.h"

#include <QListWidget>
#include <QPushButton>

ConjugationChoose::ConjugationChoose(AppContext &context)
    : DialogWindow(context, conjugationChooseDesign(), Leave::ByCommand),
      list_(control<QListWidget>(QStringLiteral("ConjugationList"))),
      ok_(control<QPushButton>(QStringLiteral("cchok"))),
      cancel_(control<QPushButton>(QStringLiteral("Command2"))),
      origin_(new ActivationOrigin(this))
{
    setHelpTopic(6);
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemSelectionChanged, this,
            [this] { ok_->setEnabled(selectedRow() >= 0); });
    chooserlist::acceptOnDoubleClick(list_, ctx.pause, this, [this] { acceptConjugation(); });
    connect(ok_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { acceptConjugation(); }));
    connect(cancel_, &QPushButton::clicked, this, ctx.pause.unlessPaused([this] { cancel(); }));
    fillConjugationList();
}

int ConjugationChoose::selectedRow() const
{
    return chooserlist::selectedRow(list_);
}

void ConjugationChoose::fillConjugationList()
{
    const int row = selectedRow();
    verbs::resetConjugationChoice(state);
    list_->clear();
    ok_->setEnabled(false);
    const verbs::ChooserTexts texts = verbs::conjugationChooserTexts(state.language());
    setWindowTitle(texts.title);
    chooserlist::setButtonText(ok_, texts.okButton);
    chooserlist::setButtonText(cancel_, texts.cancelButton);
    chooserlist::fillList(list_, texts.rows, verbs::conjugationListName(state.language()));
    // With the teacher's word list in use, a class it has no verb of says so
    // (row r is class r + 1; the last row leads to the tense/mood chooser).
    if (state.wordList.inUse)
        chooserlist::noteRowsWithoutListWords(list_, noListWordsNote(state.language()), [this](int r) {
            return r < VerbParadigm::Conjugations && !state.wordList.drawsVerbs(r + 1);
        });
    chooserlist::selectRow(list_, row); // enables OK, as a click does
    // Disabling OK for a moment moved the keyboard on if OK had it.
    list_->setFocus(Qt::OtherFocusReason);
    pointer::setArrow();
}

bool ConjugationChoose::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && !origin_->fromAnotherProgram())
        fillConjugationList();
    return DialogWindow::event(event);
}

// Each time the window is shown it is drawn afresh, in the language chosen
// meanwhile.
void ConjugationChoose::showEvent(QShowEvent *event)
{
    DialogWindow::showEvent(event);
    fillConjugationList();
}

bool ConjugationChoose::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && chooserlist::isEnterKey(event)) {
        acceptConjugation();
        return true; // the list never sees it
    }
    return DialogWindow::eventFilter(watched, event);
}

void ConjugationChoose::acceptConjugation()
{
    switch (verbs::acceptConjugationRow(state, selectedRow())) {
    case verbs::ConjugationAccept::Nothing:
        return;
    case verbs::ConjugationAccept::TenseMoodChooser:
        pointer::setBusy();
        hide();
        emit tenseMoodChooserChosen();
        return;
    case verbs::ConjugationAccept::Drill:
        pointer::setBusy();
        hide();
        emit drillChosen(state.verbs.currentVerb[state.chosenConjugation].infinitive);
        return;
    }
}

void ConjugationChoose::cancel()
{
    pointer::setBusy();
    hide();
    emit cancelled();
    // Directly connected receivers of cancelled() have finished by now, so the busy pointer covers
    // their work. The accepting paths above leave the pointer busy.
    pointer::setArrow();
}

void ConjugationChoose::selectFirstRow()
{
    // Selecting the row also enables OK, through the selection signal connected in the
    // constructor.
    list_->setCurrentRow(0);
    list_->setFocus();
}
