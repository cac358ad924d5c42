#pragma once
// The designed layout of the Probatio window.

#include "base/layout_design.h"

const layout::Window &probatioDesign();
