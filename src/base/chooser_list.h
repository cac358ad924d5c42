#pragma once
// What the choosers (conjugation, tense/mood, declension, pronoun,
// adjective) do alike with their list and their two buttons.

#include "base/layout_builder.h"
#include "base/pause.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <functional>

namespace chooserlist {

// A button's caption and the name a screen reader reads for it (the caption
// without its accelerator).
inline void setButtonText(QPushButton *button, const QString &caption)
{
    button->setText(caption);
    button->setAccessibleName(layout::plainText(caption));
}

// The list emptied and given `entries` and its accessible name.
inline void fillList(QListWidget *list, const QStringList &entries, const QString &accessibleName)
{
    list->clear();
    list->setAccessibleName(accessibleName);
    list->addItems(entries);
}

// With the teacher's word list in use, the rows whose class it has no word
// of end in `note` ("not in list").
inline void noteRowsWithoutListWords(QListWidget *list, const QString &note,
                                     const std::function<bool(int row)> &hasNoListWords)
{
    for (int row = 0; row < list->count(); ++row)
        if (hasNoListWords(row))
            list->item(row)->setText(list->item(row)->text() + note);
}

// A double click on a row accepts that row; during a pause it is dropped
// like any other command.
inline void acceptOnDoubleClick(QListWidget *list, Pause &pause, QObject *receiver, std::function<void()> accept)
{
    QObject::connect(list, &QListWidget::itemDoubleClicked, receiver,
                     [list, &pause, accept = pause.unlessPaused(std::move(accept))](QListWidgetItem *item) {
                         if (!pause.isRunning())
                             list->setCurrentItem(item);
                         accept();
                     });
}

// The selected row, or -1 when none is selected.
inline int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Selects `row` as a click would; a row the list does not have selects nothing.
inline void selectRow(QListWidget *list, int row)
{
    if (row >= 0 && row < list->count())
        list->setCurrentRow(row);
}

// A list with the keyboard shows its cursor on a row even when no row is
// selected (on first use, row 0). That row is the one the keyboard means:
// Enter takes it, and the first arrow key selects it instead of moving past
// it; once a row is selected, the arrow keys move on. Returns whether the
// cursor's row was selected now.
inline bool selectCursorRow(QListWidget *list)
{
    const int row = list->currentRow();
    if (row < 0 || !list->selectedItems().isEmpty())
        return false;
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    return true;
}

// Up or Down pressed in a list.
inline bool isArrowKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

// Home, End, Page Up or Page Down pressed in a list. Such a key selects the
// row it lands on even when that is the cursor's own row (Home on the first
// row), where the list by itself would select nothing, so that the next arrow
// key moves on from it.
inline bool isJumpKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// Enter or Return pressed in a list: the chooser accepts instead.
inline bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace chooserlist
