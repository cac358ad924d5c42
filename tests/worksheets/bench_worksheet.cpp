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

    static worksheets::Request twentyPages()
    {
        worksheets::Request r;
        r.kind = worksheets::Kind::Mixed;
        r.count = 360; // ten pages of forms, ten of the key
        r.seed = 1;
        r.lengthMark = QStringLiteral(":");
        r.macrons = true;
        return r;
    }

private slots:
    void pageCount()
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QCOMPARE(worksheets::paint(worksheets::build(twentyPages()), worksheets::Key::AfterSheet, writer), 20);
    }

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
