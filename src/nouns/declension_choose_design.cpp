// The designed layout of the DeclensionChoose window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "nouns/declension_choose_design.h"

const layout::Window &declensionChooseDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        // as-designed: "DeclinationChoose" and its list "DeclinationList" keep their
        // designed names.
        .name = "DeclinationChoose", .title = "", .width = 4980, .height = 4155,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "Command2", .kind = Kind::Button, .left = 3690, .top = 3420, .width = 1215, .height = 495, .text = "&Cancel", .tab = 2},
            {.name = "SdeclOK", .kind = Kind::Button, .left = 45, .top = 3420, .width = 1215, .height = 495, .text = "&OK", .tab = 1},
            {.name = "DeclinationList", .kind = Kind::ListBox, .left = 495, .top = 180, .width = 3930, .height = 1785, .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 0},
            {.name = "Line2", .kind = Kind::Line, .left = 4455, .top = 315, .width = 4455, .height = 1935, .lineWidth = 4},
            {.name = "Line1", .kind = Kind::Line, .left = 540, .top = 1980, .width = 4455, .height = 1980, .lineWidth = 4},
            {.name = "Image1", .kind = Kind::Image, .left = 720, .top = 1935, .width = 3495, .height = 2130},
        },
    };
    // clang-format on
    return design;
}
