/*
 * Lets the user pick a pronoun group and reports the choice by signal; the handlers here neither
 * open the drill nor hide the window. The constructor connects the buttons and the double click,
 * then chooserCreate places the window and fills in its texts once. OK and a double click both end
 * in pronounStartGroup, which emits the selected row as the group number.
 */
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_chooser_design.h"

#include "base/pause.h"
#include "pronouns/pronoun_pictures.h"
#include "pronouns/pronoun_texts.h"
#include "base/chooser_list.h"
#include "base/layout_builder.h"
#include "base/pointer.h"
#include "base/program_state.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

PronounChooser::PronounChooser(AppContext &context, int mainWindowHeight)
    : DialogWindow(context, pronounChooserDesign(), Leave::ByCommand, Placement::OwnRule),
      list_(control<QListWidget>(QStringLiteral("PronounChooseList")))
{
    setHelpTopic(9);
    control<PictureControl>(QStringLiteral("Image1"))->setImage(pronounpictures::chooser());
    connect(control<QPushButton>(QStringLiteral("PronounChooseOK")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { pronounStartGroup(); }));
    connect(control<QPushButton>(QStringLiteral("PronounChooseCancel")), &QPushButton::clicked, this,
            ctx.pause.unlessPaused([this] { cancel(); }));
    chooserlist::acceptOnDoubleClick(list_, ctx.pause, this, [this] { pronounStartGroup(); });
    chooserCreate(mainWindowHeight);
}

void PronounChooser::chooserCreate(int mainWindowHeight)
{
    place(mainWindowHeight);
    const pronountexts::ChooserTexts texts = pronountexts::chooser(state.language());
    setWindowTitle(texts.title);
    auto *ok = control<QPushButton>(QStringLiteral("PronounChooseOK"));
    auto *cancelButton = control<QPushButton>(QStringLiteral("PronounChooseCancel"));
    chooserlist::setButtonText(ok, texts.ok);
    ok->setDefault(true);
    chooserlist::setButtonText(cancelButton, texts.cancel);
    chooserlist::fillList(list_, texts.groups, layout::plainText(texts.title));
    // Selecting the first row at once gives OK a group to report before the user has touched the
    // list.
    list_->setCurrentRow(0);
    pointer::setArrow();
}

// Centred across the screen; the top edge at half the main window's height.
void PronounChooser::place(int mainHeight)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect s = screen->geometry();
    // The screen's own left and top are added because its geometry need not start at 0. With a
    // screen top of 0 and a main window 600 high, the top edge lands at 300.
    move(s.left() + (s.width() - width()) / 2, s.top() + mainHeight / 2);
}

void PronounChooser::pronounStartGroup()
{
    pointer::setBusy();
    // currentRow is -1 when no row is current; that becomes group 0, so the signal carries no
    // negative number.
    const int group = qMax(0, list_->currentRow());
    emit accepted(group);
}

void PronounChooser::cancel()
{
    emit cancelled();
}

void PronounChooser::bringToFrontWithListFocus()
{
    bringToFront();
    list_->setFocus(Qt::OtherFocusReason);
}

// Shown again (reopened after Cancel): the keyboard is in the list,
// whichever button had it when the chooser was left.
void PronounChooser::showEvent(QShowEvent *event)
{
    pointer::setArrow();
    DialogWindow::showEvent(event);
    list_->setFocus(Qt::OtherFocusReason);
}

void PronounChooser::paintEvent(QPaintEvent *event)
{
    // pronounStartGroup leaves the pointer busy; the next repaint of the chooser brings the arrow
    // back.
    pointer::setArrow();
    DialogWindow::paintEvent(event);
}
