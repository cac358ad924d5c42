#pragma once
// The designed layouts of the adjective drill and its chooser.

#include "base/layout_design.h"

const layout::Window &adjectiveDrillDesign();
const layout::Window &adjectiveChooserDesign();
