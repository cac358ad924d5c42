#pragma once
// What the two verb choosers do alike with their lists.

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

namespace verbs {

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

} // namespace verbs
