/*
 * Lays the tables of a worksheet out on paper and paints them on a paged device, such as a PDF
 * writer. `paint` sets the page up and starts the painter, then builds a `Pages`, whose
 * constructor measures every band and cuts its rows into pieces with a page and a height. Painting
 * reads those results later, so the sheet and its key share the same page breaks and differ in the
 * header line and in how blank cells are drawn. Heights are measured in one method and drawn in
 * another, so the two must be changed together. `pdf` runs all this into a memory buffer.
 */
#include "worksheets/sheet_pages.h"

#include "worksheets/worksheet_texts.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace worksheets {

namespace {

// The program's own sans font, as the designed windows resolve theirs.
const QString FontFamily = QStringLiteral("Liberation Sans");
constexpr double BodyPoints = 11;
constexpr double MinimumPoints = 7; // a wide table is set smaller, never smaller than this
constexpr double MarginMm = 15;
constexpr double BlankMm = 30;       // the shortest line left for an answer
constexpr double GapMm = 5;          // between two columns
constexpr double RowSpacing = 1.7;   // rows leave room for handwriting
constexpr double TightSpacing = 1.35; // when that puts the sheet on one page (nine nouns)

// Both measuring and drawing take their fonts from here, so that a width found in layOut still
// holds when paintPiece draws the text.
QFont font(double points, bool bold = false)
{
    QFont f(FontFamily);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setKerning(false); // the same widths on every device
    return f;
}

// Sizes of one table on one device.
struct BandLayout {
    QFont body;
    QFont bold;
    // Widths and heights are in the device's units, not in points or millimetres.
    double labelWidth = 0;
    QList<double> columnWidths;
    double gap = 0;
    double line = 0;    // height of a line of text
    double row = 0;     // height of a row
    double head = 0;    // the heading line and the column headings
    double ascent = 0;
};

// Keeps references to the sheet and the device, so both must outlive it. A band's index in the
// sheet is also its index in `layouts_`, and `Piece::band` serves for both.
class Pages {
public:
    // Tries the roomy spacing first and the tight one when that takes more than a page. The tight
    // rows are kept if they bring the sheet down to one page; a sheet that shrinks from three
    // pages to two goes back to its three roomy ones.
    Pages(const Sheet &sheet, QPagedPaintDevice &device) : sheet_(sheet), device_(device)
    {
        dpi_ = device.logicalDpiY();
        // Read once here, so orientation, margins and resolution must be set on the device before
        // a `Pages` is made.
        width_ = device.width();
        height_ = device.height();
        for (const double spacing : {RowSpacing, TightSpacing}) {
            rowSpacing_ = spacing;
            layouts_.clear();
            for (const Band &band : sheet.bands)
                layouts_ << layOut(band);
            // Empty on the first pass and the roomy pages on the second, which is how the test
            // below tells the passes apart.
            const QList<QList<Piece>> before = pages_;
            pages_.clear();
            paginate();
            if (!before.isEmpty() && pages_.size() > 1) {
                // Still more than a page: back to the roomier rows.
                rowSpacing_ = RowSpacing;
                // The layouts must go back together with the pages: paintPiece steps by the row
                // height in the layout, while the pieces were placed with the roomy one.
                layouts_.clear();
                for (const Band &band : sheet.bands)
                    layouts_ << layOut(band);
                pages_ = before;
            }
            if (pages_.size() == 1)
                break;
        }
    }

    int pageCount() const { return int(pages_.size()); }

    // Paints every page of the sheet or of its key, numbering from `firstPage`.
    void paintAll(QPainter &painter, bool key, int firstPage, int totalPages)
    {
        for (qsizetype page = 0; page < pages_.size(); ++page) {
            // The painter starts on an open page, so page 1 asks for no new one. A key that
            // follows its sheet starts at a higher number and does get a fresh page.
            if (firstPage + page > 1)
                device_.newPage();
            paintHeader(painter, key);
            for (const Piece &piece : pages_.at(page))
                paintPiece(painter, piece, key);
            paintFooter(painter, int(firstPage + page), totalPages);
        }
    }

private:
    // The rows from `firstRow` up to but not including `endRow`, with the top of the table's head
    // at `y`. A band cut over several pages has a piece on each, and the head is painted again
    // with every piece.
    struct Piece {
        int band = 0;
        int firstRow = 0;
        int endRow = 0;
        double y = 0;
    };

    // An inch is 25.4 mm: at 600 dpi the 30 mm of BlankMm become about 709 units.
    double mm(double value) const { return value * dpi_ / 25.4; }
    QFontMetricsF metrics(const QFont &f) const { return QFontMetricsF(f, &device_); }

    BandLayout layOut(const Band &band) const
    {
        BandLayout best;
        // Shrinks the type by a tenth until the table fits the width: 11, 9.9, 8.91, 8.02, 7.22
        // and then 7, where the maximum holds it. At 7 points the layout is returned even if the
        // table is still too wide, which also ends the loop.
        for (double points = BodyPoints;; points = std::max(MinimumPoints, points * 0.9)) {
            BandLayout l;
            l.body = font(points);
            l.bold = font(points, true);
            const QFontMetricsF body = metrics(l.body);
            const QFontMetricsF bold = metrics(l.bold);
            l.gap = mm(GapMm) * points / BodyPoints;
            l.line = body.height();
            l.ascent = body.ascent();
            l.row = l.line * rowSpacing_;
            for (const QString &label : band.rows)
                l.labelWidth = std::max(l.labelWidth, body.horizontalAdvance(label));
            int headingLines = 1;
            for (qsizetype c = 0; c < band.columns.size(); ++c) {
                // The shortest blank shrinks with the type. Were it fixed, columns of short words
                // would keep their full 30 mm and a smaller size would gain little.
                double w = mm(BlankMm) * points / BodyPoints;
                const QStringList lines = band.columns.at(c).split(QLatin1Char('\n'));
                headingLines = std::max(headingLines, int(lines.size()));
                for (const QString &line : lines)
                    w = std::max(w, bold.horizontalAdvance(line));
                // Measured in bold because the key prints the answers in bold, so one width serves
                // both sheet and key. Every row must have a cell for each column.
                for (const QList<Cell> &row : band.cells)
                    w = std::max(w, bold.horizontalAdvance(row.at(c).text));
                l.columnWidths << w;
            }
            // 1.4 lines for the band's heading if it has one, then the tallest column heading and
            // half a line of space. paintPiece uses the same 1.4 and starts its rows at this
            // height.
            l.head = (band.heading.isEmpty() ? 0 : l.line * 1.4) + headingLines * l.line + l.line * 0.5;
            double total = l.labelWidth;
            for (const double w : l.columnWidths)
                total += l.gap + w;
            best = l;
            if (total <= width_ || points <= MinimumPoints)
                return best;
        }
    }

    // Must agree with paintHeader, where the rule lies 0.3 + 1.4 = 1.7 lines under the title, or
    // 2.9 with the subtitle's 1.2. The 2.2 and 3.4 here thus leave half a line and 4 mm between
    // the rule and the first table.
    double headerHeight() const
    {
        const double title = metrics(font(16, true)).height();
        const double line = metrics(font(BodyPoints)).height();
        return title + line * (sheet_.subtitle.isEmpty() ? 2.2 : 3.4) + mm(4);
    }
    // paintFooter draws its rule 1.6 lines above the end of the page, so two lines leave a small
    // space over it.
    double footerHeight() const { return metrics(font(9)).height() * 2; }

    void paginate()
    {
        const double top = headerHeight();
        const double bottom = height_ - footerHeight();
        pages_.append(QList<Piece>());
        double y = top;
        for (int b = 0; b < int(sheet_.bands.size()); ++b) {
            const BandLayout &l = layouts_.at(b);
            const int rows = int(sheet_.bands.at(b).rows.size());
            const double whole = l.head + rows * l.row;
            const bool fitsOnAPage = whole <= bottom - top;
            // A band that fits on a page is kept whole and moves on if too little room is left. A
            // longer one starts here if its head and three rows fit, so that the head is not left
            // with a row or two.
            const double needed = fitsOnAPage ? whole : l.head + std::min(rows, 3) * l.row;
            // The second test keeps a band too tall for any page from leaving an empty page before
            // it.
            if (y + needed > bottom && !pages_.last().isEmpty()) {
                pages_.append(QList<Piece>());
                y = top;
            }
            int row = 0;
            for (;;) {
                // At least one row is taken even where none fits, or the loop would not end. With
                // room for 25 rows on each page, a band of 60 becomes the pieces 0 to 25, 25 to 50
                // and 50 to 60.
                const int fit = std::max(1, int((bottom - y - l.head) / l.row));
                const int take = std::min(rows - row, fit);
                pages_.last().append({b, row, row + take, y});
                y += l.head + take * l.row;
                row += take;
                if (row >= rows)
                    break;
                pages_.append(QList<Piece>());
                y = top;
            }
            y += l.line * 1.2;
        }
    }

    // drawText wants the baseline; adding the ascent lets callers give the top of the line.
    void text(QPainter &painter, const QFont &f, double x, double top, const QString &s)
    {
        painter.setFont(f);
        painter.drawText(QPointF(x, top + metrics(f).ascent()), s);
    }

    void paintHeader(QPainter &painter, bool key)
    {
        const SheetTexts texts = sheetTexts(sheet_.language);
        const QFont title = font(16, true);
        const QFont body = font(BodyPoints);
        const double line = metrics(body).height();
        double y = 0;
        text(painter, title, 0, y, sheet_.title);
        y += metrics(title).height() + line * 0.3;
        if (!sheet_.subtitle.isEmpty()) {
            text(painter, body, 0, y, sheet_.subtitle);
            y += line * 1.2;
        }
        // The key's one line is as high as the name and date, so headerHeight holds for both.
        if (key) {
            text(painter, font(BodyPoints, true), 0, y, texts.key);
        } else {
            const QString nameLine = texts.name + QLatin1Char(' ') + QString(30, QLatin1Char('_'));
            const QString dateLine = texts.date + QLatin1Char(' ') + QString(16, QLatin1Char('_'));
            text(painter, body, 0, y, nameLine);
            text(painter, body, width_ - metrics(body).horizontalAdvance(dateLine), y, dateLine);
        }
        y += line * 1.4;
        painter.setPen(QPen(Qt::black, mm(0.3)));
        painter.drawLine(QPointF(0, y), QPointF(width_, y));
    }

    void paintFooter(QPainter &painter, int page, int totalPages)
    {
        const SheetTexts texts = sheetTexts(sheet_.language);
        const QFont small = font(9);
        const QFontMetricsF m = metrics(small);
        const double y = height_ - m.height() * 1.2;
        painter.setPen(QPen(Qt::black, mm(0.2)));
        painter.drawLine(QPointF(0, y - m.height() * 0.4), QPointF(width_, y - m.height() * 0.4));
        const QString seed = texts.seed.arg(sheet_.seed);
        const QString number = texts.page.arg(page).arg(totalPages);
        text(painter, small, 0, y, QStringLiteral("Quintaro"));
        text(painter, small, (width_ - m.horizontalAdvance(seed)) / 2, y, seed);
        text(painter, small, width_ - m.horizontalAdvance(number), y, number);
    }

    void paintPiece(QPainter &painter, const Piece &piece, bool key)
    {
        const Band &band = sheet_.bands.at(piece.band);
        const BandLayout &l = layouts_.at(piece.band);
        const QFontMetricsF body = metrics(l.body);
        double y = piece.y;
        painter.setPen(Qt::black);
        if (!band.heading.isEmpty()) {
            text(painter, l.bold, 0, y, band.heading);
            y += l.line * 1.4;
        }
        double x = l.labelWidth + l.gap;
        double headEnd = y;
        for (qsizetype c = 0; c < band.columns.size(); ++c) {
            double lineY = y;
            for (const QString &line : band.columns.at(c).split(QLatin1Char('\n'))) {
                text(painter, l.bold, x, lineY, line);
                lineY += l.line;
            }
            headEnd = std::max(headEnd, lineY);
            x += l.columnWidths.at(c) + l.gap;
        }
        // Counted from the top of the piece and not from the last heading drawn, so that the rows
        // land where paginate placed them.
        y = piece.y + l.head;
        const double underscore = body.horizontalAdvance(QLatin1Char('_'));
        // With rows of 1.7 lines the text begins 0.55 of a line down and ends 0.15 above the row's
        // end; the tight 1.35 leaves 0.2 above it.
        for (int r = piece.firstRow; r < piece.endRow; ++r) {
            // Text sits low in its row, on the line a pupil writes on.
            const double top = y + l.row - l.line * 1.15;
            text(painter, l.body, 0, top, band.rows.at(r));
            x = l.labelWidth + l.gap;
            for (qsizetype c = 0; c < band.columns.size(); ++c) {
                const Cell &cell = band.cells.at(r).at(c);
                const double w = l.columnWidths.at(c);
                // Rounding down keeps the underscores within the column. A cell without a form
                // gets a dash on sheet and key alike, and bold marks the answers the pupil had to
                // write.
                if (cell.blank && !key)
                    text(painter, l.body, x, top, QString(int(w / underscore), QLatin1Char('_')));
                else if (cell.text.isEmpty())
                    text(painter, l.body, x, top, QStringLiteral("\u2014"));
                else
                    text(painter, cell.blank ? l.bold : l.body, x, top, cell.text);
                x += w + l.gap;
            }
            y += l.row;
        }
    }

    const Sheet &sheet_;
    QPagedPaintDevice &device_;
    double dpi_ = 72;
    double rowSpacing_ = RowSpacing;
    double width_ = 0;
    double height_ = 0;
    QList<BandLayout> layouts_;
    QList<QList<Piece>> pages_;
};

} // namespace

QPageSize::PageSizeId defaultPageSize(const QLocale &locale)
{
    // The countries whose paper is Letter.
    static const QLocale::Territory letter[] = {
        QLocale::UnitedStates,
        QLocale::Canada,
        QLocale::Mexico,
        QLocale::Chile,
        QLocale::Colombia,
        QLocale::CostaRica,
        QLocale::Guatemala,
        QLocale::Panama,
        QLocale::Philippines,
        QLocale::PuertoRico,
        QLocale::Venezuela,
        QLocale::DominicanRepublic,
        QLocale::ElSalvador,
        QLocale::Nicaragua,
    };
    // A territory that is not in the list, or a locale that names none, gives A4.
    return std::find(std::begin(letter), std::end(letter), locale.territory()) != std::end(letter)
               ? QPageSize::Letter
               : QPageSize::A4;
}

int paint(const Sheet &sheet, Key key, QPagedPaintDevice &device)
{
    // Done before `Pages` is built, since the margins decide the width and height it reads.
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    Pages pages(sheet, device);
    const int count = pages.pageCount();
    // A sheet of 2 pages with its key after it has 4 in all, the key's being 3 and 4; a key alone
    // is numbered 1 and 2 of 2.
    const int total = key == Key::AfterSheet ? 2 * count : count;
    if (key != Key::Only)
        pages.paintAll(painter, false, 1, total);
    if (key != Key::None)
        pages.paintAll(painter, true, key == Key::Only ? 1 : count + 1, total);
    painter.end();
    return total;
}

QByteArray pdf(const Sheet &sheet, Key key, QPageSize::PageSizeId size)
{
    // Declared outside the block because the buffer writes into it. At the block's end the writer
    // goes first and then the buffer, before the bytes are returned.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(size));
        // Must come before `paint`, as the whole layout is computed in units of this resolution.
        writer.setResolution(600);
        writer.setTitle(sheet.title);
        writer.setCreator(QStringLiteral("Quintaro"));
        if (paint(sheet, key, writer) == 0)
            return {};
    }
    return bytes;
}

} // namespace worksheets
