#pragma once
// The designed layout of the ConjugationChoose window.

#include "base/layout_design.h"

const layout::Window &conjugationChooseDesign();
