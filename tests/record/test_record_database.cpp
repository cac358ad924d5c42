// The record file itself: schema and rows, the review boxes as written, and
// the faults (damaged file, read-only folder, locked file, full disk,
// network file system), each on a real SQLite file in a temporary folder.

#include "record/file_system.h"
#include "record/record_database.h"
#include "record_fixture.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace record;
using fixture::answer;
// Writes answers through RecordDatabase and judges the result from outside: by SQL over a second
// connection, by the raw bytes of files, or by what lies in the folder afterwards. Tests that
// touch files make their own temporary folder, so they share no record and can run in any order.
// The fault tests build a record in an inner block or a helper, so that it is gone from memory,
// then spoil, block or replace its files and open it anew. A function ending in _data supplies the
// rows that the test of the same name reads with QFETCH.
Q_DECLARE_METATYPE(record::JudgedAnswer)

namespace {

// Another user (nobody), whose files and links the pupil (root here) must
// not use.
constexpr uid_t Other = 65534;

// What another user, or another program, has put where the record goes.
enum class Planted {
    ForeignLinkToNotes,       // a link of another user to the pupil's own database
    ForeignLinkToEmpty,       // ... to an empty file of the pupil's
    LinkChain,                // the pupil's link to another user's link to the pupil's database
    ForeignRecordWithTrigger, // a record of another user (0666) with a trigger
    OwnRecordWithTrigger,     // the pupil's record, a trigger added
    ViewForTable,             // the pupil's record, a view in a table's place
    OwnLinkToNotes,           // the pupil's own link to a database that is not a record
    ForeignWalLink,           // the record's -wal a link of another user
    ForeignShm,               // the record's -shm a file of another user
    ForeignMarkerLink,        // the record's running marker a link of another user
    OwnLinkToNewRecord,       // the pupil's own link to where the record is to be: followed
};

// Runs the statements on the SQLite file at path and makes the file if it is not there. On an
// existing record it adds to what is there, which is how the trigger and the view get in. QVERIFY
// returns only from the function it stands in, so a failure here is reported while the calling
// test goes on.
void makeDatabase(const QString &path, const QStringList &statements)
{
    // addDatabase() replaces a connection that has the same name, so the prefix and the path keep
    // this one apart from the connections of the record and of the fixture.
    const QString name = QStringLiteral("plant-") + path;
    {
        // The handle and its queries must be gone before removeDatabase(), which otherwise
        // complains that the connection is still in use. The inner block sees to that.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        for (const QString &sql : statements) {
            QSqlQuery query(db);
            QVERIFY2(query.exec(sql), qPrintable(sql + QLatin1Char(' ') + query.lastError().text()));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Leaves a valid record with one answer. The RecordDatabase is destroyed on return, so callers
// change the files with no record open on them.
void makeRecord(const QString &folder)
{
    RecordDatabase db(folder);
    QVERIFY(db.open());
    QCOMPARE(db.record(answer(Conjugation, itemKey(1, 1), 1, true)), RecordDatabase::Written::Yes);
}

// The path in the encoding the system calls expect. The result is a temporary, so
// c(path).constData() is good only within the call it is passed to; a pointer kept longer would
// dangle.
QByteArray c(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace
// The macro specialises a Qt template and so has to stand outside the unnamed namespace. Without
// it Planted could not be a column type for addColumn() and QFETCH.
Q_DECLARE_METATYPE(Planted)
Q_DECLARE_METATYPE(record::Problem)

class TestRecordDatabase : public QObject {
    Q_OBJECT

    QString recordIn(const QTemporaryDir &dir) const { return dir.filePath(FileName); }

private slots:
    // Six answers of different kinds go in, and whole tables are compared as text, so a changed
    // column order, a missing row or a surplus one fails as well as a wrong value.
    void schemaAndOneRowPerAnswer()
    {
        QTemporaryDir dir;
        RecordDatabase db(dir.path());
        QVERIFY2(db.open(), qPrintable(db.reason()));
        QCOMPARE(db.problem(), Problem::None);
        QCOMPARE(db.journalMode(), QStringLiteral("wal"));

        // This answer has a time of its own, with milliseconds, so the tables that keep the time
        // of the last answer can be seen to take it from the answer.
        JudgedAnswer verb = answer(Conjugation, itemKey(1, 4), 8, true, "2026-12-20T10:00:00.250Z");
        JudgedAnswer noun = answer(Declension, itemKey(9, 2), 7, false);
        // Fields that differ from the fixture's defaults, to show that they come from the answer.
        // The typed text with its leading = and its quotes is stored as it is; exportCsv() alters
        // it for the CSV file.
        noun.lemma = QStringLiteral("corpus");
        noun.typed = QStringLiteral("=corpora, \"x\"");
        noun.marks = false;
        noun.language = QStringLiteral("German");
        // The form comes to 10 * 7 + 4 = 74, the number expected in row 3 of answers and in forms.
        const JudgedAnswer pronoun = answer(Pronouns, itemKey(3), 10 * (8 - 1) + 4, true);
        const JudgedAnswer quiz = answer(Quiz, itemKey(5, 1), 126, false);
        // Same item and form as the noun above, so it meets the entry that the noun's miss has put
        // in the boxes. It must come after the noun.
        const JudgedAnswer review = fixture::reviewed(answer(Declension, itemKey(9, 2), 7, true));
        // A revealed answer is stored with nothing typed, correct 0 and shown 1, as row 6 below
        // has it.
        const JudgedAnswer peeked = fixture::shown(answer(Conjugation, itemKey(2, 1), 3, true));
        for (const JudgedAnswer &a : {verb, noun, pronoun, quiz, review, peeked})
            QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
        db.close();

        fixture::Peek peek(dir.path());
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
        // The columns come in the order of the table's declaration. csvExport() expects the same
        // order at the start of its header line.
        QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM pragma_table_info('answers')")),
                 QStringList({"id", "at", "exercise", "origin", "lemma", "item", "form", "expected", "typed",
                              "correct", "shown", "marks", "language", "attempt"}));
        // SQLite lists its own helper tables, such as sqlite_sequence, with type 'table' too, so
        // this also fails if the schema starts to need one of them.
        QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name")),
                 QStringList({"answers", "areas", "daily", "due_days", "forms", "person_days", "review"}));
        // For verbs the expected area follows from the form, six forms to an area: (8 - 1) / 6 + 1
        // = 2, (3 - 1) / 6 + 1 = 1 and (126 - 1) / 6 + 1 = 21. Nouns and pronouns take it from the
        // item, so "9 2" gives area 9 and part 2. The review is one row with area 0. The revealed
        // verb counts as a question but not as an answer, and has no time.
        QCOMPARE(peek.rows(QStringLiteral("SELECT * FROM daily ORDER BY exercise, area, part")),
                 QStringList({"Conjugation|1|0|2026-12-20|0|1|0|", "Conjugation|2|0|2026-12-20|1|1|1|2026-12-20T10:00:00.250Z",
                              "Declination|9|2|2026-12-20|1|1|0|2026-12-20T10:00:00.000Z",
                              "Pronouns|3|0|2026-12-20|1|1|1|2026-12-20T10:00:00.000Z",
                              "Quiz|21|0|2026-12-20|1|1|0|2026-12-20T10:00:00.000Z",
                              "Review|0|0|2026-12-20|1|1|1|2026-12-20T10:00:00.000Z"}));
        QCOMPARE(peek.rows(QStringLiteral("SELECT name FROM pragma_table_info('review')")),
                 QStringList({"origin", "item", "form", "lemma", "expected", "marks", "box", "due", "moved"}));
        // Row 5 has attempt 1 although row 2 missed the same item and form: the review does not
        // carry on the count of the drill.
        QCOMPARE(peek.rows(QStringLiteral("SELECT * FROM answers ORDER BY id")),
                 QStringList({
                     "1|2026-12-20T10:00:00.250Z|Conjugation|Conjugation|lauda:re|1 4|8|lauda:s|lauda:s|1|0|1|English|1",
                     "2|2026-12-20T10:00:00.000Z|Declination|Declination|corpus|9 2|7|lauda:s|=corpora, \"x\"|0|0|0|German|1",
                     "3|2026-12-20T10:00:00.000Z|Pronouns|Pronouns|hic haec hoc|3|74|lauda:s|lauda:s|1|0|1|English|1",
                     "4|2026-12-20T10:00:00.000Z|Quiz|Quiz|lauda:re|5 1|126|lauda:s|laudas|0|0|1|English|1",
                     "5|2026-12-20T10:00:00.000Z|Review|Declination|lauda:re|9 2|7|lauda:s|lauda:s|1|0|1|English|1",
                     "6|2026-12-20T10:00:00.000Z|Conjugation|Conjugation|lauda:re|2 1|3|lauda:s||0|1|1|English|1",
                 }));
        // The noun missed in the drill moved up from box 1 in the review; the
        // quiz's miss put nothing in the boxes, the revealed verb went in.
        QCOMPARE(peek.rows(QStringLiteral("SELECT origin, item, form, box, due FROM review ORDER BY origin")),
                 QStringList({"Conjugation|2 1|3|1|2026-12-20", "Declination|9 2|7|2|2026-12-21"}));
        // The tallies of each form (revealed answers are none), and of the
        // forms due per area and day.
        QCOMPARE(peek.rows(QStringLiteral("SELECT * FROM forms ORDER BY origin, item, form")),
                 QStringList({"Conjugation|1 4|8|1|1|0|2026-12-20T10:00:00.250Z|||",
                              "Declination|9 2|7|2|1|1|2026-12-20T10:00:00.000Z|2026-12-20T10:00:00.000Z|corpus|lauda:s",
                              "Pronouns|3|74|1|1|0|2026-12-20T10:00:00.000Z|||",
                              "Quiz|5 1|126|1|0|1|2026-12-20T10:00:00.000Z|2026-12-20T10:00:00.000Z|lauda:re|lauda:s"}));
        // Moving the noun to box 2 must take it off 20 December and add it to the 21st. A count
        // left behind for the old day would show here as another row.
        QCOMPARE(peek.rows(QStringLiteral("SELECT * FROM due_days ORDER BY origin")),
                 QStringList({"Conjugation|1|2026-12-20|1", "Declination|9|2026-12-21|1"}));
        // The verbs' persons per day: form 8 is the 2nd person singular, 3
        // (revealed: a question, no answer) and 126 the 3rd plural and
        // singular; the review and the other exercises have no persons.
        QCOMPARE(peek.rows(QStringLiteral("SELECT * FROM person_days ORDER BY exercise, person")),
                 QStringList({"Conjugation|2|2026-12-20|1|1|1|2026-12-20T10:00:00.250Z", "Conjugation|3|2026-12-20|0|1|0|",
                              "Quiz|6|2026-12-20|1|1|0|2026-12-20T10:00:00.000Z"}));
    }

    void itemKeys_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("verb or noun") << itemKey(3, 12) << 3 << 12;
        QTest::newRow("pronoun group") << itemKey(5) << 5 << 0;
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("three numbers") << "1 2 3" << 0 << 0;
        QTest::newRow("not numbers") << "a b" << 0 << 0;
        QTest::newRow("zero") << "0 4" << 0 << 0;
    }

    // itemNumbers() gives back the numbers itemKey() was built from: "3 12" gives 3 and 12, and a
    // single number leaves the second at 0. Other text gives 0 and 0 as a whole; for "0 4" the
    // usable 4 is dropped too.
    void itemKeys()
    {
        QFETCH(QString, item);
        QFETCH(int, first);
        QFETCH(int, second);
        QCOMPARE(itemNumbers(item), std::pair(first, second));
    }

    // Each row lists answers in the order given and, as one string, the attempt numbers they must
    // get. The first two answers share item and form, while the third has the next form.
    void attempts_data()
    {
        QTest::addColumn<QList<JudgedAnswer>>("answers");
        QTest::addColumn<QString>("attempts");
        const JudgedAnswer first = answer(Conjugation, itemKey(1, 4), 8, true);
        const JudgedAnswer firstWrong = answer(Conjugation, itemKey(1, 4), 8, false);
        const JudgedAnswer next = answer(Conjugation, itemKey(1, 4), 9, true);
        QTest::newRow("right, right") << QList<JudgedAnswer>{first, next} << "1 1";
        // The miss is try 1, the revealed answer counts as try 2 without ending the run, and the
        // right answer is try 3. The next form starts again at 1.
        QTest::newRow("wrong, shown, right, next") << QList<JudgedAnswer>{firstWrong, fixture::shown(first), first, next}
                                                   << "1 2 3 1";
        // A right answer ends the run, so the same form asked once more is a new question with
        // attempt 1, not 2.
        QTest::newRow("same form again after a right answer") << QList<JudgedAnswer>{first, first} << "1 1";
        // The noun starts a count of its own and does not break the verb's: the verb was try 1
        // before it and is try 2 after it.
        QTest::newRow("another exercise in between")
            << QList<JudgedAnswer>{firstWrong, answer(Declension, itemKey(1, 1), 1, true), first} << "1 1 2";
    }

    void attempts()
    {
        QFETCH(QList<JudgedAnswer>, answers);
        QFETCH(QString, attempts);
        QTemporaryDir dir;
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        for (const JudgedAnswer &a : answers)
            QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
        // The record is still open here. A second connection sees only what has been committed, so
        // this also shows that the answers are in the file once record() has returned Yes.
        fixture::Peek peek(dir.path());
        QCOMPARE(peek.rows(QStringLiteral("SELECT attempt FROM answers ORDER BY id")).join(QLatin1Char(' ')), attempts);
    }

    void reviewBoxes()
    {
        // Missed in the drill on the 1st, then reviewed when due: up to box
        // 5, one miss back to box 1, and out after box 5.
        QTemporaryDir dir;
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        const QString item = itemKey(3, 7);
        QCOMPARE(db.record(answer(Conjugation, item, 20, false, "2026-03-01T09:00:00Z")), RecordDatabase::Written::Yes);
        // A miss in the drill is due on the very day it happened.
        QCOMPARE(db.dueCount(QDate(2026, 3, 1)), 1);
        // value(0) gives a default ReviewForm when the list is empty, so a missing entry fails the
        // comparison, whereas an index would end the program.
        QCOMPARE(db.dueForms(QDate(2026, 3, 1)).value(0).box, 1);

        struct Step {
            const char *at;
            bool right;
            int box;
            QDate due;
        };
        // Due dates count from the day of the step: box 1 is due the same day, box 2 after 1 day,
        // box 3 after 3, box 4 after 7 and box 5 after 16, so 17 March gives 2 April. The first
        // step moves up on the day of the miss because that miss was in the drill; a right answer
        // just after a miss in the review does not.
        const Step steps[] = {
            {"2026-03-01T09:05:00Z", true, 2, QDate(2026, 3, 2)},
            {"2026-03-02T09:00:00Z", true, 3, QDate(2026, 3, 5)},
            {"2026-03-05T09:00:00Z", false, 1, QDate(2026, 3, 5)},
            {"2026-03-05T09:00:05Z", true, 1, QDate(2026, 3, 5)}, // right at the retry: stays
            {"2026-03-06T09:00:00Z", true, 2, QDate(2026, 3, 7)},
            {"2026-03-07T09:00:00Z", true, 3, QDate(2026, 3, 10)},
            {"2026-03-10T09:00:00Z", true, 4, QDate(2026, 3, 17)},
            {"2026-03-17T09:00:00Z", true, 5, QDate(2026, 4, 2)},
        };
        for (const Step &step : steps) {
            QCOMPARE(db.record(fixture::reviewed(answer(Conjugation, item, 20, step.right, step.at))),
                     RecordDatabase::Written::Yes);
            // A date far ahead takes in whatever is due at all, so a size of 1 shows that the one
            // entry was moved and no second one was made.
            const QList<ReviewForm> due = db.dueForms(QDate(2100, 1, 1));
            QCOMPARE(due.size(), 1);
            QCOMPARE(due[0].box, step.box);
            QCOMPARE(due[0].due, step.due);
            // Nothing may be due the day before. With the date checked above, this shows that
            // dueCount() keeps to the stored date.
            QCOMPARE(db.dueCount(step.due.addDays(-1)), 0);
        }
        QCOMPARE(db.record(fixture::reviewed(answer(Conjugation, item, 20, true, "2026-04-02T09:00:00Z"))),
                 RecordDatabase::Written::Yes);
        // A right answer in box 5 takes the form out of the review, so it is not due even in 2100.
        QCOMPARE(db.dueCount(QDate(2100, 1, 1)), 0);
        fixture::Peek peek(dir.path());
        // The row itself stays, as box 6 without a date. The ifnull() is needed because joining a
        // text with NULL gives NULL in SQL, and the box would be lost with it.
        QCOMPARE(peek.value(QStringLiteral("SELECT box || '|' || ifnull(due, 'none') FROM review")),
                 QStringLiteral("6|none"));
    }

    void damagedFile_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("unclean"); // the last program was killed
        QTest::newRow("not a database") << "text" << false;
        QTest::newRow("a root page overwritten") << "page" << false;
        // Only the full check, which runs after an unclean end, reads it.
        QTest::newRow("a middle page overwritten, unclean end") << "middle" << true;
    }

    // A normal open() of a damaged record succeeds: the old file is put aside with its bytes
    // unchanged and a new, empty record takes its place. The three rows differ in how deep the
    // check must look to find the damage.
    void damagedFile()
    {
        QFETCH(QString, damage);
        QFETCH(bool, unclean);
        QTemporaryDir dir;
        const QString path = recordIn(dir);
        // A SQLite file starts with a fixed header text. These notes do not, so the damage shows
        // at the first read.
        if (damage == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("These are my notes, not a database.\n");
        } else {
            {
                // The record must be closed before its pages are overwritten. On the last close in
                // WAL mode SQLite moves the pages from the -wal into the file; until then the
                // newest pages may lie outside it.
                RecordDatabase db(dir.path());
                QVERIFY(db.open());
                // 400 answers over forms 1 to 126 make the file long enough to have a middle. Two
                // of three are misses, so the review tables fill up as well.
                for (int i = 0; i < 400; ++i)
                    db.record(answer(Conjugation, itemKey(1, i), 1 + i % 126, i % 3 == 0));
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.size() > 8 * 4096);
            // Both offsets are whole pages of 4096 bytes. Index 3 is bytes 12288 to 16383; a file
            // of 41 pages gives 41 / 2 = 20, so byte 81920. The division has to come before the
            // multiplication, or the write could start inside a page and spoil two.
            file.seek((damage == QLatin1String("middle") ? file.size() / 4096 / 2 : 3) * 4096);
            file.write(QByteArray(4096, '\x5a'));
        }
        // The marker's presence is what tells open() that the last program did not end properly.
        // An empty file is enough.
        if (unclean) {
            QFile marker(runningMarkerPath(path));
            QVERIFY(marker.open(QIODevice::WriteOnly));
        }
        // Taken after the damage, since it is the damaged bytes that must be found again in the
        // file set aside.
        const QByteArray before = fixture::bytes(path);

        RecordDatabase db(dir.path());
        QVERIFY2(db.open(), qPrintable(db.reason()));
        const QString aside = db.setAsidePath();
        QVERIFY(QFileInfo(aside).fileName().startsWith(QStringLiteral("quintaro-progress.sqlite.damaged-20")));
        QCOMPARE(fixture::bytes(aside), before);
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, 1), 1, true)), RecordDatabase::Written::Yes);
        db.close();
        fixture::Peek peek(dir.path());
        // One row, the answer just written: the new record takes over nothing from the damaged
        // one.
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("1"));
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // Opening a record reads a few pages, however long the record is.
    void openingReadsLittleOfTheFile()
    {
#if defined(Q_OS_LINUX)
        QTemporaryDir dir;
        {
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
            // Enough answers to bring the file over 1 MiB, spread over two exercises and many
            // items and forms so that the other tables grow with it.
            for (int i = 0; i < 12000; ++i)
                db.record(answer(i % 2 ? Conjugation : Declension, itemKey(1 + i % 7, 1 + i % 40), 1 + i % 100,
                                 i % 4 != 0));
        }
        const qint64 size = QFileInfo(recordIn(dir)).size();
        // The limit below says something only if the file is much longer than it: 1 MiB is more
        // than six times 160 KiB.
        QVERIFY2(size > 1024 * 1024, qPrintable(QString::number(size)));
        // The rchar line counts the bytes this process got from read calls, whether from the disk
        // or from the system's cache, so a file still cached from the writing does not make the
        // opening look cheap. The value -1 stands for no figure.
        const auto bytesRead = [] {
            QFile io(QStringLiteral("/proc/self/io"));
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : io.readAll().split('\n')) {
                if (line.startsWith("rchar:"))
                    return line.mid(6).trimmed().toLongLong();
            }
            return qint64(-1);
        };
        const qint64 before = bytesRead();
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        QCOMPARE(db.record(answer(Quiz, itemKey(1, 1), 1, true)), RecordDatabase::Written::Yes);
        // The difference takes in the opening, one written answer and the small reading of
        // /proc/self/io itself, so the limit needs some room above what the opening alone reads.
        const qint64 read = bytesRead() - before;
        QVERIFY2(read >= 0 && read < 160 * 1024,
                 qPrintable(QStringLiteral("%1 bytes read of %2").arg(read).arg(size)));
#else
        QSKIP("counts the bytes read from /proc/self/io");
#endif
    }

    void noRecordWhereItCannotBeWritten_data()
    {
        QTest::addColumn<bool>("recordPresent");
        QTest::newRow("new folder") << false;
        QTest::newRow("record present") << true;
    }

    void noRecordWhereItCannotBeWritten()
    {
        QFETCH(bool, recordPresent);
        QTemporaryDir top;
        // QTemporaryDir makes a folder that only its owner may enter. The ordinary user below must
        // be able to pass through it, or the test would fail at the wrong folder.
        QFile::setPermissions(top.path(), QFile::permissions(top.path()) | QFile::ExeOther | QFile::ReadOther);
        const QString folder = top.filePath(QStringLiteral("pupil"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = QDir(folder).filePath(FileName);
        // The record has to be made while the folder can still be written.
        if (recordPresent) {
            RecordDatabase db(folder);
            QVERIFY(db.open());
            QCOMPARE(db.record(answer(Quiz, itemKey(1, 1), 1, true)), RecordDatabase::Written::Yes);
        }
        const QByteArray before = fixture::bytes(path);
        const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                            | QFile::ReadGroup | QFile::ExeGroup;
        // The folder's write permission decides whether new files, such as a -wal or a marker, can
        // be made in it. The file's own permission is taken away separately below.
        QVERIFY(QFile::setPermissions(folder, readOnly));
        if (recordPresent)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther | QFile::ReadGroup);
        {
            // Root is not held back by permission bits, so the opening has to run as someone else.
            // The order of the two declarations matters: db is destroyed first, while the ordinary
            // user is still in force.
            fixture::AsOrdinaryUser user;
            RecordDatabase db(folder);
            QVERIFY(!db.open());
            QCOMPARE(db.problem(), Problem::ReadOnly);
            QVERIFY2(db.reason().startsWith(path), qPrintable(db.reason()));
            // Failed, not Busy: trying the same answer again would not help here.
            QCOMPARE(db.record(answer(Quiz, itemKey(1, 1), 1, true)), RecordDatabase::Written::Failed);
        }
        // The folder gets its write permission back so that the temporary folder can be removed at
        // the end.
        QFile::setPermissions(folder, readOnly | QFile::WriteOwner);
        // The refused opening must leave nothing behind: no new record, no journal and no file set
        // aside.
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 recordPresent ? QStringList{FileName} : QStringList{});
        QCOMPARE(fixture::bytes(path), before);
    }

    void lockedFile()
    {
        QTemporaryDir dir;
        {
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
        }
        // Another program takes the file for itself and keeps it.
        fixture::Peek other(dir.path());
        QSqlQuery lock(other.db());
        // In WAL mode BEGIN EXCLUSIVE by itself still lets others read. The exclusive locking mode
        // shuts readers out too, so open() cannot even look at the schema.
        QVERIFY(lock.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("CREATE TABLE other (x)")));

        RecordDatabase::Options options;
        // A short wait, so that the test does not sit through the normal timeout.
        options.busyTimeoutMs = 50;
        RecordDatabase db(dir.path(), options);
        QVERIFY(!db.open());
        QCOMPARE(db.problem(), Problem::Locked);
        // A lock must not be mistaken for damage. If it were, a good record in use by another
        // program would be moved away.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files), QStringList());
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }

    void busyWriteIsRetried()
    {
        QTemporaryDir dir;
        RecordDatabase::Options options;
        options.busyTimeoutMs = 50;
        RecordDatabase db(dir.path(), options);
        QVERIFY(db.open());
        fixture::Peek other(dir.path());
        QSqlQuery lock(other.db());
        // BEGIN IMMEDIATE takes the write lock but leaves reading free, so the record stays usable
        // and just this write has to wait.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, 1), 1, false)), RecordDatabase::Written::Busy);
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, 1), 1, false)), RecordDatabase::Written::Yes);
        // The busy try must leave nothing behind. A row from it would make the count 2, and a try
        // remembered from it would make the attempt 2.
        QCOMPARE(other.value(QStringLiteral("SELECT count(*) || '|' || max(attempt) FROM answers")),
                 QStringLiteral("1|1"));
        QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM review")), QStringLiteral("1"));
    }

    void fullDisk()
    {
        QTemporaryDir dir;
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, 1), 1, true)), RecordDatabase::Written::Yes);
        // The file may not grow any more, as on a full disk.
        QSqlQuery limit(QSqlDatabase::database(db.connectionName()));
        // SQLite does not go below the present size, so 1 means no page more than now. Answers
        // still fit until the free room in the existing pages is used up, hence the loop.
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = 1")));
        RecordDatabase::Written written = RecordDatabase::Written::Yes;
        int n = 0;
        // On leaving the loop, n is the number of the answer that was not written. The bound of
        // 10000 ends the loop if the limit never takes effect, and the comparison below then
        // fails.
        while (written == RecordDatabase::Written::Yes && n < 10000) {
            ++n;
            written = db.record(answer(Conjugation, itemKey(1, n), 1, n % 2 == 0));
        }
        // The answer is to be tried again; the record stays open.
        QCOMPARE(written, RecordDatabase::Written::Busy);
        QVERIFY(db.isOpen());
        QVERIFY2(db.delay().contains(QStringLiteral("full")), qPrintable(db.delay()));
        QVERIFY(limit.exec(QStringLiteral("PRAGMA max_page_count = 1000000")));
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, n), 1, n % 2 == 0)), RecordDatabase::Written::Yes);
        fixture::Peek peek(dir.path());
        // With the first answer, the n - 1 written in the loop and the one tried again, there are
        // n + 1 rows: if the fifth was refused, 1 + 4 + 1 = 6. One more would mean that the
        // refused try had been stored after all.
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers")), QString::number(n + 1));
        QCOMPARE(peek.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    void networkFileSystemType_data()
    {
        // Unsigned and 64 bits wide, so that values with bit 31 set, such as 0xFF534D42, do not
        // turn negative and miss their match.
        QTest::addColumn<quint64>("fType");
        QTest::addColumn<bool>("network");
        QTest::newRow("ext4") << quint64(0xEF53) << false;
        QTest::newRow("btrfs") << quint64(0x9123683E) << false;
        QTest::newRow("tmpfs") << quint64(0x01021994) << false;
        QTest::newRow("NFS") << quint64(0x6969) << true;
        QTest::newRow("CIFS") << quint64(0xFF534D42) << true;
        QTest::newRow("SMB2") << quint64(0xFE534D42) << true;
        QTest::newRow("smbfs") << quint64(0x517B) << true;
        // The type number is the same for every FUSE mount and does not tell sshfs from a local
        // one, so all of them count as network.
        QTest::newRow("FUSE (sshfs)") << quint64(0x65735546) << true;
        // Differs from tmpfs only in the last digit, 7 against 4, so the whole number has to be
        // compared.
        QTest::newRow("9P") << quint64(0x01021997) << true;
        QTest::newRow("Ceph") << quint64(0x00C36400) << true;
    }

    void networkFileSystemType()
    {
        QFETCH(quint64, fType);
        QFETCH(bool, network);
        QCOMPARE(isNetworkFileSystemType(fType), network);
    }

    // WAL needs memory shared between the programs that use the file, which does not work across
    // machines. On a network file system the record therefore has to use a rollback journal, even
    // if it was in WAL mode before.
    void rollbackJournalOnNetworkFileSystem()
    {
        QTemporaryDir dir;
        // A precondition: if the temporary folder were on a network file system itself, the first
        // half could not expect WAL.
        QVERIFY(!isOnNetworkFileSystem(dir.path()));
        {
            RecordDatabase local(dir.path());
            QVERIFY(local.open());
            QCOMPARE(local.journalMode(), QStringLiteral("wal"));
        }
        // The same record reached through a share later: it leaves WAL.
        RecordDatabase::Options options;
        // Takes the place of the detection, so the test needs no real share.
        options.networkFileSystem = 1;
        RecordDatabase db(dir.path(), options);
        QVERIFY2(db.open(), qPrintable(db.reason()));
        QCOMPARE(db.journalMode(), QStringLiteral("delete"));
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, 1), 1, false)), RecordDatabase::Written::Yes);
        QVERIFY(!QFileInfo::exists(recordIn(dir) + QStringLiteral("-wal")));
        fixture::Peek peek(dir.path());
        // WAL mode is written into the file itself, and another connection would take it up again.
        // Asking through a second connection shows that the file was converted, not just the
        // record's own connection.
        QCOMPARE(peek.value(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        QCOMPARE(peek.value(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("1"));
    }

    void readOnlyOpening_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("problem");
        // A null string means that no file is made, while "" makes an empty one. The test tells
        // them apart with isNull(), so the two must not be swapped.
        QTest::newRow("no record") << QString() << int(Problem::NoRecord);
        QTest::newRow("empty file") << "" << int(Problem::NoRecord);
        QTest::newRow("damaged") << "not a database" << int(Problem::Damaged);
    }

    // A read-only opening reports what it finds and changes nothing. Unlike the normal one it
    // neither starts a record in an empty place nor sets a damaged file aside.
    void readOnlyOpening()
    {
        QFETCH(QString, content);
        QFETCH(int, problem);
        QTemporaryDir dir;
        if (!content.isNull()) {
            QFile file(recordIn(dir));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content.toUtf8());
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        RecordDatabase db(dir.path());
        QVERIFY(!db.open(RecordDatabase::Mode::ReadOnly));
        QCOMPARE(int(db.problem()), problem);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
        QCOMPARE(fixture::bytes(recordIn(dir)), content.toUtf8());
    }

    // A folder that bears the record's name cannot be opened or replaced and has a problem of its
    // own. A folder that does not exist makes open() fail too.
    void notAFile()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(FileName));
        RecordDatabase db(dir.path());
        QVERIFY(!db.open());
        QCOMPARE(db.problem(), Problem::NotAFile);
        QVERIFY(!RecordDatabase(dir.filePath(QStringLiteral("missing"))).open());
    }

    // Files put in the pupil's folder by others: none is used, changed or
    // turned into a record, and the reason names the file.
    void othersFiles_data()
    {
        QTest::addColumn<Planted>("planted");
        QTest::addColumn<Problem>("problem");
        QTest::addColumn<QString>("named"); // the file the reason names
        const QString record = FileName;
        QTest::newRow("link of another user to the pupil's database")
            << Planted::ForeignLinkToNotes << Problem::ForeignFile << record;
        QTest::newRow("link of another user to an empty file")
            << Planted::ForeignLinkToEmpty << Problem::ForeignFile << record;
        // The reason has to name the link in the middle. The first link and the database at the
        // end both belong to the pupil, so the owner of every step on the way has to be looked at.
        QTest::newRow("own link to another user's link") << Planted::LinkChain << Problem::ForeignFile << "hop";
        QTest::newRow("record of another user with a trigger")
            << Planted::ForeignRecordWithTrigger << Problem::ForeignFile << record;
        QTest::newRow("own record with a trigger added")
            << Planted::OwnRecordWithTrigger << Problem::ForeignSchema << "trigger";
        QTest::newRow("a view in a table's place") << Planted::ViewForTable << Problem::ForeignSchema << "view";
        QTest::newRow("own link to a database that is no record")
            << Planted::OwnLinkToNotes << Problem::ForeignSchema << "notes";
        QTest::newRow("-wal a link of another user") << Planted::ForeignWalLink << Problem::ForeignFile << "-wal";
        QTest::newRow("-shm a file of another user") << Planted::ForeignShm << Problem::ForeignFile << "-shm";
        QTest::newRow("running marker a link of another user")
            << Planted::ForeignMarkerLink << Problem::ForeignFile << "-running";
        // The counterpart to the refusals: a link of the pupil's own is allowed. The reason is not
        // compared in this case, hence the empty name.
        QTest::newRow("own link to a new record: followed")
            << Planted::OwnLinkToNewRecord << Problem::None << QString();
    }

    void othersFiles()
    {
        QFETCH(Planted, planted);
        QFETCH(Problem, problem);
        QFETCH(QString, named);
        if (::geteuid() != 0)
            QSKIP("only root can make files of another user");
        QTemporaryDir dir;
        // Without the sticky bit, Linux does not apply its own protection against following other
        // users' links, so a refusal has to come from the record's checks.
        QCOMPARE(::chmod(c(dir.path()).constData(), 0777), 0); // a folder others may write
        const QString path = recordIn(dir);
        const QString notes = dir.filePath(QStringLiteral("notes.db"));
        const QString hop = dir.filePath(QStringLiteral("hop"));
        // A real database of the pupil, so that following a link to it would work and the refusal
        // cannot come from a broken file.
        makeDatabase(notes, {QStringLiteral("CREATE TABLE notes (t TEXT)"),
                             QStringLiteral("INSERT INTO notes VALUES ('Cicero, Monday')")});
        // lchown() changes the owner of the link itself. chown() would follow the link and give
        // away the pupil's file instead.
        const auto foreignLink = [](const QString &target, const QString &link) {
            QCOMPARE(::symlink(c(target).constData(), c(link).constData()), 0);
            QCOMPARE(::lchown(c(link).constData(), Other, Other), 0);
        };
        // The notes are at stake in the cases that do not set another file here.
        QString untouched = notes; // a file that must keep its bytes
        switch (planted) {
        case Planted::ForeignLinkToNotes:
            foreignLink(notes, path);
            break;
        case Planted::ForeignLinkToEmpty:
            // SQLite takes an empty file for a new database, so following this link would turn the
            // pupil's file into a record without any error.
            untouched = dir.filePath(QStringLiteral("empty"));
            QVERIFY(QFile(untouched).open(QIODevice::WriteOnly));
            foreignLink(untouched, path);
            break;
        case Planted::LinkChain:
            foreignLink(notes, hop);
            // A relative target is looked up from the folder of the link, so this leads to the hop
            // made just above.
            QCOMPARE(::symlink("hop", c(path).constData()), 0);
            break;
        case Planted::ForeignRecordWithTrigger:
        case Planted::OwnRecordWithTrigger:
            makeRecord(dir.path());
            // The trigger would delete all earlier answers at the next one written, so the record
            // must be refused before anything is inserted.
            makeDatabase(path, {QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON answers BEGIN"
                                               " DELETE FROM answers WHERE id < new.id; END")});
            if (planted == Planted::ForeignRecordWithTrigger) {
                QCOMPARE(::chown(c(path).constData(), Other, Other), 0);
                // Open to everyone, so the system would let the pupil read and write the file.
                // What must stop it is the owner.
                QCOMPARE(::chmod(c(path).constData(), 0666), 0);
            }
            untouched = path;
            break;
        case Planted::ViewForTable:
            makeRecord(dir.path());
            // The view has the name of the dropped table, so a check of names alone would accept
            // it.
            makeDatabase(path, {QStringLiteral("DROP TABLE daily"),
                                QStringLiteral("CREATE VIEW daily AS SELECT * FROM answers")});
            untouched = path;
            break;
        case Planted::OwnLinkToNotes:
            // Link and target both belong to the pupil, so the owners give no reason to refuse.
            // What the database contains does.
            QCOMPARE(::symlink("notes.db", c(path).constData()), 0);
            break;
        case Planted::ForeignWalLink:
            // In this case and the two after it the record itself is good and only a file beside
            // it is foreign, so checking the record alone would not be enough.
            makeRecord(dir.path());
            foreignLink(notes, path + QStringLiteral("-wal"));
            break;
        case Planted::ForeignMarkerLink:
            makeRecord(dir.path());
            foreignLink(notes, path + QStringLiteral("-running"));
            break;
        case Planted::ForeignShm:
            makeRecord(dir.path());
            untouched = path + QStringLiteral("-shm");
            QVERIFY(QFile(untouched).open(QIODevice::WriteOnly));
            QCOMPARE(::chown(c(untouched).constData(), Other, Other), 0);
            QCOMPARE(::chmod(c(untouched).constData(), 0666), 0);
            break;
        case Planted::OwnLinkToNewRecord:
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
            // The target does not exist yet. Opening has to make the record there, at the far end
            // of the link.
            QCOMPARE(::symlink("elsewhere/mine.sqlite", c(path).constData()), 0);
            break;
        }
        const QByteArray before = fixture::bytes(untouched);
        // QDir::System also lists links whose target is missing, so nothing that appears in the
        // folder is overlooked.
        const QStringList filesBefore = QDir(dir.path()).entryList(QDir::Files | QDir::System);

        RecordDatabase db(dir.path());
        const bool opened = db.open();
        QCOMPARE(db.problem(), problem);
        QCOMPARE(opened, problem == Problem::None);
        if (!opened) {
            QVERIFY2(db.reason().contains(named), qPrintable(db.reason()));
            QCOMPARE(db.record(answer(Conjugation, itemKey(1, 2), 1, true)), RecordDatabase::Written::Failed);
            // Closing comes before the comparison, so that a change made at the end would be
            // noticed too.
            db.close();
            QCOMPARE(fixture::bytes(untouched), before);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System), filesBefore);
        } else {
            QCOMPARE(db.record(answer(Conjugation, itemKey(1, 2), 1, true)), RecordDatabase::Written::Yes);
            db.close();
            // The link must still be one: the record was written to its target and not put in
            // place of the link.
            QVERIFY(QFileInfo(path).isSymLink());
            QVERIFY(QFileInfo(dir.filePath(QStringLiteral("elsewhere/mine.sqlite"))).size() > 0);
        }
    }

    // A link put in place of the record's -wal after the record's checks,
    // as in a race: SQLite itself does not follow it either.
    void sqliteOpensTheRecordsFilesByTheRules()
    {
        if (::geteuid() != 0)
            QSKIP("only root can make links of another user");
        QTemporaryDir dir;
        makeRecord(dir.path());
        // SQLite works with names whose links are resolved, so the guard gets the folder in that
        // form as well; the temporary folder may itself lie behind a link.
        const QString path = QDir(dir.path()).canonicalPath() + QLatin1Char('/') + FileName;
        const QString essay = dir.filePath(QStringLiteral("essay.txt"));
        QFile file(essay);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Gallia est omnis divisa in partes tres.");
        file.close();
        QCOMPARE(::symlink(c(essay).constData(), c(path + QStringLiteral("-wal")).constData()), 0);
        QCOMPARE(::lchown(c(path + QStringLiteral("-wal")).constData(), Other, Other), 0);
        GuardedRecordName guard(path);
        {
            // A plain connection, without the checks RecordDatabase makes before it opens. What
            // stops it has to act when SQLite itself opens the files, while guard is alive.
            fixture::Peek peek(dir.path());
            QVERIFY(peek.value(QStringLiteral("SELECT count(*) FROM answers")).startsWith(QStringLiteral("error")));
        }
        // The read could fail for other reasons as well, so the refusal has to name the -wal.
        QVERIFY2(takeRefusal().contains(QStringLiteral("-wal")), "no refusal");
        QCOMPARE(fixture::bytes(essay), QByteArray("Gallia est omnis divisa in partes tres."));
    }

    // The record's connection takes no schema written by hand and trusts
    // nothing in a schema.
    void defensiveSettings()
    {
        QTemporaryDir dir;
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        QSqlQuery query(QSqlDatabase::database(db.connectionName()));
        // On a defensive connection this statement succeeds but has no effect, so it is the update
        // below that has to fail.
        QVERIFY(query.exec(QStringLiteral("PRAGMA writable_schema = ON")));
        QVERIFY(!query.exec(QStringLiteral("UPDATE sqlite_schema SET sql = 'x' WHERE name = 'daily'")));
        // SQLite normally answers 1 here, so a 0 shows that the connection has switched it off.
        QVERIFY(query.exec(QStringLiteral("PRAGMA trusted_schema")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    // A record damaged while answers were still in its -wal (the program
    // killed): the -wal goes along with it, else SQLite would delete it and
    // those answers with it.
    void damagedRecordSetAsideWithItsWal()
    {
        QTemporaryDir dir;
        // The record in dir goes on and closes in good order, while copy holds the files as they
        // were in mid-run.
        QTemporaryDir copy;
        const QString path = recordIn(dir);
        {
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
            for (int i = 0; i < 400; ++i)
                db.record(answer(Conjugation, itemKey(1, i), 1 + i % 126, i % 3 == 0));
        }
        {
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
            for (int i = 1; i <= 5; ++i)
                QCOMPARE(db.record(answer(Quiz, itemKey(1, i), 1, true)), RecordDatabase::Written::Yes);
            // What a killed program leaves: the file and its -wal.
            QVERIFY(QFile::copy(path, recordIn(copy)));
            QVERIFY(QFile::copy(path + QStringLiteral("-wal"), recordIn(copy) + QStringLiteral("-wal")));
        }
        const QString wal = recordIn(copy) + QStringLiteral("-wal");
        QVERIFY(QFileInfo(wal).size() > 0);
        // A page in the middle of the answers, which the last ones did not touch.
        QFile file(recordIn(copy));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 8 * 4096);
        file.seek(file.size() / 4096 / 2 * 4096);
        file.write(QByteArray(4096, '\x5a'));
        file.close();
        // Both are read before the opening, which could already change or remove the -wal.
        const QByteArray walBefore = fixture::bytes(wal);
        const QByteArray before = fixture::bytes(recordIn(copy));

        RecordDatabase db(copy.path());
        QVERIFY2(db.open(), qPrintable(db.reason()));
        QVERIFY(!db.setAsidePath().isEmpty());
        QCOMPARE(fixture::bytes(db.setAsidePath()), before);
        // SQLite finds a -wal by the name of its database, so it has to bear the new name of the
        // file set aside for its answers to be reached later.
        QCOMPARE(fixture::bytes(db.setAsidePath() + QStringLiteral("-wal")), walBefore);
    }

    // RFC 4180 with the table's columns first, then the form's name in the
    // answer's language and the local time (here the time of Berlin, in
    // winter and in summer).
    void csvExport()
    {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Runs on every way out, also when a failed comparison returns early, so the tests that
        // follow get the old zone back.
        const auto restoreZone = qScopeGuard([&] { qputenv("TZ", zone); });
        QTemporaryDir dir;
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        JudgedAnswer a = answer(Declension, itemKey(9, 2), 7, false, "2026-12-20T10:00:00Z");
        // The comma forces quotes around the field in the CSV file.
        a.lemma = QStringLiteral("corpus, -oris");
        // A spreadsheet would run a field that starts with =. The export puts an apostrophe before
        // it, and the quotes inside are doubled, which gives "'=HYPERLINK(""x"")" with the outer
        // quotes.
        a.typed = QStringLiteral("=HYPERLINK(\"x\")");
        QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
        JudgedAnswer b = answer(Conjugation, itemKey(1, 4), 8, true, "2026-12-20T10:01:00Z");
        // The language is text from outside too and gets the same apostrophe. As it names no known
        // language, the form's name comes out in English.
        b.language = QStringLiteral("=2+3"); // as read from a settings file
        QCOMPARE(db.record(b), RecordDatabase::Written::Yes);
        // A time in summer, when Berlin is two hours ahead: 10:00 becomes 12:00, while the
        // December rows become 11:00. German gives the form its German name.
        JudgedAnswer review = fixture::reviewed(answer(Pronouns, itemKey(3), 63, true, "2026-07-01T10:00:00Z"));
        review.language = QStringLiteral("German");
        QCOMPARE(db.record(review), RecordDatabase::Written::Yes);
        const QString file = dir.filePath(QStringLiteral("rows.csv"));
        QString error;
        QVERIFY2(db.exportCsv(file, &error), qPrintable(error));
        // Split at CR LF, so a line that ended in LF alone would stay joined to the next. The
        // empty last entry shows that the final line is ended as well.
        QCOMPARE(QString::fromUtf8(fixture::bytes(file)).split(QStringLiteral("\r\n")),
                 QStringList({
                     "id,at,exercise,origin,lemma,item,form,expected,typed,correct,shown,marks,language,attempt,"
                     "form_name,at_local",
                     "1,2026-12-20T10:00:00.000Z,Declination,Declination,\"corpus, -oris\",9 2,7,lauda:s,"
                     "\"'=HYPERLINK(\"\"x\"\")\",0,0,1,English,1,genitive plural,2026-12-20 11:00:00",
                     "2,2026-12-20T10:01:00.000Z,Conjugation,Conjugation,lauda:re,1 4,8,lauda:s,lauda:s,1,0,1,'=2+3,1,"
                     "\"2nd person singular, Imperfect Indicative\",2026-12-20 11:01:00",
                     "3,2026-07-01T10:00:00.000Z,Review,Pronouns,hic haec hoc,3,63,lauda:s,lauda:s,1,0,1,German,1,"
                     "Dativ Singular Maskulinum,2026-07-01 12:00:00",
                     "",
                 }));
    }

    // The export in a folder others may write: never through another user's
    // link or into another user's file; a second name of the old file keeps
    // the old content.
    void exportByTheRules_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addColumn<bool>("saved");
        QTest::newRow("link of another user to the pupil's essay") << "foreign link" << false;
        QTest::newRow("file of another user") << "foreign file" << false;
        QTest::newRow("own file with a second name") << "hard link" << true;
    }

    // In all three cases csv is where the export goes and essay is the file whose text must
    // survive. The cases differ in how the two are connected.
    void exportByTheRules()
    {
        QFETCH(QString, planted);
        QFETCH(bool, saved);
        if (::geteuid() != 0)
            QSKIP("only root can make files of another user");
        QTemporaryDir dir;
        QCOMPARE(::chmod(c(dir.path()).constData(), 0777), 0);
        RecordDatabase db(dir.path());
        QVERIFY(db.open());
        QCOMPARE(db.record(answer(Conjugation, itemKey(1, 4), 8, true)), RecordDatabase::Written::Yes);
        const QString csv = dir.filePath(QStringLiteral("quintaro-progress.csv"));
        const QString essay = dir.filePath(QStringLiteral("essay.txt"));
        const QByteArray text("Gallia est omnis divisa in partes tres.");
        // For the link the text goes into the essay, and csv is made afterwards as a link to it.
        // Otherwise csv itself is the old file.
        QFile file(planted == QLatin1String("foreign link") ? essay : csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        if (planted == QLatin1String("foreign link")) {
            QCOMPARE(::symlink("essay.txt", c(csv).constData()), 0);
            QCOMPARE(::lchown(c(csv).constData(), Other, Other), 0);
        } else if (planted == QLatin1String("foreign file")) {
            QCOMPARE(::chown(c(csv).constData(), Other, Other), 0);
            QCOMPARE(::chmod(c(csv).constData(), 0666), 0);
            // Just a copy here, so that the comparison of the essay holds for this case too. What
            // shows that the foreign file was left alone is the check of csv at the end.
            QVERIFY(QFile::copy(csv, essay));
        } else {
            // Both names now lead to the same file. Writing into it would change the essay as
            // well, so the export has to put a new file in the place of csv.
            QCOMPARE(::link(c(csv).constData(), c(essay).constData()), 0);
        }
        QString error;
        QCOMPARE(db.exportCsv(csv, &error), saved);
        QCOMPARE(fixture::bytes(essay), text);
        if (saved) {
            QVERIFY(fixture::bytes(csv).startsWith("id,at,"));
        } else {
            // The two refusals must differ in wording, so that the pupil learns whether a link or
            // another user's file is in the way.
            QVERIFY(error.contains(planted == QLatin1String("foreign link") ? QStringLiteral("link")
                                                                            : QStringLiteral("another user")));
            QVERIFY(!fixture::bytes(csv).startsWith("id,at,"));
        }
    }
};

// Starts a core application without a GUI, which Qt needs to load the SQLite driver, so the test
// runs without a display.
QTEST_GUILESS_MAIN(TestRecordDatabase)
#include "test_record_database.moc"
