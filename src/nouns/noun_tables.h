#pragma once
// The declension's quintaro-tables command: every noun of every class (or
// of a teacher's word list) with its ten forms, its gloss line and its
// heading.

#include "feedback/exercise_hooks.h"

#include <vector>

namespace nountables {

const std::vector<exercisehooks::TablesCommand> &commands();

} // namespace nountables
