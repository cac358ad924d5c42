#pragma once
// The pictures of the windows, painted in code: a scroll, stone tablets and
// banners with Latin words, a laurel wreath, an hourglass, and the program
// icon. The layout builder gives the designed picture boxes their pictures
// (the pronoun windows draw their own figures, src/pronouns/pronoun_pictures.h).

#include <QImage>
#include <QSize>

namespace pictures {

// The picture for a window's picture box, drawn at `size` logical pixels
// (device pixel ratio `dpr`); a null image where the box shows nothing.
QImage forControl(const char *window, const char *control, QSize size, qreal dpr = 1.0);

// The program icon, a blue tile with a gold Q, at `pixels` square.
QImage icon(int pixels);

} // namespace pictures
