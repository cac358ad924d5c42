// The designed layout of every window. One row per control, in the designer's
// order: name, array index, kind, left, top, width, height (twips; for a line
// its end points x1, y1, x2, y2), designed text, font, back colour, text
// colour (&H00BBGGRR&), tab position, parent frame, alignment, visible, line
// width. Texts that the windows set at run time are given as designed.

#include "shell/layout_design.h"

#include <cstdlib>
#include <cstring>
#include <QtGlobal>

namespace layout {

// Gives the name by which a control is found within its window: the bare name for a single control
// (index -1), the name with an underscore and the index for a member of a control array. The
// result is unique only inside one window. "Command2", for example, is a button in About, in
// ConjugationChoose and in DeclinationChoose, so a window must be chosen before a control is
// looked up. No name in the table contains an underscore itself, which keeps a single control from
// colliding with an array member; a new row should keep to that.
QString Control::objectName() const
{
    // The members of an array share this base, and their index fixes the grammatical place.
    // ConjText runs from 0 to 5, three persons in the singular and then three in the plural, so 4
    // is the second person plural. DeclText runs from 0 to 9, the cases N, G, D, A, Ab in the
    // singular and then in the plural, so 8 is the accusative plural. Pronoun starts at 1 and runs
    // across the genders, row by row: index = 3 * case + gender + 1 with both counted from 0, so
    // the feminine ablative is 3 * 4 + 1 + 1 = 14.
    const QString base = QString::fromUtf8(name);
    // Index 0 is a real array member and gets its suffix: {"ConjText", 0} becomes "ConjText_0",
    // while {"QuizButton", -1} stays "QuizButton". Testing for a positive index instead would
    // leave the first box of ConjText and of DeclText without a suffix, and a search for
    // "ConjText_0" would then find nothing.
    return index < 0 ? base : base + QLatin1Char('_') + QString::number(index);
}

// The table is built on the first call and shared by every later one; C++ guarantees that this
// happens once even if several threads call at the same time. Because it is a local static, code
// that runs during the start-up of other static objects can use it too. Callers get a const
// reference, so what a window changes at run time belongs in its widgets and not here. Window
// names must stay unique, since window() stops at the first match, and a renamed window must be
// renamed wherever it is asked for by name.
const std::vector<Window> &windows()
{
    // A window row holds name, caption, width, height, border and back colour, then its controls.
    // There are 1440 twips to the inch, so at 96 dpi 15 twips make a pixel and MainMenu is 450 by
    // 352 pixels. A control with a parent frame is placed relative to that frame: ConjText 5 at
    // 120, 1920 inside Plural at 3780, 2745 lies at 3900, 4665 in the window. For a line the last
    // two numbers are a point, not a size, and may be smaller than the first two: Line14 of
    // Probatio runs upwards from y 3150 to 1485.
    static const std::vector<Window> all = {
    {"MainMenu", "Quintaro IV.i", 6750, 5280, Border::FixedSingle, 0xC0C0C0,
     {
      {"MMControl1", -1, Kind::MediaPlayer, 3105, 45, 3540, 330, "", {}, NoColour, NoColour, 9, nullptr, Align::Default, false, 1},
      {"QuizButton", -1, Kind::Button, 5400, 3870, 1185, 1230, "P&robatio", {}, NoColour, NoColour, 8, nullptr, Align::Default, true, 1},
      {"ExitButton", -1, Kind::Button, 225, 4590, 4830, 495, "E&xitus", {}, 0x00FFFFFF, NoColour, 3, nullptr, Align::Default, true, 1},
      {"PronounButton", -1, Kind::Button, 3555, 3870, 1455, 495, "&Pronomina", {}, NoColour, NoColour, 2, nullptr, Align::Default, true, 1},
      {"ConjugationButton", -1, Kind::Button, 1845, 3870, 1455, 495, "&Conjugationes", {}, 0x00FFFFFF, NoColour, 1, nullptr, Align::Default, true, 1},
      {"DeclensionButton", -1, Kind::Button, 180, 3870, 1455, 495, "&Declensiones", {}, NoColour, NoColour, 0, nullptr, Align::Default, true, 1},
      {"Frame2", -1, Kind::Frame, 120, 3720, 6510, 15, "", {}, 0x00FFFFFF, 0x00FF0000, 4, nullptr, Align::Default, true, 1},
      {"Label1", -1, Kind::Label, 3330, 345, 2895, 1845, " Quintaro", {"Times New Roman", 43.5}, 0x00C0C0C0, 0x00800000, 7, nullptr, Align::Centre, true, 1},
      {"Reader", -1, Kind::Image, 405, 90, 2835, 3435, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"CopyrightLabel", -1, Kind::Label, 3330, 2970, 2955, 255, "© 1994 Auctores Quintaronis", {}, 0x00C0C0C0, 0x00000000, 6, nullptr, Align::Centre, true, 1},
      {"VersionLabel", -1, Kind::Label, 3900, 2565, 2010, 255, "Versio IV.i a", {"MS Sans Serif", 9.75}, 0x00C0C0C0, 0x00000000, 5, nullptr, Align::Centre, true, 1},
     }},
    {"About", "", 4560, 5115, Border::FixedDialog, 0xC0C0C0,
     {
      {"Command2", -1, Kind::Button, 2655, 4560, 1230, 495, "&Help", {}, NoColour, NoColour, 8, nullptr, Align::Default, true, 1},
      {"Command1", -1, Kind::Button, 540, 4575, 1230, 465, "&OK", {}, NoColour, NoColour, 3, nullptr, Align::Default, true, 1},
      {"Image1", -1, Kind::Image, 1935, 675, 480, 480, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"Label9", -1, Kind::Label, 210, 2100, 4065, 315, "Address comments or corrections to:", {"MS Sans Serif", 9.75}, 0x00C0C0C0, 0x00000080, 6, nullptr, Align::Centre, true, 1},
      {"Label8", -1, Kind::Label, 855, 3690, 2790, 675, "Please name the word, the form\nand what you expected to see.", {}, 0x00C0C0C0, 0x00FF0000, 5, nullptr, Align::Centre, true, 1},
      {"Label3", -1, Kind::Label, 2535, 1050, 1065, 240, "© 1994", {}, 0x00C0C0C0, 0x00808080, 2, nullptr, Align::Centre, true, 1},
      {"Label2", -1, Kind::Label, 1440, 1305, 1680, 255, "Version IV.i a", {"MS Sans Serif", 9.75}, 0x00C0C0C0, 0x00000000, 1, nullptr, Align::Centre, true, 1},
      {"Label1", -1, Kind::Label, 660, 45, 3135, 615, "Quintaro", {"Times New Roman", 24}, 0x00C0C0C0, 0x00FF0000, 0, nullptr, Align::Default, true, 1},
      {"Label11", -1, Kind::Label, 450, 2475, 3540, 1065, "The Quintaro project\nReport a wrong form or a typing\nmistake on the project's issue\ntracker (see Help, About).", {}, 0x00808080, NoColour, 7, nullptr, Align::Centre, true, 1},
     }},
    {"ConjugationChoose", "Choose a Conjugation", 4440, 6195, Border::FixedDialog, 0xC0C0C0,
     {
      {"ConjugationList", -1, Kind::ListBox, 540, 3240, 3375, 1980, "", {}, 0x00808080, 0x00FFFFFF, 0, nullptr, Align::Default, true, 1},
      {"Command2", -1, Kind::Button, 2520, 5475, 1215, 495, "&Cancel", {}, NoColour, NoColour, 2, nullptr, Align::Default, true, 1},
      {"cchok", -1, Kind::Button, 750, 5475, 1215, 495, "&OK", {}, 0x00C0C0C0, NoColour, 1, nullptr, Align::Default, true, 1},
      {"Line2", -1, Kind::Line, 3915, 3330, 3915, 5220, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line1", -1, Kind::Line, 585, 5220, 3915, 5220, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Image1", -1, Kind::Image, 765, 270, 2850, 2850, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
     }},
    {"TenseMoodChooser", "", 3720, 4785, Border::FixedDialog, 0xC0C0C0,
     {
      {"TenseMoodCancel", -1, Kind::Button, 2100, 4110, 1215, 540, "&Cancel", {}, NoColour, NoColour, 2, nullptr, Align::Default, true, 1},
      {"TenseMoodOK", -1, Kind::Button, 450, 4110, 1215, 540, "&OK", {}, NoColour, NoColour, 1, nullptr, Align::Default, true, 1},
      {"TenseMood", -1, Kind::ListBox, 225, 675, 3300, 2370, "", {}, 0x00808080, 0x00E0E0E0, 0, nullptr, Align::Default, true, 1},
      {"Image1", -1, Kind::Image, 225, 3240, 3480, 735, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"TenseMoodLabel", -1, Kind::Label, 0, 135, 3810, 615, "Select a Tense/Mood:", {"MS Sans Serif", 13.5}, 0x00C0C0C0, 0x00FF0000, 3, nullptr, Align::Centre, true, 1},
     }},
    {"Conjugation", "Verb Conjugation", 6975, 6255, Border::Sizable, 0x808080,
     {
      {"Cquit", -1, Kind::Button, 5400, 5625, 1215, 495, "&Quit", {}, NoColour, NoColour, 9, nullptr, Align::Default, true, 1},
      {"Ccontinue", -1, Kind::Button, 3870, 5625, 1215, 495, "&Ok", {}, 0x00FFFFFF, NoColour, 8, nullptr, Align::Default, true, 1},
      {"ThirdPerson", -1, Kind::TextBox, 180, 4815, 330, 375, "3rd", {}, 0x00808080, 0x00FFFFFF, 13, nullptr, Align::Default, true, 1},
      {"SecondPerson", -1, Kind::TextBox, 135, 4050, 375, 375, "2nd", {}, 0x00808080, 0x00FFFFFF, 12, nullptr, Align::Default, true, 1},
      {"FirstPerson", -1, Kind::TextBox, 135, 3330, 375, 375, "1st", {}, 0x00808080, 0x00FFFFFF, 11, nullptr, Align::Default, true, 1},
      {"Plural", -1, Kind::Frame, 3780, 2745, 2775, 2655, "Plural", {}, 0x00800000, 0x00FFFFFF, 1, nullptr, Align::Default, true, 1},
      {"ConjText", 5, Kind::TextBox, 120, 1920, 2535, 495, "", {"MS Sans Serif", 12}, NoColour, NoColour, 7, "Plural", Align::Default, true, 1},
      {"ConjText", 4, Kind::TextBox, 120, 1200, 2535, 495, "", {"MS Sans Serif", 12}, NoColour, NoColour, 6, "Plural", Align::Default, true, 1},
      {"ConjText", 3, Kind::TextBox, 120, 480, 2535, 495, "", {"MS Sans Serif", 12}, NoColour, NoColour, 5, "Plural", Align::Default, true, 1},
      {"Singular", -1, Kind::Frame, 540, 2745, 2775, 2655, "Singular", {}, 0x00800000, 0x00FFFFFF, 0, nullptr, Align::Default, true, 1},
      {"ConjText", 2, Kind::TextBox, 120, 1920, 2535, 495, "", {"MS Sans Serif", 12}, NoColour, NoColour, 4, "Singular", Align::Default, true, 1},
      {"ConjText", 1, Kind::TextBox, 120, 1200, 2535, 495, "", {"MS Sans Serif", 12}, NoColour, NoColour, 3, "Singular", Align::Default, true, 1},
      {"ConjText", 0, Kind::TextBox, 135, 495, 2535, 495, "", {"MS Sans Serif", 12}, 0x00FFFFFF, 0x00000000, 2, "Singular", Align::Default, true, 1},
      {"CDummy", -1, Kind::TextBox, 5025, 4500, 765, 540, "", {}, 0x00808080, 0x00808080, 16, nullptr, Align::Default, true, 1},
      {"Line8", -1, Kind::Line, 6390, 1515, 6390, 1815, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line7", -1, Kind::Line, 810, 1800, 6375, 1815, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line6", -1, Kind::Line, 990, 5595, 990, 6135, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 2},
      {"Line5", -1, Kind::Line, 405, 6150, 975, 6165, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 2},
      {"Line4", -1, Kind::Line, 6555, 2850, 6555, 5415, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line3", -1, Kind::Line, 3885, 5415, 6555, 5415, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line2", -1, Kind::Line, 3330, 2850, 3330, 5400, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line1", -1, Kind::Line, 630, 5415, 3300, 5415, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"HelpLabel", -1, Kind::Label, 135, 180, 1500, 300, "Help = F1", {}, 0x00808080, 0x00404040, 19, nullptr, Align::Default, true, 1},
      {"CScore", -1, Kind::Label, 5865, 180, 765, 315, "", {}, 0x00808080, 0x0000FFFF, 18, nullptr, Align::Right, true, 1},
      {"BaseForm", -1, Kind::Label, 2610, 1935, 1890, 315, "Base Form", {"Arial", 12}, 0x00800000, 0x0000FFFF, 17, nullptr, Align::Centre, true, 1},
      {"Image1", -1, Kind::Image, 1800, 45, 3180, 1230, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"TenseName", -1, Kind::Label, 735, 1440, 5640, 375, "Conjugation #", {"MS Sans Serif", 12}, 0x00404040, 0x00FFFFFF, 15, nullptr, Align::Centre, true, 1},
      {"Ctransl", -1, Kind::Label, 750, 2310, 5580, 315, "Translation", {"Arial", 9.75}, 0x00808080, 0x00FFFF00, 14, nullptr, Align::Centre, true, 1},
      {"ConjQuestion", -1, Kind::Label, 360, 5535, 615, 615, " &?", {"MS Sans Serif", 24}, 0x00C00000, 0x00FFFFFF, 10, nullptr, Align::Default, true, 1},
     }},
    {"DeclinationChoose", "", 4980, 4155, Border::FixedDialog, 0xC0C0C0,
     {
      {"Command2", -1, Kind::Button, 3690, 3420, 1215, 495, "&Cancel", {}, NoColour, NoColour, 2, nullptr, Align::Default, true, 1},
      {"SdeclOK", -1, Kind::Button, 45, 3420, 1215, 495, "&OK", {}, NoColour, NoColour, 1, nullptr, Align::Default, true, 1},
      {"DeclinationList", -1, Kind::ListBox, 495, 180, 3930, 1785, "", {}, 0x00808080, 0x00FFFFFF, 0, nullptr, Align::Default, true, 1},
      {"Line2", -1, Kind::Line, 4455, 315, 4455, 1935, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line1", -1, Kind::Line, 540, 1980, 4455, 1980, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Image1", -1, Kind::Image, 720, 1935, 3495, 2130, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
     }},
    {"Declination", "Noun Declension", 5895, 6075, Border::FixedDialog, 0xC0C0C0,
     {
      {"DeclQuitButton", -1, Kind::Button, 4140, 5400, 1335, 495, "&Quit", {}, NoColour, NoColour, 19, nullptr, Align::Default, true, 1},
      {"Continue", -1, Kind::Button, 2565, 5415, 1335, 495, "&Ok", {}, 0x00FFFFFF, NoColour, 15, nullptr, Align::Default, true, 1},
      {"Frame1", -1, Kind::Frame, 600, 1770, 2295, 3375, "Singular", {"MS Sans Serif", 9.75}, 0x00808080, 0x00FFFFFF, 16, nullptr, Align::Default, true, 1},
      {"DeclText", 4, Kind::TextBox, 120, 2760, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 5, "Frame1", Align::Default, true, 1},
      {"DeclText", 3, Kind::TextBox, 120, 2160, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 4, "Frame1", Align::Default, true, 1},
      {"DeclText", 2, Kind::TextBox, 120, 1560, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 3, "Frame1", Align::Default, true, 1},
      {"DeclText", 1, Kind::TextBox, 120, 960, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 2, "Frame1", Align::Default, true, 1},
      {"DeclText", 0, Kind::TextBox, 120, 375, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 1, "Frame1", Align::Default, true, 1},
      {"Picture1", -1, Kind::Image, 1260, 105, 3660, 675, "", {}, NoColour, NoColour, 18, nullptr, Align::Default, true, 1},
      {"Frame2", -1, Kind::Frame, 3210, 1770, 2295, 3375, "Plural", {"MS Sans Serif", 9.75}, 0x00808080, 0x00FFFFFF, 17, nullptr, Align::Default, true, 1},
      {"DeclText", 9, Kind::TextBox, 135, 2745, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 10, "Frame2", Align::Default, true, 1},
      {"DeclText", 8, Kind::TextBox, 120, 2160, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 9, "Frame2", Align::Default, true, 1},
      {"DeclText", 7, Kind::TextBox, 120, 1560, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 8, "Frame2", Align::Default, true, 1},
      {"DeclText", 6, Kind::TextBox, 120, 960, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 7, "Frame2", Align::Default, true, 1},
      {"DeclText", 5, Kind::TextBox, 120, 360, 2055, 420, "", {"MS Sans Serif", 12}, NoColour, NoColour, 6, "Frame2", Align::Default, true, 1},
      {"DDummy", -1, Kind::TextBox, 3555, 3780, 1215, 465, "", {}, 0x00C0C0C0, 0x00C0C0C0, 22, nullptr, Align::Default, true, 1},
      {"Line9", -1, Kind::Line, 990, 5385, 990, 5910, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line8", -1, Kind::Line, 390, 5940, 990, 5955, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line7", -1, Kind::Line, 5100, 945, 5100, 1215, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line6", -1, Kind::Line, 1080, 1215, 5100, 1230, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line5", -1, Kind::Line, 765, 2580, 2790, 2580, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 2},
      {"Line4", -1, Kind::Line, 5535, 1845, 5535, 5175, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line3", -1, Kind::Line, 3285, 5175, 5535, 5175, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line2", -1, Kind::Line, 2925, 1845, 2925, 5175, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line1", -1, Kind::Line, 705, 5160, 2925, 5175, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"HelpLabel", -1, Kind::Label, 45, 135, 1290, 465, "Help = F1", {}, 0x00C0C0C0, 0x00808080, 25, nullptr, Align::Centre, true, 1},
      {"NScore", -1, Kind::Label, 5145, 135, 615, 540, "", {}, 0x00C0C0C0, 0x0000FFFF, 24, nullptr, Align::Right, true, 1},
      {"DTransGend", -1, Kind::Label, 945, 1335, 4140, 315, "Translat/Gender", {"Arial", 12}, 0x00C0C0C0, 0x00FF0000, 23, nullptr, Align::Centre, true, 1},
      {"DeclName", -1, Kind::Label, 1020, 885, 4065, 315, "Declension #", {"Times New Roman", 13.5}, 0x00404040, 0x00FFFFFF, 21, nullptr, Align::Centre, true, 1},
      {"DeclQuestion", -1, Kind::Label, 360, 5325, 615, 615, " &?", {"MS Sans Serif", 24}, 0x00FF0000, 0x00FFFFFF, 20, nullptr, Align::Default, true, 1},
      {"Label5", -1, Kind::Label, 120, 4650, 375, 255, "Ab", {"Times New Roman", 12}, 0x00C0C0C0, 0x00000000, 14, nullptr, Align::Default, true, 1},
      {"Label4", -1, Kind::Label, 120, 4050, 255, 255, " A", {"Times New Roman", 12}, 0x00C0C0C0, 0x00000000, 13, nullptr, Align::Default, true, 1},
      {"Label3", -1, Kind::Label, 120, 3450, 255, 255, " D", {"Times New Roman", 12}, 0x00C0C0C0, 0x00000000, 12, nullptr, Align::Default, true, 1},
      {"Label2", -1, Kind::Label, 120, 2850, 255, 255, " G", {"Times New Roman", 12}, 0x00C0C0C0, 0x00000000, 11, nullptr, Align::Default, true, 1},
      {"Label1", -1, Kind::Label, 120, 2250, 255, 255, " N", {"Times New Roman", 12}, 0x00C0C0C0, 0x00000000, 0, nullptr, Align::Default, true, 1},
     }},
    {"PronounChooser", "", 3360, 3450, Border::FixedDialog, 0x808080,
     {
      {"PronounChooseCancel", -1, Kind::Button, 1890, 2790, 1215, 465, "&Cancel", {}, NoColour, NoColour, 2, nullptr, Align::Default, true, 1},
      {"PronounChooseOK", -1, Kind::Button, 315, 2790, 1215, 465, "&OK", {}, NoColour, NoColour, 1, nullptr, Align::Default, true, 1},
      {"PronounChooseList", -1, Kind::ListBox, 270, 135, 2865, 1590, "", {}, 0x00800000, 0x00FFFF00, 0, nullptr, Align::Default, true, 1},
      {"Image1", -1, Kind::Image, 405, 1755, 2625, 915, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
     }},
    {"PronounSingular", "Pronouns", 6480, 6435, Border::Sizable, 0x808080,
     {
      {"Pronoun", 14, Kind::TextBox, 2700, 4950, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 13, nullptr, Align::Default, true, 1},
      {"PronounQuit", -1, Kind::Button, 4650, 5775, 1215, 465, "&Quit", {}, NoColour, NoColour, 19, nullptr, Align::Default, true, 1},
      {"Pcontinue", -1, Kind::Button, 2700, 5760, 1215, 465, "&Ok", {}, NoColour, NoColour, 18, nullptr, Align::Default, true, 1},
      {"Pronoun", 7, Kind::TextBox, 675, 3750, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 17, nullptr, Align::Default, true, 1},
      {"Pronoun", 4, Kind::TextBox, 675, 3150, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 16, nullptr, Align::Default, true, 1},
      {"Pronoun", 15, Kind::TextBox, 4725, 4950, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 15, nullptr, Align::Default, true, 1},
      {"Pronoun", 12, Kind::TextBox, 4725, 4350, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 14, nullptr, Align::Default, true, 1},
      {"Pronoun", 11, Kind::TextBox, 2700, 4350, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 12, nullptr, Align::Default, true, 1},
      {"Pronoun", 13, Kind::TextBox, 675, 4950, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 11, nullptr, Align::Default, true, 1},
      {"Pronoun", 10, Kind::TextBox, 675, 4350, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 10, nullptr, Align::Default, true, 1},
      {"Pronoun", 9, Kind::TextBox, 4725, 3750, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 9, nullptr, Align::Default, true, 1},
      {"Pronoun", 6, Kind::TextBox, 4725, 3150, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 8, nullptr, Align::Default, true, 1},
      {"Pronoun", 3, Kind::TextBox, 4725, 2550, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 7, nullptr, Align::Default, true, 1},
      {"Pronoun", 8, Kind::TextBox, 2700, 3750, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 6, nullptr, Align::Default, true, 1},
      {"Pronoun", 5, Kind::TextBox, 2700, 3150, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 5, nullptr, Align::Default, true, 1},
      {"Pronoun", 2, Kind::TextBox, 2700, 2550, 1290, 465, "", {"MS Sans Serif", 12}, NoColour, 0x00FF0000, 4, nullptr, Align::Default, true, 1},
      {"Pronoun", 1, Kind::TextBox, 675, 2550, 1290, 465, "", {"MS Sans Serif", 12}, 0x00FFFFFF, 0x00FF0000, 3, nullptr, Align::Default, true, 1},
      {"Frame3", -1, Kind::Frame, 4575, 2175, 1590, 3390, "Neut. Sing.", {"Arial", 8.25}, 0x00404040, 0x00FFFFFF, 2, nullptr, Align::Default, true, 1},
      {"Frame1", -1, Kind::Frame, 525, 2175, 1590, 3390, "Masc. Sing.", {"Arial", 8.25}, 0x00404040, 0x00FFFFFF, 0, nullptr, Align::Default, true, 1},
      {"Pdummy", -1, Kind::TextBox, 1650, 5175, 390, 390, "Text1", {}, 0x00808080, 0x00808080, 22, nullptr, Align::Default, true, 1},
      {"Frame2", -1, Kind::Frame, 2550, 2175, 1590, 3390, "Fem. Sing.", {"Arial", 8.25}, 0x00404040, 0x00FFFFFF, 1, nullptr, Align::Default, true, 1},
      {"Label16", -1, Kind::Label, 150, 90, 840, 315, "Help = F1", {}, 0x00808080, 0x00404040, 40, nullptr, Align::Default, true, 1},
      {"PScore", -1, Kind::Label, 5700, 75, 615, 390, "", {}, 0x00808080, 0x0000FFFF, 39, nullptr, Align::Right, true, 1},
      {"Label15", -1, Kind::Label, 4200, 5025, 315, 315, "Ab", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 38, nullptr, Align::Centre, true, 1},
      {"Label14", -1, Kind::Label, 4200, 4350, 315, 315, "A", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 37, nullptr, Align::Centre, true, 1},
      {"Label13", -1, Kind::Label, 4200, 3825, 315, 315, "D", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 36, nullptr, Align::Centre, true, 1},
      {"Label12", -1, Kind::Label, 4200, 3225, 315, 315, "G", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 35, nullptr, Align::Centre, true, 1},
      {"Label11", -1, Kind::Label, 4200, 2700, 315, 315, "N", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 34, nullptr, Align::Centre, true, 1},
      {"Label10", -1, Kind::Label, 2175, 5025, 315, 315, "Ab", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 33, nullptr, Align::Centre, true, 1},
      {"Label9", -1, Kind::Label, 2175, 4350, 315, 315, "A", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 32, nullptr, Align::Centre, true, 1},
      {"Label8", -1, Kind::Label, 2175, 3825, 315, 315, "D", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 31, nullptr, Align::Centre, true, 1},
      {"Label7", -1, Kind::Label, 2175, 3225, 315, 315, "G", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 30, nullptr, Align::Centre, true, 1},
      {"Label6", -1, Kind::Label, 2175, 2700, 315, 315, "N", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 29, nullptr, Align::Centre, true, 1},
      {"Label5", -1, Kind::Label, 75, 5025, 315, 315, "Ab", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 28, nullptr, Align::Centre, true, 1},
      {"Label4", -1, Kind::Label, 75, 4350, 315, 315, "A", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 27, nullptr, Align::Centre, true, 1},
      {"Label3", -1, Kind::Label, 75, 3825, 315, 315, "D", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 26, nullptr, Align::Centre, true, 1},
      {"Label2", -1, Kind::Label, 75, 3225, 315, 315, "G", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 25, nullptr, Align::Centre, true, 1},
      {"Label1", -1, Kind::Label, 75, 2700, 315, 315, "N", {"MS Sans Serif", 9.75}, 0x00808080, 0x00C00000, 24, nullptr, Align::Centre, true, 1},
      {"Image3", -1, Kind::Image, 2625, 3000, 1215, 465, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"PQuestion", -1, Kind::Label, 450, 5700, 615, 615, "&?", {"MS Sans Serif", 24}, 0x00FF0000, 0x00FFFFFF, 21, nullptr, Align::Centre, true, 1},
      {"PronounSingLabel", -1, Kind::Label, 525, 1725, 5415, 315, "Label2", {"Times New Roman", 13.5}, 0x00800000, 0x00FFFF00, 20, nullptr, Align::Centre, true, 1},
      {"SingularPicture", -1, Kind::Image, 975, 75, 4410, 1680, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"PluralPicture", -1, Kind::Image, 675, 0, 2160, 1890, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"PluralLabel", -1, Kind::Label, 3675, 525, 2415, 840, "Plural", {"Times New Roman", 36}, 0x00808080, 0x00C00000, 23, nullptr, Align::Default, true, 1},
     }},
    {"Probatio", "Probatio / Quiz", 6660, 5865, Border::FixedDialog, 0xC0C0C0,
     {
      {"Frame3D1", -1, Kind::Frame, 3465, 1485, 2490, 1095, "", {}, NoColour, NoColour, 12, nullptr, Align::Default, true, 1},
      {"QuizThird", -1, Kind::OptionButton, 405, 720, 1680, 285, "Third Person", {}, NoColour, NoColour, 15, "Frame3D1", Align::Default, true, 1},
      {"QuizSecond", -1, Kind::OptionButton, 405, 450, 1860, 285, "Second Person", {}, NoColour, NoColour, 14, "Frame3D1", Align::Default, true, 1},
      {"QuizFirst", -1, Kind::OptionButton, 405, 180, 1905, 285, "First Person", {}, NoColour, NoColour, 13, "Frame3D1", Align::Default, true, 1},
      {"QuizYourAnswer", -1, Kind::Panel, 360, 3285, 5835, 690, "QuizYourAnswer", {"MS Sans Serif", 9.75}, 0x00C0C0C0, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"QuizConjList", -1, Kind::ComboBox, 450, 1755, 2715, 330, "", {"Times New Roman", 9.75}, 0x00FFFFFF, 0x00000000, 1, nullptr, Align::Default, true, 1},
      {"QuizTenseList", -1, Kind::ComboBox, 450, 2520, 2715, 330, "", {"Times New Roman", 9.75}, 0x00FFFFFF, NoColour, 2, nullptr, Align::Default, true, 1},
      {"QuizOK", -1, Kind::Button, 315, 5220, 1230, 465, "&OK", {}, NoColour, NoColour, 4, nullptr, Align::Default, true, 1},
      {"QuizCancel", -1, Kind::Button, 5085, 5220, 1230, 465, "&Cancel", {}, NoColour, NoColour, 5, nullptr, Align::Default, true, 1},
      {"Frame3D2", -1, Kind::Frame, 3465, 2655, 2490, 465, "", {}, NoColour, NoColour, 16, nullptr, Align::Default, true, 1},
      {"QuizPlural", -1, Kind::OptionButton, 1305, 135, 1140, 240, "Plural", {}, NoColour, NoColour, 18, "Frame3D2", Align::Default, true, 1},
      {"QuizSing", -1, Kind::OptionButton, 90, 135, 1140, 240, "Singular", {}, NoColour, NoColour, 17, "Frame3D2", Align::Default, true, 1},
      {"Line15", -1, Kind::Line, 3375, 3195, 6120, 3195, "", {}, NoColour, 0x00FFFFFF, NoTab, nullptr, Align::Default, true, 3},
      {"Line14", -1, Kind::Line, 6120, 3150, 6120, 1485, "", {}, NoColour, 0x00FFFFFF, NoTab, nullptr, Align::Default, true, 3},
      {"Line13", -1, Kind::Line, 3330, 3195, 3330, 1440, "", {}, NoColour, 0x00808080, NoTab, nullptr, Align::Default, true, 3},
      {"Line12", -1, Kind::Line, 3375, 1440, 6120, 1440, "", {}, NoColour, 0x00808080, NoTab, nullptr, Align::Default, true, 3},
      {"Line11", -1, Kind::Line, 3195, 3105, 3195, 1440, "", {}, NoColour, 0x00FFFFFF, NoTab, nullptr, Align::Default, true, 3},
      {"Line10", -1, Kind::Line, 450, 3150, 3195, 3150, "", {}, NoColour, 0x00FFFFFF, NoTab, nullptr, Align::Default, true, 3},
      {"Line7", -1, Kind::Line, 405, 3150, 405, 1485, "", {}, NoColour, 0x00808080, NoTab, nullptr, Align::Default, true, 3},
      {"Line6", -1, Kind::Line, 405, 1440, 3195, 1440, "", {}, NoColour, 0x00808080, NoTab, nullptr, Align::Default, true, 3},
      {"Shape1", -1, Kind::Shape, 315, 1350, 5910, 2670, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"YourAnswerLabel", -1, Kind::Label, 2250, 4050, 1950, 285, "Your Answer", {}, 0x00000000, 0x0000FFFF, 6, nullptr, Align::Centre, true, 1},
      {"HelpLabel", -1, Kind::Label, 4860, 4275, 1500, 240, "Help=F1", {}, 0x00C0C0C0, 0x00404040, 11, nullptr, Align::Centre, true, 1},
      {"Line5", -1, Kind::Line, 1845, 4095, 4725, 4095, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"IdentifyLabel", -1, Kind::Label, 360, 225, 5910, 240, "Identify the grammar of this form:", {}, 0x00C0C0C0, 0x00FF0000, 10, nullptr, Align::Centre, true, 1},
      {"QuizQuestion", -1, Kind::Label, 315, 4230, 615, 615, " &?", {"MS Sans Serif", 24}, 0x00FF0000, 0x00FFFFFF, 9, nullptr, Align::Default, true, 1},
      {"Line8", -1, Kind::Line, 345, 4845, 945, 4860, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line9", -1, Kind::Line, 945, 4290, 945, 4815, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"QuizCorrect", -1, Kind::Label, 4995, 4680, 1320, 420, "", {}, 0x00C0C0C0, 0x0000FFFF, 8, nullptr, Align::Default, true, 1},
      {"Image1", -1, Kind::Image, 1845, 4095, 2940, 1815, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"Line4", -1, Kind::Line, 5535, 585, 5535, 900, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line3", -1, Kind::Line, 1035, 900, 5535, 900, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 3},
      {"Line2", -1, Kind::Line, 6255, 1395, 6255, 4050, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"Line1", -1, Kind::Line, 405, 4050, 6255, 4050, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 4},
      {"QuizBaseForm", -1, Kind::Label, 2025, 990, 2445, 240, "BaseForm", {"MS Sans Serif", 9.75}, 0x00C0C0C0, 0x00404040, 3, nullptr, Align::Centre, true, 1},
      {"QuizItem", -1, Kind::Label, 990, 540, 4560, 375, "", {"MS Sans Serif", 12}, 0x00808080, 0x00FFFF00, 0, nullptr, Align::Centre, true, 1},
     }},
    {"Bravo", "", 2280, 795, Border::FixedDialog, 0x00FF00,
     {
      {"MMControl1", -1, Kind::MediaPlayer, 540, 135, 3540, 510, "", {}, NoColour, NoColour, 1, nullptr, Align::Default, false, 1},
      {"RightCaption", -1, Kind::Label, 45, 0, 2220, 855, "Rectum!", {"Times New Roman", 30}, 0x0000FF00, 0x00FF0000, 0, nullptr, Align::Centre, true, 1},
     }},
    {"Wrong", "", 2160, 795, Border::FixedDialog, 0x0000FF,
     {
      {"MMControl1", -1, Kind::MediaPlayer, 495, 135, 3540, 510, "", {}, NoColour, NoColour, 1, nullptr, Align::Default, false, 1},
      {"WrongCaption", -1, Kind::Label, 45, 0, 2055, 735, "Falsum!", {"Times New Roman", 30}, 0x000000FF, 0x00000000, 0, nullptr, Align::Centre, true, 1},
     }},
    {"DelayInterval", "Set Delay Factor", 3135, 3510, Border::FixedDialog, 0x808080,
     {
      {"DelayTest", -1, Kind::Button, 990, 2385, 1230, 465, "&Test", {}, NoColour, NoColour, 4, nullptr, Align::Default, true, 1},
      {"DelayCancel", -1, Kind::Button, 1755, 2970, 1230, 465, "&Cancel", {}, NoColour, NoColour, 3, nullptr, Align::Default, true, 1},
      {"DelayOK", -1, Kind::Button, 135, 2970, 1230, 465, "&OK", {}, NoColour, NoColour, 2, nullptr, Align::Default, true, 1},
      {"DelayScroll", -1, Kind::HScrollBar, 450, 720, 2310, 285, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"Image1", -1, Kind::Image, 0, 1080, 3180, 1230, "", {}, NoColour, NoColour, NoTab, nullptr, Align::Default, true, 1},
      {"DelayDisplay", -1, Kind::Label, 1080, 225, 1005, 330, "XXX", {"Arial", 12}, NoColour, NoColour, 0, nullptr, Align::Centre, true, 1},
     }},
    {"Dummy", "", 3255, 705, Border::FixedSingle, 0xC00000,
     {
      {"Label1", -1, Kind::Label, 315, 0, 2715, 600, "Dilatio", {"Times New Roman", 24}, 0x00C00000, 0x00FFFF00, 0, nullptr, Align::Centre, true, 1},
     }},

    };
    // The order of the rows matters and is not the tab order. Each parent frame stands before the
    // controls that name it. The Pronoun boxes name no parent although they lie within the areas
    // of Frame1 to Frame3, so they use window coordinates and depend on being stacked in front of
    // those frames. Tab positions are given separately: ConjText is listed from 5 down to 0 but is
    // visited from 0 to 5 (positions 2 to 7). CDummy, DDummy and Pdummy have text and back colours
    // equal to their window's colour, so a change of that colour must be made in all three places.
    return all;
}

// Finds a design by its exact name, including letter case, and returns a reference into the shared
// table. The reference needs no check, because an unknown name ends the program instead of
// returning, and it stays valid while the program runs, because the table is const and never
// grows. The name must not be null, since strcmp reads it at once. Use this for names fixed in the
// code; a name that may legitimately be missing should be searched for in windows() instead.
const Window &window(const char *name)
{
    // Iterates by reference, which the return below relies on: with a copy in w the function would
    // hand out a reference to an object that is gone after the loop. strcmp compares the
    // characters; == on the two pointers would compare addresses and could miss equal names.
    for (const Window &w : windows())
        if (std::strcmp(w.name, name) == 0)
            return w;
    // Reached only when no row matched, for example for "about" with a small a. qFatal does not
    // return, which is why no return statement follows it. Control must not run off the end of
    // this function, as there would be no Window to refer to.
    qFatal("no designed layout for window %s", name);
}

// Finds a control of one window by the name that objectName() builds, so an array member needs its
// suffix: in Conjugation "ConjText_4" finds the middle box of the Plural frame, while "ConjText"
// finds nothing. Controls inside frames are found in the same way as the others, because the rows
// form one flat list and the parent is only a field. The pointer leads into the window passed in
// and is valid only as long as that window; with a reference from window() that is the rest of the
// run, with a temporary copy it would dangle.
const Control *findControl(const Window &window, const QString &objectName)
{
    // The names are composed anew for each row compared, so a search costs a few short strings per
    // control. That hardly counts for a single look-up, but looking up every control of a window
    // this way takes time that grows with the square of the number of rows; walking
    // window.controls directly avoids it.
    for (const Control &c : window.controls)
        if (c.objectName() == objectName)
            return &c;
    // Unlike window(), a miss is an ordinary result here and the caller must test for null before
    // using the pointer. It also occurs for an index outside an array: PronounSingular has no
    // "Pronoun_0", because that array begins at 1, and Declination has no "DeclText_10", because
    // its ten boxes end at 9.
    return nullptr;
}

} // namespace layout
