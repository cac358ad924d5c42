#pragma once
// The designed layout of the DrillSummary window.

#include "base/layout_design.h"

const layout::Window &drillSummaryDesign();
