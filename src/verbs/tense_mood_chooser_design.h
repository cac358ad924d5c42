#pragma once
// The designed layout of the TenseMoodChooser window.

#include "shell/layout_design.h"

const layout::Window &tenseMoodChooserDesign();
