#pragma once
// The ReviewDrill window's look; the window lays its controls out itself.

#include "base/layout_design.h"

const layout::Window &reviewDrillDesign();
