// The designed layout of the Dummy window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "options/dummy_design.h"

const layout::Window &dummyDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "Dummy", .title = "", .width = 3255, .height = 705,
        .border = Border::FixedSingle, .background = 0xC00000,
        .controls = {
            {.name = "Label1", .kind = Kind::Label, .left = 315, .top = 0, .width = 2715, .height = 600, .text = "Dilatio", .font = {.family = "Times New Roman", .points = 24}, .back = 0x00C00000, .fore = 0x00FFFF00, .tab = 0, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
