#pragma once
// What the program asks of the window system beyond Qt's defaults: titles
// that stay empty, the window a window belongs to, and where the compositor,
// not the program, places the windows.

class QWidget;

namespace windowsystem {

// True where the compositor places every top-level window itself and a
// window that shows takes the keyboard (Wayland); there the feedback windows
// and the delay test window are pop-ups beside the window they belong to.
bool compositorPlaces();

// Hands the window's title to the window system. An empty title becomes one
// blank: given nothing, Qt would show the program's name in the title bar.
void showTitle(QWidget *window);

// Makes `owner` the window that `window` belongs to (its transient parent):
// window managers keep it above its owner, compositors place it by it.
// A null owner leaves the window on its own.
void setOwner(QWidget *window, QWidget *owner);

} // namespace windowsystem
