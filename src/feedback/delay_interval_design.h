#pragma once
// The designed layout of the DelayInterval window.

#include "shell/layout_design.h"

const layout::Window &delayIntervalDesign();
