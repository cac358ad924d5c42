/*
 * Hides the main menu and raises a new drill once the chooser is accepted.
 */
#include "nouns/declension_windows.h"

// as-designed: the windows keep their designed names.
DeclensionWindows::DeclensionWindows(AppContext &context, ExerciseHost &host)
    : ChooserAndDrill(context, host, "DeclinationChoose", "Declination")
{
}

std::unique_ptr<ExerciseWindows> DeclensionWindows::make(AppContext &context, ExerciseHost &host)
{
    return std::make_unique<DeclensionWindows>(context, host);
}

void DeclensionWindows::connectChooser(DeclensionChoose &chooser)
{
    // The chooser as context ends the connection with it; this object must live as long.
    QObject::connect(&chooser, &DeclensionChoose::accepted, &chooser, [this] {
        host_.hideMainMenu();
        newDrill()->bringToFront();
    });
}

void DeclensionWindows::drillEnded()
{
    // Runs before the base class handles the drill's end.
    host_.refreshWordList();
    ChooserAndDrill::drillEnded();
}
