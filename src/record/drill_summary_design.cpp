// The designed layout of the DrillSummary window: its size, border,
// background and title, and one row per control (twips, &H00BBGGRR& colours),
// in the look of the progress window and the review.

#include "record/drill_summary_design.h"

const layout::Window &drillSummaryDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "DrillSummary", .title = "Summary", .width = 5400, .height = 2895,
        .background = 0x00C0C0C0,
        .controls = {
            {.name = "SummaryOK", .kind = Kind::Button, .left = 2032, .top = 2280, .width = 1335, .height = 465, .text = "&OK", .tab = 0},
            {.name = "SummaryTitle", .kind = Kind::Label, .left = 120, .top = 120, .width = 5160, .height = 420, .text = "Summary", .font = {.family = "Times New Roman", .points = 13.5}, .back = 0x00404040, .fore = 0x00FFFFFF, .align = Align::Centre},
            {.name = "SummaryDrilled", .kind = Kind::Label, .left = 120, .top = 660, .width = 5160, .height = 375, .font = {.family = "Arial", .points = 12}, .back = 0x00800000, .fore = 0x0000FFFF, .align = Align::Centre},
            {.name = "SummaryRight", .kind = Kind::Label, .left = 120, .top = 1200, .width = 5160, .height = 330, .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00000000, .align = Align::Centre},
            {.name = "SummaryDue", .kind = Kind::Label, .left = 120, .top = 1620, .width = 5160, .height = 330, .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00000000, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
