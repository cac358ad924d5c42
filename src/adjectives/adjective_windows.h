#pragma once
// The adjective exercise's windows and their routes: an entry of the chooser
// leads to a drill of one adjective in one degree, which leads back to the
// chooser; Cancel leads to the main window.

#include "adjectives/adjective_chooser.h"
#include "adjectives/adjective_drill_window.h"
#include "feedback/exercise_windows.h"

class AdjectiveWindows final : public ChooserAndDrill<AdjectiveChooser, AdjectiveDrill> {
public:
    AdjectiveWindows(AppContext &context, ExerciseHost &host);

    static std::unique_ptr<ExerciseWindows> make(AppContext &context, ExerciseHost &host);

protected:
    void connectChooser(AdjectiveChooser &chooser) override;
};
