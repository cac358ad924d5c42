/*
 * Ties the shared feedback window to the wrong verdict with its layout, caption lookup and sound.
 */
#include "feedback/wrong.h"
#include "feedback/wrong_design.h"

#include "feedback/feedback_texts.h"

Wrong::Wrong(AppContext &context)
    : FeedbackWindow(context, wrongDesign(), Verdict::Wrong, "WrongCaption", &feedbacktexts::wrongCaption, SoundFile)
{
    setHelpTopic(4);
}
