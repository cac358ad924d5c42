// The designed layout of the Wrong window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "feedback/wrong_design.h"

const layout::Window &wrongDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "Wrong", .title = "", .width = 2160, .height = 795,
        .border = Border::FixedDialog, .background = 0x0000FF,
        .controls = {
            {.name = "WrongCaption", .kind = Kind::Label, .left = 45, .top = 0, .width = 2055, .height = 735, .text = "Falsum!", .font = {.family = "Times New Roman", .points = 30}, .back = 0x000000FF, .fore = 0x00000000, .tab = 0, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
