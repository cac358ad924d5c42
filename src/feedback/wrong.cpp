#include "feedback/wrong.h"

#include "feedback/feedback_texts.h"

Wrong::Wrong(AppContext &context)
    : FeedbackWindow(context, "Wrong", Verdict::Wrong, "WrongCaption", &feedbacktexts::wrongCaption, SoundFile)
{
    setHelpTopic(4);
}
