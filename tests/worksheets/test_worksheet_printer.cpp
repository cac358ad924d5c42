// The worksheet on a printer as the print module paints it: a QPrinter
// printing to a PDF file (as the system's print dialog offers), read back
// with poppler: the same pages and text as the PDF the dialog saves.

#include "worksheets/sheet_pages.h"
#include "worksheets/worksheet.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString pdftotext(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class TestWorksheetPrinter : public QObject {
    Q_OBJECT

private slots:
    void printer_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("A4") << int(QPageSize::A4);
        QTest::newRow("Letter") << int(QPageSize::Letter);
    }

    void printer()
    {
        QFETCH(int, size);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/setup.sh installs it)");
        QTemporaryDir dir;
        worksheets::Request request;
        request.kind = worksheets::Kind::Verb;
        request.first = 2;
        request.second = 1;
        request.seed = 5;
        request.lengthMark = QStringLiteral(":");
        request.macrons = true;
        const worksheets::Sheet sheet = worksheets::build(request);

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(size)));
        const int pages = worksheets::paint(sheet, worksheets::Key::AfterSheet, printer);
        QVERIFY(pages >= 2);

        QFile saved(dir.filePath(QStringLiteral("saved.pdf")));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(worksheets::pdf(sheet, worksheets::Key::AfterSheet, QPageSize::PageSizeId(size)));
        saved.close();

        const QString printed = pdftotext(dir.filePath(QStringLiteral("printed.pdf")));
        QCOMPARE(printed.count(QLatin1Char('\f')), pages);
        QVERIFY(printed.contains(QStringLiteral("monēre")));
        // The same words in the same order (the two devices' resolutions may
        // move a column by a character).
        QCOMPARE(printed.simplified(), pdftotext(saved.fileName()).simplified());
    }

    // Letter where the country uses it, A4 elsewhere.
    void paperOfTheLocale()
    {
        QCOMPARE(worksheets::defaultPageSize(QLocale(QLocale::English, QLocale::UnitedStates)), QPageSize::Letter);
        QCOMPARE(worksheets::defaultPageSize(QLocale(QLocale::English, QLocale::Canada)), QPageSize::Letter);
        QCOMPARE(worksheets::defaultPageSize(QLocale(QLocale::German, QLocale::Germany)), QPageSize::A4);
        QCOMPARE(worksheets::defaultPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)), QPageSize::A4);
        QCOMPARE(worksheets::defaultPageSize(QLocale::c()), QPageSize::A4);
    }
};

QTEST_MAIN(TestWorksheetPrinter)
#include "test_worksheet_printer.moc"
