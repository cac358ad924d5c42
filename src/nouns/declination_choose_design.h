#pragma once
// The designed layout of the DeclinationChoose window.

#include "shell/layout_design.h"

const layout::Window &declinationChooseDesign();
