#include "feedback/bravo.h"

Bravo::Bravo(AppContext &context)
    : DialogWindow(context, "Bravo", Leave::NotAtAll)
{
    setHelpTopic(0);
}
