/*
 * Fills a dialog left by command with the "About" design, under help topic 0.
 */
#include "shell/about.h"

About::About(AppContext &context)
    : DialogWindow(context, "About", Leave::ByCommand)
{
    setHelpTopic(0);
}
