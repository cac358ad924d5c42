#pragma once
// The designed layout of the Wrong window.

#include "shell/layout_design.h"

const layout::Window &wrongDesign();
