#pragma once
// The designed layout of the Conjugation window.

#include "base/layout_design.h"

const layout::Window &conjugationDesign();
