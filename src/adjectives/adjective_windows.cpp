#include "adjectives/adjective_windows.h"

#include "adjectives/adjective_chooser.h"
#include "adjectives/adjective_drill_window.h"

AdjectiveWindows::AdjectiveWindows(AppContext &context, ExerciseHost &host) : ctx_(context), host_(host) {}

AdjectiveWindows::~AdjectiveWindows()
{
    delete drill_.data();
}

std::unique_ptr<ExerciseWindows> AdjectiveWindows::make(AppContext &context, ExerciseHost &host)
{
    return std::make_unique<AdjectiveWindows>(context, host);
}

DialogWindow *AdjectiveWindows::firstWindow()
{
    return chooser();
}

AdjectiveChooser *AdjectiveWindows::chooser()
{
    if (chooser_)
        return chooser_.get();
    chooser_ = std::make_unique<AdjectiveChooser>(ctx_);
    host_.prepare(chooser_.get());
    QObject::connect(chooser_.get(), &AdjectiveChooser::accepted, chooser_.get(), [this](adjectives::Choice choice) {
        host_.hideMainMenu();
        newDrill()->start(choice);
    });
    QObject::connect(chooser_.get(), &AdjectiveChooser::cancelled, chooser_.get(), [this] { host_.backToMainMenu(); });
    return chooser_.get();
}

AdjectiveDrill *AdjectiveWindows::newDrill()
{
    host_.dropSummary();
    if (drill_) { // never deleted here: this may run inside the old window's own handler
        drill_->hide();
        drill_->deleteLater();
    }
    drill_ = new AdjectiveDrill(ctx_);
    host_.prepare(drill_.data());
    host_.drillMade(drill_.data(), [this] { chooser()->bringToFront(); });
    return drill_.data();
}

QWidget *AdjectiveWindows::window(std::string_view design)
{
    if (design == "AdjectiveChooser")
        return chooser();
    if (design == "AdjectiveDrill")
        return newDrill();
    return nullptr;
}

QWidget *AdjectiveWindows::created(std::string_view design) const
{
    if (design == "AdjectiveChooser")
        return chooser_.get();
    if (design == "AdjectiveDrill")
        return drill_.data();
    return nullptr;
}
