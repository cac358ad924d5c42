// The designed layout of the ConjugationChoose window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "verbs/conjugation_choose_design.h"

const layout::Window &conjugationChooseDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "ConjugationChoose", .title = "Choose a Conjugation", .width = 4440, .height = 6195,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "ConjugationList", .kind = Kind::ListBox, .left = 540, .top = 3240, .width = 3375, .height = 1980, .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 0},
            {.name = "Command2", .kind = Kind::Button, .left = 2520, .top = 5475, .width = 1215, .height = 495, .text = "&Cancel", .tab = 2},
            {.name = "cchok", .kind = Kind::Button, .left = 750, .top = 5475, .width = 1215, .height = 495, .text = "&OK", .back = 0x00C0C0C0, .tab = 1},
            {.name = "Line2", .kind = Kind::Line, .left = 3915, .top = 3330, .width = 3915, .height = 5220, .lineWidth = 3},
            {.name = "Line1", .kind = Kind::Line, .left = 585, .top = 5220, .width = 3915, .height = 5220, .lineWidth = 3},
            {.name = "Image1", .kind = Kind::Image, .left = 765, .top = 270, .width = 2850, .height = 2850},
        },
    };
    // clang-format on
    return design;
}
