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

// Enter or Return pressed in a list: the chooser accepts instead.
inline bool isEnterKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace verbs
