// The designed layout of the Bravo window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "feedback/bravo_design.h"

const layout::Window &bravoDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "Bravo", .title = "", .width = 2280, .height = 795,
        .border = Border::FixedDialog, .background = 0x00FF00,
        .controls = {
            {.name = "RightCaption", .kind = Kind::Label, .left = 45, .top = 0, .width = 2220, .height = 855, .text = "Rectum!", .font = {.family = "Times New Roman", .points = 30}, .back = 0x0000FF00, .fore = 0x00FF0000, .tab = 0, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
