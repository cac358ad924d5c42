// The designed layouts of the adjective drill and its chooser, in the look
// of the other drills (twips, &H00BBGGRR& colours). The drill's thirty
// answer boxes stand in two frames, singular and plural: the five cases
// down, masculine, feminine and neuter across.

#include "adjectives/adjective_drill_design.h"

#include "adjectives/adjective_drill.h"

namespace {

// All measures are twips. The frames end at 240 + 6720 = 6960, level with the right edge of the
// Quit button, in a window 7200 wide.
constexpr int FrameLeft = 240, FrameWidth = 6720, FrameHeight = 2280;
// Positions of the answer boxes count from the left edge of their frame, not of the window; the
// gender headings stand outside the frames and therefore add FrameLeft. The third column ends at
// 600 + 2 * 2040 + 1920 = 6600, inside the frame's 6720, with 120 between columns.
constexpr int BoxLeft = 600, BoxStep = 2040, BoxWidth = 1920, BoxHeight = 360;
// The fifth row ends at 330 + 4 * 390 + 360 = 2250, just inside the frame height of 2280. A larger
// step or box height needs a taller frame too.
constexpr int RowTop = 330, RowStep = 390;
// Singular, then plural. The first frame ends at 1680 + 2280 = 3960, above the second at 4080,
// which ends at 6360, above the buttons at 6510.
constexpr int FrameTops[2] = {1680, 4080};

} // namespace

// The layout is built once, on the first call, and the returned reference stays valid until the
// program ends. The drill window finds its controls by the names given here, so renaming one means
// changing the lookups there as well.
const layout::Window &adjectiveDrillDesign()
{
    using namespace layout;
    static const Window design = [] {
        // Five captions serve ten labels: slots 0 and 5 both show N.
        static const char *const cases[] = {" N", " G", " D", " A", "Ab"};
        // Each label still needs a name of its own, so these run over all ten slots, the plural
        // from AdjCase_5 on.
        static const char *const caseNames[] = {"AdjCase_0", "AdjCase_1", "AdjCase_2", "AdjCase_3", "AdjCase_4",
                                                "AdjCase_5", "AdjCase_6", "AdjCase_7", "AdjCase_8", "AdjCase_9"};
        const Font boxFont{.family = "MS Sans Serif", .points = 12};
        const Font caseFont{.family = "Times New Roman", .points = 12};
        // clang-format off
        Window w{
            .name = "AdjectiveDrill", .title = "Adjectives", .width = 7200, .height = 7200,
            .border = Border::FixedDialog, .background = 0xC0C0C0,
            .controls = {
                {.name = "AdjQuit", .kind = Kind::Button, .left = 5625, .top = 6510, .width = 1335, .height = 495, .text = "&Quit", .tab = 33},
                {.name = "AdjOK", .kind = Kind::Button, .left = 4140, .top = 6510, .width = 1335, .height = 495, .text = "&OK", .back = 0x00FFFFFF, .tab = 31},
                {.name = "AdjFrame1", .kind = Kind::Frame, .left = FrameLeft, .top = FrameTops[0], .width = FrameWidth, .height = FrameHeight, .text = "Singular", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 34},
                {.name = "AdjFrame2", .kind = Kind::Frame, .left = FrameLeft, .top = FrameTops[1], .width = FrameWidth, .height = FrameHeight, .text = "Plural", .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00808080, .fore = 0x00FFFFFF, .tab = 35},
            },
        };
        // clang-format on
        for (int box = 0; box < adjectives::BoxCount; ++box) {
            const int slot = adjectives::slotOf(box);
            // Box 17 is slot 5 and neuter: left 600 + 2 * 2040 = 4680, top 330 + 390 * 0 = 330, in
            // AdjFrame2. The tab order follows the box number, 1 to 30, so Tab goes across the
            // genders and then down; OK, the question mark and Quit follow with 31, 32 and 33. The
            // window asks for the boxes as AdjText_0 to AdjText_29, made of name and index.
            w.controls.push_back({.name = "AdjText", .index = box, .kind = Kind::TextBox, .left = BoxLeft + BoxStep * int(adjectives::genderOf(box)), .top = RowTop + RowStep * (slot % 5), .width = BoxWidth, .height = BoxHeight, .font = boxFont, .tab = box + 1, .parent = slot < 5 ? "AdjFrame1" : "AdjFrame2"});
        }
        // A case label ends at 120 + 435 = 555, left of the first box at 600. It starts 45 below
        // the top of its row and is 285 high, so it stays within the box height of 360.
        for (int slot = 0; slot < adjectives::SlotCount; ++slot)
            w.controls.push_back({.name = caseNames[slot], .kind = Kind::Label, .left = 120, .top = RowTop + RowStep * (slot % 5) + 45, .width = 435, .height = 285, .text = cases[slot % 5], .font = caseFont, .back = 0x00808080, .fore = 0x00FFFFFF, .parent = slot < 5 ? "AdjFrame1" : "AdjFrame2"});
        // clang-format off
        const std::vector<Control> rest = {
            {.name = "ADummy", .kind = Kind::TextBox, .left = 3555, .top = 4800, .width = 1215, .height = 465, .back = 0x00C0C0C0, .fore = 0x00C0C0C0, .tab = 40},
            {.name = "HelpLabel", .kind = Kind::Label, .left = 45, .top = 135, .width = 1290, .height = 465, .text = "Help = F1", .back = 0x00C0C0C0, .fore = 0x00808080, .tab = 41, .align = Align::Centre},
            {.name = "AScore", .kind = Kind::Label, .left = 6345, .top = 135, .width = 615, .height = 540, .back = 0x00C0C0C0, .fore = 0x0000FFFF, .tab = 42, .align = Align::Right},
            {.name = "AdjName", .kind = Kind::Label, .left = 1440, .top = 150, .width = 4800, .height = 360, .text = "Adjective", .font = {.family = "Times New Roman", .points = 13.5}, .back = 0x00404040, .fore = 0x00FFFFFF, .tab = 43, .align = Align::Centre},
            {.name = "AdjDegree", .kind = Kind::Label, .left = 1440, .top = 600, .width = 4800, .height = 315, .text = "Degree", .font = {.family = "Arial", .points = 12}, .back = 0x00C0C0C0, .fore = 0x00FF0000, .tab = 44, .align = Align::Centre},
            {.name = "AdjGender", .index = 0, .kind = Kind::Label, .left = FrameLeft + BoxLeft, .top = 1320, .width = BoxWidth, .height = 285, .text = "masculine", .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 45, .align = Align::Centre},
            {.name = "AdjGender", .index = 1, .kind = Kind::Label, .left = FrameLeft + BoxLeft + BoxStep, .top = 1320, .width = BoxWidth, .height = 285, .text = "feminine", .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 46, .align = Align::Centre},
            {.name = "AdjGender", .index = 2, .kind = Kind::Label, .left = FrameLeft + BoxLeft + 2 * BoxStep, .top = 1320, .width = BoxWidth, .height = 285, .text = "neuter", .back = 0x00C0C0C0, .fore = 0x00000000, .tab = 47, .align = Align::Centre},
            {.name = "AdjQuestion", .kind = Kind::Label, .left = 360, .top = 6450, .width = 615, .height = 615, .text = " &?", .font = {.family = "MS Sans Serif", .points = 24}, .back = 0x00FF0000, .fore = 0x00FFFFFF, .tab = 32},
        };
        // clang-format on
        w.controls.insert(w.controls.end(), rest.begin(), rest.end());
        return w;
    }();
    return design;
}

// The list has tab 0 and comes before OK and Cancel. Its bottom edge is 240 + 2100 = 2340, above
// the buttons at 2520, and its right edge, 240 + 4935 = 5175, is level with that of Cancel.
// AdjectiveChooser looks up these three names.
const layout::Window &adjectiveChooserDesign()
{
    using namespace layout;
    // clang-format off
    static const Window design = {
        .name = "AdjectiveChooser", .title = "Choose Adjectives", .width = 5400, .height = 3240,
        .border = Border::FixedDialog, .background = 0xC0C0C0,
        .controls = {
            {.name = "AdjChooseOK", .kind = Kind::Button, .left = 2400, .top = 2520, .width = 1335, .height = 495, .text = "&OK", .back = 0x00FFFFFF, .tab = 1},
            {.name = "AdjChooseCancel", .kind = Kind::Button, .left = 3840, .top = 2520, .width = 1335, .height = 495, .text = "&Cancel", .tab = 2},
            {.name = "AdjectiveList", .kind = Kind::ListBox, .left = 240, .top = 240, .width = 4935, .height = 2100, .font = {.family = "MS Sans Serif", .points = 9.75}, .back = 0x00FFFFFF, .fore = 0x00000000, .tab = 0},
        },
    };
    // clang-format on
    return design;
}
