#pragma once
// The pictures of the windows, painted in code: a scroll, stone tablets and
// banners with Latin words, a laurel wreath, an hourglass, and the program
// icon. The layout builder gives the designed picture boxes their pictures
// (the pronoun windows draw their own figures, src/pronouns/pronoun_pictures.h).

#include <QImage>
#include <QSize>

#include "base/layout_design.h"
#include <vector>

namespace pictures {

// The picture for a window's picture box at `size` logical pixels (device
// pixel ratio `dpr`); a null image where the box shows nothing. The main
// window's picture is pre-rendered for a device pixel ratio of 1 (see
// prerendered()); everything else is painted.
QImage forControl(const char *window, const char *control, QSize size, qreal dpr = 1.0);

// The same picture, always painted.
QImage paint(const char *window, const char *control, QSize size, qreal dpr = 1.0);

// A picture that is pre-rendered, painted at its box's designed size:
// src/base/prerendered/<window>-<control>.png (quintaro-screenshots
// --pictures writes them), built into the program as pixels. The list is
// the main window's (app/prerendered.h): only what its first paint needs.
struct Prerendered {
    const char *window;
    const char *control;
    const layout::Window &(*design)(); // the window's design, which gives the box's size
};

// A PNG file read by Qt's own PNG reader, with the format named and nothing
// guessed: a guess first asks every image-format plugin (SVG with QtSvg, GIF,
// ICO, JPEG with libjpeg), and loads it. Premultiplied, as painted pictures
// are; a null image when the file is missing or not of `size` (when given).
QImage readPng(const QString &file, QSize size = {});

// The program icon, a blue tile with a gold Q, at `pixels` square.
QImage icon(int pixels);

} // namespace pictures
