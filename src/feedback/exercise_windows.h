#pragma once
// The windows of one exercise as the navigator sees them, and what the
// navigator does for them. An exercise that makes its windows this way keeps
// its routes (its chooser's rows, the end of its drill) in its own folder;
// the navigator knows it only by its row in the navigator's table, opens its
// first window from the main window's entry and serves the rest through
// ExerciseHost.

#include "base/dialog_window.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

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
    // The main window's height, for a window placed by it.
    virtual int mainMenuHeight() = 0;
    // The teacher's word list read again if its file changed (where a drill
    // ends and its chooser comes back, never in the middle of a drill).
    virtual void refreshWordList() = 0;

protected:
    ~ExerciseHost() = default;
};

class ExerciseWindows {
public:
    virtual ~ExerciseWindows() = default;
    // The window the main window's entry opens (its chooser).
    virtual DialogWindow *firstWindow() = 0;
    // The first window has just been brought up from the main window.
    virtual void opened() {}
    // The window of that design name, made as the exercise makes it (a drill
    // afresh), or nullptr for a name that is none of its windows'.
    virtual QWidget *window(std::string_view design) = 0;
    // The window of that design name as it is now: nullptr when it is not
    // made (or a drill has gone).
    virtual QWidget *created(std::string_view design) const = 0;
};

// An exercise of one chooser, made on first use, and one drill, made afresh
// for every run: what the windows of such an exercise share. A row of the
// chooser leads to a drill (connectChooser()), the drill's end back to the
// chooser (drillEnded()), Cancel to the main window.
template <class Chooser, class Drill>
class ChooserAndDrill : public ExerciseWindows {
public:
    ChooserAndDrill(AppContext &context, ExerciseHost &host, std::string_view chooserDesign,
                    std::string_view drillDesign)
        : ctx_(context), host_(host), chooserDesign_(chooserDesign), drillDesign_(drillDesign)
    {
    }
    ~ChooserAndDrill() override { delete drill_.data(); }
    ChooserAndDrill(const ChooserAndDrill &) = delete;
    ChooserAndDrill &operator=(const ChooserAndDrill &) = delete;

    DialogWindow *firstWindow() override { return chooser(); }
    QWidget *window(std::string_view design) override
    {
        if (design == chooserDesign_)
            return chooser();
        if (design == drillDesign_)
            return newDrill();
        return nullptr;
    }
    QWidget *created(std::string_view design) const override
    {
        if (design == chooserDesign_)
            return chooser_.get();
        if (design == drillDesign_)
            return drill_.data();
        return nullptr;
    }

    Chooser *chooser()
    {
        if (!chooser_) {
            chooser_ = makeChooser();
            host_.prepare(chooser_.get());
            QObject::connect(chooser_.get(), &Chooser::cancelled, chooser_.get(), [this] { chooserCancelled(); });
            connectChooser(*chooser_);
        }
        return chooser_.get();
    }

    // A fresh drill; one that is still open is deleted first.
    Drill *newDrill()
    {
        host_.dropSummary();
        if (drill_) { // never deleted here: this may run inside the old window's own handler
            drill_->hide();
            drill_->deleteLater();
        }
        drill_ = new Drill(ctx_);
        host_.prepare(drill_.data());
        drillCreated(*drill_);
        host_.drillMade(drill_.data(), [this] { drillEnded(); });
        return drill_.data();
    }

    // The open drill, or nullptr.
    Drill *drill() const { return drill_.data(); }

protected:
    // The chooser, made from the context alone unless the exercise says otherwise.
    virtual std::unique_ptr<Chooser> makeChooser()
    {
        if constexpr (std::is_constructible_v<Chooser, AppContext &>)
            return std::make_unique<Chooser>(ctx_);
        else
            return nullptr;
    }
    // The chooser's rows lead to a drill (through newDrill()).
    virtual void connectChooser(Chooser &chooser) = 0;
    // The chooser's Cancel: the main window.
    virtual void chooserCancelled() { host_.backToMainMenu(); }
    // A drill was just made.
    virtual void drillCreated(Drill &) {}
    // A drill has ended (after its summary): the chooser again.
    virtual void drillEnded() { chooser()->bringToFront(); }

    AppContext &ctx_;
    ExerciseHost &host_;

private:
    std::string_view chooserDesign_;
    std::string_view drillDesign_;
    std::unique_ptr<Chooser> chooser_;
    QPointer<Drill> drill_;
};

// How the navigator's table makes an exercise's windows.
using MakeExerciseWindows = std::unique_ptr<ExerciseWindows> (*)(AppContext &context, ExerciseHost &host);
