#pragma once
// A worksheet on paper: its tables laid out on portrait pages with a header
// (the title, "Name: ____ Date: ____") and a footer ("Quintaro", the seed,
// the page number), black on white in the program's fonts. The same painting
// goes to a PDF file (QPdfWriter) and to a printer (QPrinter, in the print
// module), both paged paint devices.

#include "worksheets/worksheet.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>

class QPagedPaintDevice;

namespace worksheets {

enum class Key {
    None,       // the sheet only
    AfterSheet, // the sheet, then the key on pages of its own
    Only,       // the key alone (for a second file)
};

// A4, or Letter where the locale's country uses it.
QPageSize::PageSizeId defaultPageSize(const QLocale &locale = QLocale::system());

// Gives the device the sheet's margins, paints every page and returns the
// number of pages (0 when the device cannot be painted on).
int paint(const Sheet &sheet, Key key, QPagedPaintDevice &device);

// The sheet as a PDF file's bytes (empty when it could not be made).
QByteArray pdf(const Sheet &sheet, Key key, QPageSize::PageSizeId size = defaultPageSize());

} // namespace worksheets
