#pragma once
// The designed layout of the TenseMoodChooser window.

#include "base/layout_design.h"

const layout::Window &tenseMoodChooserDesign();
