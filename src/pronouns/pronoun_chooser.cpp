#include "pronouns/pronoun_chooser.h"

PronounChooser::PronounChooser(AppContext &context)
    : DialogWindow(context, "PronounChooser", Leave::ByCommand)
{
    setHelpTopic(9);
}
