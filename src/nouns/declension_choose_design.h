#pragma once
// The designed layout of the DeclensionChoose window.

#include "base/layout_design.h"

const layout::Window &declensionChooseDesign();
