// The designed layout of the PronounChooser window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "pronouns/pronoun_chooser_design.h"

const layout::Window &pronounChooserDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "PronounChooser", .title = "", .width = 3360, .height = 3450,
        .border = Border::FixedDialog, .background = 0x808080,
        .controls = {
            {.name = "PronounChooseCancel", .kind = Kind::Button, .left = 1890, .top = 2790, .width = 1215, .height = 465, .text = "&Cancel", .tab = 2},
            {.name = "PronounChooseOK", .kind = Kind::Button, .left = 315, .top = 2790, .width = 1215, .height = 465, .text = "&OK", .tab = 1},
            {.name = "PronounChooseList", .kind = Kind::ListBox, .left = 270, .top = 135, .width = 2865, .height = 1590, .back = 0x00800000, .fore = 0x00FFFF00, .tab = 0},
            {.name = "Image1", .kind = Kind::Image, .left = 405, .top = 1755, .width = 2625, .height = 915},
        },
    };
    // clang-format on
    return design;
}
