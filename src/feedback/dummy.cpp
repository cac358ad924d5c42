/*
 * Sets the window up as "Dummy" with Leave::NotAtAll and help topic 0.
 */
#include "feedback/dummy.h"

Dummy::Dummy(AppContext &context)
    : DialogWindow(context, "Dummy", Leave::NotAtAll)
{
    setHelpTopic(0);
}
