#pragma once
// The designed layout of the PronounChooser window.

#include "base/layout_design.h"

const layout::Window &pronounChooserDesign();
