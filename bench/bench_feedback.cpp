// bench-feedback [answers]: the time from Enter in an answer box to the
// "Right!" window painted, through the real declension drill, offscreen
// unless QT_QPA_PLATFORM says otherwise. The pause (0.1 s here, so that a real
// window system has the time to map the window at all) is not part of the
// figure: the clock stops at the caption's first paint, which comes during
// the pause. Prints the median and the 95th percentile.

#include "feedback/bravo.h"
#include "nouns/declination.h"
#include "nouns/declination_choose.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "support/test_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
class PaintClock : public QObject {
public:
    QElapsedTimer *clock = nullptr;
    qint64 paintedAt = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paintedAt < 0)
            paintedAt = clock->nsecsElapsed();
        return false;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    const int answers = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    TestApp program;
    program.state.DelayFactor = 400;
    program.pause.setStep(Pause::DefaultStep);
    MainMenu *main = program.windows.mainMenu();
    main->show();

    QElapsedTimer clock;
    PaintClock painted;
    painted.clock = &clock;
    QWidget *caption = program.windows.bravo()->findChild<QWidget *>(QStringLiteral("RightCaption"));
    caption->installEventFilter(&painted);

    std::vector<double> ms;
    while (int(ms.size()) < answers) {
        main->openDeclension();
        testing::settle();
        program.windows.declinationChoose()->AcceptDeclension();
        testing::settle();
        Declination *drill = program.windows.declination();
        for (int box = 0; box < 10 && int(ms.size()) < answers; ++box) {
            QLineEdit *edit = drill->answerBox(box);
            edit->setText(program.state.nouns.DeclAnswer);
            painted.paintedAt = -1;
            clock.start();
            QTest::keyClick(edit, Qt::Key_Return);
            while (painted.paintedAt < 0 && clock.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ms.push_back(painted.paintedAt / 1e6);
            while (program.windows.bravo()->isVisible())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            testing::settle();
        }
        testing::settle();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Enter to \"Right!\" painted, %d answers: median %.2f ms, 95th percentile %.2f ms (right answers %d)\n",
                answers, ms[ms.size() / 2], ms[ms.size() * 95 / 100], int(program.state.RightAnswers));
    return program.state.RightAnswers == answers ? 0 : 1;
}
