#pragma once
// The designed layout of the Dummy window.

#include "shell/layout_design.h"

const layout::Window &dummyDesign();
