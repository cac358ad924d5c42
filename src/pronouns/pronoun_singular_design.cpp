// The designed layout of the PronounSingular window: its size, border, background and
// title, and one row per control in the designer's order (twips, &H00BBGGRR&
// colours; a line gives its end points x1, y1, x2, y2 as left, top, width, height).

#include "pronouns/pronoun_singular_design.h"

// Holds the drill window's layout as one table, built on the first call and returned by reference
// to the same object ever after. The window's code looks controls up by name, or by name and index
// joined (Pronoun_14), so a renamed row must be renamed there too. Field indexes follow case and
// column: 14 is the fifth case of the middle column, at left 2700 and top 2550 + 4 x 600 = 4950.
// At 15 twips a pixel, SingularPicture's 4410 x 1680 equals its 294 x 112 image. The two pictures
// overlap because only one shows in each pass.
const layout::Window &pronounSingularDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "PronounSingular", .title = "Pronouns", .width = 6480, .height = 6435,
        .border = Border::Sizable, .background = 0x808080,
        .controls = {
            {.name = "Pronoun", .index = 14, .kind = Kind::TextBox, .left = 2700, .top = 4950, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 13},
            {.name = "PronounQuit", .kind = Kind::Button, .left = 4650, .top = 5775, .width = 1215, .height = 465, .text = "&Quit", .tab = 19},
            {.name = "Pcontinue", .kind = Kind::Button, .left = 2700, .top = 5760, .width = 1215, .height = 465, .text = "&Ok", .tab = 18},
            {.name = "Pronoun", .index = 7, .kind = Kind::TextBox, .left = 675, .top = 3750, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 17},
            {.name = "Pronoun", .index = 4, .kind = Kind::TextBox, .left = 675, .top = 3150, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 16},
            {.name = "Pronoun", .index = 15, .kind = Kind::TextBox, .left = 4725, .top = 4950, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 15},
            {.name = "Pronoun", .index = 12, .kind = Kind::TextBox, .left = 4725, .top = 4350, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 14},
            {.name = "Pronoun", .index = 11, .kind = Kind::TextBox, .left = 2700, .top = 4350, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 12},
            {.name = "Pronoun", .index = 13, .kind = Kind::TextBox, .left = 675, .top = 4950, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 11},
            {.name = "Pronoun", .index = 10, .kind = Kind::TextBox, .left = 675, .top = 4350, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 10},
            {.name = "Pronoun", .index = 9, .kind = Kind::TextBox, .left = 4725, .top = 3750, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 9},
            {.name = "Pronoun", .index = 6, .kind = Kind::TextBox, .left = 4725, .top = 3150, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 8},
            {.name = "Pronoun", .index = 3, .kind = Kind::TextBox, .left = 4725, .top = 2550, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 7},
            {.name = "Pronoun", .index = 8, .kind = Kind::TextBox, .left = 2700, .top = 3750, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 6},
            {.name = "Pronoun", .index = 5, .kind = Kind::TextBox, .left = 2700, .top = 3150, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 5},
            {.name = "Pronoun", .index = 2, .kind = Kind::TextBox, .left = 2700, .top = 2550, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .fore = 0x00FF0000, .tab = 4},
            {.name = "Pronoun", .index = 1, .kind = Kind::TextBox, .left = 675, .top = 2550, .width = 1290, .height = 465, .font = {.family = "MS Sans Serif", .points = 12}, .back = 0x00FFFFFF, .fore = 0x00FF0000, .tab = 3},
            {.name = "Frame3", .kind = Kind::Frame, .left = 4575, .top = 2175, .width = 1590, .height = 3390, .text = "Neut. Sing.", .font = {.family = "Arial", .points = 8.25}, .back = 0x00404040, .fore = 0x00FFFFFF, .tab = 2},
            {.name = "Frame1", .kind = Kind::Frame, .left = 525, .top = 2175, .width = 1590, .height = 3390, .text = "Masc. Sing.", .font = {.family = "Arial", .points = 8.25}, .back = 0x00404040, .fore = 0x00FFFFFF, .tab = 0},
            {.name = "Pdummy", .kind = Kind::TextBox, .left = 1650, .top = 5175, .width = 390, .height = 390, .text = "Text1", .back = 0x00808080, .fore = 0x00808080, .tab = 22},
            {.name = "Frame2", .kind = Kind::Frame, .left = 2550, .top = 2175, .width = 1590, .height = 3390, .text = "Fem. Sing.", .font = {.family = "Arial", .points = 8.25}, .back = 0x00404040, .fore = 0x00FFFFFF, .tab = 1},
            {.name = "Label16", .kind = Kind::Label, .left = 150, .top = 90, .width = 840, .height = 315, .text = "Help = F1", .back = 0x00808080, .fore = 0x00404040, .tab = 40},
            {.name = "PScore", .kind = Kind::Label, .left = 5700, .top = 75, .width = 615, .height = 390, .back = 0x00808080, .fore = 0x0000FFFF, .tab = 39, .align = Align::Right},
            {.name = "Label15", .kind = Kind::Label, .left = 4200, .top = 5025, .width = 315, .height = 315, .text = "Ab", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 38, .align = Align::Centre},
            {.name = "Label14", .kind = Kind::Label, .left = 4200, .top = 4350, .width = 315, .height = 315, .text = "A", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 37, .align = Align::Centre},
            {.name = "Label13", .kind = Kind::Label, .left = 4200, .top = 3825, .width = 315, .height = 315, .text = "D", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 36, .align = Align::Centre},
            {.name = "Label12", .kind = Kind::Label, .left = 4200, .top = 3225, .width = 315, .height = 315, .text = "G", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 35, .align = Align::Centre},
            {.name = "Label11", .kind = Kind::Label, .left = 4200, .top = 2700, .width = 315, .height = 315, .text = "N", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 34, .align = Align::Centre},
            {.name = "Label10", .kind = Kind::Label, .left = 2175, .top = 5025, .width = 315, .height = 315, .text = "Ab", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 33, .align = Align::Centre},
            {.name = "Label9", .kind = Kind::Label, .left = 2175, .top = 4350, .width = 315, .height = 315, .text = "A", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 32, .align = Align::Centre},
            {.name = "Label8", .kind = Kind::Label, .left = 2175, .top = 3825, .width = 315, .height = 315, .text = "D", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 31, .align = Align::Centre},
            {.name = "Label7", .kind = Kind::Label, .left = 2175, .top = 3225, .width = 315, .height = 315, .text = "G", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 30, .align = Align::Centre},
            {.name = "Label6", .kind = Kind::Label, .left = 2175, .top = 2700, .width = 315, .height = 315, .text = "N", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 29, .align = Align::Centre},
            {.name = "Label5", .kind = Kind::Label, .left = 75, .top = 5025, .width = 315, .height = 315, .text = "Ab", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 28, .align = Align::Centre},
            {.name = "Label4", .kind = Kind::Label, .left = 75, .top = 4350, .width = 315, .height = 315, .text = "A", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 27, .align = Align::Centre},
            {.name = "Label3", .kind = Kind::Label, .left = 75, .top = 3825, .width = 315, .height = 315, .text = "D", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 26, .align = Align::Centre},
            {.name = "Label2", .kind = Kind::Label, .left = 75, .top = 3225, .width = 315, .height = 315, .text = "G", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 25, .align = Align::Centre},
            {.name = "Label1", .kind = Kind::Label, .left = 75, .top = 2700, .width = 315, .height = 315, .text = "N", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00C00000, .tab = 24, .align = Align::Centre},
            {.name = "Image3", .kind = Kind::Image, .left = 2625, .top = 3000, .width = 1215, .height = 465},
            {.name = "PQuestion", .kind = Kind::Label, .left = 450, .top = 5700, .width = 615, .height = 615, .text = "&?", .font = {.family = "MS Sans Serif", .points = 24}, .back = 0x00FF0000, .fore = 0x00FFFFFF, .tab = 21, .align = Align::Centre},
            {.name = "PronounSingLabel", .kind = Kind::Label, .left = 525, .top = 1725, .width = 5415, .height = 315, .text = "Label2", .font = {.family = "Times New Roman", .points = 13.5}, .back = 0x00800000, .fore = 0x00FFFF00, .tab = 20, .align = Align::Centre},
            {.name = "SingularPicture", .kind = Kind::Image, .left = 975, .top = 75, .width = 4410, .height = 1680},
            {.name = "PluralPicture", .kind = Kind::Image, .left = 675, .top = 0, .width = 2160, .height = 1890},
            {.name = "PluralLabel", .kind = Kind::Label, .left = 3675, .top = 525, .width = 2415, .height = 840, .text = "Plural", .font = {.family = "Times New Roman", .points = 36}, .back = 0x00808080, .fore = 0x00C00000, .tab = 23},
        },
    };
    // clang-format on
    return design;
}
