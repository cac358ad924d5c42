#pragma once
// The designed layout of the ReviewDrill window.

#include "shell/layout_design.h"

const layout::Window &reviewDrillDesign();
