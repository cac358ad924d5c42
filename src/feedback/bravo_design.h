#pragma once
// The designed layout of the Bravo window.

#include "shell/layout_design.h"

const layout::Window &bravoDesign();
