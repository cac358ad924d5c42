#include "nouns/declination.h"

Declination::Declination(AppContext &context)
    : DialogWindow(context, "Declination", Leave::ByCommand)
{
    setHelpTopic(2);
}
