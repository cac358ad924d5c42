#pragma once
// The windows of one exercise as the navigator sees them, and what the
// navigator does for them. An exercise that makes its windows this way keeps
// its routes (its chooser's rows, the end of its drill) in its own folder;
// the navigator knows it only by its row in the navigator's table, opens its
// first window from the main window's entry and serves the rest through
// ExerciseHost.

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

class DialogWindow;
class DrillWindow;
class QWidget;
struct AppContext;

// What the navigator does for an exercise's windows.
class ExerciseHost {
public:
    // A window just made: under a compositor it belongs to the main window
    // when nothing else is active.
    virtual void prepare(QWidget *window) = 0;
    // A drill is about to be made afresh: a summary of the last one that is
    // still up goes.
    virtual void dropSummary() = 0;
    // A drill just made: its judged answers go to the feedback windows and
    // the record, and its end (after its summary, when it ran to its end)
    // leads to `route`.
    virtual void drillMade(DrillWindow *drill, std::function<void()> route) = 0;
    // The main window goes while a drill runs.
    virtual void hideMainMenu() = 0;
    // Every way back to the main window.
    virtual void backToMainMenu() = 0;

protected:
    ~ExerciseHost() = default;
};

class ExerciseWindows {
public:
    virtual ~ExerciseWindows() = default;
    // The window the main window's entry opens (its chooser).
    virtual DialogWindow *firstWindow() = 0;
    // The window of that design name, made as the exercise makes it (a drill
    // afresh), or nullptr for a name that is none of its windows'.
    virtual QWidget *window(std::string_view design) = 0;
    // The window of that design name as it is now: nullptr when it is not
    // made (or a drill has gone).
    virtual QWidget *created(std::string_view design) const = 0;
};

// How the navigator's table makes an exercise's windows.
using MakeExerciseWindows = std::unique_ptr<ExerciseWindows> (*)(AppContext &context, ExerciseHost &host);
