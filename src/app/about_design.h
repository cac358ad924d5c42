#pragma once
// The designed layout of the About window.

#include "base/layout_design.h"

const layout::Window &aboutDesign();
