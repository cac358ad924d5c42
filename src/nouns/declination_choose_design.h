#pragma once
// The designed layout of the DeclinationChoose window.

#include "base/layout_design.h"

const layout::Window &declinationChooseDesign();
