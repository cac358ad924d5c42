#pragma once
// The designed layout of the Bravo window.

#include "base/layout_design.h"

const layout::Window &bravoDesign();
