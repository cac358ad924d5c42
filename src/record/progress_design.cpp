// The Progress window's look: its first size, background and title, and one
// row per control giving its kind, colours, font and tab place (twips,
// &H00BBGGRR& colours). Where the controls stand is the window's layout.

#include "record/progress_design.h"

// Builds the table once, on the first call, and returns the same constant object each time, so the
// reference stays good until the program ends. Progress hands it to DialogWindow and then finds
// the controls by these name strings, so a renamed row must be renamed in progress.cpp too. The
// figures' tree has no row: the constructor creates it and puts it before MostWrongList in the tab
// order. The English captions are placeholders which applyTexts() and refresh() replace in the
// pupil's language. ProgressMessage starts hidden until showProblem() has a text; its colour
// 0x000000C0 is red 192, green 0, blue 0.
const layout::Window &progressDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "Progress", .title = "Progress", .width = 7800, .height = 7905, .border = Border::Sizable,
        .background = 0x00C0C0C0,
        .controls = {
            {.name = "ProgressReview", .kind = Kind::Button, .left = 120, .top = 7290, .width = 1335, .height = 465, .text = "&Review", .tab = 2},
            {.name = "ProgressExport", .kind = Kind::Button, .left = 1575, .top = 7290, .width = 1335, .height = 465, .text = "E&xport", .tab = 3},
            {.name = "ProgressClose", .kind = Kind::Button, .left = 6345, .top = 7290, .width = 1335, .height = 465, .text = "&Close", .tab = 4},
            {.name = "ProgressMessage", .kind = Kind::Panel, .left = 480, .top = 1560, .width = 6840, .height = 1800, .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x000000C0, .visible = false},
            {.name = "MostWrongList", .kind = Kind::ListBox, .left = 120, .top = 5100, .width = 7560, .height = 1560, .back = 0x00FFFFFF, .fore = 0x00000000, .tab = 1},
            {.name = "ProgressTitle", .kind = Kind::Label, .left = 120, .top = 120, .width = 7560, .height = 420, .text = "Progress", .font = {.family = "Times New Roman", .points = 13.5}, .back = 0x00404040, .fore = 0x00FFFFFF, .align = Align::Centre},
            {.name = "MostWrongHead", .kind = Kind::Label, .left = 120, .top = 4800, .width = 7560, .height = 285, .text = "Most often wrong", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00800000},
            {.name = "DueLabel", .kind = Kind::Label, .left = 120, .top = 6780, .width = 7560, .height = 315, .text = "Forms due for review today:", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00C0C0C0, .fore = 0x00000000},
            {.name = "ProgressStatus", .kind = Kind::Label, .left = 3030, .top = 7290, .width = 3195, .height = 465, .back = 0x00C0C0C0, .fore = 0x00404040},
        },
    };
    // clang-format on
    return design;
}
