#include "feedback/wrong.h"

#include "feedback/exercise.h"
#include "shell/program_state.h"
#include "shell/window_set.h"

#include <QTimer>

Wrong::Wrong(AppContext &context)
    : DialogWindow(context, "Wrong", Leave::NotAtAll)
{
    setHelpTopic(4);
}

void Wrong::showFeedback()
{
    show();
    QTimer::singleShot(0, this, &Wrong::judge);
}

void Wrong::judge()
{
    ++state.AnswersGiven;
    
    hide();
    if (Exercise *exercise = ctx.windows().exercise(state.ExerciseKind))
        exercise->AfterWrongAnswer();
}
