#pragma once
// The designed layout of the Declination window.

#include "base/layout_design.h"

const layout::Window &declinationDesign();
