#include "feedback/bravo.h"

#include "feedback/exercise.h"
#include "shell/program_state.h"
#include "shell/window_set.h"

#include <QTimer>

Bravo::Bravo(AppContext &context)
    : DialogWindow(context, "Bravo", Leave::NotAtAll)
{
    setHelpTopic(0);
}

void Bravo::showFeedback()
{
    show();
    QTimer::singleShot(0, this, &Bravo::judge);
}

void Bravo::judge()
{
    ++state.AnswersGiven;
    ++state.RightAnswers;
    hide();
    if (Exercise *exercise = ctx.windows().exercise(state.ExerciseKind))
        exercise->AfterRightAnswer();
}
