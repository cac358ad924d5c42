// A long session through the real windows: 5,000 answers, right and wrong
// mixed, across conjugation, tense, declension and pronoun drills started
// again and again from their choosers, without memory growth and without
// windows piling up. And a whole drill of each kind with keys and clicks
// fired at the windows during every pause, which must not change its course.

#include "system/pupil.h"

#include "base/pause.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QPixmapCache>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr int Answers = 5000;
constexpr qint64 SlackKiB = 10 * 1024;
// Some 200 bytes kept per answer would show; caches of glyphs and drawn
// words still fill during the first thousands of answers.
constexpr qint64 HeapSlack = 1024 * 1024;

// Forms of a whole-conjugation drill by chooser row: the regular classes and
// the third -io, then esse and velle.
constexpr int WholeDrillForms[7] = {126, 126, 126, 126, 126, 65, 60};
// A tense drill asks one tense through conjugations 1 to 4.
constexpr int TenseDrillForms = 24;
constexpr int NounForms = 10;
// Both passes; the personal pronouns have no reflexive nominatives.
int pronounForms(int group) { return group == 0 ? 28 : 30; }

// Qt's pixmap cache keeps drawn controls up to its own limit (10 MiB by
// default); the drills' colour changes keep adding entries. Emptied before
// every reading, so that only memory the program holds on to is compared.
qint64 residentKiB()
{
    QPixmapCache::clear();
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Bytes in use on the heap (glibc), the finer measure of something kept.
qint64 heapInUse()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    QPixmapCache::clear();
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// The draws vary, so different verbs and nouns come up.
const QList<double> Draws{0.05, 0.61, 0.33, 0.87, 0.49, 0.12, 0.74, 0.95, 0.28, 0.56, 0.81};

// One drill of a kind from the main window and back to it.
enum class Kind {
    Conjugation,
    TenseDrill,
    Noun,
    Pronouns
};

int runDrill(TestApp &app, Pupil &pupil, Kind kind, int which)
{
    int rights = -1;
    switch (kind) {
    case Kind::Conjugation:
    case Kind::TenseDrill:
        pupil.open("ConjugationButton", app.windows.window<ConjugationChoose>("ConjugationChoose"));
        if (!QTest::currentTestFailed())
            rights = kind == Kind::Conjugation ? pupil.conjugation(which) : pupil.tenseDrill(which);
        if (!QTest::currentTestFailed())
            pupil.leave(app.windows.window<ConjugationChoose>("ConjugationChoose"));
        break;
    case Kind::Noun:
        pupil.open("DeclensionButton", app.windows.window<DeclensionChoose>("DeclinationChoose"));
        if (!QTest::currentTestFailed())
            rights = pupil.noun(which);
        if (!QTest::currentTestFailed())
            pupil.leave(app.windows.window<DeclensionChoose>("DeclinationChoose"));
        break;
    case Kind::Pronouns:
        pupil.open("PronounButton", app.windows.window<PronounChooser>("PronounChooser"));
        if (!QTest::currentTestFailed())
            rights = pupil.pronouns(which);
        if (!QTest::currentTestFailed())
            pupil.leave(app.windows.window<PronounChooser>("PronounChooser"));
        break;
    }
    return rights;
}

// Fires keys and clicks at the windows from a timer whenever a pause runs:
// text, Enter and Escape to the focused control, a click on every visible
// button (the drill's OK and Quit, the pronoun chooser's OK and Cancel behind
// its drill). Counts the pauses it reached.
class Interference : public QObject {
public:
    explicit Interference(Pause &pause) : pause_(pause)
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, &Interference::fire);
        timer_.start();
    }

    // The next pause is one to reach.
    void expectPause() { pauseDue_ = true; }
    int pausesReached() const { return pausesReached_; }

private:
    void fire()
    {
        if (!pause_.isRunning())
            return;
        if (pauseDue_) {
            pauseDue_ = false;
            ++pausesReached_;
        }
        if (QWidget *focus = QApplication::focusWidget()) {
            QTest::keyClicks(focus, QStringLiteral("zz"));
            QTest::keyClick(focus, Qt::Key_Return);
            QTest::keyClick(focus, Qt::Key_Escape);
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            for (QPushButton *b : top->findChildren<QPushButton *>()) {
                if (b->isVisible())
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        }
    }

    Pause &pause_;
    QTimer timer_;
    bool pauseDue_ = false;
    int pausesReached_ = 0;
};

// The offscreen platform says so at every raise(), thousands of times here;
// everything else goes on to Qt Test.
QtMessageHandler testHandler = nullptr;
void dropRaiseNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support raise()"))
        return;
    testHandler(type, context, message);
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(dropRaiseNotice);
        QApplication::setQuitOnLastWindowClosed(false);
        testing::removeSettingsFile();
    }

    void fiveThousandAnswers()
    {
        TestApp app;
        app.random.setValues(Draws);
        Pupil pupil(app);
        pupil.setWrongEvery(3);
        pupil.setLimit(Answers);
        pupil.showMainMenu(); // reads the settings
        QVERIFY(!QTest::currentTestFailed());
        app.state.delayFactor = 0;

        const auto step = [&](Kind kind, int which, int forms) {
            const int rights = runDrill(app, pupil, kind, which);
            if (!QTest::currentTestFailed() && !pupil.quitLast() && rights != forms)
                QTest::qFail(qPrintable(QStringLiteral("a drill (kind %1, row %2) ended after %3 right answers, not %4")
                                            .arg(int(kind))
                                            .arg(which)
                                            .arg(rights)
                                            .arg(forms)),
                             __FILE__, __LINE__);
        };

        qint64 warmKiB = -1;
        qint64 warmHeap = -1;
        qint64 highestKiB = 0;
        qsizetype warmWindows = -1;
        int round = 0;
        for (; !pupil.limitReached(); ++round) {
            const int row = round % 7;
            step(Kind::Conjugation, row, WholeDrillForms[row]);
            QVERIFY(!QTest::currentTestFailed());
            step(Kind::TenseDrill, (round * 5) % 21, TenseDrillForms);
            QVERIFY(!QTest::currentTestFailed());
            for (int k = 0; k < 3; ++k) {
                step(Kind::Noun, (round * 3 + k) % 9, NounForms);
                QVERIFY(!QTest::currentTestFailed());
            }
            for (int k = 0; k < 2; ++k) {
                const int group = (round * 2 + k) % 5;
                step(Kind::Pronouns, group, pronounForms(group));
                QVERIFY(!QTest::currentTestFailed());
            }

            // Back in the main window, every drill window gone.
            testing::settle();
            QVERIFY(!app.windows.created<Conjugation>("Conjugation"));
            QVERIFY(!app.windows.created<Declension>("Declination"));
            QVERIFY(!app.windows.created<PronounSingular>("PronounSingular"));
            const qsizetype windows = QApplication::topLevelWidgets().size();
            const qint64 kiB = residentKiB();
            highestKiB = qMax(highestKiB, kiB);
            if (round == 1) { // every window has been made and every kind of drill run
                warmKiB = kiB;
                warmHeap = heapInUse();
                warmWindows = windows;
            } else if (round > 1) {
                QCOMPARE(windows, warmWindows);
            }
        }
        QVERIFY2(round > 2, "the warm-up took most of the answers");
        QCOMPARE(pupil.given(), Answers);
        QCOMPARE(app.state.answersGiven, Answers);
        QCOMPARE(app.state.rightAnswers, pupil.right());
        QCOMPARE(app.state.scorePercent, qint16(qRound(100.0 * pupil.right() / Answers)));

        const qint64 endKiB = residentKiB();
        const qint64 endHeap = heapInUse();
        qInfo("%d rounds; resident memory %lld KiB after the warm-up, %lld KiB at the end, %lld KiB at most; "
              "heap in use %lld bytes after the warm-up, %lld at the end",
              round, warmKiB, endKiB, highestKiB, warmHeap, endHeap);
#ifdef SOAK_UNDER_ASAN
        qInfo("built with AddressSanitizer: its quarantine holds freed memory, growth is not measured");
#else
        QVERIFY(warmKiB > 0 && endKiB > 0);
        QVERIFY2(endKiB - warmKiB <= SlackKiB, qPrintable(QStringLiteral("resident memory grew by %1 KiB")
                                                              .arg(endKiB - warmKiB)));
        if (warmHeap >= 0)
            QVERIFY2(endHeap - warmHeap <= HeapSlack, qPrintable(QStringLiteral("the heap grew by %1 bytes")
                                                                     .arg(endHeap - warmHeap)));
#endif
    }

    // A whole drill with a short pause after every answer and a shown form
    // now and then; keys and clicks fired during every pause change nothing:
    // the same questions, the same verdicts, the same count.
    void inputDuringPausesNeverArrives_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("forms");
        QTest::newRow("personal pronouns") << int(Kind::Pronouns) << 0 << 28;
        QTest::newRow("qui-quae-quod") << int(Kind::Pronouns) << 4 << 30;
        QTest::newRow("noun") << int(Kind::Noun) << 2 << NounForms;
        QTest::newRow("tense drill") << int(Kind::TenseDrill) << 3 << TenseDrillForms;
        QTest::newRow("esse") << int(Kind::Conjugation) << 5 << 65;
    }

    void inputDuringPausesNeverArrives()
    {
        QFETCH(int, kind);
        QFETCH(int, which);
        QFETCH(int, forms);

        // The course of the drill left alone.
        QStringList quietCourse;
        {
            TestApp app;
            app.random.setValues(Draws);
            Pupil pupil(app);
            pupil.setWrongEvery(3);
            pupil.setShowEvery(7);
            pupil.recordCourse();
            pupil.showMainMenu();
            QCOMPARE(runDrill(app, pupil, Kind(kind), which), forms);
            quietCourse = pupil.course();
        }

        TestApp app;
        app.random.setValues(Draws);
        app.pause.setStep(std::chrono::microseconds(250));
        Pupil pupil(app);
        pupil.setWrongEvery(3);
        pupil.setShowEvery(7);
        pupil.recordCourse();
        pupil.showMainMenu(); // reads the settings
        app.state.delayFactor = 200; // 50 ms
        Interference interference(app.pause);
        pupil.setBeforePause([&] { interference.expectPause(); });
        QCOMPARE(runDrill(app, pupil, Kind(kind), which), forms);

        QCOMPARE(pupil.course(), quietCourse);
        QCOMPARE(app.state.answersGiven, pupil.given());
        QCOMPARE(app.state.rightAnswers, pupil.right());
        QVERIFY(pupil.shownForms() > 0);
        // Every feedback pause and every shown form was fired at.
        QCOMPARE(interference.pausesReached(), pupil.given() + pupil.shownForms());
        QVERIFY(app.pause.dropped() > 0);
    }
};

QTEST_MAIN(TestSoak)
#include "test_soak.moc"
