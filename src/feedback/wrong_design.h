#pragma once
// The designed layout of the Wrong window.

#include "base/layout_design.h"

const layout::Window &wrongDesign();
