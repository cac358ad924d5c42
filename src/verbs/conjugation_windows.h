#pragma once
// The conjugation exercise's windows and their routes: a verb class of the
// conjugation chooser leads to its drill and back to that chooser, its last
// row to the tense/mood chooser, whose drills lead back to it (the teacher's
// word list read again if its file changed). The tense/mood chooser stays
// open behind its drill; its Cancel ends a drill still open and leads back
// to the conjugation chooser, whose Cancel leads to the main window.

#include "feedback/exercise_windows.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

class ConjugationWindows final : public ChooserAndDrill<ConjugationChoose, Conjugation> {
public:
    ConjugationWindows(AppContext &context, ExerciseHost &host);

    static std::unique_ptr<ExerciseWindows> make(AppContext &context, ExerciseHost &host);

    void opened() override;
    QWidget *window(std::string_view design) override;
    QWidget *created(std::string_view design) const override;

    TenseMoodChooser *tenseMoodChooser();

protected:
    void connectChooser(ConjugationChoose &chooser) override;
    void drillCreated(Conjugation &drill) override;
    void drillEnded() override;

private:
    void leaveTenseMoodChooser();

    std::unique_ptr<TenseMoodChooser> tenseMoodChooser_;
    // Whether the last drill ended as a tense drill; read when its way on is
    // taken, after its summary, when the window is gone.
    bool tenseDrillEnded_ = false;
};
