/*
 * Sets up a command-closed dialog and gives it help topic 3.
 */
#include "nouns/declination_choose.h"

DeclinationChoose::DeclinationChoose(AppContext &context)
    : DialogWindow(context, "DeclinationChoose", Leave::ByCommand)
{
    setHelpTopic(3);
}
