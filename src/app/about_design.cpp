// The designed layout of the About window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "app/about_design.h"

// Supplies the fixed table from which the About window is built. The table is a function-local
// static, made on the first call, so the returned reference stays valid and every caller shares
// the same one. About finds its buttons by the names Command1 and Command2 and as push buttons, so
// renaming either row or changing its kind breaks that lookup. At 15 twips to a pixel (96 dpi) the
// window's 4560 by 5115 comes to 304 by 341 pixels. Colours put blue first: 0x00FF0000 on the
// title is blue, and 0x00000080 on Label9 is dark red. The tab numbers are independent of row
// order.
const layout::Window &aboutDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "About", .title = "", .width = 4560, .height = 5115,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "Command2", .kind = Kind::Button, .left = 2655, .top = 4560, .width = 1230, .height = 495, .text = "&Help", .tab = 8},
            {.name = "Command1", .kind = Kind::Button, .left = 540, .top = 4575, .width = 1230, .height = 465, .text = "&OK", .tab = 3},
            {.name = "Image1", .kind = Kind::Image, .left = 1935, .top = 675, .width = 480, .height = 480},
            {.name = "Label9", .kind = Kind::Label, .left = 210, .top = 2100, .width = 4065, .height = 315, .text = "Address comments or corrections to:", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00000080, .tab = 6, .align = Align::Centre},
            {.name = "Label8", .kind = Kind::Label, .left = 855, .top = 3690, .width = 2790, .height = 675, .text = "Please name the word, the form\nand what you expected to see.", .back = 0x00C0C0C0, .fore = 0x00FF0000, .tab = 5, .align = Align::Centre},
            {.name = "Label3", .kind = Kind::Label, .left = 2535, .top = 1050, .width = 1065, .height = 240, .text = "© 1994", .back = 0x00C0C0C0, .fore = 0x00808080, .tab = 2, .align = Align::Centre},
            {.name = "Label2", .kind = Kind::Label, .left = 1440, .top = 1305, .width = 1680, .height = 255, .text = "Version IV.i a", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 1, .align = Align::Centre},
            {.name = "Label1", .kind = Kind::Label, .left = 660, .top = 45, .width = 3135, .height = 615, .text = "Quintaro", .font = {.family = "Times New Roman", .points = 24}, .back = 0x00C0C0C0, .fore = 0x00FF0000, .tab = 0},
            {.name = "Label11", .kind = Kind::Label, .left = 450, .top = 2475, .width = 3540, .height = 1065, .text = "The Quintaro project\nReport a wrong form or a typing\nmistake on the project's issue\ntracker (see Help, About).", .back = 0x00808080, .tab = 7, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
