#include "quiz/probatio.h"

Probatio::Probatio(AppContext &context)
    : DialogWindow(context, "Probatio", Leave::ByCommand)
{
    setHelpTopic(15);
}
