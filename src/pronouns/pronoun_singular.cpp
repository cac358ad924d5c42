#include "pronouns/pronoun_singular.h"

PronounSingular::PronounSingular(AppContext &context)
    : DialogWindow(context, "PronounSingular", Leave::ByCommand)
{
    setHelpTopic(8);
}
