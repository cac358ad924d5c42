/*
 * Switches the application's override cursor between the wait cursor and none.
 */
#include "base/pointer.h"

#include <QApplication>
#include <QCursor>

namespace pointer {

void setBusy()
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void setArrow()
{
    // Empties the whole stack, including cursors pushed by other code.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

bool isBusy()
{
    return QApplication::overrideCursor() != nullptr;
}

} // namespace pointer
