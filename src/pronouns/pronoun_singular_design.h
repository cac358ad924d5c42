#pragma once
// The designed layout of the PronounSingular window.

#include "shell/layout_design.h"

const layout::Window &pronounSingularDesign();
