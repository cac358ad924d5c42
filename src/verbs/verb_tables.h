#pragma once
// The verbs' quintaro-tables commands: every form of every verb (also of a
// teacher's word list), the infinitives, the translation lines, and the
// conjugation and tense titles.

#include "feedback/exercise_hooks.h"

#include <vector>

namespace verbtables {

// In the order of the usage text.
const std::vector<exercisehooks::TablesCommand> &commands();

} // namespace verbtables
