#pragma once
// The designed layout of the Probatio window.

#include "shell/layout_design.h"

const layout::Window &probatioDesign();
