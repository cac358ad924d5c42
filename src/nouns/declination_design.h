#pragma once
// The designed layout of the Declination window.

#include "shell/layout_design.h"

const layout::Window &declinationDesign();
