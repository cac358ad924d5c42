/*
 * Configures the shared feedback window with the design, verdict, caption and sound for right
 * answers.
 */
#include "feedback/bravo.h"
#include "feedback/bravo_design.h"

#include "feedback/feedback_texts.h"

Bravo::Bravo(AppContext &context)
    : FeedbackWindow(context, bravoDesign(), Verdict::Right, "RightCaption", &feedbacktexts::rightCaption, SoundFile)
{
    setHelpTopic(0);
}
