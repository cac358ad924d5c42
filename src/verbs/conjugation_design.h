#pragma once
// The designed layout of the Conjugation window.

#include "shell/layout_design.h"

const layout::Window &conjugationDesign();
