#pragma once
// The pronoun exercise's windows and their routes: a group of the chooser
// leads to its drill, which leads back to the chooser. The chooser stands
// by the main window's height; its Cancel ends a drill still open behind
// it (it would otherwise answer into whichever exercise is opened next) and
// leads to the main window.

#include "feedback/exercise_windows.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"

class PronounWindows final : public ChooserAndDrill<PronounChooser, PronounSingular> {
public:
    PronounWindows(AppContext &context, ExerciseHost &host);

    static std::unique_ptr<ExerciseWindows> make(AppContext &context, ExerciseHost &host);

protected:
    std::unique_ptr<PronounChooser> makeChooser() override;
    void connectChooser(PronounChooser &chooser) override;
    void chooserCancelled() override;
    void drillCreated(PronounSingular &drill) override;
    void drillEnded() override;
};
