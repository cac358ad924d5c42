// The designed layout of the Declension window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "nouns/declension_design.h"

// Builds the layout table of the drill window on the first call and hands out the same constant
// table afterwards. Declension finds its controls by these names: a row with an index is asked for
// as name_index, so DeclText with index 7 is DeclText_7, and renaming or renumbering a row breaks
// that lookup. Indexes 0 to 4 sit in Frame1 and 5 to 9 in Frame2, and their tab values 1 to 10
// follow the index, so Tab runs in asking order. DDummy has equal text and background colours,
// which hides what it holds. Several texts here are only placeholders, since the constructor sets
// captions over them.
const layout::Window &declensionDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        // as-designed: the window keeps its designed name "Declination".
        .name = "Declination", .title = "Noun Declension", .width = 5895, .height = 6075,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "DeclQuitButton", .kind = Kind::Button, .left = 4140, .top = 5400, .width = 1335, .height = 495, .text = "&Quit", .tab = 19},
            {.name = "Continue", .kind = Kind::Button, .left = 2565, .top = 5415, .width = 1335, .height = 495, .text = "&Ok", .back = 0x00FFFFFF, .tab = 15},
            {.name = "Frame1", .kind = Kind::Frame, .left = 600, .top = 1770, .width = 2295, .height = 3375, .text = "Singular", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 16},
            {.name = "DeclText", .index = 4, .kind = Kind::TextBox, .left = 120, .top = 2760, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 5, .parent = "Frame1"},
            {.name = "DeclText", .index = 3, .kind = Kind::TextBox, .left = 120, .top = 2160, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 4, .parent = "Frame1"},
            {.name = "DeclText", .index = 2, .kind = Kind::TextBox, .left = 120, .top = 1560, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 3, .parent = "Frame1"},
            {.name = "DeclText", .index = 1, .kind = Kind::TextBox, .left = 120, .top = 960, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 2, .parent = "Frame1"},
            {.name = "DeclText", .index = 0, .kind = Kind::TextBox, .left = 120, .top = 375, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 1, .parent = "Frame1"},
            {.name = "Picture1", .kind = Kind::Image, .left = 1260, .top = 105, .width = 3660, .height = 675, .tab = 18},
            {.name = "Frame2", .kind = Kind::Frame, .left = 3210, .top = 1770, .width = 2295, .height = 3375, .text = "Plural", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 17},
            {.name = "DeclText", .index = 9, .kind = Kind::TextBox, .left = 135, .top = 2745, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 10, .parent = "Frame2"},
            {.name = "DeclText", .index = 8, .kind = Kind::TextBox, .left = 120, .top = 2160, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 9, .parent = "Frame2"},
            {.name = "DeclText", .index = 7, .kind = Kind::TextBox, .left = 120, .top = 1560, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 8, .parent = "Frame2"},
            {.name = "DeclText", .index = 6, .kind = Kind::TextBox, .left = 120, .top = 960, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 7, .parent = "Frame2"},
            {.name = "DeclText", .index = 5, .kind = Kind::TextBox, .left = 120, .top = 360, .width = 2055, .height = 420, .font = {.family = "MS Sans Serif", .points = 12}, .tab = 6, .parent = "Frame2"},
            {.name = "DDummy", .kind = Kind::TextBox, .left = 3555, .top = 3780, .width = 1215, .height = 465, .back = 0x00C0C0C0, .fore = 0x00C0C0C0, .tab = 22},
            {.name = "Line9", .kind = Kind::Line, .left = 990, .top = 5385, .width = 990, .height = 5910, .lineWidth = 3},
            {.name = "Line8", .kind = Kind::Line, .left = 390, .top = 5940, .width = 990, .height = 5955, .lineWidth = 3},
            {.name = "Line7", .kind = Kind::Line, .left = 5100, .top = 945, .width = 5100, .height = 1215, .lineWidth = 4},
            {.name = "Line6", .kind = Kind::Line, .left = 1080, .top = 1215, .width = 5100, .height = 1230, .lineWidth = 4},
            {.name = "Line5", .kind = Kind::Line, .left = 765, .top = 2580, .width = 2790, .height = 2580, .lineWidth = 2},
            {.name = "Line4", .kind = Kind::Line, .left = 5535, .top = 1845, .width = 5535, .height = 5175, .lineWidth = 4},
            {.name = "Line3", .kind = Kind::Line, .left = 3285, .top = 5175, .width = 5535, .height = 5175, .lineWidth = 4},
            {.name = "Line2", .kind = Kind::Line, .left = 2925, .top = 1845, .width = 2925, .height = 5175, .lineWidth = 4},
            {.name = "Line1", .kind = Kind::Line, .left = 705, .top = 5160, .width = 2925, .height = 5175, .lineWidth = 4},
            {.name = "HelpLabel", .kind = Kind::Label, .left = 45, .top = 135, .width = 1290, .height = 465, .text = "Help = F1", .back = 0x00C0C0C0, .fore = 0x00808080, .tab = 25, .align = Align::Centre},
            {.name = "NScore", .kind = Kind::Label, .left = 5145, .top = 135, .width = 615, .height = 540, .back = 0x00C0C0C0, .fore = 0x0000FFFF, .tab = 24, .align = Align::Right},
            {.name = "DTransGend", .kind = Kind::Label, .left = 945, .top = 1335, .width = 4140, .height = 315, .text = "Translat/Gender", .font = {.family = "Arial", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00FF0000, .tab = 23, .align = Align::Centre},
            {.name = "DeclName", .kind = Kind::Label, .left = 1020, .top = 885, .width = 4065, .height = 315, .text = "Declension #", .font = {.family = "Times New Roman", .points = 13.5}, .back = 0x00404040, .fore = 0x00FFFFFF, .tab = 21, .align = Align::Centre},
            {.name = "DeclQuestion", .kind = Kind::Label, .left = 360, .top = 5325, .width = 615, .height = 615, .text = " &?", .font = {.family = "MS Sans Serif", .points = 24}, .back = 0x00FF0000, .fore = 0x00FFFFFF, .tab = 20},
            {.name = "Label5", .kind = Kind::Label, .left = 120, .top = 4650, .width = 375, .height = 255, .text = "Ab", .font = {.family = "Times New Roman", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 14},
            {.name = "Label4", .kind = Kind::Label, .left = 120, .top = 4050, .width = 255, .height = 255, .text = " A", .font = {.family = "Times New Roman", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 13},
            {.name = "Label3", .kind = Kind::Label, .left = 120, .top = 3450, .width = 255, .height = 255, .text = " D", .font = {.family = "Times New Roman", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 12},
            {.name = "Label2", .kind = Kind::Label, .left = 120, .top = 2850, .width = 255, .height = 255, .text = " G", .font = {.family = "Times New Roman", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 11},
            {.name = "Label1", .kind = Kind::Label, .left = 120, .top = 2250, .width = 255, .height = 255, .text = " N", .font = {.family = "Times New Roman", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 0},
        },
    };
    // clang-format on
    return design;
}
