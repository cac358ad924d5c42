#pragma once
// Application-wide set-up shared by the program, its tools and the tests.

#include <functional>

class QApplication;

namespace application {

// Style and palette, desktop file name, font substitutions, and no automatic
// quit when for a moment no window is visible (a drill closes before its
// chooser shows again). The program icon is set once the first window has
// been painted.
void configure(QApplication &app);

// Runs `work` once, after the first window of the program has been painted:
// for what the first paint does not need.
void afterFirstPaint(QApplication &app, std::function<void()> work);

// True when a window system is reachable; otherwise prints what to do.
bool displayAvailable();

} // namespace application
