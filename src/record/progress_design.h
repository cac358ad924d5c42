#pragma once
// The Progress window's look: its size, background, title and the colours
// and fonts of its labels, buttons and most-wrong list. The window lays
// these out with Qt layouts, around its figures' tree (which is not in the
// table: it is made by the window itself).

#include "base/layout_design.h"

const layout::Window &progressDesign();
