#include "verbs/conjugation_choose.h"

ConjugationChoose::ConjugationChoose(AppContext &context)
    : DialogWindow(context, "ConjugationChoose", Leave::ByCommand)
{
    setHelpTopic(6);
}
