// The printing side of the worksheet dialog, loaded when the dialog is made:
// Qt PrintSupport pulls in libraries of its own (and the print system's),
// which the program's start has no need of. The system's print dialog
// chooses the printer, the paper and the copies, and can print to a PDF file.

#include "worksheets/sheet_pages.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

// The module's one entry point. Prints the sheet (with its key after it as
// `key` says); with a `keySuffix`, the key alone follows as a job of its own
// (printed to a file: beside it, the suffix added to its name). Returns the
// pages printed, 0 when the print dialog was cancelled.
extern "C" Q_DECL_EXPORT int quintaroPrintSheet(const worksheets::Sheet &sheet, worksheets::Key key,
                                                const QString &keySuffix, QWidget *parent);

extern "C" Q_DECL_EXPORT int quintaroPrintSheet(const worksheets::Sheet &sheet, worksheets::Key key,
                                                const QString &keySuffix, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(worksheets::defaultPageSize()));
    printer.setDocName(sheet.title);
    printer.setCreator(QStringLiteral("Quintaro"));
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    int pages = worksheets::paint(sheet, key, printer);
    if (pages > 0 && !keySuffix.isEmpty()) {
        const QString file = printer.outputFileName();
        if (!file.isEmpty()) {
            const QFileInfo info(file);
            printer.setOutputFileName(info.path() + QLatin1Char('/') + info.completeBaseName() + keySuffix
                                      + (info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix()));
        }
        printer.setDocName(sheet.title + keySuffix);
        pages += worksheets::paint(sheet, worksheets::Key::Only, printer);
    }
    return pages;
}
