// bench-progress-window [rows]: the progress window and the review drill
// opened over a record with a long history (100,000 answers by default, as
// bench-record writes them), offscreen unless QT_QPA_PLATFORM says otherwise.
// The clock runs from the window's construction to the first paint of its
// figures list (the review: of its answer box), the record already open as
// it is once the main window has been painted. Prints the median and the
// 95th percentile.

#include "record/progress.h"
#include "record/progress_record.h"
#include "record/review_drill.h"
#include "paint_clock.h"
#include "record_history.h"
#include "support/test_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Milliseconds from making the window to the first paint of `painted(window)`.
template <class Window>
std::vector<double> timed(int runs, const std::function<Window *()> &make, const std::function<QWidget *(Window *)> &painted)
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

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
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
            db.record(drawn(random, now.addSecs(-qint64(rows) * 315 + qint64(365) * 86400), n));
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
              [](Progress *w) { return w->control<QListWidget>(QStringLiteral("ProgressList"))->viewport(); }));
    print("review drill: made to answer box painted",
          timed<ReviewDrill>(
              15, [&] { return new ReviewDrill(app.ctx, progress); },
              [](ReviewDrill *w) { return static_cast<QWidget *>(w->answerBox()); }));
    return 0;
}
