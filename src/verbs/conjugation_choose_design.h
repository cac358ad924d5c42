#pragma once
// The designed layout of the ConjugationChoose window.

#include "shell/layout_design.h"

const layout::Window &conjugationChooseDesign();
