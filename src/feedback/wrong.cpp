#include "feedback/wrong.h"

Wrong::Wrong(AppContext &context)
    : DialogWindow(context, "Wrong", Leave::NotAtAll)
{
    setHelpTopic(4);
}
