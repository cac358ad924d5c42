// The record as the program uses it, on its own thread: answers before
// open(), the outcome signal, queries after writes, a folder without a
// record, two copies of the program writing at once, and a program killed
// while it writes.

#include "record/progress_record.h"
#include "record_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <vector>

using namespace record;
using fixture::answer;

class TestProgressRecord : public QObject {
    Q_OBJECT

    // Runs record_writer FOLDER NAME 100000 HOW, lets it commit at least
    // `lines` answers and kills it without warning; the answers it reported
    // committed, -1 when it did not get that far.
    static qint64 killedWriter(const QString &folder, const QString &name, const QString &how, qint64 lines)
    {
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER_BIN), {folder, name, QStringLiteral("100000"), how});
        if (!writer.waitForStarted())
            return -1;
        QByteArray printed;
        while (printed.count('\n') < lines && writer.waitForReadyRead(10000))
            printed += writer.readAllStandardOutput();
        writer.kill();
        writer.waitForFinished();
        printed += writer.readAllStandardOutput();
        return printed.count('\n') >= lines ? printed.count('\n') : -1;
    }

private slots:
    void answersBeforeOpenAreKept()
    {
        QTemporaryDir dir;
        {
            ProgressRecord progress(dir.path());
            QCOMPARE(progress.state(), ProgressRecord::State::NotOpened);
            QCOMPARE(progress.problem(), Problem::NotOpened);
            progress.record(answer(Conjugation, itemKey(1, 1), 1, false));
            // Construction and recording before open() do not touch the disk.
            QVERIFY(QDir(dir.path()).isEmpty());

            QSignalSpy opened(&progress, &ProgressRecord::opened);
            progress.open();
            QVERIFY(opened.wait(5000));
            QCOMPARE(opened.first().first().toBool(), true);
            QCOMPARE(progress.state(), ProgressRecord::State::Open);
            progress.record(answer(Declension, itemKey(2, 1), 3, true));
            // A query sees every answer recorded before it.
            const ProgressFigures figures = progress.figures(fixture::utc("2026-12-20T12:00:00Z"));
            QCOMPARE(figures.find(Conjugation)->tally.answers, 1);
            QCOMPARE(figures.find(Declension)->tally.answers, 1);
            QCOMPARE(progress.dueCount(QDate(2026, 12, 20)), 1);
            QCOMPARE(progress.dueForms(QDate(2026, 12, 20)).value(0).item, itemKey(1, 1));
            progress.record(answer(Pronouns, itemKey(1), 1, true));
        }
        // What was queued at the end is written before the record closes.
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.value(QStringLiteral("SELECT group_concat(exercise, ' ') FROM answers")),
                 QStringLiteral("Conjugation Declination Pronouns"));
    }

    void noRecord()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(FileName));
        ProgressRecord progress(dir.path());
        QSignalSpy opened(&progress, &ProgressRecord::opened);
        progress.record(answer(Conjugation, itemKey(1, 1), 1, false));
        progress.open();
        QVERIFY(opened.wait(5000));
        QCOMPARE(opened.first().first().toBool(), false);
        QCOMPARE(progress.state(), ProgressRecord::State::NoRecord);
        QCOMPARE(progress.problem(), Problem::NotAFile);
        QVERIFY(progress.reason().contains(FileName));
        progress.record(answer(Conjugation, itemKey(1, 1), 1, false));
        QCOMPARE(progress.figures().areas.size(), 0);
        QString error;
        QVERIFY(!progress.exportCsv(dir.filePath(QStringLiteral("x.csv")), &error));
        QVERIFY(!error.isEmpty());
    }

    // The disk is full for a while (a file size limit here, which fails
    // every write that grows a file): the answers wait and are all written
    // once there is room; beyond the queue's bound they are dropped, counted
    // and said once.
    void fullDiskPasses_data()
    {
        QTest::addColumn<int>("given"); // answers given while the disk is full
        QTest::addColumn<int>("dropped");
        QTest::newRow("all kept") << 15 << 0;
        QTest::newRow("more than the queue holds") << 25 << 5;
    }

    void fullDiskPasses()
    {
        QFETCH(int, given);
        QFETCH(int, dropped);
        QTemporaryDir dir;
        RecordDatabase::Options options;
        options.queueLimit = 20;
        ProgressRecord progress(dir.path(), options);
        QSignalSpy said(&progress, &ProgressRecord::answersDropped);
        progress.open();
        progress.record(answer(Conjugation, itemKey(1, 1), 1, true));
        progress.flush();
        QCOMPARE(progress.state(), ProgressRecord::State::Open);

        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit full = saved;
        full.rlim_cur = rlim_t(std::max(QFileInfo(dir.filePath(FileName)).size(),
                                        QFileInfo(dir.filePath(FileName) + QStringLiteral("-wal")).size()));
        ::setrlimit(RLIMIT_FSIZE, &full);
        for (int i = 0; i < given; ++i)
            progress.record(answer(Declension, itemKey(2, 1 + i % 9), 1 + i % 10, i % 2 == 0));
        progress.flush();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(progress.state(), ProgressRecord::State::Open);
        QVERIFY(!progress.wasLost());
        QCOMPARE(progress.droppedAnswers(), qint64(dropped));
        QCOMPARE(said.count(), dropped > 0 ? 1 : 0);

        // Room again: the next retry writes what waited, and later answers follow.
        const auto written = [&progress] {
            const ProgressFigures figures = progress.figures();
            const AreaTally *nouns = figures.find(Declension);
            return nouns ? nouns->tally.answers : 0;
        };
        QTRY_COMPARE_WITH_TIMEOUT(written(), qint64(given - dropped), 5000);
        progress.record(answer(Pronouns, itemKey(1), 1, true));
        progress.flush();
        QVERIFY(progress.figures().find(Pronouns));
        QCOMPARE(progress.droppedAnswers(), qint64(dropped));
    }

    // The pupil's folder removed while the program runs: the answers after
    // that are not written anywhere, the record says it is gone, and no
    // export is written anywhere else.
    void folderRemovedWhileRunning()
    {
        QTemporaryDir top;
        const QString folder = top.filePath(QStringLiteral("pupil"));
        QVERIFY(QDir().mkdir(folder));
        ProgressRecord progress(folder);
        QSignalSpy lost(&progress, &ProgressRecord::recordLost);
        progress.open();
        progress.record(answer(Conjugation, itemKey(1, 1), 1, true));
        progress.flush();
        QCOMPARE(progress.state(), ProgressRecord::State::Open);
        QVERIFY(!progress.folderGone());

        QVERIFY(QDir(folder).removeRecursively());
        progress.record(answer(Conjugation, itemKey(1, 1), 2, true));
        progress.flush();
        QCOMPARE(lost.count(), 1);
        QVERIFY(progress.wasLost());
        QCOMPARE(progress.problem(), Problem::NoFolder);
        QVERIFY2(progress.reason().contains(QStringLiteral("removed")), qPrintable(progress.reason()));
        QVERIFY(progress.folderGone());

        // A new folder under the old name is not the pupil's folder.
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(progress.folderGone());
        QVERIFY(QDir(folder).isEmpty());
    }

    void damagedFileSetAside()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(FileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x07'));
        file.close();
        ProgressRecord progress(dir.path());
        QSignalSpy opened(&progress, &ProgressRecord::opened);
        progress.open();
        QVERIFY(opened.wait(5000));
        QCOMPARE(progress.state(), ProgressRecord::State::Open);
        QCOMPARE(fixture::bytes(progress.setAsidePath()), QByteArray(3000, '\x07'));
    }

    void withoutTheDriver()
    {
        QTemporaryDir dir;
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), "w", "1", "nodriver"});
        QVERIFY(writer.waitForFinished(30000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(writer.readAllStandardOutput(), QByteArray("no SQLite driver\n"));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void drillMistakesComeBackInTheReview()
    {
        // A drill of five forms: two missed (one of them revealed with "?"
        // first), each then typed right; the review asks exactly those two.
        QTemporaryDir dir;
        ProgressRecord progress(dir.path());
        progress.open();
        const QString verb = itemKey(1, 4);
        const QList<JudgedAnswer> drill{
            answer(Conjugation, verb, 1, true),
            answer(Conjugation, verb, 2, false),
            answer(Conjugation, verb, 2, true),
            answer(Conjugation, verb, 3, true),
            fixture::shown(answer(Conjugation, verb, 4, true)),
            answer(Conjugation, verb, 4, true),
            answer(Conjugation, verb, 5, true),
            answer(Quiz, verb, 6, false), // the quiz's misses are not reviewed
        };
        for (const JudgedAnswer &a : drill)
            progress.record(a);
        const QDate today = fixture::utc("2026-12-20T10:00:00Z").date();
        QList<int> asked;
        for (const ReviewForm &form : progress.dueForms(today))
            asked << form.form;
        QCOMPARE(asked, QList<int>({2, 4}));
        QCOMPARE(progress.dueCount(today), 2);

        // Both right in the review: nothing is due until tomorrow.
        for (const ReviewForm &form : progress.dueForms(today))
            progress.record(fixture::reviewed(answer(form.origin, form.item, form.form, true, "2026-12-20T11:00:00Z")));
        QCOMPARE(progress.dueCount(today), 0);
        QCOMPARE(progress.dueCount(today.addDays(1)), 2);
    }

    void twoCopiesInOneFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("through ProgressRecord") << QString();
        QTest::newRow("straight") << "direct";
    }

    void twoCopiesInOneFolder()
    {
        // Three copies started at once on a folder without a record: they
        // race to create it and to switch it to WAL, then write in turns.
        QFETCH(QString, how);
        QTemporaryDir dir;
        constexpr int Each = 300;
        const QStringList names{"first", "secnd", "third"};
        std::vector<std::unique_ptr<QProcess>> copies;
        for (const QString &name : names) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), name, QString::number(Each), how});
        }
        for (auto &copy : copies) {
            QVERIFY(copy->waitForFinished(60000));
            QCOMPARE(copy->readAllStandardError(), QByteArray());
            QCOMPARE(copy->exitCode(), 0);
        }
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.rows(QStringLiteral("SELECT substr(typed, 1, 5), count(DISTINCT typed) FROM answers"
                                          " GROUP BY 1 ORDER BY 1")),
                 QStringList({"first|300", "secnd|300", "third|300"}));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("900"));
        QCOMPARE(peek.value(QStringLiteral("SELECT sum(answers) FROM daily")), QStringLiteral("900"));
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    void killedWhileWriting()
    {
        QTemporaryDir dir;
        const qint64 committed = killedWriter(dir.path(), QStringLiteral("w"), QStringLiteral("direct"), 200);
        QVERIFY(committed >= 200);

        // The killed program left its marker: the next opening checks the
        // whole file once, and a clean close takes the marker away.
        const QString marker = runningMarkerPath(dir.filePath(FileName));
        QVERIFY(QFileInfo::exists(marker));
        {
            fixture::Peek peek(dir.path());
            QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            const qint64 rows = peek.value(QStringLiteral("SELECT count(*) FROM answers")).toLongLong();
            // Every answer reported committed is there; at most the one in
            // flight is lost.
            QVERIFY2(rows >= committed && rows <= committed + 1,
                     qPrintable(QStringLiteral("%1 rows, %2 committed").arg(rows).arg(committed)));
        }
        for (const RecordDatabase::FullCheck expected :
             {RecordDatabase::FullCheck::Whole, RecordDatabase::FullCheck::NotNeeded}) {
            RecordDatabase db(dir.path());
            QVERIFY2(db.open(), qPrintable(db.reason()));
            QCOMPARE(db.fullCheck(), expected);
            QVERIFY(db.setAsidePath().isEmpty());
            QVERIFY(QFileInfo::exists(marker));
            db.close();
            QVERIFY(!QFileInfo::exists(marker));
        }
    }

    // The tallies are written in the answer's own transaction: a program
    // killed in the middle of a random mix of answers and reviews, and one
    // writing on afterwards, leave tallies that a recount of the rows gives.
    void talliesAfterAKilledProgram()
    {
        QTemporaryDir dir;
        QVERIFY(killedWriter(dir.path(), QStringLiteral("1"), QStringLiteral("mix"), 400) >= 400);
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), "2", "400", "mix"});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 0);

        fixture::Peek peek(dir.path());
        QVERIFY(peek.value(QStringLiteral("SELECT count(*) FROM review WHERE box > 1")).toInt() > 10);
        QVERIFY(peek.value(QStringLiteral("SELECT count(DISTINCT due) FROM review")).toInt() > 10);
        QCOMPARE(fixture::tallyDifferences(peek), QStringList());
    }

    // Copies of the program opening a version 2 record at the same moment
    // bring it to version 3 once: the persons' tallies are counted from the
    // rows by the copy that steps, and then written on by every copy.
    void copiesSteppingARecordAtOnce()
    {
        QTemporaryDir dir;
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), "1", "400", "mix"});
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(writer.exitCode(), 0);
        QCOMPARE(fixture::toVersion2(dir.path()), QString());
        std::vector<std::unique_ptr<QProcess>> copies;
        for (const char *seed : {"2", "3", "4"}) {
            copies.push_back(std::make_unique<QProcess>());
            copies.back()->start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), seed, "200", "mix"});
        }
        for (auto &copy : copies) {
            QVERIFY(copy->waitForFinished(60000));
            QCOMPARE(copy->readAllStandardError(), QByteArray());
            QCOMPARE(copy->exitCode(), 0);
        }
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("1000"));
        QCOMPARE(fixture::tallyDifferences(peek), QStringList());
    }

    // After an unclean end the whole file is checked on the record's thread;
    // Exit during that check stops it at once, writes what was answered
    // meanwhile, and leaves the check for the next start.
    void exitDuringTheFullCheck()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(FileName);
        {
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
            for (int i = 0; i < 500; ++i)
                db.record(answer(Conjugation, itemKey(1 + i % 7, 1 + i % 40), 1 + i % 126, i % 5 != 0));
        }
        QVERIFY(fixture::doubleRows(dir.path(), 9));
        const QString rows = fixture::Peek(dir.path()).value(QStringLiteral("SELECT count(*) FROM answers"));
        const auto leaveMarker = [&] {
            QFile marker(runningMarkerPath(path));
            QVERIFY(marker.open(QIODevice::WriteOnly));
        };
        leaveMarker();
        QElapsedTimer clock;
        clock.start();
        {
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
            QCOMPARE(db.fullCheck(), RecordDatabase::FullCheck::Whole);
        }
        const qint64 checkMs = clock.elapsed();
        QVERIFY2(checkMs >= 100, qPrintable(QStringLiteral("the check took only %1 ms").arg(checkMs)));

        leaveMarker();
        qint64 exitMs = 0;
        {
            ProgressRecord progress(dir.path());
            progress.open();
            progress.record(answer(Pronouns, itemKey(2), 3, true));
            QTest::qWait(int(checkMs / 4));
            QCOMPARE(progress.state(), ProgressRecord::State::Opening);
            clock.restart();
        }
        exitMs = clock.elapsed();
        QVERIFY2(exitMs < checkMs / 2, qPrintable(QStringLiteral("Exit took %1 ms, the check %2 ms").arg(exitMs).arg(checkMs)));
        QVERIFY(QFileInfo::exists(runningMarkerPath(path)));
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers WHERE exercise = 'Pronouns'")),
                 QStringLiteral("1"));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) - 1 FROM answers")), rows);
    }

    // A teacher copying only quintaro-progress.sqlite while the program runs:
    // the answers still in its -wal are missing until the end of the drill
    // copies them over, and Exit empties the -wal even while another
    // program has the file open (which keeps SQLite from removing it).
    void aCopyOfTheFileAloneHoldsTheAnswers()
    {
        QTemporaryDir dir;
        QTemporaryDir copies;
        const QString path = dir.filePath(FileName);
        int copy = 0;
        const auto answersInACopy = [&] {
            const QString folder = copies.filePath(QString::number(++copy));
            QDir().mkpath(folder);
            QFile::copy(path, QDir(folder).filePath(FileName));
            return fixture::Peek(folder).value(QStringLiteral("SELECT count(*) FROM answers"));
        };
        std::optional<fixture::Peek> reader;
        {
            ProgressRecord progress(dir.path());
            progress.open();
            for (int form = 1; form <= 3; ++form)
                progress.record(answer(Conjugation, itemKey(1, 1), form, true));
            progress.flush();
            QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
            QVERIFY(answersInACopy() != QStringLiteral("3"));

            progress.checkpoint();
            progress.flush();
            QCOMPARE(answersInACopy(), QStringLiteral("3"));

            progress.record(answer(Declension, itemKey(2, 1), 4, false));
            progress.flush();
            reader.emplace(dir.path());
            QCOMPARE(reader->value(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("4"));
            QCOMPARE(answersInACopy(), QStringLiteral("3"));
        }
        QVERIFY(QFileInfo::exists(path + QStringLiteral("-wal")));
        QCOMPARE(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        QCOMPARE(answersInACopy(), QStringLiteral("4"));
    }
};

QTEST_GUILESS_MAIN(TestProgressRecord)
#include "test_progress_record.moc"
