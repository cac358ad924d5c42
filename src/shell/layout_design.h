#pragma once
// The designed layout of every window, as data: window size, border and
// background, and for each control its kind, name, place, text, font, colours
// and tab position. Measurements are twips, colours &H00BBGGRR& values.
// layout_builder.h turns one of these into widgets.

#include <QString>
#include <QtGlobal>
#include <vector>

namespace layout {

enum class Kind {
    Button,       // command button, also the 3-D button
    Label,
    TextBox,
    ListBox,
    ComboBox,     // drop-down list
    Frame,        // frame; with a caption it is drawn as a titled group
    OptionButton, // 3-D option button
    Panel,        // 3-D panel: a sunken box with a caption
    Image,        // image or picture box
    Line,         // left/top/width/height hold the two end points x1, y1, x2, y2
    Shape,        // rectangle
    HScrollBar,
    MediaPlayer,  // the invisible wave player; kept as a hidden placeholder
};

enum class Border { FixedSingle, FixedDialog, Sizable };
enum class Align { Default, Left, Centre, Right };

constexpr qint64 NoColour = -1;
constexpr int NoTab = -1;

struct Font {
    const char *family = nullptr; // nullptr: the window's default font
    double points = 0;
};

struct Control {
    const char *name;  // objectName; an array element gets name + "_" + index
    int index;         // element of a control array, or -1
    Kind kind;
    int left, top, width, height; // twips, relative to the window or parent frame
    const char *text;  // designed text, UTF-8 (may be empty)
    Font font;
    qint64 back = NoColour;
    qint64 fore = NoColour;
    int tab = NoTab;
    const char *parent = nullptr; // the frame this control sits in
    Align align = Align::Default;
    bool visible = true;
    int lineWidth = 1; // lines only

    QString objectName() const;
};

struct Window {
    const char *name;
    const char *title; // designed title; empty when the window has none
    int width, height; // twips, client area
    Border border;
    qint64 background;
    std::vector<Control> controls;
};

// Every window of the program, in the designed order.
const std::vector<Window> &windows();
// The window of that name; aborts on a name that is not designed (a programming error).
const Window &window(const char *name);
const Control *findControl(const Window &window, const QString &objectName);

} // namespace layout
