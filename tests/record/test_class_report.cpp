// quintaro-tables progress: the class report over pupils' folders, read
// without changing them, and folders that are refused: no record, a damaged
// one, links and other users' files, forged cells, hostile schemas, records
// past the report's budget.

#include "record/class_report.h"
#include "record/record_database.h"
#include "record_fixture.h"
#include "support/tables_run.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <grp.h>
#include <memory>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace record;
using fixture::answer;

namespace {

// The pupil and a second pupil (or teacher) as other accounts; only root
// can act as them.
constexpr uid_t Pupil = 65534;
constexpr uid_t Other = 65533;

bool isRoot()
{
    return ::geteuid() == 0;
}

// Runs the code of its scope as `uid` (root only; otherwise as the user
// running the test).
class AsUser {
public:
    explicit AsUser(uid_t uid) : active_(isRoot() && uid != 0)
    {
        if (active_ && (::setegid(uid) != 0 || ::seteuid(uid) != 0))
            qFatal("cannot act as user %u", unsigned(uid));
    }
    ~AsUser()
    {
        if (active_ && (::seteuid(0) != 0 || ::setegid(0) != 0))
            qFatal("cannot return to root");
    }
    AsUser(const AsUser &) = delete;
    AsUser &operator=(const AsUser &) = delete;

private:
    bool active_;
};

// quintaro-tables progress run as `uid` (root only), killed after 30 s.
TablesRun runReport(const QStringList &folders, uid_t uid = 0)
{
    std::function<void()> asUser;
    if (isRoot() && uid != 0) {
        asUser = [uid] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
                ::_exit(99);
        };
    }
    return runTables(QStringList{QStringLiteral("progress")} + folders, asUser);
}

const QString Header = QStringLiteral(
    "folder\tkind\texercise\tarea\tpart\tname\tlemma\tanswers\tright_first_try_percent\tdue\tlast_answer");

// A row of figures of `folder`: `rest` from the exercise on.
QString figures(const QString &folder, const QString &rest)
{
    return folder + QStringLiteral("\tfigures\t") + rest;
}

// The row of a folder without a readable record.
QString none(const QString &folder, const QString &why)
{
    return folder + QStringLiteral("\tnone\t\t\t\t") + why + QStringLiteral("\t\t\t\t\t");
}

// A pupil's folder with a small record: two verb answers, one wrong.
void writeRecord(const QString &folder, const QString &exercise = Conjugation)
{
    RecordDatabase db(folder);
    QVERIFY(db.open());
    QCOMPARE(db.record(answer(exercise, exercise == Pronouns ? itemKey(2) : itemKey(1, 4), 1, true,
                              "2000-01-02T09:00:00Z")),
             RecordDatabase::Written::Yes);
    QCOMPARE(db.record(answer(exercise, exercise == Pronouns ? itemKey(2) : itemKey(1, 4), 2, false,
                              "2000-01-02T09:01:00Z")),
             RecordDatabase::Written::Yes);
}

// A pupil who drilled verbs on two days and missed a noun: a verb form
// missed twice, a form of the second person missed once, and the genitive
// singular of a fifth-declension noun (the record's class 7).
void writeWeekOfPractice(const QString &folder)
{
    RecordDatabase db(folder);
    QVERIFY(db.open());
    const QString verb = itemKey(1, 1);
    for (const JudgedAnswer &a : {answer(Conjugation, verb, 1, true, "2000-01-02T09:00:00Z"),
                                  answer(Conjugation, verb, 2, false, "2000-01-02T09:01:00Z"),
                                  answer(Conjugation, verb, 2, false, "2000-01-02T09:02:00Z"),
                                  answer(Conjugation, verb, 2, true, "2000-01-02T09:03:00Z"),
                                  answer(Conjugation, verb, 8, false, "2000-01-02T09:04:00Z"),
                                  answer(Conjugation, verb, 1, true, "2000-01-05T09:00:00Z"),
                                  answer(Declension, itemKey(7, 1), 2, false, "2000-01-05T09:01:00Z")})
        QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
}

// The lines of a run that begin with `folder` and a tab.
QStringList rowsOf(const TablesRun &run, const QString &folder)
{
    QStringList rows;
    for (const QString &line : run.lines)
        if (line.startsWith(folder + QLatin1Char('\t')))
            rows << line;
    return rows;
}

// Gives `path` to `uid` (root only) with `mode`.
void own(const QString &path, uid_t uid, mode_t mode)
{
    const QByteArray p = QFile::encodeName(path);
    if (isRoot())
        QVERIFY(::lchown(p.constData(), uid, uid) == 0);
    QVERIFY(::chmod(p.constData(), mode) == 0);
}

struct FileState {
    QStringList names;
    QList<QByteArray> bytes;
    QList<qint64> modified;
    bool operator==(const FileState &) const = default;
};

// Every entry of a folder with its bytes and modification time.
FileState stateOf(const QString &folder)
{
    FileState state;
    state.names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : state.names) {
        state.bytes << fixture::bytes(QDir(folder).filePath(name));
        struct stat st{};
        ::lstat(QFile::encodeName(QDir(folder).filePath(name)).constData(), &st);
        state.modified << qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    }
    return state;
}

enum class Plant {
    LinkToTeachersRecord,
    LinkToClassmatesRecord,
    WalIsALink,
    HardLinkToTeachersRecord,
    FolderIsLinkToTeachersFolder,
    FolderIsLinkToOwnFolder,
};

} // namespace
Q_DECLARE_METATYPE(Plant)

class TestClassReport : public QObject {
    Q_OBJECT

    static QStringList filesIn(const QString &folder) { return QDir(folder).entryList(QDir::Files); }

private slots:
    // Each pupil's rows are handed over in the order named as soon as they
    // are read, so a teacher who stops a long report keeps what was read so
    // far, and no more folders are read ahead than there are threads: a
    // record that appears in the folder that many places on, once the first
    // pupil's rows are out, is read with its answers.
    void rowsAreHandedOverAsSoonAsRead_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one folder at a time") << 1;
        QTest::newRow("three at once") << 3;
    }
    void rowsAreHandedOverAsSoonAsRead()
    {
        QFETCH(int, threads);
        std::vector<std::unique_ptr<QTemporaryDir>> folders;
        ReportOptions options;
        options.threads = threads;
        options.today = QDate(2000, 3, 1);
        for (int i = 0; i <= threads + 1; ++i) {
            folders.push_back(std::make_unique<QTemporaryDir>());
            options.folders << QFile::encodeName(folders.back()->path());
            if (i < threads)
                writeRecord(folders.back()->path());
        }
        const QString late = folders[size_t(threads)]->path();
        QString errors;
        QTextStream err(&errors);
        QStringList named;
        QStringList read;
        readClass(
            options,
            [&](const PupilReport &pupil) {
                named << pupil.folder;
                if (!pupil.rows.isEmpty() && pupil.rows.first().kind != ReportRow::Kind::NoRecord)
                    read << pupil.folder;
                if (named.size() == 1)
                    writeRecord(late);
            },
            err);
        QStringList expected;
        for (const QByteArray &folder : options.folders)
            expected << QFile::decodeName(folder);
        QCOMPARE(named, expected);
        QCOMPARE(read, expected.mid(0, threads + 1));
    }

    void twoPupils()
    {
        QTemporaryDir anna;
        QTemporaryDir ben;
        {
            RecordDatabase db(anna.path());
            QVERIFY(db.open());
            // Tense 1 twice right, tense 3 missed once then right; a noun of
            // class 2 right; due long ago, so due on every day.
            for (const JudgedAnswer &a : {answer(Conjugation, itemKey(1, 4), 1, true, "2000-01-02T09:00:00Z"),
                                          answer(Conjugation, itemKey(1, 4), 2, true, "2000-01-02T09:01:00Z"),
                                          answer(Conjugation, itemKey(1, 4), 13, false, "2000-01-02T09:02:00Z"),
                                          answer(Conjugation, itemKey(1, 4), 13, true, "2000-01-02T09:03:00Z"),
                                          answer(Declension, itemKey(2, 5), 3, true, "2000-01-03T09:00:00Z")})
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
        const QStringList benFiles = filesIn(ben.path());
        const QByteArray annaBytes = fixture::bytes(anna.filePath(FileName));

        const TablesRun run = runTables({QStringLiteral("progress"), anna.path(), ben.path(), cara.path()});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        const QString a = anna.path();
        const QString b = ben.path();
        const QString c = cara.path();
        QCOMPARE(run.lines, QStringList({
                                Header,
                                figures(a, "Conjugation\t0\t0\tVerbs\t\t4\t66.7\t1\t2000-01-02"),
                                figures(a, "Conjugation\t1\t0\tPresent Indicative\t\t2\t100.0\t0\t2000-01-02"),
                                figures(a, "Conjugation\t3\t0\tFuture Indicative\t\t2\t0.0\t1\t2000-01-02"),
                                figures(a, "Declination\t0\t0\tNouns\t\t1\t100.0\t0\t2000-01-03"),
                                figures(a, "Declination\t2\t0\t2nd Declension (masc., hortus -i)\t\t1\t100.0\t0\t2000-01-03"),
                                figures(a, "Review\t0\t0\tReview\t\t0\t\t1\t"),
                                figures(b, "Pronouns\t0\t0\tPronouns\t\t3\t50.0\t1\t2000-02-01"),
                                figures(b, "Pronouns\t4\t0\tille-illa-illud (that [person/thing])\t\t3\t50.0\t1\t2000-02-01"),
                                figures(b, "Review\t0\t0\tReview\t\t0\t\t1\t"),
                                figures(c, "Quiz\t0\t0\tQuiz\t\t1\t100.0\t0\t2000-03-01"),
                                figures(c, "Quiz\t21\t0\tPassive Pluperfect Subjunctive\t\t1\t100.0\t0\t2000-03-01"),
                            }));
        QCOMPARE(filesIn(anna.path()), annaFiles);
        QCOMPARE(filesIn(ben.path()), benFiles);
        QCOMPARE(filesIn(cara.path()), caraFiles);
        QCOMPARE(fixture::bytes(anna.filePath(FileName)), annaBytes);
    }

    void folderWithoutRecord()
    {
        QTemporaryDir empty;
        const TablesRun run = runTables({QStringLiteral("progress"), empty.path()});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.lines, QStringList({Header, none(empty.path(), QStringLiteral("no record"))}));
        QVERIFY(run.errors.contains(empty.path()));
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
        file.close();
        const TablesRun run = runTables({QStringLiteral("progress"), pupil.path()});
        QCOMPARE(run.status, 1);
        QCOMPARE(run.lines,
                 QStringList({Header, none(pupil.path(), QStringLiteral("the record is damaged (file is not a database)"))}));
        QCOMPARE(run.errors, path + QStringLiteral(": the record is damaged (file is not a database)\n"));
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
        QVERIFY2(errorStart.isEmpty() ? run.errors.isEmpty() : run.errors.startsWith(errorStart), qPrintable(run.errors));
        if (status == 0)
            QVERIFY(run.lines.contains(QStringLiteral("  progress [--language L] [--cases] [--missed N] [--since DATE|--days N]")));
    }

    // A pupil's folder is read only inside itself: the record and its -wal
    // are never followed through a link, a file of another user than the
    // folder's owner is refused (a hard link planted in the folder), and the
    // folder named may be a link only of the teacher, root or its own owner.
    void linksAreNotFollowed_data()
    {
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<bool>("needsRoot");
        QTest::addColumn<QString>("why");
        QTest::newRow("the record links to the teacher's private record")
            << Plant::LinkToTeachersRecord << false << "is a symbolic link, which the report does not follow";
        QTest::newRow("the record links to a classmate's record")
            << Plant::LinkToClassmatesRecord << false << "is a symbolic link, which the report does not follow";
        QTest::newRow("the -wal links to the teacher's record")
            << Plant::WalIsALink << false << "-wal: is a symbolic link, which the report does not follow";
        QTest::newRow("a hard link to the teacher's record")
            << Plant::HardLinkToTeachersRecord << true << "belongs to another user than the folder";
        QTest::newRow("the folder is the pupil's link to the teacher's folder")
            << Plant::FolderIsLinkToTeachersFolder << true << "is a link of another user than the folder's owner";
        QTest::newRow("the folder is the pupil's link to a folder of his own")
            << Plant::FolderIsLinkToOwnFolder << false << "";
    }
    void linksAreNotFollowed()
    {
        QFETCH(Plant, plant);
        QFETCH(bool, needsRoot);
        QFETCH(QString, why);
        if (needsRoot && !isRoot())
            QSKIP("needs root, to act as the pupil");
        QTemporaryDir base;
        own(base.path(), ::geteuid(), 0755);
        // The teacher's own record (quiz answers), private to the teacher.
        const QString teacher = base.filePath(QStringLiteral("teacher"));
        QVERIFY(QDir().mkdir(teacher));
        writeRecord(teacher, Quiz);
        own(teacher, ::geteuid(), 0700);
        own(QDir(teacher).filePath(FileName), ::geteuid(), 0600);
        // A classmate's record (pronouns).
        const QString classmate = base.filePath(QStringLiteral("classmate"));
        QVERIFY(QDir().mkdir(classmate));
        writeRecord(classmate, Pronouns);
        own(classmate, isRoot() ? Other : ::geteuid(), 0755);
        own(QDir(classmate).filePath(FileName), isRoot() ? Other : ::geteuid(), 0644);
        // The pupil's home, and in it the folder the teacher names.
        const uid_t pupil = isRoot() ? Pupil : ::geteuid();
        const QString home = base.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkdir(home));
        own(home, pupil, 0755);
        const QString mine = QDir(home).filePath(QStringLiteral("mine"));
        QVERIFY(QDir().mkdir(mine));
        QString named = QDir(home).filePath(QStringLiteral("latin"));
        const auto plantLink = [&](const QString &target, const QString &link) {
            AsUser as(pupil);
            QVERIFY2(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0,
                     qPrintable(link));
        };
        const QString teachersRecord = QDir(teacher).filePath(FileName);
        switch (plant) {
        case Plant::LinkToTeachersRecord:
            QVERIFY(QDir().mkdir(named));
            own(named, pupil, 0755);
            plantLink(teachersRecord, QDir(named).filePath(FileName));
            break;
        case Plant::LinkToClassmatesRecord:
            QVERIFY(QDir().mkdir(named));
            own(named, pupil, 0755);
            plantLink(QDir(classmate).filePath(FileName), QDir(named).filePath(FileName));
            break;
        case Plant::WalIsALink:
            QVERIFY(QDir().mkdir(named));
            writeRecord(named);
            own(named, pupil, 0755);
            own(QDir(named).filePath(FileName), pupil, 0644);
            plantLink(teachersRecord, QDir(named).filePath(FileName + QStringLiteral("-wal")));
            break;
        case Plant::HardLinkToTeachersRecord:
            // What a pupil can do where the kernel does not protect hard links.
            QVERIFY(QDir().mkdir(named));
            own(named, pupil, 0755);
            QVERIFY(::link(QFile::encodeName(teachersRecord).constData(),
                           QFile::encodeName(QDir(named).filePath(FileName)).constData())
                    == 0);
            break;
        case Plant::FolderIsLinkToTeachersFolder: plantLink(teacher, named); break;
        case Plant::FolderIsLinkToOwnFolder:
            writeRecord(mine);
            own(QDir(mine).filePath(FileName), pupil, 0644);
            own(mine, pupil, 0755);
            plantLink(mine, named);
            break;
        }
        if (QTest::currentTestFailed())
            return;

        const TablesRun run = runReport({named});
        if (why.isEmpty()) {
            QCOMPARE(run.errors, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(rowsOf(run, named).value(0), figures(named, "Conjugation\t0\t0\tVerbs\t\t2\t50.0\t1\t2000-01-02"));
            return;
        }
        QCOMPARE(run.status, 1);
        // Nothing of the teacher's or the classmate's record.
        QCOMPARE(run.lines.size(), 2);
        QVERIFY2(run.lines[1].startsWith(named + QStringLiteral("\tnone\t\t\t\t")), qPrintable(run.lines[1]));
        QVERIFY2(run.errors.startsWith(named) && run.errors.contains(why), qPrintable(run.errors));
        QCOMPARE(run.errors.count(QLatin1Char('\n')), 1);
    }

    // Cells a pupil forged in the tallies the report reads (a line end and
    // tabs that make a row of their own, a terminal's escape sequence, a
    // NUL, numbers and dates that are text), in a record of either schema
    // version, are left out and counted; a folder name with a tab, a line
    // end and an escape sequence is printed escaped. Every line keeps its
    // seven fields and no control character.
    void forgedCellsStayInTheirColumns_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("sql");
        QTest::newRow("version 2: the tallies per area, the forms due per day")
            << 2
            << QStringList{
                   "INSERT INTO areas VALUES ('Conjugation' || char(10) || 'alice' || char(9) || 'Conjugation' || char(9)"
                   " || 'all' || char(9) || '9999' || char(9) || '100.0', 1, 0, 1, 1, 1, NULL)",
                   "INSERT INTO areas VALUES ('Quiz' || char(27) || ']0;owned' || char(7), 2, 0, 1, 1, 1, NULL)",
                   "INSERT INTO areas VALUES ('Pronouns' || char(0) || 'x', 1, 0, 1, 1, 1, NULL)",
                   "INSERT INTO areas VALUES ('Conjugation', '3' || char(10) || 'x', 0, 5, 5, 5, NULL)",
                   "INSERT INTO areas VALUES ('Conjugation', 99, 0, 5, 5, 5, NULL)",
                   "INSERT INTO areas VALUES ('Conjugation', 4, 0, -5, 5, 5, NULL)",
                   "INSERT INTO areas VALUES ('Conjugation', 6, 0, 5, 5, 5, '2000-01-03' || char(9))",
                   "INSERT INTO areas VALUES ('Conjugation', 7, 0, '5' || char(10) || 'x', 5, 5, NULL)",
                   "INSERT INTO due_days VALUES ('Conjugation' || char(10), 1, '2000-01-01', 1)",
                   "INSERT INTO due_days VALUES ('Conjugation', 1, '2000-01-01', '1' || char(10) || 'x')",
                   "INSERT INTO due_days VALUES ('Conjugation', 2, '2000-01-01' || char(10), 1)"};
        QTest::newRow("version 1: the daily tallies, the review boxes")
            << 1
            << QStringList{
                   "INSERT INTO daily VALUES ('Conjugation' || char(10) || 'alice' || char(9) || 'Conjugation' || char(9)"
                   " || 'all' || char(9) || '9999' || char(9) || '100.0', 1, 0, '2000-01-03', 1, 1, 1, NULL)",
                   "INSERT INTO daily VALUES ('Quiz' || char(27) || ']0;owned' || char(7), 2, 0, '2000-01-03', 1, 1, 1, NULL)",
                   "INSERT INTO daily VALUES ('Pronouns' || char(0) || 'x', 1, 0, '2000-01-03', 1, 1, 1, NULL)",
                   "INSERT INTO daily VALUES ('Conjugation', '3' || char(10) || 'x', 0, '2000-01-03', 5, 5, 5, NULL)",
                   "INSERT INTO daily VALUES ('Conjugation', 99, 0, '2000-01-03', 5, 5, 5, NULL)",
                   "INSERT INTO daily VALUES ('Conjugation', 4, 0, '2000-01-03', -5, 5, 5, NULL)",
                   "INSERT INTO daily VALUES ('Conjugation', 5, 0, '2000-01-03' || char(10), 5, 5, 5, NULL)",
                   "INSERT INTO daily VALUES ('Conjugation', 6, 0, '2000-01-03', 5, 5, 5, '2000-01-03' || char(9))",
                   "INSERT INTO daily VALUES ('Conjugation', 7, 0, '2000-01-03', '5' || char(10) || 'x', 5, 5, NULL)",
                   "INSERT INTO review VALUES ('Conjugation' || char(10), '1 4', 7, 'x', 'y', 1, 1, '2000-01-01', 'z')",
                   "INSERT INTO review VALUES ('Conjugation', '1 4' || char(9), 8, 'x', 'y', 1, 1, '2000-01-01', 'z')"};
    }
    void forgedCellsStayInTheirColumns()
    {
        QFETCH(int, version);
        QFETCH(QStringList, sql);
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("pupil\tx\ny\x1b[31m"));
        QVERIFY(QDir().mkdir(folder));
        writeRecord(folder);
        if (version == 1)
            QCOMPARE(fixture::toVersion1(folder), QString());
        {
            const fixture::Peek peek(folder);
            for (const QString &statement : sql)
                QVERIFY2(peek.rows(statement).isEmpty(), qPrintable(statement));
        }
        const TablesRun run = runReport({folder});
        const QString shown = base.filePath(QStringLiteral("pupil\\tx\\ny\\x1B[31m"));
        QCOMPARE(run.lines, QStringList({Header, figures(shown, "Conjugation\t0\t0\tVerbs\t\t2\t50.0\t1\t2000-01-02"),
                                         figures(shown, "Conjugation\t1\t0\tPresent Indicative\t\t2\t50.0\t1\t2000-01-02"),
                                         figures(shown, "Review\t0\t0\tReview\t\t0\t\t1\t")}));
        QCOMPARE(run.errors, shown + QStringLiteral(": 11 rows of the record hold names or numbers the program never "
                                                    "writes; they were left out\n"));
        QCOMPARE(run.status, 1);
        static const QRegularExpression control(QStringLiteral("[\\x00-\\x08\\x0a-\\x1f\\x7f]"));
        for (const QString &line : run.lines) {
            QCOMPARE(line.count(QLatin1Char('\t')), 10);
            QVERIFY(!line.contains(control));
        }
    }

    // Forged rows of the persons' tallies (an exercise without persons, a
    // person past the sixth, a day, a count and a time that are not the
    // program's) are left out and counted; the real persons stay as written.
    void forgedPersonTalliesAreLeftOut()
    {
        QTemporaryDir folder;
        writeRecord(folder.path());
        {
            const fixture::Peek peek(folder.path());
            for (const char *statement : {"INSERT INTO person_days VALUES ('Review', 1, '2000-01-02', 5, 5, 5, NULL)",
                                          "INSERT INTO person_days VALUES ('Quiz' || char(27), 1, '2000-01-02', 5, 5, 5, NULL)",
                                          "INSERT INTO person_days VALUES ('Conjugation', 7, '2000-01-02', 5, 5, 5, NULL)",
                                          "INSERT INTO person_days VALUES ('Conjugation', 3, '2000-01-02' || char(10), 5, 5, 5, NULL)",
                                          "INSERT INTO person_days VALUES ('Conjugation', 4, '2000-01-02', 5, 5, 6, NULL)",
                                          "INSERT INTO person_days VALUES ('Conjugation', 5, '2000-01-02', 5, 5, 5, 'soon')"})
                QVERIFY2(peek.rows(QString::fromLatin1(statement)).isEmpty(), statement);
        }
        const TablesRun run = runTables({QStringLiteral("progress"), QStringLiteral("--cases"), folder.path()});
        QCOMPARE(run.errors, folder.path() + QStringLiteral(": 6 rows of the record hold names or numbers the program "
                                                            "never writes; they were left out\n"));
        QCOMPARE(run.status, 1);
        const QStringList persons =
            rowsOf(run, folder.path()).filter(QRegularExpression(QStringLiteral("^[^\t]*\tfigures\t\\w+\t0\t[1-9]\t")));
        QCOMPARE(persons.size(), 2);
        QVERIFY2(persons[0].contains(QStringLiteral("\tConjugation\t0\t1\t")) && persons[0].endsWith(QStringLiteral("\t1\t100.0\t\t2000-01-02")),
                 qPrintable(persons[0]));
        QVERIFY2(persons[1].contains(QStringLiteral("\tConjugation\t0\t2\t")) && persons[1].endsWith(QStringLiteral("\t1\t0.0\t\t2000-01-02")),
                 qPrintable(persons[1]));
    }

    // A verb of the pupil's own word list (its item names the words, not a
    // class and entry) counts among the persons as it counts in its tense.
    void wordListVerbsCountAmongThePersons()
    {
        QTemporaryDir folder;
        {
            RecordDatabase db(folder.path());
            QVERIFY(db.open());
            const QString verb = QStringLiteral("1 amo, amare = love");
            QCOMPARE(db.record(answer(Conjugation, verb, 3, true, "2000-01-02T09:00:00Z")), RecordDatabase::Written::Yes);
            QCOMPARE(db.record(answer(Conjugation, verb, 9, false, "2000-01-02T09:01:00Z")), RecordDatabase::Written::Yes);
        }
        const TablesRun run = runTables({QStringLiteral("progress"), QStringLiteral("--cases"), folder.path()});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        const QStringList persons =
            rowsOf(run, folder.path()).filter(QRegularExpression(QStringLiteral("^[^\t]*\tfigures\tConjugation\t0\t[1-9]\t")));
        QCOMPARE(persons.size(), 1);
        QVERIFY2(persons[0].contains(QStringLiteral("\tConjugation\t0\t3\t")) && persons[0].endsWith(QStringLiteral("\t2\t50.0\t\t2000-01-02")),
                 qPrintable(persons[0]));
    }

    void printableFields_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("Anna Müller") << QStringLiteral("Anna Müller");
        QTest::newRow("tab, line ends, backslash") << QByteArray("a\tb\nc\rd\\") << QStringLiteral("a\\tb\\nc\\rd\\\\");
        QTest::newRow("escape, bell, NUL, DEL") << QByteArray("\x1b[2J\x07\0\x7f", 7) << QStringLiteral("\\x1B[2J\\x07\\x00\\x7F");
        QTest::newRow("C1 control (CSI)") << QByteArray("a\xc2\x9b"
                                                        "31m")
                                          << QStringLiteral("a\\u{009B}31m");
        QTest::newRow("text turned around, line separator")
            << QByteArray("a\xe2\x80\xae"
                          "b\xe2\x80\xa8"
                          "c")
            << QStringLiteral("a\\u{202E}b\\u{2028}c");
        QTest::newRow("not UTF-8") << QByteArray("a\xff\xc3(\xed\xa0\x80") << QStringLiteral("a\\xFF\\xC3(\\xED\\xA0\\x80");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QStringLiteral("\\xC0\\xAF");
        QTest::newRow("a character past the BMP") << QByteArray("\xf0\x9f\x93\x9a") << QStringLiteral("\U0001F4DA");
    }
    void printableFields()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, shown);
        QCOMPARE(printable(text), shown);
    }

    // A schema that is not the program's is refused before anything is read
    // from it (a recursive view never ends, a view of huge blobs fills the
    // memory), with its folder on standard error; the next folder is still
    // reported, and the report ends.
    void hostileSchemasAreRefused_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("why");
        QTest::newRow("a recursive view in place of daily")
            << QStringList{"DROP TABLE daily",
                           "CREATE VIEW daily AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)"
                           " SELECT 'Conjugation' AS exercise, 1 AS area, 0 AS part, '2000-01-01' AS day, n AS answers,"
                           " n AS questions, 0 AS right_first, NULL AS last_at FROM r"}
            << "daily is not a table of the program's but a view";
        QTest::newRow("a view of huge blobs in place of review")
            << QStringList{"DROP TABLE review",
                           "CREATE VIEW review AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r)"
                           " SELECT 'Conjugation' AS origin, '1 1' AS item, 1 AS form, zeroblob(100000000) AS lemma,"
                           " '' AS expected, 0 AS marks, 1 AS box, '2000-01-01' AS due, '' AS moved FROM r"}
            << "review is not a table of the program's but a view";
        QTest::newRow("a virtual table in place of daily")
            << QStringList{"DROP TABLE daily",
                           "CREATE VIRTUAL TABLE daily USING fts5(exercise, area, part, day, answers, questions,"
                           " right_first, last_at)"}
            << "daily is not a table of the program's but a virtual table";
        QTest::newRow("a computed column")
            << QStringList{"DROP TABLE daily",
                           "CREATE TABLE daily (exercise TEXT, area INTEGER, part INTEGER, day TEXT, answers INTEGER"
                           " GENERATED ALWAYS AS (length(day)) VIRTUAL, questions INTEGER, right_first INTEGER,"
                           " last_at TEXT)"}
            << "its tables have computed columns, which the program never writes";
        QTest::newRow("no table answers") << QStringList{"DROP TABLE answers"} << "the record has no table answers";
        QTest::newRow("a view in place of the tallies per area")
            << QStringList{"DROP TABLE areas",
                           "CREATE VIEW areas AS SELECT 'Conjugation' AS exercise, 1 AS area, 0 AS part,"
                           " 1 AS answers, 1 AS questions, 1 AS right_first, NULL AS last_at"}
            << "areas is not a table of the program's but a view";
        QTest::newRow("a value longer than the program writes")
            << QStringList{"UPDATE areas SET exercise = 'Conjugation' || hex(zeroblob(600000))"}
            << "it holds a value longer than the program writes";
    }
    void hostileSchemasAreRefused()
    {
        QFETCH(QStringList, sql);
        QFETCH(QString, why);
        QTemporaryDir hostile;
        QTemporaryDir good;
        writeRecord(hostile.path());
        writeRecord(good.path());
        {
            const fixture::Peek peek(hostile.path());
            for (const QString &statement : sql)
                QVERIFY2(peek.rows(statement).isEmpty(), qPrintable(peek.rows(statement).join(' ')));
        }
        const TablesRun run = runReport({hostile.path(), good.path()});
        QCOMPARE(run.status, 1);
        QCOMPARE(rowsOf(run, hostile.path()), QStringList{none(hostile.path(), why)});
        QCOMPARE(rowsOf(run, good.path()).size(), 3);
        QCOMPARE(run.errors, hostile.filePath(FileName) + QStringLiteral(": ") + why + QLatin1Char('\n'));
    }

    // Reading a folder has a budget of size, time and memory: past it the
    // folder is refused with the limit it passed, and the next one is read.
    void budgetPerFolder_data()
    {
        QTest::addColumn<int>("limit"); // 0 size, 1 time, 2 memory
        QTest::addColumn<QString>("why");
        QTest::newRow("size") << 0 << "with its journal, it is larger than 1 MB, the report's limit";
        QTest::newRow("time") << 1 << "reading it took longer than";
        QTest::newRow("memory") << 2 << "reading it needs more than";
    }
    void budgetPerFolder()
    {
        QFETCH(int, limit);
        QFETCH(QString, why);
        QTemporaryDir big;
        QTemporaryDir small;
        writeRecord(small.path());
        writeRecord(big.path());
        {
            // Megabytes of tallies in each table of them: many days of every
            // tense, many areas, and a row with an overlong exercise name that
            // reading must hold in memory.
            const fixture::Peek peek(big.path());
            QCOMPARE(peek.rows(QStringLiteral(
                         "WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < 100000)"
                         " INSERT INTO areas SELECT 'Conjugation', 100 + n, 0, 1, 1, 1, NULL FROM d")),
                     QStringList());
            QCOMPARE(peek.rows(QStringLiteral("INSERT INTO areas VALUES (hex(zeroblob(400000)), 1, 0, 1, 1, 1, NULL)")),
                     QStringList());
            QCOMPARE(peek.rows(QStringLiteral(
                         "WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < 100000)"
                         " INSERT INTO daily SELECT 'Conjugation', 1 + n % 21, 0, date('2001-01-01', '+' || n || ' days'),"
                         " 1, 1, 1, NULL FROM d")),
                     QStringList());
            QCOMPARE(peek.rows(QStringLiteral("INSERT INTO daily VALUES (hex(zeroblob(400000)), 1, 0, '2000-01-05', 1,"
                                              " 1, 1, NULL)")),
                     QStringList());
        }
        ReportOptions options;
        options.folders = {QFile::encodeName(big.path()), QFile::encodeName(small.path())};
        options.today = QDate(2000, 3, 1);
        if (limit == 0)
            options.limits.maxFileBytes = 1 << 20;
        if (limit == 1) {
            options.limits.millisecondsPerFolder = 5;
            options.folders.removeLast(); // a small folder might take as long on a busy machine
        }
        if (limit == 2)
            options.limits.heapBytes = 600000;
        QString printed;
        QString errors;
        QTextStream out(&printed);
        QTextStream err(&errors);
        QCOMPARE(classReport(options, out, err), 1);
        QVERIFY2(errors.startsWith(big.filePath(FileName) + QStringLiteral(": ") + why), qPrintable(errors));
        QCOMPARE(errors.count(QLatin1Char('\n')), 1);
        if (limit != 1)
            QCOMPARE(printed.count(small.path() + QLatin1Char('\t')), 3);
    }

    // A record copied while its program ran (its -wal, no -shm) is read with
    // every answer, also by a teacher who may not write the folder, and the
    // folder stays exactly as it was; a -wal the teacher may not read leaves
    // its answers out, and the report says so. Either is read where it lies:
    // without a temporary folder to copy it into.
    void nothingChangesInTheFolder_data()
    {
        QTest::addColumn<uid_t>("teacher");
        QTest::addColumn<bool>("wal");
        QTest::addColumn<bool>("walReadable");
        QTest::newRow("read by the user running the test") << uid_t(0) << true << true;
        QTest::newRow("read by a teacher who may not write the folder") << Other << true << true;
        QTest::newRow("a -wal the teacher may not read") << Other << true << false;
        QTest::newRow("no -wal, read where it lies") << uid_t(0) << false << true;
        QTest::newRow("no -wal, read where it lies by a teacher who may not write it") << Other << false << true;
    }
    void nothingChangesInTheFolder()
    {
        QFETCH(uid_t, teacher);
        QFETCH(bool, wal);
        QFETCH(bool, walReadable);
        if (teacher != 0 && !isRoot())
            QSKIP("needs root, to read as another user");
        QTemporaryDir base;
        own(base.path(), ::geteuid(), 0755);
        const QString source = base.filePath(QStringLiteral("running"));
        const QString pupil = base.filePath(QStringLiteral("pupil"));
        QVERIFY(QDir().mkdir(source) && QDir().mkdir(pupil));
        writeRecord(source); // two answers in the file itself
        {
            RecordDatabase running(source);
            QVERIFY(running.open());
            for (int form : {3, 4, 5})
                QCOMPARE(running.record(answer(Conjugation, itemKey(1, 4), form, true, "2000-01-03T09:00:00Z")),
                         RecordDatabase::Written::Yes);
            // Three more only in the -wal, copied while the program runs.
            if (wal)
                for (const QString &suffix : {QString(), QStringLiteral("-wal")})
                    QVERIFY(QFile::copy(QDir(source).filePath(FileName + suffix), QDir(pupil).filePath(FileName + suffix)));
        }
        // Or, once the program has closed it, all five in the record itself.
        if (!wal)
            QVERIFY(QFile::copy(QDir(source).filePath(FileName), QDir(pupil).filePath(FileName)));
        const uid_t owner = isRoot() ? Pupil : ::geteuid();
        own(pupil, owner, 0755);
        own(QDir(pupil).filePath(FileName), owner, 0644);
        if (wal)
            own(QDir(pupil).filePath(FileName + QStringLiteral("-wal")), owner, walReadable ? 0644 : 0600);
        const FileState before = stateOf(pupil);
        QCOMPARE(before.names, wal ? QStringList({FileName, FileName + QStringLiteral("-wal")}) : QStringList{FileName});

        // A file where the temporary folders would be: nothing can be made there.
        const QString noTemporary = base.filePath(QStringLiteral("not a folder"));
        QFile file(noTemporary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QByteArray temporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(noTemporary));
        const TablesRun run = runReport({pupil}, teacher);
        if (temporary.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", temporary);
        QCOMPARE(stateOf(pupil), before);
        if (walReadable) {
            QCOMPARE(run.errors, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(rowsOf(run, pupil).value(0), figures(pupil, "Conjugation\t0\t0\tVerbs\t\t5\t80.0\t1\t2000-01-03"));
        } else {
            QCOMPARE(run.status, 1);
            QCOMPARE(rowsOf(run, pupil).value(0), figures(pupil, "Conjugation\t0\t0\tVerbs\t\t2\t50.0\t1\t2000-01-02"));
            QVERIFY2(run.errors.startsWith(QDir(pupil).filePath(FileName) + QStringLiteral("-wal: cannot be read ("))
                         && run.errors.endsWith(QStringLiteral(": the answers not yet written into the record itself are missing\n")),
                     qPrintable(run.errors));
        }
    }

    // Areas carry the choosers' names in the report's language beside the
    // record's numbers (the fifth declension is class 7 of the record);
    // --since and --days count only later answers; --cases adds the cases
    // of each noun class and the persons of the verbs; --missed N each
    // pupil's N forms most often wrong, with the word and the form's name.
    void optionsChooseWhatIsShown_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("rows");    // each a row of the output, the folder left out
        QTest::addColumn<QStringList>("absent");  // the start of rows that must not be there
        QTest::newRow("English, by default")
            << QStringList{}
            << QStringList{"figures\tConjugation\t0\t0\tVerbs\t\t6\t50.0\t2\t2000-01-05",
                           "figures\tConjugation\t1\t0\tPresent Indicative\t\t5\t66.7\t1\t2000-01-05",
                           "figures\tConjugation\t2\t0\tImperfect Indicative\t\t1\t0.0\t1\t2000-01-02",
                           "figures\tDeclination\t7\t0\t5th Declension (fem., res-rei)\t\t1\t0.0\t1\t2000-01-05",
                           "figures\tReview\t0\t0\tReview\t\t0\t\t3\t"}
            << QStringList{"missed", "figures\tConjugation\t0\t1"};
        QTest::newRow("German")
            << QStringList{"--language", "German"}
            << QStringList{"figures\tConjugation\t0\t0\tVerben\t\t6\t50.0\t2\t2000-01-05",
                           "figures\tConjugation\t1\t0\tPräsens Indikativ\t\t5\t66.7\t1\t2000-01-05",
                           "figures\tDeclination\t7\t0\t5. Deklination (f., res-rei)\t\t1\t0.0\t1\t2000-01-05"}
            << QStringList{};
        QTest::newRow("Latin")
            << QStringList{"--language=Latin"}
            << QStringList{"figures\tConjugation\t1\t0\tTempus Praesens Indicativum\t\t5\t66.7\t1\t2000-01-05",
                           "figures\tDeclination\t7\t0\tQuinta Declensio (fem., res-rei)\t\t1\t0.0\t1\t2000-01-05"}
            << QStringList{};
        QTest::newRow("since a day")
            << QStringList{"--since", "2000-01-05"}
            << QStringList{"figures\tConjugation\t0\t0\tVerbs\t\t1\t100.0\t2\t2000-01-05",
                           "figures\tConjugation\t1\t0\tPresent Indicative\t\t1\t100.0\t1\t2000-01-05",
                           "figures\tDeclination\t7\t0\t5th Declension (fem., res-rei)\t\t1\t0.0\t1\t2000-01-05"}
            << QStringList{"figures\tConjugation\t2\t"};
        QTest::newRow("cases and persons")
            << QStringList{"--cases"}
            << QStringList{"figures\tConjugation\t0\t1\t1st person singular\t\t2\t100.0\t\t2000-01-05",
                           "figures\tConjugation\t0\t2\t2nd person singular\t\t4\t0.0\t\t2000-01-02",
                           "figures\tDeclination\t7\t2\t5th Declension (fem., res-rei), genitive\t\t1\t0.0\t\t2000-01-05"}
            << QStringList{"figures\tConjugation\t0\t3"};
        QTest::newRow("persons since a day")
            << QStringList{"--cases", "--since=2000-01-03"}
            << QStringList{"figures\tConjugation\t0\t1\t1st person singular\t\t1\t100.0\t\t2000-01-05"}
            << QStringList{"figures\tConjugation\t0\t2"};
        QTest::newRow("the two forms most often wrong")
            << QStringList{"--missed", "2"}
            << QStringList{"missed\tConjugation\t1\t0\t2nd person singular, Present Indicative\tlaudāre\t2\t\t\t2000-01-02",
                           "missed\tDeclination\t7\t2\tgenitive singular\trēs\t1\t\t\t2000-01-05"}
            << QStringList{"missed\tConjugation\t2\t"};
        QTest::newRow("forms most often wrong, in German")
            << QStringList{"--missed", "3", "--language", "German"}
            << QStringList{"missed\tConjugation\t1\t0\t2. Person Singular, Präsens Indikativ\tlaudāre\t2\t\t\t2000-01-02",
                           "missed\tConjugation\t2\t0\t2. Person Singular, Imperfekt Indikativ\tlaudāre\t1\t\t\t2000-01-02"}
            << QStringList{};
    }
    void optionsChooseWhatIsShown()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, absent);
        QTemporaryDir pupil;
        writeWeekOfPractice(pupil.path());
        const TablesRun run = runTables(QStringList{QStringLiteral("progress")} + options + QStringList{pupil.path()});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(run.lines.value(0), Header);
        const QString folder = pupil.path() + QLatin1Char('\t');
        for (const QString &row : rows)
            QVERIFY2(run.lines.contains(folder + row), qPrintable(row + QStringLiteral("\nin\n") + run.lines.join('\n')));
        for (const QString &start : absent)
            for (const QString &line : run.lines)
                QVERIFY2(!line.startsWith(folder + start), qPrintable(line));
    }

    // --days counts back from today; a wrong option is one line and status 2.
    void daysAndWrongOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answers"); // of the verbs' total row
        QTest::newRow("the last day") << QStringList{"--days", "1"} << 0 << "1";
        QTest::newRow("the last three days") << QStringList{"--days", "3"} << 0 << "2";
        QTest::newRow("no --days") << QStringList{} << 0 << "3";
        QTest::newRow("no days") << QStringList{"--days", "0"} << 2 << "";
        QTest::newRow("both") << QStringList{"--days", "1", "--since", "2000-01-01"} << 2 << "";
        QTest::newRow("not a date") << QStringList{"--since", "1.1.2000"} << 2 << "";
        QTest::newRow("no such language") << QStringList{"--language", "Klingon"} << 2 << "";
        QTest::newRow("no number") << QStringList{"--missed", "many"} << 2 << "";
        QTest::newRow("a folder that looks like an option")
            << QStringList{"--", "--days"} << 1 << "";
    }
    void daysAndWrongOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, answers);
        QTemporaryDir pupil;
        {
            // One answer today, one yesterday, one a week ago (at noon,
            // whatever the time zone).
            RecordDatabase db(pupil.path());
            QVERIFY(db.open());
            for (int daysAgo : {0, 1, 7}) {
                JudgedAnswer a = answer(Conjugation, itemKey(1, 1), 1, true);
                a.at = QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(12, 0));
                QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
            }
        }
        const TablesRun run = runTables(QStringList{QStringLiteral("progress")} + options + QStringList{pupil.path()});
        QCOMPARE(run.status, status);
        if (status == 2) {
            QVERIFY(run.lines.isEmpty());
            QVERIFY2(run.errors.startsWith(QStringLiteral("quintaro-tables: ")) && run.errors.count('\n') == 1,
                     qPrintable(run.errors));
            return;
        }
        if (status == 1) { // "--days" taken as a folder
            QVERIFY(run.errors.startsWith(QStringLiteral("--days: the folder does not exist")));
            QCOMPARE(rowsOf(run, pupil.path()).size(), 2);
            return;
        }
        QVERIFY2(rowsOf(run, pupil.path()).value(0).startsWith(figures(pupil.path(), "Conjugation\t0\t0\tVerbs\t\t" + answers + "\t")),
                 qPrintable(run.lines.join('\n')));
    }

    // A record on a share whose program ended in the middle of writing (its
    // changes partly in the file, the rollback -journal beside it) is read
    // as it was before that write: from a private copy, whose journal SQLite
    // rolls back, while the pupil's folder stays as it was.
    void unfinishedWriteIsReadFromACopy()
    {
        QTemporaryDir base;
        const QString share = base.filePath(QStringLiteral("share"));
        const QString pupil = base.filePath(QStringLiteral("pupil"));
        QVERIFY(QDir().mkdir(share) && QDir().mkdir(pupil));
        {
            RecordDatabase::Options options;
            options.networkFileSystem = 1;
            RecordDatabase db(share, options);
            QVERIFY(db.open());
            QCOMPARE(db.record(answer(Conjugation, itemKey(1, 4), 1, true, "2000-01-02T09:00:00Z")),
                     RecordDatabase::Written::Yes);
            QCOMPARE(db.record(answer(Conjugation, itemKey(1, 4), 2, false, "2000-01-02T09:01:00Z")),
                     RecordDatabase::Written::Yes);
        }
        {
            // A write too large for SQLite's page cache: its pages reach the
            // file before it ends. Both files are copied in the middle.
            const fixture::Peek peek(share);
            QSqlQuery write(peek.db());
            for (const char *sql : {"PRAGMA cache_size = 10", "BEGIN", "UPDATE areas SET answers = 999",
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)"
                                    " INSERT INTO answers (at, exercise, origin, lemma, item, form, expected, typed,"
                                    " correct, shown, marks, language) SELECT '2000-01-03T09:00:00.000Z',"
                                    " 'Conjugation', 'Conjugation', 'x', '1 4', 1, 'x', hex(randomblob(100)), 1, 0,"
                                    " 0, 'English' FROM n"})
                QVERIFY2(write.exec(QString::fromLatin1(sql)), qPrintable(write.lastError().text()));
            QVERIFY(QFileInfo(QDir(share).filePath(FileName + QStringLiteral("-journal"))).size() > 0);
            for (const QString &suffix : {QString(), QStringLiteral("-journal")})
                QVERIFY(QFile::copy(QDir(share).filePath(FileName + suffix), QDir(pupil).filePath(FileName + suffix)));
            QVERIFY(write.exec(QStringLiteral("ROLLBACK")));
        }
        const FileState before = stateOf(pupil);
        const TablesRun run = runReport({pupil});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        QCOMPARE(rowsOf(run, pupil).value(0), figures(pupil, "Conjugation\t0\t0\tVerbs\t\t2\t50.0\t1\t2000-01-02"));
        QCOMPARE(stateOf(pupil), before);
    }

    // Folders read at once hold a few descriptors each and give them back:
    // a class of 50 (records read in place and records copied with their
    // -wal) reads whole within 40 open files.
    void fewDescriptorsForManyFolders()
    {
        QTemporaryDir base;
        const QString closed = base.filePath(QStringLiteral("closed"));
        const QString running = base.filePath(QStringLiteral("running"));
        QVERIFY(QDir().mkdir(closed) && QDir().mkdir(running));
        writeRecord(closed);
        {
            // A copy made while the program ran: the record with its -wal.
            RecordDatabase db(base.filePath(QStringLiteral("source")));
            QVERIFY(QDir().mkdir(base.filePath(QStringLiteral("source"))) && db.open());
            QCOMPARE(db.record(answer(Conjugation, itemKey(1, 4), 1, true, "2000-01-02T09:00:00Z")),
                     RecordDatabase::Written::Yes);
            for (const QString &suffix : {QString(), QStringLiteral("-wal")})
                QVERIFY(QFile::copy(base.filePath(QStringLiteral("source/")) + FileName + suffix,
                                    QDir(running).filePath(FileName + suffix)));
        }
        QStringList folders;
        for (int i = 0; i < 50; ++i) {
            folders << base.filePath(QStringLiteral("pupil%1").arg(i));
            QVERIFY(QFile::link(i % 5 == 0 ? running : closed, folders.last()));
        }
        const TablesRun run = runTables(QStringList{QStringLiteral("progress")} + folders, [] {
            const rlimit few{40, 40};
            if (::setrlimit(RLIMIT_NOFILE, &few) != 0)
                ::_exit(98);
        });
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(rowsOf(run, folders[i]).value(0),
                     figures(folders[i], i % 5 == 0 ? "Conjugation\t0\t0\tVerbs\t\t1\t100.0\t0\t2000-01-02"
                                                    : "Conjugation\t0\t0\tVerbs\t\t2\t50.0\t1\t2000-01-02"));
    }

    // A record made by the program gives the same report from its tallies
    // (schema version 3) as from the fewer tallies of version 2 and from its
    // rows (the same record as versions 2 and 1 kept it), also with the
    // options that read more than the tallies; the version 2 record, brought
    // to version 3 by the program, gives its lines as before.
    void talliesGiveTheFiguresOfTheRows_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("figures") << QStringList{};
        QTest::newRow("since a day") << QStringList{"--since", "2026-11-20"};
        QTest::newRow("cases and persons") << QStringList{"--cases"};
        QTest::newRow("forms most often wrong") << QStringList{"--missed", "12"};
        QTest::newRow("forms wrong since a day") << QStringList{"--missed", "12", "--since", "2026-11-20"};
        QTest::newRow("everything since a day") << QStringList{"--cases", "--missed", "12", "--since", "2026-11-20"};
    }
    void talliesGiveTheFiguresOfTheRows()
    {
        QFETCH(QStringList, options);
        QTemporaryDir base;
        const QString three = base.filePath(QStringLiteral("three"));
        const QString two = base.filePath(QStringLiteral("two"));
        const QString one = base.filePath(QStringLiteral("one"));
        QVERIFY(QDir().mkdir(three) && QDir().mkdir(two) && QDir().mkdir(one));
        {
            RecordDatabase db(three);
            QVERIFY(db.open());
            QRandomGenerator random(11);
            for (int n = 0; n < 1500; ++n)
                QCOMPARE(db.record(fixture::mixed(random, n)), RecordDatabase::Written::Yes);
            // The quiz's verbs of their own classes (esse, velle) and the
            // adjectives by degree.
            for (const JudgedAnswer &a : {answer(Quiz, itemKey(6, 1), 126, true, "2026-12-02T09:00:00Z"),
                                          answer(Quiz, itemKey(7, 1), 1, false, "2026-12-02T09:01:00Z"),
                                          answer(Adjectives, itemKey(1), 31, false, "2026-12-02T09:02:00Z"),
                                          answer(Adjectives, itemKey(2), 90, true, "2026-12-02T09:03:00Z")})
                QCOMPARE(db.record(a), RecordDatabase::Written::Yes);
            // The form missed most often is of a verb past the end of its
            // class's list, which the report cannot name: it is left out and
            // does not count towards the forms listed.
            for (const char *at : {"2026-12-01T09:00:00Z", "2026-12-01T09:01:00Z", "2026-12-01T09:02:00Z",
                                   "2026-12-01T09:03:00Z", "2026-12-01T09:04:00Z", "2026-12-01T09:05:00Z"})
                QCOMPARE(db.record(answer(Conjugation, itemKey(1, 999), 1, false, at)), RecordDatabase::Written::Yes);
            // A verb and a noun of the pupil's word list, missed more often
            // still (the noun once more than the verb): the verb counts
            // among the persons, both are named by the lemma the record
            // kept (the latest), and neither is left out as forged, also
            // with a meaning longer than any name the program writes.
            const QString listVerb = QStringLiteral("1 amo, amare = love, be fond of, like, take pleasure in, be wont to");
            const QString listNoun = QStringLiteral("1 rosa, rosae = rose");
            const auto listAnswer = [](const QString &exercise, const QString &item, int form, bool correct,
                                       const char *at, const char *lemma) {
                JudgedAnswer a = answer(exercise, item, form, correct, at);
                a.lemma = QString::fromUtf8(lemma);
                return a;
            };
            QCOMPARE(db.record(listAnswer(Conjugation, listVerb, 9, true, "2026-12-03T08:00:00Z", "ama:re")),
                     RecordDatabase::Written::Yes);
            QCOMPARE(db.record(listAnswer(Declension, listNoun, 2, false, "2026-12-03T08:30:00Z", "rosa (old)")),
                     RecordDatabase::Written::Yes);
            for (const char *at : {"2026-12-03T09:00:00Z", "2026-12-03T09:01:00Z", "2026-12-03T09:02:00Z",
                                   "2026-12-03T09:03:00Z", "2026-12-03T09:04:00Z", "2026-12-03T09:05:00Z",
                                   "2026-12-03T09:06:00Z"}) {
                QCOMPARE(db.record(listAnswer(Conjugation, listVerb, 3, false, at, "ama:re")),
                         RecordDatabase::Written::Yes);
                QCOMPARE(db.record(listAnswer(Declension, listNoun, 2, false, at, "rosa")),
                         RecordDatabase::Written::Yes);
            }
        }
        QCOMPARE(filesIn(three), QStringList{FileName});
        for (const QString &older : {two, one})
            QVERIFY(QFile::copy(QDir(three).filePath(FileName), QDir(older).filePath(FileName)));
        QCOMPARE(fixture::toVersion2(two), QString());
        QCOMPARE(fixture::toVersion1(one), QString());

        const QStringList arguments = QStringList{QStringLiteral("progress")} + options;
        const TablesRun run = runTables(arguments + QStringList{three, two, one});
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.status, 0);
        const auto withoutFolder = [](QStringList rows) {
            for (QString &row : rows)
                row = row.section(QLatin1Char('\t'), 1);
            return rows;
        };
        const QStringList fromTallies = withoutFolder(rowsOf(run, three));
        QVERIFY2(fromTallies.size() > 40, qPrintable(fromTallies.join('\n')));
        for (const char *row : {"figures\tAdjectives\t2\t0\tComparative\t\t1\t0.0\t", "figures\tAdjectives\t3\t0\tSuperlative\t\t1\t100.0\t",
                                "figures\tQuiz\t21\t0\t"})
            QVERIFY2(!fromTallies.filter(QString::fromUtf8(row)).isEmpty(), row);
        if (options.contains(QStringLiteral("--cases")))
            QVERIFY(!fromTallies.filter(QRegularExpression(QStringLiteral("^figures\tQuiz\t0\t6\t"))).isEmpty());
        const auto sameLines = [&](const QStringList &lines, const char *what) {
            QVERIFY2(lines.size() == fromTallies.size(), what);
            for (qsizetype i = 0; i < lines.size(); ++i)
                QCOMPARE(lines.value(i), fromTallies.value(i));
        };
        sameLines(withoutFolder(rowsOf(run, two)), "version 2");
        sameLines(withoutFolder(rowsOf(run, one)), "version 1");
        if (options.contains(QStringLiteral("--missed"))) {
            const QStringList missed = fromTallies.filter(QRegularExpression(QStringLiteral("^missed\t")));
            QCOMPARE(missed.size(), 12);
            // The list words' forms lead, named like the forms of the
            // program's own words of their classes.
            QCOMPARE(missed.value(0).section(QLatin1Char('\t'), 0, 6),
                     QStringList({"missed", Declension, "1", "2", "genitive singular", "rosa", "8"}).join('\t'));
            QCOMPARE(missed.value(1).section(QLatin1Char('\t'), 0, 6),
                     QStringList({"missed", Conjugation, "1", "0", "3rd person singular, Present Indicative", "amāre",
                                  "7"})
                         .join('\t'));
        }

        // The program brings the version 2 record to version 3 once, from
        // its rows, and the report then reads the new tallies.
        {
            RecordDatabase db(two);
            QVERIFY2(db.open(), qPrintable(db.reason()));
        }
        const fixture::Peek peek(two);
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
        QCOMPARE(fixture::tallyDifferences(peek), QStringList());
        const TablesRun stepped = runTables(arguments + QStringList{two});
        QCOMPARE(stepped.errors, QString());
        QCOMPARE(stepped.status, 0);
        sameLines(withoutFolder(rowsOf(stepped, two)), "version 2 brought to 3");
    }

    // Damage in a page the report reads refuses the folder with what SQLite
    // found, and the next folder is still read; the answers are read only
    // for the options that need them, so damage there costs only those.
    void damageWhereTheReportReads_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("table"); // whose first page is overwritten (a table's or an index's)
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the tallies per area") << 2 << "areas" << QStringList{} << true;
        QTest::newRow("the forms due per day") << 2 << "due_days" << QStringList{} << true;
        QTest::newRow("the index of the forms most often wrong")
            << 2 << "forms_wrong" << QStringList{"--missed", "3"} << true;
        QTest::newRow("version 1: the daily tallies") << 1 << "daily" << QStringList{} << true;
        QTest::newRow("version 2: the answers, for the persons") << 2 << "answers" << QStringList{"--cases"} << true;
        QTest::newRow("the persons per day") << 3 << "person_days" << QStringList{"--cases"} << true;
        QTest::newRow("the persons per day, which the figures do not read") << 3 << "person_days" << QStringList{} << false;
        QTest::newRow("the answers, which the persons do not read") << 3 << "answers" << QStringList{"--cases"} << false;
        QTest::newRow("the answers, which the figures do not read") << 3 << "answers" << QStringList{} << false;
    }
    void damageWhereTheReportReads()
    {
        QFETCH(int, version);
        QFETCH(QString, table);
        QFETCH(QStringList, options);
        QFETCH(bool, refused);
        QTemporaryDir damaged;
        QTemporaryDir good;
        writeWeekOfPractice(damaged.path());
        writeWeekOfPractice(good.path());
        if (version == 1)
            QCOMPARE(fixture::toVersion1(damaged.path()), QString());
        if (version == 2)
            QCOMPARE(fixture::toVersion2(damaged.path()), QString());
        qint64 page = 0;
        qint64 pageSize = 0;
        {
            const fixture::Peek peek(damaged.path());
            page = peek.value(QStringLiteral("SELECT rootpage FROM sqlite_schema WHERE name = '%1'").arg(table)).toLongLong();
            pageSize = peek.value(QStringLiteral("PRAGMA page_size")).toLongLong();
        }
        QVERIFY(page > 1 && pageSize >= 512);
        const QString path = damaged.filePath(FileName);
        QCOMPARE(filesIn(damaged.path()), QStringList{FileName});
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek((page - 1) * pageSize));
            QCOMPARE(file.write(QByteArray(int(pageSize), '\xA5')), pageSize);
        }
        const QByteArray bytes = fixture::bytes(path);

        const TablesRun run =
            runTables(QStringList{QStringLiteral("progress")} + options + QStringList{damaged.path(), good.path()});
        QCOMPARE(fixture::bytes(path), bytes);
        QCOMPARE(rowsOf(run, good.path()).value(0), figures(good.path(), "Conjugation\t0\t0\tVerbs\t\t6\t50.0\t2\t2000-01-05"));
        if (!refused) {
            QCOMPARE(run.errors, QString());
            QCOMPARE(run.status, 0);
            QCOMPARE(rowsOf(run, damaged.path()).value(0),
                     figures(damaged.path(), "Conjugation\t0\t0\tVerbs\t\t6\t50.0\t2\t2000-01-05"));
            return;
        }
        QCOMPARE(run.status, 1);
        QCOMPARE(rowsOf(run, damaged.path()).size(), 1);
        QVERIFY2(rowsOf(run, damaged.path()).value(0).startsWith(damaged.path() + QStringLiteral("\tnone\t\t\t\tthe record is damaged (")),
                 qPrintable(run.lines.join('\n')));
        QVERIFY2(run.errors.startsWith(path + QStringLiteral(": the record is damaged (")) && run.errors.count('\n') == 1,
                 qPrintable(run.errors));
    }

    // --pdf: per exercise a matrix of the pupils (one without a record, one
    // whose folder name has a tab) and the areas, each cell shaded by its
    // share right at the first try, and the forms the class missed most;
    // read back with pdftotext.
    void pdfMatrix()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("needs pdftotext (poppler-utils)");
        QTemporaryDir base;
        const QString anna = base.filePath(QStringLiteral("anna"));
        const QString ben = base.filePath(QStringLiteral("ben\tb"));
        const QString cara = base.filePath(QStringLiteral("cara"));
        QVERIFY(QDir().mkdir(anna) && QDir().mkdir(ben) && QDir().mkdir(cara));
        writeWeekOfPractice(anna);
        writeWeekOfPractice(ben);
        const QString file = base.filePath(QStringLiteral("class.pdf"));
        const TablesRun run = runTables({QStringLiteral("progress"), QStringLiteral("--pdf"), file,
                                         QStringLiteral("--language"), QStringLiteral("German"), anna, ben, cara});
        QCOMPARE(run.status, 1); // cara has no record
        QCOMPARE(run.lines, QStringList());
        QCOMPARE(run.errors, QDir(cara).filePath(FileName) + QStringLiteral(": there is no record\n"));
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString &expected :
             {QStringLiteral("Klassenbericht"), QStringLiteral("Verben"), QStringLiteral("Präsens Indikativ"),
              QStringLiteral("5. Deklination"), QStringLiteral("ben\\tb"), QStringLiteral("no record"),
              QStringLiteral("67 %"), QStringLiteral("Am häufigsten falsch"), QStringLiteral("laudāre"),
              QStringLiteral("2. Person Singular, Präsens Indikativ")})
            QVERIFY2(page.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + page));
        // The class missed the form twice in each of two pupils' records.
        static const QRegularExpression missedTwice(QStringLiteral("\\b4 +laudāre +2\\. Person Singular, Präsens Indikativ"));
        QVERIFY2(page.contains(missedTwice), qPrintable(page));
        QVERIFY(!page.contains(QStringLiteral("Quiz")));
    }
};

QTEST_GUILESS_MAIN(TestClassReport)
#include "test_class_report.moc"
