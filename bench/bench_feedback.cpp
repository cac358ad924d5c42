// bench-feedback [answers] [--wrong]: the time from Enter in an answer box to
// the "Right!" window painted, through the real declension drill, offscreen
// unless QT_QPA_PLATFORM says otherwise. With --wrong every box is first
// answered with another form of the same noun (the next box's form, or "x"
// where the two are the same) and the clock runs to the "Wrong!" window. The pause (0.1 s here, so that a real
// window system has the time to map the window at all) is not part of the
// figure: the clock stops at the caption's first paint, which comes during
// the pause. BENCH_FEEDBACK_RECORD=1 writes every answer to a pupil's record
// in a temporary folder, as the program does. Prints the median and the 95th
// percentile.

#include "feedback/bravo.h"
#include "feedback/wrong.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "record/progress_record.h"
#include "support/test_app.h"
#include "paint_clock.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>


int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    const int answers = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    const bool wrong = argc > 2 && QByteArray(argv[2]) == "--wrong";
    TestApp program;
    QTemporaryDir recordFolder;
    record::ProgressRecord record(recordFolder.path());
    if (qEnvironmentVariableIntValue("BENCH_FEEDBACK_RECORD")) {
        record.open();
        record.flush();
        program.navigator.setRecord(&record);
    }
    MainMenu *main = program.windows.mainMenu();
    main->show();
    // After the main window, which reads the settings (a delay of a second
    // by default) when it is made.
    program.state.delayFactor = 400;
    program.pause.setStep(Pause::DefaultStep);

    QElapsedTimer clock;
    PaintClock painted;
    painted.clock = &clock;
    FeedbackWindow *measured = wrong ? static_cast<FeedbackWindow *>(program.windows.wrong())
                                     : static_cast<FeedbackWindow *>(program.windows.bravo());
    QWidget *caption = measured->findChild<QWidget *>(wrong ? QStringLiteral("WrongCaption")
                                                            : QStringLiteral("RightCaption"));
    caption->installEventFilter(&painted);
    const auto answer = [&](QLineEdit *edit, const QString &text) {
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        while (program.windows.bravo()->isVisible() || program.windows.wrong()->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        testing::settle();
    };

    std::vector<double> ms;
    while (int(ms.size()) < answers) {
        main->openDeclension();
        testing::settle();
        program.windows.window<DeclensionChoose>("DeclinationChoose")->acceptDeclension();
        testing::settle();
        Declension *drill = program.windows.created<Declension>("Declination");
        for (int box = 0; box < 10 && int(ms.size()) < answers; ++box) {
            QLineEdit *edit = drill->answerBox(box);
            const QString right = program.state.nouns.declAnswer;
            QString typed = right;
            if (wrong) {
                const int c = program.state.nouns.declensionClass;
                typed = program.state.nouns.paradigms.nounForms[c][(box + 1) % 10];
                if (typed == right)
                    typed = QStringLiteral("x");
            }
            edit->setText(typed);
            painted.paintedAt = -1;
            clock.start();
            QTest::keyClick(edit, Qt::Key_Return);
            while (painted.paintedAt < 0 && clock.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            ms.push_back(painted.paintedAt / 1e6);
            while (measured->isVisible())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            testing::settle();
            if (wrong)
                answer(drill->answerBox(box), right);
        }
        testing::settle();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Enter to \"%s\" painted, %d answers: median %.2f ms, 95th percentile %.2f ms (right answers %d)\n",
                wrong ? "Wrong!" : "Right!", answers, ms[ms.size() / 2], ms[ms.size() * 95 / 100],
                int(program.state.rightAnswers));
    return program.state.rightAnswers == answers && program.state.answersGiven == (wrong ? 2 : 1) * answers ? 0 : 1;
}
