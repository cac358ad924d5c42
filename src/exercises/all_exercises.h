#pragma once
// The exercises whose folders offer their hooks (feedback/exercise_hooks.h),
// for the record, the review and the tools.

#include "feedback/exercise_hooks.h"

namespace exercisehooks {

// Every exercise that has hooks, in the order of the exercise table.
const std::vector<Hooks> &all();

// The hooks of the exercise of that record name, or nullptr.
const Hooks *find(const QString &exercise);

// Every exercise's quintaro-tables commands, in the order of the usage
// text: the verbs', the nouns', then those of the exercises with hooks.
const std::vector<TablesCommand> &tablesCommands();

} // namespace exercisehooks
