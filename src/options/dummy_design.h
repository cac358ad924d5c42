#pragma once
// The designed layout of the Dummy window.

#include "base/layout_design.h"

const layout::Window &dummyDesign();
