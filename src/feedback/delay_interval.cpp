/*
 * Sets the window up as "DelayInterval", left by command, with help topic 14.
 */
#include "feedback/delay_interval.h"

DelayInterval::DelayInterval(AppContext &context)
    : DialogWindow(context, "DelayInterval", Leave::ByCommand)
{
    setHelpTopic(14);
}
