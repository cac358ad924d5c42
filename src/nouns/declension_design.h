#pragma once
// The designed layout of the Declension window.

#include "base/layout_design.h"

const layout::Window &declensionDesign();
