// bench-record [rows]: the pupil's record with a long history (100,000
// answers by default, mixed over the exercises and the last year, one in five
// wrong). Prints the median and the 95th percentile of writing one answer on
// the record's thread, of handing one answer over from the caller's thread,
// of opening the record, of the progress figures, the due count, the due
// forms and the CSV export, and the file's size.

#include "record/progress_record.h"
#include "record_history.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace record;

namespace {

struct Spread {
    double median = 0;
    double p95 = 0;
};

Spread spread(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]};
}

Spread timed(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return spread(ms);
}

void print(const char *what, Spread s)
{
    std::printf("%-44s %10.3f ms %10.3f ms\n", what, s.median, s.p95);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir temporary;
    // BENCH_RECORD_KEEP=folder keeps the record there for a closer look.
    const QString kept = qEnvironmentVariable("BENCH_RECORD_KEEP");
    const QDir dir(kept.isEmpty() ? temporary.path() : kept);
    const QDateTime now = QDateTime::currentDateTime();
    QRandomGenerator random(17);
    std::printf("%-44s %13s %13s\n", "", "median", "95th pct");

    {
        RecordDatabase db(dir.path());
        if (!db.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.reason()));
            return 1;
        }
        std::vector<double> ms;
        ms.reserve(size_t(rows));
        for (int n = 0; n < rows; ++n) {
            const JudgedAnswer a = drawn(random, now.addSecs(-qint64(rows) * 315 + qint64(365) * 86400), n);
            QElapsedTimer clock;
            clock.start();
            db.record(a);
            ms.push_back(clock.nsecsElapsed() / 1e6);
        }
        print("write one answer (record thread)", spread(ms));
    }
    std::printf("%-44s %10.1f MiB\n", "file size",
                QFileInfo(dir.filePath(FileName)).size() / 1048576.0);

    print("open (with quick_check)", timed(9, [&] {
              RecordDatabase db(dir.path());
              db.open();
          }));
    RecordDatabase db(dir.path());
    db.open();
    print("progress figures", timed(15, [&] { db.figures(now); }));
    print("due count", timed(15, [&] { db.dueCount(now.date()); }));
    print("due forms (first 50)", timed(15, [&] { db.dueForms(now.date(), 50); }));
    print("CSV export", timed(3, [&] { db.exportCsv(dir.filePath(QStringLiteral("rows.csv")), nullptr); }));
    {
        RecordDatabase reader(dir.path());
        print("class report's read-only open and figures", timed(9, [&] {
                  RecordDatabase report(dir.path());
                  report.open(RecordDatabase::Mode::ReadOnly);
                  report.figures(now);
                  report.dueByArea(now.date());
              }));
    }
    db.close();

    ProgressRecord progress(dir.path());
    progress.open();
    progress.flush();
    std::vector<double> handOver;
    for (int n = 0; n < 2000; ++n) {
        const JudgedAnswer a = drawn(random, now, rows + n);
        QElapsedTimer clock;
        clock.start();
        progress.record(a);
        handOver.push_back(clock.nsecsElapsed() / 1e6);
    }
    progress.flush();
    print("hand one answer over (caller's thread)", spread(handOver));
    print("progress figures through ProgressRecord", timed(9, [&] { progress.figures(now); }));
    return 0;
}
