#pragma once
// The designed layout of the Progress window, and where the columns of its
// figures list stand (pixels from the list's left edge; the headings above
// the list stand at the same places).

#include "base/layout_design.h"

const layout::Window &progressDesign();

namespace progresscolumns {
inline constexpr int Indent = 14;       // per level below an exercise
inline constexpr int AnswersRight = 296; // the answer counts end here
inline constexpr int ShareRight = 370;   // the shares end here
inline constexpr int ChartLeft = 392;    // the fourteen bars
inline constexpr int BarWidth = 5;
inline constexpr int BarGap = 1;
} // namespace progresscolumns
