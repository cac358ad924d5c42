/*
 * Fills in the steps that the shared chooser-and-drill base leaves open: an accepted group starts
 * a drill, an ended drill brings the chooser back, and Cancel ends both before the main menu
 * returns.
 */
#include "pronouns/pronoun_windows.h"

#include "base/pointer.h"

PronounWindows::PronounWindows(AppContext &context, ExerciseHost &host)
    : ChooserAndDrill(context, host, "PronounChooser", "PronounSingular")
{
}

std::unique_ptr<ExerciseWindows> PronounWindows::make(AppContext &context, ExerciseHost &host)
{
    return std::make_unique<PronounWindows>(context, host);
}

std::unique_ptr<PronounChooser> PronounWindows::makeChooser()
{
    return std::make_unique<PronounChooser>(ctx_, host_.mainMenuHeight());
}

void PronounWindows::connectChooser(PronounChooser &chooser)
{
    // The chooser is sender and context alike, so the connection ends with it.
    QObject::connect(&chooser, &PronounChooser::accepted, &chooser, [this](int group) { newDrill()->startGroup(group); });
}

void PronounWindows::chooserCancelled()
{
    host_.dropSummary();
    // drill() can be null here, hence the test.
    if (PronounSingular *open = drill())
        open->abandon();
    chooser()->hide();
    host_.backToMainMenu();
    pointer::setArrow();
}

// Reached through the chooser the main window is hidden already.
void PronounWindows::drillCreated(PronounSingular &)
{
    host_.hideMainMenu();
}

void PronounWindows::drillEnded()
{
    chooser()->bringToFrontWithListFocus();
}
