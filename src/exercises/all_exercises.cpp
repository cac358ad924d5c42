#include "exercises/all_exercises.h"

#include "adjectives/adjective_exercise.h"
#include "pronouns/pronoun_exercise.h"

namespace exercisehooks {

const std::vector<Hooks> &all()
{
    static const std::vector<Hooks> hooks = {
        pronounexercise::hooks(),
        adjectives::hooks(),
    };
    return hooks;
}

const Hooks *find(const QString &exercise)
{
    for (const Hooks &h : all())
        if (h.exercise == exercise)
            return &h;
    return nullptr;
}

} // namespace exercisehooks
