#include "feedback/bravo.h"

#include "feedback/feedback_texts.h"

Bravo::Bravo(AppContext &context)
    : FeedbackWindow(context, "Bravo", Verdict::Right, "RightCaption", &feedbacktexts::rightCaption, SoundFile)
{
    setHelpTopic(0);
}
