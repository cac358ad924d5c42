// The record as the program uses it, on its own thread: answers before
// open(), the outcome signal, queries after writes, a folder without a
// record, two copies of the program writing at once, and a program killed
// while it writes.

#include "record/progress_record.h"
#include "record_fixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace record;
using fixture::answer;

class TestProgressRecord : public QObject {
    Q_OBJECT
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
            progress.record(answer(Declination, itemKey(2, 1), 3, true));
            // A query sees every answer recorded before it.
            const ProgressFigures figures = progress.figures(fixture::utc("2026-12-20T12:00:00Z"));
            QCOMPARE(figures.find(Conjugation)->tally.answers, 1);
            QCOMPARE(figures.find(Declination)->tally.answers, 1);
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

    void twoCopiesInOneFolder_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("through ProgressRecord") << QString();
        QTest::newRow("straight") << "direct";
    }

    void twoCopiesInOneFolder()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        constexpr int Each = 300;
        QProcess first;
        QProcess second;
        first.start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), "first", QString::number(Each), how});
        second.start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), "second", QString::number(Each), how});
        QVERIFY(first.waitForFinished(60000));
        QVERIFY(second.waitForFinished(60000));
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.rows(QStringLiteral("SELECT substr(typed, 1, 5), count(DISTINCT typed) FROM answers"
                                          " GROUP BY 1 ORDER BY 1")),
                 QStringList({"first|300", "secon|300"}));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("600"));
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    void killedWhileWriting()
    {
        QTemporaryDir dir;
        QProcess writer;
        writer.start(QStringLiteral(RECORD_WRITER_BIN), {dir.path(), "w", "100000", "direct"});
        QVERIFY(writer.waitForStarted());
        // Let it write a while, then kill it without warning.
        QByteArray printed;
        while (printed.count('\n') < 200 && writer.waitForReadyRead(10000))
            printed += writer.readAllStandardOutput();
        writer.kill();
        QVERIFY(writer.waitForFinished());
        printed += writer.readAllStandardOutput();
        const qint64 committed = printed.count('\n');
        QVERIFY(committed >= 200);

        fixture::Peek peek(dir.path());
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const qint64 rows = peek.value(QStringLiteral("SELECT count(*) FROM answers")).toLongLong();
        // Every answer reported committed is there; at most the one in
        // flight is lost.
        QVERIFY2(rows >= committed && rows <= committed + 1, qPrintable(QStringLiteral("%1 rows, %2 committed").arg(rows).arg(committed)));
    }
};

QTEST_GUILESS_MAIN(TestProgressRecord)
#include "test_progress_record.moc"
