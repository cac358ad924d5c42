/*
 * Draws the pictures of the pronoun windows with QPainter at fixed pixel sizes, so no image files
 * are needed. Each public function makes a transparent canvas, paints on it with the shared figure
 * and font helpers, and returns it by value. Nothing is cached and nothing but the constant
 * colours is shared, so each call paints afresh and the functions can be called in any order. The
 * coordinates are tied to the canvas sizes; changing a size means moving what is drawn on it.
 */
#include "pronouns/pronoun_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pronounpictures {

namespace {

// The blue of the word "Plural" (&H00C00000&), so both passes look alike.
const QColor Ink(0, 0, 192);
// The rim of the chooser's tablet; the lettering inside it has a lighter gold of its own.
const QColor Gold(212, 160, 23);

// The alpha channel lets the window's background show around the shapes; the premultiplied format
// is the one QPainter blends into fastest.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill stray pixels would show
    // wherever nothing is painted.
    image.fill(Qt::transparent);
    return image;
}

// A head and shoulders standing on `base`, `height` pixels tall.
void figure(QPainter &p, QPointF base, qreal height, const QColor &colour)
{
    // All measures are fractions of the height, so a figure scales as a whole: at height 92 the
    // head is about 31 pixels across and the shoulders about 74.
    const qreal head = height * 0.34;
    const qreal shoulders = height * 0.80;
    // The outline is a darker shade of the fill and grows with the figure, 2.3 pixels at height
    // 92; below height 40 it stays at 1.
    p.setPen(QPen(colour.darker(150), qMax<qreal>(1, height / 40)));
    p.setBrush(colour);
    QPainterPath body;
    body.moveTo(base.x() - shoulders / 2, base.y());
    // A cubic curve whose two control points are level rises to three quarters of their height, so
    // the shoulders peak at about 0.41 of the height, below the head, which ends at about 0.51.
    body.cubicTo(base.x() - shoulders / 2, base.y() - height * 0.55, base.x() + shoulders / 2,
                 base.y() - height * 0.55, base.x() + shoulders / 2, base.y());
    // Filling would close the shape by itself, but the outline along the base is drawn only if the
    // path is closed.
    body.closeSubpath();
    p.drawPath(body);
    // The ellipse is given by its centre and radii, hence half the head's size twice.
    p.drawEllipse(QPointF(base.x(), base.y() - height * 0.55 - head / 2 + head * 0.12), head / 2, head / 2);
}

// The size is in pixels, not points, so the lettering keeps its proportion to the picture whatever
// the screen's resolution. Qt rejects a pixel size of 0 or less, hence the lower limit of 1. Where
// the font is not installed, Qt substitutes another and the text may run wider or narrower.
QFont serif(qreal pixels, bool italic)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setItalic(italic);
    return f;
}

} // namespace

QImage singular()
{
    QImage image = canvas(294, 112);
    // Declared after the image so that it is destroyed first: a painter must not outlive the image
    // it paints on. The same order holds in the functions below.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The shoulders reach from about x = 15 to 89, which leaves the figure clear of the word that
    // starts at x = 100.
    figure(p, QPointF(52, 104), 92, QColor(70, 90, 200));
    p.setFont(serif(46, false));
    p.setPen(Ink);
    // The box runs from x = 100 to the right edge (100 + 194 = 294), so a wider canvas or a larger
    // font needs a new box as well.
    p.drawText(QRectF(100, 0, 194, 112), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Singular"));
    return image;
}

QImage plural()
{
    // No room is kept for a word here, unlike in the singular picture, and so no text hint is set
    // below.
    QImage image = canvas(144, 126);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The two behind first, so the front one overlaps them.
    figure(p, QPointF(38, 104), 78, QColor(110, 125, 210));
    figure(p, QPointF(106, 104), 78, QColor(110, 125, 210));
    // Larger, darker and standing 16 pixels lower than the two behind, which makes it look nearer.
    // Its shoulders span about x = 35 to 109 and so cover the inner sides of both others, which
    // end at 69 and begin at 75.
    figure(p, QPointF(72, 120), 92, QColor(70, 90, 200));
    return image;
}

QImage chooser()
{
    QImage image = canvas(175, 61);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The inset leaves room for the rim: a pen 3 wide reaches 1.5 beyond the rectangle, so the
    // right edge comes to 2 + 171 + 1.5 = 174.5 of 175 and the lower one to 60.5 of 61.
    const QRectF tablet(2, 2, 171, 57);
    // The gradient is laid out in the painter's coordinates, so it takes the tablet's own corners
    // to run across the whole of it, light at the top left to dark at the bottom right.
    QLinearGradient blue(tablet.topLeft(), tablet.bottomRight());
    blue.setColorAt(0, QColor(40, 60, 170));
    blue.setColorAt(1, QColor(10, 18, 90));
    p.setPen(QPen(Gold, 3));
    p.setBrush(blue);
    p.drawRoundedRect(tablet, 10, 10);
    p.setFont(serif(22, true));
    // Text is drawn with the pen, which still holds the rim's colour at this point.
    p.setPen(QColor(240, 196, 60));
    p.drawText(tablet, Qt::AlignCenter, QStringLiteral("ego · tu · is"));
    return image;
}

} // namespace pronounpictures
