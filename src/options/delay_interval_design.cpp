// The designed layout of the DelayInterval window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "options/delay_interval_design.h"

const layout::Window &delayIntervalDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "DelayInterval", .title = "Set Delay Factor", .width = 3135, .height = 3510,
        .border = Border::FixedDialog, .background = 0x808080,
        .controls = {
            {.name = "DelayTest", .kind = Kind::Button, .left = 990, .top = 2385, .width = 1230, .height = 465, .text = "&Test", .tab = 4},
            {.name = "DelayCancel", .kind = Kind::Button, .left = 1755, .top = 2970, .width = 1230, .height = 465, .text = "&Cancel", .tab = 3},
            {.name = "DelayOK", .kind = Kind::Button, .left = 135, .top = 2970, .width = 1230, .height = 465, .text = "&OK", .tab = 2},
            {.name = "DelayScroll", .kind = Kind::HScrollBar, .left = 450, .top = 720, .width = 2310, .height = 285},
            {.name = "Image1", .kind = Kind::Image, .left = 0, .top = 1080, .width = 3180, .height = 1230},
            {.name = "DelayDisplay", .kind = Kind::Label, .left = 1080, .top = 225, .width = 1005, .height = 330, .text = "XXX", .font = {.family = "Arial", .points = 12}, .tab = 0, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
