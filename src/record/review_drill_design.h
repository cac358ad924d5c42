#pragma once
// The designed layout of the ReviewDrill window.

#include "base/layout_design.h"

const layout::Window &reviewDrillDesign();
