// The designed layout of the Conjugation window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "verbs/conjugation_design.h"

// Supplies the fixed description from which the drill window is laid out. The table is built on
// the first call and kept until the program ends, so callers may hold on to the reference. The six
// answer boxes share one name and differ by index: 0 to 2 sit in the Singular frame, 3 to 5 in the
// Plural frame, the same order in which the drill counts persons. They are listed from 5 down to
// 0, so a box must be found by its index and not by its place in the table. Tab numbers 2 to 7
// follow boxes 0 to 5, then come OK and Quit.
const layout::Window &conjugationDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "Conjugation", .title = "Verb Conjugation", .width = 6975, .height = 6255,
        .border = Border::Sizable, .background = 0x808080,
        .controls = {
            {.name = "Cquit", .kind = Kind::Button, .left = 5400, .top = 5625, .width = 1215, .height = 495, .text = "&Quit", .tab = 9},
            {.name = "Ccontinue", .kind = Kind::Button, .left = 3870, .top = 5625, .width = 1215, .height = 495, .text = "&Ok", .back = 0x00FFFFFF, .tab = 8},
            {.name = "ThirdPerson", .kind = Kind::TextBox, .left = 180, .top = 4815, .width = 330, .height = 375, .text = "3rd", .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 13},
            {.name = "SecondPerson", .kind = Kind::TextBox, .left = 135, .top = 4050, .width = 375, .height = 375, .text = "2nd", .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 12},
            {.name = "FirstPerson", .kind = Kind::TextBox, .left = 135, .top = 3330, .width = 375, .height = 375, .text = "1st", .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 11},
            {.name = "Plural", .kind = Kind::Frame, .left = 3780, .top = 2745, .width = 2775, .height = 2655, .text = "Plural", .back = 0x00800000, .fore = 0x00FFFFFF, .tab = 1},
            {.name = "ConjText", .index = 5, .kind = Kind::TextBox, .left = 120, .top = 1920, .width = 2535, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 7, .parent = "Plural"},
            {.name = "ConjText", .index = 4, .kind = Kind::TextBox, .left = 120, .top = 1200, .width = 2535, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 6, .parent = "Plural"},
            {.name = "ConjText", .index = 3, .kind = Kind::TextBox, .left = 120, .top = 480, .width = 2535, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 5, .parent = "Plural"},
            {.name = "Singular", .kind = Kind::Frame, .left = 540, .top = 2745, .width = 2775, .height = 2655, .text = "Singular", .back = 0x00800000, .fore = 0x00FFFFFF, .tab = 0},
            {.name = "ConjText", .index = 2, .kind = Kind::TextBox, .left = 120, .top = 1920, .width = 2535, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 4, .parent = "Singular"},
            {.name = "ConjText", .index = 1, .kind = Kind::TextBox, .left = 120, .top = 1200, .width = 2535, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 3, .parent = "Singular"},
            {.name = "ConjText", .index = 0, .kind = Kind::TextBox, .left = 135, .top = 495, .width = 2535, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .back = 0x00FFFFFF, .fore = 0x00000000, .tab = 2, .parent = "Singular"},
            {.name = "CDummy", .kind = Kind::TextBox, .left = 5025, .top = 4500, .width = 765, .height = 540, .back = 0x00808080, .fore = 0x00808080, .tab = 16},
            {.name = "Line8", .kind = Kind::Line, .left = 6390, .top = 1515, .width = 6390, .height = 1815, .lineWidth = 3},
            {.name = "Line7", .kind = Kind::Line, .left = 810, .top = 1800, .width = 6375, .height = 1815, .lineWidth = 3},
            {.name = "Line6", .kind = Kind::Line, .left = 990, .top = 5595, .width = 990, .height = 6135, .lineWidth = 2},
            {.name = "Line5", .kind = Kind::Line, .left = 405, .top = 6150, .width = 975, .height = 6165, .lineWidth = 2},
            {.name = "Line4", .kind = Kind::Line, .left = 6555, .top = 2850, .width = 6555, .height = 5415, .lineWidth = 3},
            {.name = "Line3", .kind = Kind::Line, .left = 3885, .top = 5415, .width = 6555, .height = 5415, .lineWidth = 3},
            {.name = "Line2", .kind = Kind::Line, .left = 3330, .top = 2850, .width = 3330, .height = 5400, .lineWidth = 3},
            {.name = "Line1", .kind = Kind::Line, .left = 630, .top = 5415, .width = 3300, .height = 5415, .lineWidth = 3},
            {.name = "HelpLabel", .kind = Kind::Label, .left = 135, .top = 180, .width = 1500, .height = 300, .text = "Help = F1", .back = 0x00808080, .fore = 0x00404040, .tab = 19},
            {.name = "CScore", .kind = Kind::Label, .left = 5865, .top = 180, .width = 765, .height = 315, .back = 0x00808080, .fore = 0x0000FFFF, .tab = 18, .align = Align::Right},
            {.name = "BaseForm", .kind = Kind::Label, .left = 2610, .top = 1935, .width = 1890, .height = 315, .text = "Base Form", .font = {.family = "Arial", .points = 12}, .back = 0x00800000, .fore = 0x0000FFFF, .tab = 17, .align = Align::Centre},
            {.name = "Image1", .kind = Kind::Image, .left = 1800, .top = 45, .width = 3180, .height = 1230},
            {.name = "TenseName", .kind = Kind::Label, .left = 735, .top = 1440, .width = 5640, .height = 375, .text = "Conjugation #", .font = {.family = "MS Sans Serif", .points = 12}, .back = 0x00404040, .fore = 0x00FFFFFF, .tab = 15, .align = Align::Centre},
            {.name = "Ctransl", .kind = Kind::Label, .left = 750, .top = 2310, .width = 5580, .height = 315, .text = "Translation", .font = {.family = "Arial", .points = 9.75}, .back = 0x00808080, .fore = 0x00FFFF00, .tab = 14, .align = Align::Centre},
            {.name = "ConjQuestion", .kind = Kind::Label, .left = 360, .top = 5535, .width = 615, .height = 615, .text = " &?", .font = {.family = "MS Sans Serif", .points = 24}, .back = 0x00C00000, .fore = 0x00FFFFFF, .tab = 10},
        },
    };
    // clang-format on
    return design;
}
