// The ReviewDrill window's look: its first size, background and title, and
// one row per control giving its kind, size, colours, font and tab place
// (twips, &H00BBGGRR& colours). Where the controls stand is the window's
// layout (ReviewDrill::layOut).

#include "record/review_drill_design.h"

// Holds the look as one table, built the first time the function is called and handed out by
// reference to the same constant object afterwards. Member names in the rows must keep the order
// in which the layout types declare them, as designated initialisers require. Tabbing runs from
// the answer box (0) to OK (1) to Quit (2); the other rows give no tab place. Colours have blue
// first, so 0x0000FFFF is yellow and 0x00FFFF00 cyan. In the two line rows width and height read
// as the end point: both lines end at (5235, 3555), just outside the box's lower right corner at
// (5160, 3480).
const layout::Window &reviewDrillDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "ReviewDrill", .title = "Review", .width = 6975, .height = 4605, .border = Border::Sizable,
        .background = 0x00808080,
        .controls = {
            {.name = "ReviewQuit", .kind = Kind::Button, .left = 5400, .top = 3930, .width = 1215, .height = 495, .text = "&Quit", .tab = 2},
            {.name = "ReviewOK", .kind = Kind::Button, .left = 3870, .top = 3930, .width = 1215, .height = 495, .text = "&OK", .back = 0x00FFFFFF, .tab = 1},
            {.name = "ReviewText", .kind = Kind::TextBox, .left = 1815, .top = 2985, .width = 3345, .height = 495, .font = {.family = "MS Sans Serif", .points = 12}, .back = 0x00FFFFFF, .fore = 0x00000000, .tab = 0},
            {.name = "HelpLabel", .kind = Kind::Label, .left = 135, .top = 180, .width = 1500, .height = 300, .text = "Help = F1", .back = 0x00808080, .fore = 0x00404040},
            {.name = "RScore", .kind = Kind::Label, .left = 5865, .top = 180, .width = 765, .height = 315, .back = 0x00808080, .fore = 0x0000FFFF, .align = Align::Right},
            {.name = "ReviewCounter", .kind = Kind::Label, .left = 1815, .top = 180, .width = 3345, .height = 300, .back = 0x00808080, .fore = 0x00FFFFFF, .align = Align::Centre},
            {.name = "ReviewTitle", .kind = Kind::Label, .left = 735, .top = 600, .width = 5505, .height = 375, .text = "Review", .font = {.family = "Times New Roman", .points = 13.5}, .back = 0x00404040, .fore = 0x00FFFFFF, .align = Align::Centre},
            {.name = "ReviewLemma", .kind = Kind::Label, .left = 735, .top = 1185, .width = 5505, .height = 375, .font = {.family = "Arial", .points = 12}, .back = 0x00800000, .fore = 0x0000FFFF, .align = Align::Centre},
            {.name = "ReviewFormName", .kind = Kind::Label, .left = 735, .top = 1770, .width = 5505, .height = 960, .font = {.family = "MS Sans Serif", .points = 12}, .back = 0x00808080, .fore = 0x00FFFF00, .align = Align::Centre},
            {.name = "Line1", .kind = Kind::Line, .left = 1740, .top = 3555, .width = 5235, .height = 3555, .lineWidth = 3},
            {.name = "Line2", .kind = Kind::Line, .left = 5235, .top = 2940, .width = 5235, .height = 3555, .lineWidth = 3},
            {.name = "ReviewQuestion", .kind = Kind::Label, .left = 360, .top = 3825, .width = 615, .height = 615, .text = " &?", .font = {.family = "MS Sans Serif", .points = 24}, .back = 0x00C00000, .fore = 0x00FFFFFF},
        },
    };
    // clang-format on
    return design;
}
