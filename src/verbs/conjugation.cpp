#include "verbs/conjugation.h"

Conjugation::Conjugation(AppContext &context)
    : DialogWindow(context, "Conjugation", Leave::ByCommand)
{
    setHelpTopic(5);
}
