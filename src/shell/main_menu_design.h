#pragma once
// The designed layout of the MainMenu window.

#include "shell/layout_design.h"

const layout::Window &mainMenuDesign();
