#include "adjectives/adjective_windows.h"

AdjectiveWindows::AdjectiveWindows(AppContext &context, ExerciseHost &host)
    : ChooserAndDrill(context, host, "AdjectiveChooser", "AdjectiveDrill")
{
}

std::unique_ptr<ExerciseWindows> AdjectiveWindows::make(AppContext &context, ExerciseHost &host)
{
    return std::make_unique<AdjectiveWindows>(context, host);
}

void AdjectiveWindows::connectChooser(AdjectiveChooser &chooser)
{
    QObject::connect(&chooser, &AdjectiveChooser::accepted, &chooser, [this](adjectives::Choice choice) {
        host_.hideMainMenu();
        newDrill()->start(choice);
    });
}
