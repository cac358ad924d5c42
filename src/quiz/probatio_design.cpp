// The designed layout of the Probatio window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "quiz/probatio_design.h"

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// The control names are keys: Probatio fetches its widgets by them, and a rename here needs the
// same rename there. A row with a parent is placed relative to that frame: QuizThird ends at 720 +
// 285 = 1005, inside Frame3D1's height of 1095. The separate frames hold the person and the number
// options apart. Most captions are only initial, because QuizRebuildTexts sets them by language.
// Colours put blue first, so 0x00FF0000 is blue. Designated initialisers must keep the members'
// declaration order.
const layout::Window &probatioDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "Probatio", .title = "Probatio / Quiz", .width = 6660, .height = 5865,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "Frame3D1", .kind = Kind::Frame, .left = 3465, .top = 1485, .width = 2490, .height = 1095, .tab = 12},
            {.name = "QuizThird", .kind = Kind::OptionButton, .left = 405, .top = 720, .width = 1680, .height = 285, .text = "Third Person", .tab = 15, .parent = "Frame3D1"},
            {.name = "QuizSecond", .kind = Kind::OptionButton, .left = 405, .top = 450, .width = 1860, .height = 285, .text = "Second Person", .tab = 14, .parent = "Frame3D1"},
            {.name = "QuizFirst", .kind = Kind::OptionButton, .left = 405, .top = 180, .width = 1905, .height = 285, .text = "First Person", .tab = 13, .parent = "Frame3D1"},
            {.name = "QuizYourAnswer", .kind = Kind::Panel, .left = 360, .top = 3285, .width = 5835, .height = 690, .text = "QuizYourAnswer", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0},
            {.name = "QuizConjList", .kind = Kind::ComboBox, .left = 450, .top = 1755, .width = 2715, .height = 330, .font = {.family = "Times New Roman", .points = 9.75}, .back = 0x00FFFFFF, .fore = 0x00000000, .tab = 1},
            {.name = "QuizTenseList", .kind = Kind::ComboBox, .left = 450, .top = 2520, .width = 2715, .height = 330, .font = {.family = "Times New Roman", .points = 9.75}, .back = 0x00FFFFFF, .tab = 2},
            {.name = "QuizOK", .kind = Kind::Button, .left = 315, .top = 5220, .width = 1230, .height = 465, .text = "&OK", .tab = 4},
            {.name = "QuizCancel", .kind = Kind::Button, .left = 5085, .top = 5220, .width = 1230, .height = 465, .text = "&Cancel", .tab = 5},
            {.name = "Frame3D2", .kind = Kind::Frame, .left = 3465, .top = 2655, .width = 2490, .height = 465, .tab = 16},
            {.name = "QuizPlural", .kind = Kind::OptionButton, .left = 1305, .top = 135, .width = 1140, .height = 240, .text = "Plural", .tab = 18, .parent = "Frame3D2"},
            {.name = "QuizSing", .kind = Kind::OptionButton, .left = 90, .top = 135, .width = 1140, .height = 240, .text = "Singular", .tab = 17, .parent = "Frame3D2"},
            {.name = "Line15", .kind = Kind::Line, .left = 3375, .top = 3195, .width = 6120, .height = 3195, .fore = 0x00FFFFFF, .lineWidth = 3},
            {.name = "Line14", .kind = Kind::Line, .left = 6120, .top = 3150, .width = 6120, .height = 1485, .fore = 0x00FFFFFF, .lineWidth = 3},
            {.name = "Line13", .kind = Kind::Line, .left = 3330, .top = 3195, .width = 3330, .height = 1440, .fore = 0x00808080, .lineWidth = 3},
            {.name = "Line12", .kind = Kind::Line, .left = 3375, .top = 1440, .width = 6120, .height = 1440, .fore = 0x00808080, .lineWidth = 3},
            {.name = "Line11", .kind = Kind::Line, .left = 3195, .top = 3105, .width = 3195, .height = 1440, .fore = 0x00FFFFFF, .lineWidth = 3},
            {.name = "Line10", .kind = Kind::Line, .left = 450, .top = 3150, .width = 3195, .height = 3150, .fore = 0x00FFFFFF, .lineWidth = 3},
            {.name = "Line7", .kind = Kind::Line, .left = 405, .top = 3150, .width = 405, .height = 1485, .fore = 0x00808080, .lineWidth = 3},
            {.name = "Line6", .kind = Kind::Line, .left = 405, .top = 1440, .width = 3195, .height = 1440, .fore = 0x00808080, .lineWidth = 3},
            {.name = "Shape1", .kind = Kind::Shape, .left = 315, .top = 1350, .width = 5910, .height = 2670},
            {.name = "YourAnswerLabel", .kind = Kind::Label, .left = 2250, .top = 4050, .width = 1950, .height = 285, .text = "Your Answer", .back = 0x00000000, .fore = 0x0000FFFF, .tab = 6, .align = Align::Centre},
            {.name = "HelpLabel", .kind = Kind::Label, .left = 4860, .top = 4275, .width = 1500, .height = 240, .text = "Help=F1", .back = 0x00C0C0C0, .fore = 0x00404040, .tab = 11, .align = Align::Centre},
            {.name = "Line5", .kind = Kind::Line, .left = 1845, .top = 4095, .width = 4725, .height = 4095, .lineWidth = 3},
            {.name = "IdentifyLabel", .kind = Kind::Label, .left = 360, .top = 225, .width = 5910, .height = 240, .text = "Identify the grammar of this form:", .back = 0x00C0C0C0, .fore = 0x00FF0000, .tab = 10, .align = Align::Centre},
            {.name = "QuizQuestion", .kind = Kind::Label, .left = 315, .top = 4230, .width = 615, .height = 615, .text = " &?", .font = {.family = "MS Sans Serif", .points = 24}, .back = 0x00FF0000, .fore = 0x00FFFFFF, .tab = 9},
            {.name = "Line8", .kind = Kind::Line, .left = 345, .top = 4845, .width = 945, .height = 4860, .lineWidth = 3},
            {.name = "Line9", .kind = Kind::Line, .left = 945, .top = 4290, .width = 945, .height = 4815, .lineWidth = 3},
            {.name = "QuizCorrect", .kind = Kind::Label, .left = 4995, .top = 4680, .width = 1320, .height = 420, .back = 0x00C0C0C0, .fore = 0x0000FFFF, .tab = 8},
            {.name = "Image1", .kind = Kind::Image, .left = 1845, .top = 4095, .width = 2940, .height = 1815},
            {.name = "Line4", .kind = Kind::Line, .left = 5535, .top = 585, .width = 5535, .height = 900, .lineWidth = 3},
            {.name = "Line3", .kind = Kind::Line, .left = 1035, .top = 900, .width = 5535, .height = 900, .lineWidth = 3},
            {.name = "Line2", .kind = Kind::Line, .left = 6255, .top = 1395, .width = 6255, .height = 4050, .lineWidth = 4},
            {.name = "Line1", .kind = Kind::Line, .left = 405, .top = 4050, .width = 6255, .height = 4050, .lineWidth = 4},
            {.name = "QuizBaseForm", .kind = Kind::Label, .left = 2025, .top = 990, .width = 2445, .height = 240, .text = "BaseForm", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00404040, .tab = 3, .align = Align::Centre},
            {.name = "QuizItem", .kind = Kind::Label, .left = 990, .top = 540, .width = 4560, .height = 375, .font = {.family = "MS Sans Serif", .points = 12}, .back = 0x00808080, .fore = 0x00FFFF00, .tab = 0, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
