/*
 * Paints the windows' pictures and the program icon with QPainter. A request names a window and a
 * control: at a device pixel ratio of 1 the ready-made pixels are searched first, and otherwise a
 * table row gives the kind of picture, its text and the share of the box it fills. The drawing
 * helpers work in logical coordinates on a transparent image prepared by their caller, and set
 * their own pens and brushes, so none relies on what an earlier one left in the painter. Pictures
 * with words share one routine that fits each line to its box.
 */
#include "base/pictures.h"

#include "base/prerendered_pixels.h"

#include <QFile>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstring>

namespace pictures {

namespace {

const QColor Ink(60, 40, 20);
const QColor Gold(232, 190, 80);
const QColor Crimson(140, 24, 30);

// The floor of 6 keeps the pixel size positive, which QFont requires, even for a tiny box. A
// spacing of 108 percent widens each letter's advance by 8 percent, so measure text with this
// font, not a plain one.
QFont serif(qreal pixels, bool bold = true)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(qMax(6, qRound(pixels)));
    f.setBold(bold);
    f.setLetterSpacing(QFont::PercentageSpacing, 108);
    return f;
}

// Lines of capitals centred in `box`, each as large as fits.
void letters(QPainter &p, const QRectF &box, const QStringList &lines, const QColor &colour)
{
    if (lines.isEmpty())
        return;
    const qreal lineHeight = box.height() / lines.size();
    p.setPen(colour);
    for (int i = 0; i < lines.size(); ++i) {
        // Starts at 72 percent of the row's height and shrinks by a tenth until the line takes at
        // most 92 percent of the width: a row 50 high tries 36, 32.4, 29.16 and so on. Each line
        // is fitted alone, so a long one may end smaller than its neighbours. At 6 or below
        // shrinking stops, whether or not the line fits.
        qreal px = lineHeight * 0.72;
        QFont f = serif(px);
        while (px > 6 && QFontMetricsF(f).horizontalAdvance(lines[i]) > box.width() * 0.92) {
            px *= 0.9;
            f = serif(px);
        }
        p.setFont(f);
        p.drawText(QRectF(box.left(), box.top() + i * lineHeight, box.width(), lineHeight), Qt::AlignCenter, lines[i]);
    }
}

void tablet(QPainter &p, const QRectF &r, const QStringList &lines)
{
    QLinearGradient stone(r.topLeft(), r.bottomRight());
    stone.setColorAt(0, QColor(236, 230, 214));
    stone.setColorAt(1, QColor(196, 186, 166));
    // The inset of 2 leaves room for the outline, which is 2 wide and centred on the edge, so half
    // of it falls outside the slab.
    const QRectF slab = r.adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(110, 100, 84), 2));
    p.setBrush(stone);
    p.drawRoundedRect(slab, 4, 4);
    p.setPen(QPen(QColor(150, 140, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(slab.adjusted(6, 6, -6, -6));
    letters(p, slab.adjusted(10, 8, -10, -8), lines, Ink);
}

void banner(QPainter &p, const QRectF &r, const QString &text)
{
    // In a 300 x 50 box the tail is min(30, 36) = 30, which puts the band 18 in from each side and
    // 9 from top and bottom.
    const qreal tail = qMin(r.height() * 0.6, r.width() * 0.12);
    const QRectF band = r.adjusted(tail * 0.6, r.height() * 0.18, -tail * 0.6, -r.height() * 0.18);
    QPainterPath left, right;
    left.moveTo(r.left(), band.top() + band.height() * 0.2);
    left.lineTo(band.left() + tail * 0.5, band.top() + band.height() * 0.2);
    left.lineTo(band.left() + tail * 0.5, band.bottom() + band.height() * 0.15);
    left.lineTo(r.left(), band.bottom() + band.height() * 0.15);
    left.lineTo(r.left() + tail * 0.45, band.center().y() + band.height() * 0.17);
    left.closeSubpath();
    // Mirrors the left tail about the box's middle: scale acts on a point before translate, so x
    // becomes left + right - x. In a box from 0 to 300, x = 33 lands at 267.
    right = QTransform().translate(r.left() + r.right(), 0).scale(-1, 1).map(left);
    p.setPen(Qt::NoPen);
    p.setBrush(Crimson.darker(140));
    // The tails go first because their inner ends reach half a tail width under the band, which
    // then covers them.
    p.drawPath(left);
    p.drawPath(right);
    QLinearGradient cloth(band.topLeft(), band.bottomLeft());
    cloth.setColorAt(0, Crimson.lighter(130));
    cloth.setColorAt(1, Crimson);
    p.setBrush(cloth);
    p.setPen(QPen(Gold, 1.5));
    p.drawRect(band);
    letters(p, band.adjusted(4, 1, -4, -1), {text}, Gold);
}

void scroll(QPainter &p, const QRectF &r)
{
    const qreal roll = r.height() * 0.07;
    const QRectF sheet = r.adjusted(r.width() * 0.08, roll, -r.width() * 0.08, -roll);
    QLinearGradient paper(sheet.topLeft(), sheet.topRight());
    paper.setColorAt(0, QColor(226, 204, 150));
    paper.setColorAt(0.5, QColor(246, 232, 190));
    paper.setColorAt(1, QColor(222, 198, 142));
    p.setPen(QPen(QColor(150, 120, 70), 1));
    p.setBrush(paper);
    p.drawRect(sheet);
    // The rods are centred on the sheet's top and bottom edges and painted after it, so they hide
    // where the paper ends.
    for (const qreal y : {r.top() + roll, r.bottom() - roll}) {
        QRectF rod(r.left() + r.width() * 0.03, y - roll * 0.8, r.width() * 0.94, roll * 1.6);
        QLinearGradient wood(rod.topLeft(), rod.bottomLeft());
        wood.setColorAt(0, QColor(170, 110, 60));
        wood.setColorAt(1, QColor(100, 60, 30));
        p.setBrush(wood);
        p.setPen(QPen(QColor(80, 50, 25), 1));
        p.drawRoundedRect(rod, roll * 0.8, roll * 0.8);
    }
    letters(p, sheet.adjusted(8, 10, -8, -10),
            {QStringLiteral("ARMA"), QStringLiteral("VIRVMQVE"), QStringLiteral("CANO"), QStringLiteral("·"),
             QStringLiteral("AMO AMAS"), QStringLiteral("AMAT")},
            Ink);
}

void laurel(QPainter &p, const QRectF &r)
{
    const QPointF c = r.center();
    const qreal radius = qMin(r.width(), r.height()) * 0.42;
    p.setPen(Qt::NoPen);
    for (int side : {-1, 1}) {
        for (int i = 0; i < 9; ++i) {
            // The angles run from 110 to 246 degrees, from near the top down to the bottom,
            // leaving a gap at both ends. `side` flips the horizontal offset and the rotation
            // together, which makes the halves mirror images.
            const qreal a = qDegreesToRadians(110.0 + i * 17.0);
            const QPointF at(c.x() + side * radius * qCos(a) * -1, c.y() + radius * qSin(a) * -1 + radius * 0.1);
            // Moving the origin to the leaf's place makes it turn about its own centre; without
            // the restore, each leaf would add its shift and turn to the next.
            p.save();
            p.translate(at);
            p.rotate(side * (i * 17.0 - 30));
            p.setBrush(QColor(60 + i * 6, 120 + i * 5, 50));
            p.drawEllipse(QRectF(-radius * 0.09, -radius * 0.22, radius * 0.18, radius * 0.44));
            p.restore();
        }
    }
    letters(p, QRectF(c.x() - radius * 0.7, c.y() - radius * 0.35, radius * 1.4, radius * 0.7), {QStringLiteral("?")}, Crimson);
}

void hourglass(QPainter &p, const QRectF &r)
{
    // Both measures come from the height alone, so the box needs a width of at least 0.54 of its
    // height to hold the glass.
    const qreal h = r.height() * 0.9, w = h * 0.6;
    const QRectF g(r.center().x() - w / 2, r.center().y() - h / 2, w, h);
    p.setPen(QPen(QColor(90, 60, 30), 3));
    p.drawLine(g.topLeft(), g.topRight());
    p.drawLine(g.bottomLeft(), g.bottomRight());
    QPainterPath glass;
    glass.moveTo(g.left() + w * 0.12, g.top() + 3);
    glass.lineTo(g.right() - w * 0.12, g.top() + 3);
    glass.lineTo(g.center().x() + w * 0.06, g.center().y());
    glass.lineTo(g.right() - w * 0.12, g.bottom() - 3);
    glass.lineTo(g.left() + w * 0.12, g.bottom() - 3);
    glass.lineTo(g.center().x() - w * 0.06, g.center().y());
    glass.closeSubpath();
    p.setPen(QPen(QColor(200, 220, 240), 1.5));
    p.setBrush(QColor(230, 240, 250, 120));
    p.drawPath(glass);
    QPainterPath sand;
    sand.moveTo(g.left() + w * 0.3, g.bottom() - 3);
    sand.lineTo(g.right() - w * 0.3, g.bottom() - 3);
    sand.lineTo(g.center().x(), g.bottom() - h * 0.22);
    sand.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawPath(sand);
    // The falling stream ends at the heap's tip: with h = 100 it runs from 50 to 78, and the tip
    // lies 22 above the bottom, also at 78.
    p.drawRect(QRectF(g.center().x() - 0.8, g.center().y(), 1.6, h * 0.28));
}

void tile(QPainter &p, const QRectF &r)
{
    QLinearGradient blue(r.topLeft(), r.bottomLeft());
    blue.setColorAt(0, QColor(40, 80, 170));
    blue.setColorAt(1, QColor(16, 40, 110));
    p.setPen(QPen(Gold, qMax(1.0, r.width() / 24)));
    p.setBrush(blue);
    const qreal inset = r.width() / 24;
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), r.width() * 0.18, r.width() * 0.18);
    QFont f = serif(r.height() * 0.78);
    p.setFont(f);
    p.setPen(Gold);
    // Raising only the top edge by 4 percent of the height moves the centre, and so the letter, up
    // by 2 percent.
    p.drawText(r.adjusted(0, -r.height() * 0.04, 0, 0), Qt::AlignCenter, QStringLiteral("Q"));
}

// A new kind needs a case in paint(); without one the box gets a fully transparent image, not a
// null one.
enum class Kind {
    None,
    Scroll,
    Tablet,
    Banner,
    Laurel,
    Hourglass,
    Icon
};

struct Picture {
    const char *window;
    const char *control;
    Kind kind;
    const char *text;      // lines separated by '|'
    double height = 1.0;   // share of the box drawn in, from the top (the rest lies behind buttons)
};

// clang-format off
// as-designed: windows go by their designed names ("Declination" and
// "DeclinationChoose" are the declension drill and its chooser).
const Picture Pictures[] = {
    {"MainMenu",          "Reader",          Kind::Scroll,    ""},
    {"About",             "Image1",          Kind::Icon,      ""},
    {"ConjugationChoose", "Image1",          Kind::Tablet,    "AMO|AMAS|AMAT|AMAMVS|AMATIS|AMANT"},
    {"TenseMoodChooser",  "Image1",          Kind::Banner,    "TEMPORA ET MODI"},
    {"Conjugation",       "Image1",          Kind::Banner,    "CONIVGATIO"},
    {"DeclinationChoose", "Image1",          Kind::Tablet,    "ROSA ROSAE|ROSAE ROSARVM|ROSAE ROSIS", 0.68},
    {"Declination",       "Picture1",        Kind::Banner,    "DECLINATIO"},
    {"Probatio",          "Image1",          Kind::Laurel,    ""},
    {"DelayInterval",     "Image1",          Kind::Hourglass, ""},
};
// clang-format on

} // namespace

QImage icon(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    tile(p, QRectF(0, 0, pixels, pixels));
    return image;
}

QImage readPng(const QString &file, QSize size)
{
    QFile png(file);
    if (!png.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&png, "png");
    reader.setAutoDetectImageFormat(false);
    // The default QSize is invalid and skips this check. A mismatch returns before the pixels are
    // decoded.
    if (size.isValid() && reader.size() != size)
        return {};
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage forControl(const char *window, const char *control, QSize size, qreal dpr)
{
    if (dpr == 1.0) {
        for (const PrerenderedPixels *pre = prerenderedPixels; pre->window; ++pre) {
            // The size must match exactly, so a box of any other size is painted afresh. The
            // returned image only refers to the pixel array and does not own it; writing to the
            // image makes Qt copy the pixels first.
            if (std::strcmp(pre->window, window) == 0 && std::strcmp(pre->control, control) == 0
                && QSize(pre->width, pre->height) == size)
                // Drawn straight from the program's own data: nothing decoded or copied.
                return QImage(reinterpret_cast<const uchar *>(pre->pixels), pre->width, pre->height,
                              pre->width * 4, QImage::Format_ARGB32_Premultiplied);
        }
    }
    return paint(window, control, size, dpr);
}

QImage paint(const char *window, const char *control, QSize size, qreal dpr)
{
    for (const Picture &pic : Pictures) {
        if (std::strcmp(pic.window, window) != 0 || std::strcmp(pic.control, control) != 0)
            continue;
        if (size.isEmpty())
            return {};
        QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set before the painter opens, the helpers draw in logical pixels: a 100 x
        // 50 box at ratio 2 has 200 x 100 real pixels but is still drawn as 100 x 50.
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Only the drawing area shrinks, not the image: at 0.68 a box 200 high is painted down to
        // 136 and stays transparent below.
        const QRectF r(QPointF(0, 0), QSizeF(size.width(), size.height() * pic.height));
        // An empty text gives an empty list, for which a tablet stays blank; a banner uses the
        // first line only.
        const QStringList lines = QString::fromUtf8(pic.text).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        switch (pic.kind) {
        case Kind::Scroll: scroll(p, r); break;
        case Kind::Tablet: tablet(p, r, lines); break;
        case Kind::Banner: banner(p, r, lines.value(0)); break;
        case Kind::Laurel: laurel(p, r); break;
        case Kind::Hourglass: hourglass(p, r); break;
        // The icon ignores the height share and takes a square of the shorter side, centred across
        // and placed at the top: a 60 x 40 box gets a 40 x 40 tile shifted right by 10.
        case Kind::Icon: tile(p, QRectF(QPointF(0, 0), QSizeF(qMin(size.width(), size.height()), qMin(size.width(), size.height()))).translated((size.width() - qMin(size.width(), size.height())) / 2.0, 0)); break;
        case Kind::None: return {};
        }
        return image;
    }
    return {};
}

} // namespace pictures
