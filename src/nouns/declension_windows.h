#pragma once
// The declension exercise's windows and their routes: a row of the chooser
// leads to a drill of one noun, which leads back to the chooser (the
// teacher's word list read again if its file changed); Cancel leads to the
// main window.

#include "feedback/exercise_windows.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"

class DeclensionWindows final : public ChooserAndDrill<DeclensionChoose, Declension> {
public:
    DeclensionWindows(AppContext &context, ExerciseHost &host);

    static std::unique_ptr<ExerciseWindows> make(AppContext &context, ExerciseHost &host);

protected:
    void connectChooser(DeclensionChoose &chooser) override;
    void drillEnded() override;
};
