#pragma once
// The designed layout of the PronounSingular window.

#include "base/layout_design.h"

const layout::Window &pronounSingularDesign();
