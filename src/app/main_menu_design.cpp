// The designed layout of the MainMenu window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "app/main_menu_design.h"

const layout::Window &mainMenuDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "MainMenu", .title = "Quintaro IV.i", .width = 6750, .height = 5280,
        .border = Border::FixedSingle, .background = 0xC0C0C0,
        .controls = {
            {.name = "QuizButton", .kind = Kind::Button, .left = 5400, .top = 3870, .width = 1185, .height = 1230, .text = "P&robatio", .tab = 8},
            {.name = "ExitButton", .kind = Kind::Button, .left = 225, .top = 4590, .width = 4830, .height = 495, .text = "E&xitus", .back = 0x00FFFFFF, .tab = 3},
            {.name = "PronounButton", .kind = Kind::Button, .left = 3555, .top = 3870, .width = 1455, .height = 495, .text = "&Pronomina", .tab = 2},
            {.name = "ConjugationButton", .kind = Kind::Button, .left = 1845, .top = 3870, .width = 1455, .height = 495, .text = "&Conjugationes", .back = 0x00FFFFFF, .tab = 1},
            {.name = "DeclensionButton", .kind = Kind::Button, .left = 180, .top = 3870, .width = 1455, .height = 495, .text = "&Declensiones", .tab = 0},
            {.name = "Frame2", .kind = Kind::Frame, .left = 120, .top = 3720, .width = 6510, .height = 15, .back = 0x00FFFFFF, .fore = 0x00FF0000, .tab = 4},
            {.name = "Label1", .kind = Kind::Label, .left = 3330, .top = 345, .width = 2895, .height = 1845, .text = " Quintaro", .font = {.family = "Times New Roman", .points = 43.5}, .back = 0x00C0C0C0, .fore = 0x00800000, .tab = 7, .align = Align::Centre},
            {.name = "Reader", .kind = Kind::Image, .left = 405, .top = 90, .width = 2835, .height = 3435},
            {.name = "CopyrightLabel", .kind = Kind::Label, .left = 3330, .top = 2970, .width = 2955, .height = 255, .text = "© 1994 Auctores Quintaronis", .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 6, .align = Align::Centre},
            {.name = "VersionLabel", .kind = Kind::Label, .left = 3900, .top = 2565, .width = 2010, .height = 255, .text = "Versio IV.i a", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 5, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
