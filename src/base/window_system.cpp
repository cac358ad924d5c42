/*
 * Acts on the QWindow behind a widget, which exists only once the native window is created.
 */
#include "base/window_system.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace windowsystem {

bool compositorPlaces()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void showTitle(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    const QString title = window->windowTitle();
    handle->setTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

void setOwner(QWidget *window, QWidget *owner)
{
    window->winId(); // the native window, so that it can be told
    QWindow *handle = window->windowHandle();
    // An owner whose native window does not exist yet counts as none, so create it first.
    QWindow *ownerHandle = owner ? owner->window()->windowHandle() : nullptr;
    // A window cannot be its own transient parent.
    if (handle && handle != ownerHandle)
        handle->setTransientParent(ownerHandle);
}

} // namespace windowsystem
