// quintaro-tables progress: the class report over two pupils' folders, read
// without changing them, and a folder that has no record.

#include "record/record_database.h"
#include "record_fixture.h"
#include "support/tables_run.h"

#include <QTemporaryDir>
#include <QTest>

using namespace record;
using fixture::answer;

// The folder tests fill temporary folders, run the progress command through runTables(), compare
// exit status, output lines and error text, and then look at the folders again for any trace of
// the run. commandLine() drives the same command from a table of arguments. The statuses expected
// are 0 for a report or the help, 1 when a folder's record is absent or unreadable, and 2 for a
// wrong command line.
class TestClassReport : public QObject {
    Q_OBJECT

    static QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files); }

private slots:
    void twoPupils()
    {
        QTemporaryDir anna;
        QTemporaryDir ben;
        {
            // The block ends before the report runs, so Anna's record is closed by then and the
            // bytes of its file can be compared.
            RecordDatabase db(anna.path());
            QVERIFY(db.open());
            // Tense 1 twice right, tense 3 missed once then right; a noun of
            // class 2 right; due long ago, so due on every day.
            for (const JudgedAnswer &a : {answer(Conjugation, itemKey(1, 4), 1, true, "2000-01-02T09:00:00Z"),
                                          answer(Conjugation, itemKey(1, 4), 2, true, "2000-01-02T09:01:00Z"),
                                          answer(Conjugation, itemKey(1, 4), 13, false, "2000-01-02T09:02:00Z"),
                                          answer(Conjugation, itemKey(1, 4), 13, true, "2000-01-02T09:03:00Z"),
                                          answer(Declination, itemKey(2, 5), 3, true, "2000-01-03T09:00:00Z")})
                QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
        }
        // Ben's program is still running: its record is open, the answers
        // partly in the WAL only.
        RecordDatabase running(ben.path());
        QVERIFY(running.open());
        for (const JudgedAnswer &a : {answer(Pronouns, itemKey(4), 12, false, "2000-02-01T09:00:00Z"),
                                      answer(Pronouns, itemKey(4), 12, true, "2000-02-01T09:00:10Z"),
                                      answer(Pronouns, itemKey(4), 13, true, "2000-02-01T09:00:20Z")})
            QCOMPARE(running.record(a), RecordDatabase::Written::Yes);
        // Cara's record lives on a share, with the rollback journal.
        QTemporaryDir cara;
        {
            // The option is set by hand because the folder is just a temporary one. Closing the
            // database at the end of the block must leave a single file, which the check of
            // caraFiles below demands.
            RecordDatabase::Options share;
            share.networkFileSystem = 1;
            RecordDatabase db(cara.path(), share);
            QVERIFY(db.open());
            QCOMPARE(db.record(answer(Quiz, itemKey(6, 1), 126, true, "2000-03-01T09:00:00Z")),
                     RecordDatabase::Written::Yes);
        }
        const QStringList caraFiles = filesIn(cara.path());
        QCOMPARE(caraFiles, QStringList{FileName});
        const QStringList annaFiles = filesIn(anna.path());
        // Taken while Ben's record is still open, so the list includes whatever SQLite keeps
        // beside the file at that moment.
        const QStringList benFiles = filesIn(ben.path());
        const QByteArray annaBytes = fixture::bytes(anna.filePath(FileName));

        const TablesRun run = runTables({QStringLiteral("progress"), anna.path(), ben.path(), cara.path()});
        // QCOMPARE leaves the test at its first failure, so with the error text compared first, a
        // failed run shows its message and not just a number.
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        const QString a = anna.path() + QLatin1Char('\t');
        const QString b = ben.path() + QLatin1Char('\t');
        const QString c = cara.path() + QLatin1Char('\t');
        // The percentage counts questions, not answers: Anna's form 13 is missed and then typed
        // right, which gives four answers but three questions, two of them right at once, so 66.7.
        // Ben has one of two, 50.0. Verb forms run in sixes: 13 gives (13 - 1) / 6 + 1 = tense 3,
        // and 126 gives tense 21. The Review row carries the folder's due forms, with percentage
        // and date left blank; Cara has none due and gets no such row.
        QCOMPARE(run.lines, QStringList({
                                "folder\texercise\tarea\tanswers\tright_first_try_percent\tdue\tlast_answer",
                                a + "Conjugation\tall\t4\t66.7\t1\t2000-01-02",
                                a + "Conjugation\ttense 1\t2\t100.0\t0\t2000-01-02",
                                a + "Conjugation\ttense 3\t2\t0.0\t1\t2000-01-02",
                                a + "Declination\tall\t1\t100.0\t0\t2000-01-03",
                                a + "Declination\tclass 2\t1\t100.0\t0\t2000-01-03",
                                a + "Review\tall\t0\t\t1\t",
                                b + "Pronouns\tall\t3\t50.0\t1\t2000-02-01",
                                b + "Pronouns\tgroup 4\t3\t50.0\t1\t2000-02-01",
                                b + "Review\tall\t0\t\t1\t",
                                c + "Quiz\tall\t1\t100.0\t0\t2000-03-01",
                                c + "Quiz\ttense 21\t1\t100.0\t0\t2000-03-01",
                            }));
        QCOMPARE(filesIn(anna.path()), annaFiles);
        QCOMPARE(filesIn(ben.path()), benFiles);
        QCOMPARE(filesIn(cara.path()), caraFiles);
        // Equal file names would not reveal a write inside the file, so this closed record is also
        // compared byte for byte.
        QCOMPARE(fixture::bytes(anna.filePath(FileName)), annaBytes);
    }

    void folderWithoutRecord()
    {
        QTemporaryDir empty;
        const TablesRun run = runTables({QStringLiteral("progress"), empty.path()});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.lines.size(), 1); // the header only
        QVERIFY(run.errors.contains(empty.path()));
        // Looking for a record must not create one, as SQLite does when it opens a missing file in
        // its create mode.
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    // A damaged record is named once, with what SQLite found, and left as it is.
    void damagedRecord()
    {
        QTemporaryDir pupil;
        const QString path = pupil.filePath(FileName);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '\x07'));
        // Closing flushes the buffered bytes, so the run below finds all 3000 of them.
        file.close();
        const TablesRun run = runTables({QStringLiteral("progress"), pupil.path()});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.lines.size(), 1);
        QCOMPARE(run.errors, path + QStringLiteral(": the record is damaged (file is not a database)\n"));
        // ProgressRecord renames such a file and starts a new one, as damagedFileSetAside() in
        // test_progress_record.cpp expects; the report must leave it untouched under its own name.
        QCOMPARE(fixture::bytes(path), QByteArray(3000, '\x07'));
        QCOMPARE(filesIn(pupil.path()), QStringList{FileName});
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("errorStart");
        QTest::newRow("no folder") << QStringList{} << 2 << "quintaro-tables: progress needs at least one pupil folder";
        // The folder is given so that the complaint cannot be about a missing one.
        QTest::newRow("unknown option") << QStringList{"--marks", "."} << 2 << "quintaro-tables: ";
        QTest::newRow("help") << QStringList{"--help"} << 0 << "";
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, errorStart);
        const TablesRun run = runTables(QStringList{QStringLiteral("progress")} + args);
        QCOMPARE(run.status, status);
        // Any text starts with an empty string, so a row without an expected start has to be
        // checked for having no error output at all.
        QVERIFY2(errorStart.isEmpty() ? run.errors.isEmpty() : run.errors.startsWith(errorStart), qPrintable(run.errors));
        if (status == 0)
            QVERIFY(run.lines.contains(QStringLiteral("  progress FOLDER...              the class report: per pupil folder and area the")));
    }
};

QTEST_GUILESS_MAIN(TestClassReport)
#include "test_class_report.moc"
