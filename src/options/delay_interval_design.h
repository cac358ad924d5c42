#pragma once
// The designed layout of the DelayInterval window.

#include "base/layout_design.h"

const layout::Window &delayIntervalDesign();
