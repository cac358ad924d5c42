#pragma once
// The designed layout of the MainMenu window.

#include "base/layout_design.h"

const layout::Window &mainMenuDesign();
