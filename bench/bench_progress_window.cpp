// bench-progress-window [rows]: the progress window and the review drill
// opened over a record with a long history (100,000 answers by default, as
// bench-record writes them), offscreen unless QT_QPA_PLATFORM says otherwise.
// The clock runs from the window's construction to the first paint of its
// figures list (the review: of its answer box), the record already open as
// it is once the main window has been painted, and idle between the runs.
// Then the progress window exports every row while its event loop is timed:
// the longest gap between two turns is the longest a key pressed during an
// export waits. Prints the medians and the 95th percentiles.

#include "record/progress.h"
#include "record/progress_record.h"
#include "record/review_drill.h"
#include "paint_clock.h"
#include "record_history.h"
#include "support/test_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTreeView>
#include <QTemporaryDir>
#include <QTimer>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Milliseconds from making the window to the first paint of `painted(window)`.
// `idle()` runs between the runs, outside the clock.
template <class Window>
std::vector<double> timed(int runs, const std::function<Window *()> &make, const std::function<QWidget *(Window *)> &painted,
                          const std::function<void()> &idle)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        PaintClock watch;
        watch.clock = &clock;
        clock.start();
        Window *w = make();
        painted(w)->installEventFilter(&watch);
        w->show();
        while (watch.paintedAt < 0 && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ms.push_back(watch.paintedAt / 1e6);
        delete w;
        testing::settle();
        idle();
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

void print(const char *what, const std::vector<double> &ms)
{
    std::printf("%-44s %10.3f ms %10.3f ms\n", what, ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 95 / 100)]);
}

} // namespace

constexpr const char *Usage =
    "Usage: bench-progress-window [ROWS]\n"
    "Times the progress window and the review drill over a record of ROWS\n"
    "answers (100000 by default; 100,000 and 1_000_000 are read too).\n";

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const int rows = rowsArgument(argc, argv, 100000, Usage);
    QTemporaryDir temporary;
    const QDateTime now = QDateTime::currentDateTime();
    {
        record::RecordDatabase db(temporary.path());
        if (!db.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.reason()));
            return 1;
        }
        QRandomGenerator random(17);
        for (int n = 0; n < rows; ++n)
            db.record(drawn(random, now, n, rows));
    }
    record::ProgressRecord progress(temporary.path());
    progress.open();
    progress.flush();
    std::printf("%d answers, %lld forms due\n", rows, static_cast<long long>(progress.dueCount()));
    std::printf("%-44s %13s %13s\n", "", "median", "95th pct");

    TestApp app;
    print("progress window: made to figures painted",
          timed<Progress>(
              15, [&] { return new Progress(app.ctx, progress); },
              [](Progress *w) { return w->control<QTreeView>(QStringLiteral("ProgressList"))->viewport(); },
              [&] { progress.flush(); }));
    print("review drill: made to answer box painted",
          timed<ReviewDrill>(
              15, [&] { return new ReviewDrill(app.ctx, progress); },
              [](ReviewDrill *w) { return static_cast<QWidget *>(w->answerBox()); },
              // The rest of the due forms, read on the record's thread, before the next window.
              [&] { progress.flush(); }));

    // How long the window's thread goes without turning its event loop while
    // an export of every row runs: a key pressed then waits at most that.
    {
        Progress window(app.ctx, progress);
        window.show();
        testing::settle();
        QElapsedTimer clock;
        clock.start();
        qint64 last = clock.nsecsElapsed();
        std::vector<double> gaps;
        bool done = false;
        QObject::connect(&progress, &record::ProgressRecord::exportFinished, &window, [&done] { done = true; });
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 t = clock.nsecsElapsed();
            gaps.push_back((t - last) / 1e6);
            last = t;
        });
        const QString previous = QDir::currentPath();
        QDir::setCurrent(temporary.path());
        tick.start();
        clock.restart();
        last = 0;
        window.exportAnswers();
        while (!done)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        const double took = clock.elapsed();
        tick.stop();
        QDir::setCurrent(previous);
        std::sort(gaps.begin(), gaps.end());
        std::printf("%-44s %10.1f ms\n", "export of every row, in the background", took);
        std::printf("%-44s %10.3f ms %10.3f ms (longest %.1f ms)\n", "  window's event loop, gap between turns",
                    gaps[gaps.size() / 2], gaps[std::min(gaps.size() - 1, gaps.size() * 95 / 100)], gaps.back());
    }
    return 0;
}
