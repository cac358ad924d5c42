#pragma once
// The designed layout of the About window.

#include "shell/layout_design.h"

const layout::Window &aboutDesign();
