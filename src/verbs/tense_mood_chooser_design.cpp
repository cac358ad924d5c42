// The designed layout of the TenseMoodChooser window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "verbs/tense_mood_chooser_design.h"

const layout::Window &tenseMoodChooserDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "TenseMoodChooser", .title = "", .width = 3720, .height = 4785,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "TenseMoodCancel", .kind = Kind::Button, .left = 2100, .top = 4110, .width = 1215, .height = 540, .text = "&Cancel", .tab = 2},
            {.name = "TenseMoodOK", .kind = Kind::Button, .left = 450, .top = 4110, .width = 1215, .height = 540, .text = "&OK", .tab = 1},
            {.name = "TenseMood", .kind = Kind::ListBox, .left = 225, .top = 675, .width = 3300, .height = 2370, .back = 0x00808080, .fore = 0x00E0E0E0, .tab = 0},
            {.name = "Image1", .kind = Kind::Image, .left = 225, .top = 3240, .width = 3480, .height = 735},
            {.name = "TenseMoodLabel", .kind = Kind::Label, .left = 0, .top = 135, .width = 3810, .height = 615, .text = "Select a Tense/Mood:", .font = {.family = "MS Sans Serif", .points = 13.5}, .back = 0x00C0C0C0, .fore = 0x00FF0000, .tab = 3, .align = Align::Centre},
        },
    };
    // clang-format on
    return design;
}
