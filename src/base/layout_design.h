#pragma once
// The types of a designed window layout: window size, border, background and
// title, and for each control its kind, name, place, text, font, colours and
// tab position. Measurements are twips, colours &H00BBGGRR& values. Each
// window's design is a file beside its class (conjugation_design.cpp ...),
// written with designated initializers that name only what differs from the
// defaults below; layout_builder.h turns a design into widgets.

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
};

enum class Border {
    FixedSingle,
    FixedDialog,
    Sizable
};
enum class Align {
    Default,
    Left,
    Centre,
    Right
};

constexpr qint64 NoColour = -1;
constexpr int NoTab = -1;

struct Font {
    const char *family = nullptr; // nullptr: the window's default font
    double points = 0;
};

struct Control {
    const char *name = nullptr; // objectName; an array element gets name + "_" + index
    int index = -1;             // element of a control array, or -1
    Kind kind = Kind::Label;
    // Twips, relative to the window or parent frame. A line keeps its two end
    // points here: left, top = x1, y1 and width, height = x2, y2.
    int left = 0, top = 0, width = 0, height = 0;
    const char *text = "";      // designed text, UTF-8 (may be empty)
    Font font = {};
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
    const char *name = nullptr;
    const char *title = "";     // designed title; empty when the window has none
    int width = 0, height = 0;  // twips, client area
    Border border = Border::FixedDialog;
    qint64 background = NoColour;
    std::vector<Control> controls = {};
};

const Control *findControl(const Window &window, const QString &objectName);

} // namespace layout
