// bench-record [rows]: the pupil's record with a long history (100,000
// answers by default, also written 1,000,000 or 1_000_000; mixed over the
// exercises and the last year, one in five wrong). Prints the median and the
// 95th percentile of writing one answer on the record's thread, of handing
// one answer over from the caller's thread, of opening the record (and the
// bytes that reads), of the progress figures, the due count, the due forms,
// a step of the CSV export and the whole export, the class report's reading
// of one folder and of a class of 30 such folders, and the file's size. BENCH_RECORD_KEEP=FOLDER keeps the
// record there: it holds exactly `rows` answers, none dated after the run.

#include "record/class_report.h"
#include "record/progress_record.h"
#include "record/record_check.h"
#include "record_history.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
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
    std::printf("%-48s %10.3f ms %10.3f ms\n", what, s.median, s.p95);
}

// Bytes this process has read through read(2) and pread(2) so far (Linux).
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

} // namespace

constexpr const char *Usage =
    "Usage: bench-record [ROWS]\n"
    "Times the pupil's record over ROWS answers (100000 by default; 100,000 and\n"
    "1_000_000 are read too): writing, opening, the figures, the due forms, the\n"
    "CSV export and the class report. BENCH_RECORD_KEEP=FOLDER keeps the record.\n";

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rows = rowsArgument(argc, argv, 100000, Usage);
    QTemporaryDir temporary;
    const QString kept = qEnvironmentVariable("BENCH_RECORD_KEEP");
    const QDir dir(kept.isEmpty() ? temporary.path() : kept);
    const QString path = dir.filePath(FileName);
    const QDateTime now = QDateTime::currentDateTime();
    QRandomGenerator random(17);
    std::printf("%d answers\n%-48s %13s %13s\n", rows, "", "median", "95th pct");

    {
        RecordDatabase db(dir.path());
        if (!db.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.reason()));
            return 1;
        }
        std::vector<double> ms;
        ms.reserve(size_t(rows));
        for (int n = 0; n < rows; ++n) {
            const JudgedAnswer a = drawn(random, now, n, rows);
            QElapsedTimer clock;
            clock.start();
            db.record(a);
            ms.push_back(clock.nsecsElapsed() / 1e6);
        }
        print("write one answer with its tallies (record thread)", spread(ms));
    }
    std::printf("%-48s %10.1f MiB\n", "file size", QFileInfo(path).size() / 1048576.0);

    qint64 read = 0;
    print("open (the last pages of each table)", timed(9, [&] {
              const qint64 before = bytesRead();
              RecordDatabase db(dir.path());
              db.open();
              read = bytesRead() - before;
          }));
    std::printf("%-48s %10.1f KiB\n", "  bytes read by one opening", read / 1024.0);
    print("open after an unclean end (the whole file)", timed(3, [&] {
              QFile marker(runningMarkerPath(path));
              marker.open(QIODevice::WriteOnly);
              marker.close();
              RecordDatabase db(dir.path());
              db.open();
          }));
    RecordDatabase db(dir.path());
    db.open();
    print("progress figures", timed(15, [&] { db.figures(now); }));
    print("due count", timed(15, [&] { db.dueCount(now.date()); }));
    print("due forms: the first 20", timed(15, [&] { db.dueForms(now.date(), 20); }));
    print("due forms: all", timed(5, [&] { db.dueForms(now.date()); }));
    std::printf("%-48s %10lld\n", "  forms due", static_cast<long long>(db.dueCount(now.date())));
    {
        QString error;
        std::unique_ptr<RecordDatabase::CsvExport> job;
        print("CSV export: one step of 4,000 rows", timed(9, [&] {
                  if (!job)
                      job = db.beginExport(dir.filePath(QStringLiteral("rows.csv")), &error);
                  if (db.exportStep(*job, 4000, &error) != RecordDatabase::Step::More)
                      job.reset();
              }));
    }
    print("CSV export of all rows", timed(3, [&] { db.exportCsv(dir.filePath(QStringLiteral("rows.csv")), nullptr); }));
    QFile::remove(dir.filePath(QStringLiteral("rows.csv")));
    print("class report: one folder (its reader)", timed(9, [&] {
              readPupilRecord(QFile::encodeName(dir.path()), ReadRequest{}, ReadLimits{});
          }));
    {
        // A class of 30 pupils with this record each (links to its folder,
        // so the file is read from the page cache), read as the report does.
        QTemporaryDir classFolder;
        ReportOptions options;
        for (int pupil = 1; pupil <= 30; ++pupil) {
            const QString link = QDir(classFolder.path()).filePath(QStringLiteral("pupil%1").arg(pupil));
            QFile::link(dir.path(), link);
            options.folders << QFile::encodeName(link);
        }
        print("class report: 30 such folders", timed(5, [&] {
                  QString errors;
                  QTextStream err(&errors);
                  readClass(options, [](const PupilReport &) {}, err);
              }));
    }
    db.close();

    {
        ProgressRecord progress(dir.path());
        progress.open();
        progress.flush();
        print("progress figures through ProgressRecord", timed(9, [&] { progress.figures(now); }));
    }

    // Handing answers over, into a record of its own: the kept one holds
    // the history alone.
    QTemporaryDir other;
    ProgressRecord progress(other.path());
    progress.open();
    progress.flush();
    std::vector<double> handOver;
    for (int n = 0; n < 2000; ++n) {
        const JudgedAnswer a = drawn(random, now, n, 2000);
        QElapsedTimer clock;
        clock.start();
        progress.record(a);
        handOver.push_back(clock.nsecsElapsed() / 1e6);
    }
    progress.flush();
    print("hand one answer over (caller's thread)", spread(handOver));
    return 0;
}
