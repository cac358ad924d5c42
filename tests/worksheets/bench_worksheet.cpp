// How long a 20-page worksheet with its answer key takes to make: the sheet
// drawn (a mixed sheet, the most work per page) and written as PDF bytes.

#include "worksheets/sheet_pages.h"
#include "worksheets/worksheet.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTest>

#include <algorithm>

class BenchWorksheet : public QObject {
    Q_OBJECT

    static int pages(const worksheets::Request &r)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        return worksheets::paint(worksheets::build(r), worksheets::Key::AfterSheet, writer);
    }

    // Ten pages of forms and ten of the key: the count is found by trying,
    // since form names differ in length.
    static worksheets::Request twentyPages()
    {
        static worksheets::Request r = [] {
            worksheets::Request request;
            request.kind = worksheets::Kind::Mixed;
            request.seed = 1;
            request.lengthMark = QStringLiteral(":");
            request.macrons = true;
            for (request.count = 300; request.count < 500 && pages(request) < 20; request.count += 10) {
            }
            return request;
        }();
        return r;
    }

private slots:
    void pageCount() { QCOMPARE(pages(twentyPages()), 20); }

    void keyedSheet()
    {
        QList<qint64> times;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer clock;
            clock.start();
            const QByteArray pdf = worksheets::pdf(worksheets::build(twentyPages()), worksheets::Key::AfterSheet);
            times << clock.elapsed();
            QVERIFY(pdf.startsWith("%PDF"));
        }
        std::sort(times.begin(), times.end());
        qInfo("20 keyed pages: median %lld ms, slowest %lld ms", times.at(2), times.last());
#ifndef QUINTARO_SANITIZED
        QVERIFY2(times.at(2) < 1000, "a 20-page keyed sheet takes a second or more");
#endif
        QBENCHMARK
        {
            worksheets::pdf(worksheets::build(twentyPages()), worksheets::Key::AfterSheet);
        }
    }
};

QTEST_MAIN(BenchWorksheet)
#include "bench_worksheet.moc"
