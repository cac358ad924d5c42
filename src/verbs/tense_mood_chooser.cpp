#include "verbs/tense_mood_chooser.h"

TenseMoodChooser::TenseMoodChooser(AppContext &context)
    : DialogWindow(context, "TenseMoodChooser", Leave::ByCommand)
{
    setHelpTopic(7);
}
