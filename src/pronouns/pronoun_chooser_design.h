#pragma once
// The designed layout of the PronounChooser window.

#include "shell/layout_design.h"

const layout::Window &pronounChooserDesign();
