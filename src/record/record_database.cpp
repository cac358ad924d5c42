#include "record/record_database.h"

#include "base/exercise_table.h"

#include "base/safe_file.h"
#include "exercises/all_exercises.h"
#include "record/file_system.h"
#include "record/leitner.h"
#include "record/review_forms.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <functional>
#include <QVariant>
#include <algorithm>
#include <map>
#include <sqlite3.h>

namespace record {

namespace {

// SQLite's primary result codes that the record tells apart.
constexpr int SqlitePerm = 3;
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;
constexpr int SqliteIoErr = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteCantOpen = 14;
constexpr int SqliteAuth = 23;
constexpr int SqliteNotADb = 26;
// How long the checkpoint at the end of the program waits for another
// copy's reader: the program ends soon whatever happens.
constexpr int EndCheckpointWaitMs = 1000;

// These two codes alone lead to a file being set aside. A full disk, a lock or a read error must
// not, since the data may be intact.
bool isDamage(int code)
{
    return code == SqliteCorrupt || code == SqliteNotADb;
}

// Folds the SQLite code into the few problems a caller can act on. Code 0, which sqliteCode()
// gives when there is no number to read, ends in the default.
Problem problemOf(int code)
{
    switch (code) {
    case SqliteBusy:
    case SqliteLocked: return Problem::Locked;
    case SqlitePerm:
    case SqliteReadOnly:
    case SqliteCantOpen:
    case SqliteAuth: return Problem::ReadOnly;
    case SqliteFull: return Problem::DiskFull;
    case SqliteCorrupt:
    case SqliteNotADb: return Problem::Damaged;
    default: return Problem::Failed;
    }
}

// How many forms make one area of an exercise whose folder tells it (its
// hooks); 0 where the item names the area.
int formsPerArea(const QString &exercise)
{
    const exercisehooks::Hooks *hooks = exercisehooks::find(exercise);
    return hooks ? hooks->formsPerArea : 0;
}

// The area and the part of an answer, from its exercise (or origin), item and
// form, as SQL; the same rules as AreaTally.
QString areaSql(const QString &exercise)
{
    QString sql = QStringLiteral("CASE ") + exercise;
    for (const exercises::Entry &e : exercises::all()) {
        switch (e.areas) {
        case exercises::Areas::Tenses:
            sql += QStringLiteral(" WHEN '%1' THEN (form - 1) / 6 + 1").arg(e.name);
            break;
        case exercises::Areas::NounClasses:
            sql += QStringLiteral(" WHEN '%1' THEN CAST(item AS INTEGER)").arg(e.name);
            break;
        case exercises::Areas::PronounGroups:
        case exercises::Areas::Degrees:
            if (const int per = formsPerArea(e.name))
                sql += QStringLiteral(" WHEN '%1' THEN (form - 1) / %2 + 1").arg(e.name).arg(per);
            else
                sql += QStringLiteral(" WHEN '%1' THEN CAST(item AS INTEGER)").arg(e.name);
            break;
        case exercises::Areas::None:
            break;
        }
    }
    return sql + QStringLiteral(" ELSE 0 END");
}

// The same in C++, for the daily tallies written with each answer.
std::pair<int, int> areaOf(const QString &exercise, const QString &item, int form)
{
    const exercises::Entry *e = exercises::find(exercise);
    if (!e)
        return {0, 0};
    switch (e->areas) {
    case exercises::Areas::Tenses: return {(form - 1) / 6 + 1, 0};
    case exercises::Areas::NounClasses: // a word-list noun's key starts with its class too ("8 civis, civis = citizen")
        return {itemNumbers(item).first ? itemNumbers(item).first : item.section(u' ', 0, 0).toInt(), (form - 1) % 5 + 1};
    case exercises::Areas::PronounGroups:
    case exercises::Areas::Degrees:
        if (const int per = formsPerArea(e->name))
            return {(form - 1) / per + 1, 0};
        return {itemNumbers(item).first, 0};
    case exercises::Areas::None: break;
    }
    return {0, 0};
}

int exerciseRank(const QString &exercise)
{
    const int rank = exercises::indexOf(exercise);
    return rank < 0 ? exercises::Count : rank;
}

const char *const Schema[] = {
    "CREATE TABLE IF NOT EXISTS answers ("
    " id INTEGER PRIMARY KEY,"
    " at TEXT NOT NULL,"
    " exercise TEXT NOT NULL,"
    " origin TEXT NOT NULL,"
    " lemma TEXT NOT NULL,"
    " item TEXT NOT NULL,"
    " form INTEGER NOT NULL,"
    " expected TEXT NOT NULL,"
    " typed TEXT NOT NULL,"
    " correct INTEGER NOT NULL CHECK (correct IN (0, 1)),"
    " shown INTEGER NOT NULL CHECK (shown IN (0, 1)),"
    " marks INTEGER NOT NULL CHECK (marks IN (0, 1)),"
    " language TEXT NOT NULL,"
    " attempt INTEGER NOT NULL DEFAULT 1)",
    "CREATE INDEX IF NOT EXISTS answers_at ON answers (at)",
    "CREATE INDEX IF NOT EXISTS answers_wrong ON answers (origin, item, form, at) WHERE correct = 0 AND shown = 0",
    "CREATE TABLE IF NOT EXISTS review ("
    " origin TEXT NOT NULL,"
    " item TEXT NOT NULL,"
    " form INTEGER NOT NULL,"
    " lemma TEXT NOT NULL,"
    " expected TEXT NOT NULL,"
    " marks INTEGER NOT NULL,"
    " box INTEGER NOT NULL,"
    " due TEXT,"
    " moved TEXT NOT NULL,"
    " PRIMARY KEY (origin, item, form)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS review_due ON review (due) WHERE box <= 5",
    "CREATE TABLE IF NOT EXISTS daily ("
    " exercise TEXT NOT NULL,"
    " area INTEGER NOT NULL,"
    " part INTEGER NOT NULL,"
    " day TEXT NOT NULL,"
    " answers INTEGER NOT NULL,"
    " questions INTEGER NOT NULL,"
    " right_first INTEGER NOT NULL,"
    " last_at TEXT,"
    " PRIMARY KEY (exercise, area, part, day)) WITHOUT ROWID",
    // Since version 2: the tallies of each area over all days, of each form,
    // and the forms due per area and day, so that no window counts rows of
    // `answers` or `review`, nor of `daily` beyond the last fourteen days.
    "CREATE TABLE IF NOT EXISTS areas ("
    " exercise TEXT NOT NULL,"
    " area INTEGER NOT NULL,"
    " part INTEGER NOT NULL,"
    " answers INTEGER NOT NULL,"
    " questions INTEGER NOT NULL,"
    " right_first INTEGER NOT NULL,"
    " last_at TEXT,"
    " PRIMARY KEY (exercise, area, part)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS daily_day ON daily (day)",
    "CREATE TABLE IF NOT EXISTS forms ("
    " origin TEXT NOT NULL,"
    " item TEXT NOT NULL,"
    " form INTEGER NOT NULL,"
    " answers INTEGER NOT NULL,"
    " right_first INTEGER NOT NULL,"
    " wrong INTEGER NOT NULL,"
    " last_at TEXT NOT NULL,"
    " wrong_at TEXT,"
    " lemma TEXT,"
    " expected TEXT,"
    " PRIMARY KEY (origin, item, form)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS forms_wrong ON forms (wrong, wrong_at) WHERE wrong > 0 AND origin <> 'Quiz'",
    "CREATE TABLE IF NOT EXISTS due_days ("
    " origin TEXT NOT NULL,"
    " area INTEGER NOT NULL,"
    " due TEXT NOT NULL,"
    " forms INTEGER NOT NULL,"
    " PRIMARY KEY (origin, area, due)) WITHOUT ROWID",
    "CREATE INDEX IF NOT EXISTS review_order ON review (box, due, moved) WHERE box <= 5",
    // Since version 3: the answers to each person of the verbs (the
    // exercises of tenses) per day, so that the persons of the class report
    // need not count rows of `answers` either.
    "CREATE TABLE IF NOT EXISTS person_days ("
    " exercise TEXT NOT NULL,"
    " person INTEGER NOT NULL,"
    " day TEXT NOT NULL,"
    " answers INTEGER NOT NULL,"
    " questions INTEGER NOT NULL,"
    " right_first INTEGER NOT NULL,"
    " last_at TEXT,"
    " PRIMARY KEY (exercise, person, day)) WITHOUT ROWID",
};

// The version 2 tallies of a version 1 record, counted once from its rows.
const char *const FromVersion1[] = {
    "INSERT INTO areas (exercise, area, part, answers, questions, right_first, last_at)"
    " SELECT exercise, area, part, SUM(answers), SUM(questions), SUM(right_first), MAX(last_at) FROM daily"
    " GROUP BY exercise, area, part",
    "INSERT INTO forms (origin, item, form, answers, right_first, wrong, last_at)"
    " SELECT origin, item, form, COUNT(*), SUM(attempt = 1 AND correct = 1), SUM(correct = 0), MAX(at)"
    " FROM answers WHERE shown = 0 GROUP BY origin, item, form",
    "UPDATE forms SET (wrong_at, lemma, expected) = (SELECT at, lemma, expected FROM answers AS a"
    " WHERE a.origin = forms.origin AND a.item = forms.item AND a.form = forms.form AND correct = 0 AND shown = 0"
    " ORDER BY at DESC, id DESC LIMIT 1) WHERE wrong > 0",
    // (the area as areaSql() gives it)
    "INSERT INTO due_days (origin, area, due, forms)"
    " SELECT origin, %AREA% AS area, due, COUNT(*) FROM review WHERE box <= 5 AND due IS NOT NULL"
    " GROUP BY origin, area, due",
};

// The version 3 tallies of a version 2 record (or of a version 1 record
// after its version 2 tallies), counted once from its rows: the day as the
// daily tallies have it, the person as personOf() gives it, for the
// exercises that tensesSql() names.
const char *const FromVersion2[] = {
    "INSERT INTO person_days (exercise, person, day, answers, questions, right_first, last_at)"
    " SELECT exercise, (form - 1) % 6 + 1 AS person, date(at, 'localtime') AS day, SUM(shown = 0),"
    " SUM(attempt = 1), SUM(attempt = 1 AND correct = 1), MAX(iif(shown = 0, at, NULL)) FROM answers"
    " WHERE exercise IN (%TENSES%) GROUP BY exercise, person, day",
};

// The exercises whose forms are the verbs' tenses and persons, as an SQL list
// of their names.
QString tensesSql()
{
    QStringList names;
    for (const exercises::Entry &e : exercises::all())
        if (e.areas == exercises::Areas::Tenses)
            names << QStringLiteral("'%1'").arg(e.name);
    return names.join(QStringLiteral(", "));
}

// The person (1..6: 1st, 2nd, 3rd singular, then plural) of an answer to an
// exercise of tenses; 0 for the other exercises.
int personOf(const QString &exercise, int form)
{
    const exercises::Entry *e = exercises::find(exercise);
    return e && e->areas == exercises::Areas::Tenses ? (form - 1) % 6 + 1 : 0;
}

// The objects of `db`'s schema, one "type|name|table|sql" each.
QStringList schemaObjects(const QSqlDatabase &db, bool *ok)
{
    QStringList objects;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *ok = query.exec(QStringLiteral("SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_schema"));
    while (*ok && query.next())
        objects << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
                               query.value(3).toString()}
                       .join(QLatin1Char('|'));
    return objects;
}

// What this program creates in a record, as SQLite keeps it: made once in
// a database in memory, so that it is exactly what the statements give.
const QStringList &ownSchema()
{
    static const QStringList objects = [] {
        QStringList made;
        const QString name = QStringLiteral("quintaro-own-schema");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(QStringLiteral(":memory:"));
            bool ok = db.open();
            for (const char *statement : Schema) {
                QSqlQuery query(db);
                ok = ok && query.exec(QString::fromLatin1(statement));
            }
            if (ok)
                made = schemaObjects(db, &ok);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return made;
    }();
    return objects;
}

// Qt keeps connections in a process-wide table by name, so two objects with the same name would
// replace each other's connection. Only uniqueness counts, hence the relaxed increment.
QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("quintaro-record-%1").arg(counter.fetchAndAddRelaxed(1));
}

// True when the file's header says WAL (file format versions 2 at offsets 18
// and 19).
bool isWalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty or shorter file yields fewer than 20 bytes and counts as not WAL, so the offsets
    // below are read only when they exist.
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 && header[19] == 2;
}

// SQLite keeps a null text as NULL, which the columns do not take.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// The formula guard comes before the quoting, so that the apostrophe ends up inside the quotes:
// with the guard on, =1,2 becomes '=1,2 and then "'=1,2". Quotes within a field are doubled before
// the outer pair is added, otherwise the outer pair would be doubled too.
QString csvField(const QString &text, bool guardFormula)
{
    QString value = text;
    // A spreadsheet would run a typed "=..." as a formula.
    if (guardFormula && !value.isEmpty() && QStringLiteral("=+-@\t\r").contains(value.front()))
        value.prepend(QLatin1Char('\''));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n'))
        || value.contains(QLatin1Char('\r'))) {
        value.replace(QLatin1String("\""), QLatin1String("\"\""));
        value = QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

// An answer's UTC time `at` as this computer's clock showed it, in the form
// spreadsheets read as a date and time ("2026-12-20 11:24:41").
QString localTime(const QString &at)
{
    const QDateTime utc = QDateTime::fromString(at, Qt::ISODateWithMs);
    return utc.isValid() ? utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

} // namespace

RecordDatabase::RecordDatabase(const QString &folder) : RecordDatabase(folder, Options{}) {}

// Only works out the path and the connection name; the disk is not touched until open().
RecordDatabase::RecordDatabase(const QString &folder, Options options)
    : folder_(folder), path_(QDir(folder).filePath(FileName)), options_(options), connection_(nextConnectionName())
{
}

// Queries and the connection must be finished before removeDatabase(), which otherwise warns and
// leaves the remaining queries unusable. An object that was never opened has no connection to
// remove.
RecordDatabase::~RecordDatabase()
{
    close();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::removeDatabase(connection_);
}

void RecordDatabase::close()
{
    insert_.reset();
    boxOf_.reset();
    putInBox_.reset();
    tally_.reset();
    personTally_.reset();
    formTally_.reset();
    areaTally_.reset();
    dueTally_.reset();
    dueEmpty_.reset();
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::database(connection_, false).close();
    // Closed as it should be: the next opening need not check the whole file,
    // unless this one's check is still owed.
    if (markerWritten_ && fullCheck_ != FullCheck::Interrupted)
        QFile::remove(runningMarkerPath(file_));
    markerWritten_ = false;
    open_ = false;
}

RecordDatabase::Opened RecordDatabase::lookAtTheFile(bool fullCheck)
{
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    CheckResult result = probeLastPages(db);
    if (result.outcome == CheckResult::Whole && fullCheck) {
        result = checkIntegrity(db, options_.interruption);
        fullCheck_ = result.outcome == CheckResult::Whole ? FullCheck::Whole : FullCheck::Interrupted;
    }
    if (result.outcome != CheckResult::Damaged)
        return Opened::Yes;
    fail(Problem::Damaged, QStringLiteral("the record is damaged"), result.detail);
    return Opened::Damaged;
}

void RecordDatabase::writeMarker()
{
    // By the rules of the pupil's files: a link of another user of that name
    // must not lead the marker into a file of the pupil's.
    const QByteArray text = QStringLiteral("Quintaro has this record open (process %1, since %2).\n")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))
                                .toUtf8();
    markerWritten_ = safefile::saveFileSafely(runningMarkerPath(file_), text, {.ownFileOnly = true, .newFileOnly = true}).ok();
}

bool RecordDatabase::fail(Problem problem, const QString &what, const QString &detail)
{
    if (problem == Problem::Damaged)
        keepWalAtClose();
    close();
    problem_ = problem;
    detail_ = detail;
    reason_ = detail.isEmpty() ? QStringLiteral("%1: %2").arg(path_, what)
                               : QStringLiteral("%1: %2 (%3)").arg(path_, what, detail);
    return false;
}

bool RecordDatabase::refused()
{
    const QString why = takeRefusal();
    if (why.isEmpty())
        return false;
    fail(Problem::ForeignFile, why, QString());
    reason_ = why;
    return true;
}

// The code and message are taken from the query before fail() closes the connection under it.
bool RecordDatabase::failSql(const QString &what, const QSqlQuery &query)
{
    const int code = sqliteCode(query);
    return fail(problemOf(code), what, query.lastError().databaseText());
}

// For statements whose outcome is not needed, such as ROLLBACK, which fails harmlessly when no
// transaction is running.
bool RecordDatabase::exec(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    return query.exec(sql);
}

bool RecordDatabase::open(Mode mode)
{
    close();
    setAside_.clear();
    mode_ = mode;
    problem_ = Problem::None;
    reason_.clear();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return fail(Problem::NoDriver, QStringLiteral("Qt's SQLite driver (QSQLITE) is not installed"), QString());
    if (!QFileInfo(folder_).isDir())
        return fail(Problem::NoFolder, QStringLiteral("the folder does not exist"), QString());
    file_ = path_;
    guard_.reset();
    if (mode == Mode::ReadWrite) {
        // The pupil's own record: its links followed by the rules of the
        // program's files, and SQLite given the file itself.
        QString resolved;
        bool exists = false;
        const safefile::Result checked = safefile::resolveName(path_, true, &resolved, &exists);
        if (checked.failure == safefile::Failure::NotRegular)
            return fail(Problem::NotAFile, QStringLiteral("not a regular file"), QString());
        if (!checked.ok())
            return fail(Problem::ForeignFile, checked.error, QString());
        const QFileInfo target(resolved);
        const QString folder = target.absoluteDir().canonicalPath();
        if (folder.isEmpty())
            return fail(Problem::NoFolder, QStringLiteral("the folder does not exist"), QString());
        file_ = folder + QLatin1Char('/') + target.fileName();
        // SQLite's files beside it, before SQLite creates any of them.
        for (const QLatin1String companion : {QLatin1String("-wal"), QLatin1String("-shm"), QLatin1String("-journal"),
                                              QLatin1String("-running")}) {
            const safefile::Result beside = safefile::resolveName(file_ + companion, true, nullptr, nullptr);
            if (!beside.ok()) {
                fail(beside.failure == safefile::Failure::NotRegular ? Problem::NotAFile : Problem::ForeignFile,
                     beside.error, QString());
                reason_ = QStringLiteral("%1: %2").arg(file_ + companion, beside.error);
                return false;
            }
        }
        guard_ = std::make_unique<GuardedRecordName>(file_);
    } else {
        const QFileInfo file(path_);
        if (file.exists() && !file.isFile())
            return fail(Problem::NotAFile, QStringLiteral("not a regular file"), QString());
        if (!file.exists())
            return fail(Problem::NoRecord, QStringLiteral("there is no record"), QString());
    }

    Opened opened = openOnce(mode);
    if (opened == Opened::Damaged) {
        if (mode == Mode::ReadOnly)
            return fail(Problem::Damaged, QStringLiteral("the record is damaged"), detail_);
        if (!setDamagedFileAside())
            return false;
        opened = openOnce(mode);
        if (opened == Opened::Damaged)
            return fail(Problem::Damaged, QStringLiteral("a fresh record is damaged at once"), detail_);
    }
    return opened == Opened::Yes;
}

RecordDatabase::Opened RecordDatabase::openOnce(Mode mode)
{
    close();
    // Seen before SQLite opens the file, which may play a journal back.
    const bool unclean = mode == Mode::ReadWrite && endedUncleanly(file_);
    fullCheck_ = FullCheck::NotNeeded;
    {
        QSqlDatabase db = QSqlDatabase::contains(connection_)
                              ? QSqlDatabase::database(connection_, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(file_);
        QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs);
        if (mode == Mode::ReadOnly) {
            connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
            // A reader of a WAL file creates its -wal and -shm files and,
            // being read-only, cannot remove them. When there is no -wal
            // (no copy of the program has the record open) every answer is
            // in the file itself, which is then read as it stands. A file
            // with the rollback journal is read with the usual locks.
            if (isWalFile(file_) && !QFileInfo::exists(file_ + QStringLiteral("-wal"))) {
                db.setDatabaseName(QUrl::fromLocalFile(file_).toString(QUrl::FullyEncoded)
                                   + QStringLiteral("?immutable=1"));
                connectOptions += QStringLiteral(";QSQLITE_OPEN_URI");
            }
        }
        db.setConnectOptions(connectOptions);
        takeRefusal();
        if (!db.open()) {
            if (refused())
                return Opened::No;
            fail(mode == Mode::ReadOnly ? Problem::Failed : Problem::ReadOnly, QStringLiteral("cannot open"),
                 db.lastError().databaseText());
            return Opened::No;
        }
        // What a file may make SQLite do: no writing of its schema by hand,
        // nothing of the schema (a view, a trigger, a default) that calls
        // functions with effects.
        sqlite3 *handle = sqliteHandle(db);
        if (!handle || sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK
            || sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK) {
            fail(Problem::Failed, QStringLiteral("cannot set SQLite's defensive settings"), QString());
            return Opened::No;
        }
    }

    // The first read of the file tells whether it is a database at all. The
    // version and the schema are read in one transaction: a second copy of
    // the program making a new record meanwhile is seen whole or not at all.
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    exec(QStringLiteral("BEGIN"));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const int code = sqliteCode(query);
        query.finish();
        exec(QStringLiteral("ROLLBACK"));
        if (refused())
            return Opened::No;
        failSql(QStringLiteral("cannot read the record"), query);
        return isDamage(code) ? Opened::Damaged : Opened::No;
    }
    int version = query.value(0).toInt();
    version_ = version;
    query.finish();
    // Only the tables and indexes this program makes: a trigger or a view
    // put into a record would run with the pupil's answers.
    bool schemaRead = false;
    const QStringList objects = schemaObjects(QSqlDatabase::database(connection_, false), &schemaRead);
    exec(QStringLiteral("COMMIT"));
    if (schemaRead) {
        for (const QString &object : objects) {
            if (version == 0 || !ownSchema().contains(object)) {
                fail(Problem::ForeignSchema,
                     version == 0 ? QStringLiteral("the file is not a record and holds %1 %2")
                                        .arg(object.section(QLatin1Char('|'), 0, 0), object.section(QLatin1Char('|'), 1, 1))
                                  : QStringLiteral("the record holds a %1 %2 that this program did not make")
                                        .arg(object.section(QLatin1Char('|'), 0, 0), object.section(QLatin1Char('|'), 1, 1)),
                     QString());
                return Opened::No;
            }
        }
    }
    if (version > SchemaVersion) {
        fail(Problem::NewerFile,
             QStringLiteral("the record has schema version %1, this program knows %2").arg(version).arg(SchemaVersion),
             QString());
        return Opened::No;
    }
    if (mode == Mode::ReadOnly) {
        if (version == 0) {
            fail(Problem::NoRecord, QStringLiteral("the file holds no record"), QString());
            return Opened::No;
        }
        if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()) {
            const int code = sqliteCode(query);
            failSql(QStringLiteral("cannot read the record"), query);
            return isDamage(code) ? Opened::Damaged : Opened::No;
        }
        journalMode_ = query.value(0).toString().toLower();
        open_ = true;
        return Opened::Yes;
    }

    if (const Opened looked = lookAtTheFile(unclean && options_.checkIntegrity); looked != Opened::Yes)
        return looked;

    // WAL lets a second copy of the program read while this one writes, but
    // its shared-memory index does not work across the machines of a network
    // file system: there the rollback journal.
    const bool network = options_.networkFileSystem < 0 ? isOnNetworkFileSystem(folder_)
                                                        : options_.networkFileSystem > 0;
    const QString wanted = network ? QStringLiteral("delete") : QStringLiteral("wal");
    // Changing the journal needs the file to itself and does not wait for
    // SQLite's busy handler, so a second copy opening at the same moment
    // tries again here for as long as a write would wait.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (query.exec(QStringLiteral("PRAGMA journal_mode = ") + wanted) && query.next())
            break;
        const int code = sqliteCode(query);
        if ((code == SqliteBusy || code == SqliteLocked) && waited.elapsed() < options_.busyTimeoutMs) {
            query.finish();
            QThread::msleep(10);
            continue;
        }
        failSql(QStringLiteral("cannot set the journal"), query);
        return isDamage(code) ? Opened::Damaged : Opened::No;
    }
    journalMode_ = query.value(0).toString().toLower();
    query.finish();
    if (journalMode_ != wanted) {
        fail(Problem::Failed, QStringLiteral("the journal mode stays %1").arg(journalMode_), QString());
        return Opened::No;
    }
    // In WAL mode a commit is safe against a killed program without a sync
    // each time; only a power cut can lose the last answers. The rollback
    // journal keeps its full syncs.
    exec(network ? QStringLiteral("PRAGMA synchronous = FULL") : QStringLiteral("PRAGMA synchronous = NORMAL"));

    // One write transaction proves the file writable and not locked, and
    // creates the tables of a new record.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        const int code = sqliteCode(query);
        failSql(QStringLiteral("cannot write the record"), query);
        return isDamage(code) ? Opened::Damaged : Opened::No;
    }
    // Within the write transaction the version is the one to build on: a
    // second copy may have made or raised the record since it was read.
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next()) {
        version = query.value(0).toInt();
        version_ = version;
    }
    query.finish();
    if (version < SchemaVersion && !createSchema(version)) {
        const QString reason = reason_;
        const Problem problem = problem_;
        exec(QStringLiteral("ROLLBACK"));
        fail(problem,
             version == 0 ? QStringLiteral("cannot create the record")
                          : QStringLiteral("cannot bring the record from schema version %1 to %2").arg(version).arg(SchemaVersion),
             reason);
        return problem == Problem::Damaged ? Opened::Damaged : Opened::No;
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const int code = sqliteCode(query);
        exec(QStringLiteral("ROLLBACK"));
        failSql(QStringLiteral("cannot write the record"), query);
        return isDamage(code) ? Opened::Damaged : Opened::No;
    }

    writeMarker();

    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    insert_ = std::make_unique<QSqlQuery>(db);
    boxOf_ = std::make_unique<QSqlQuery>(db);
    putInBox_ = std::make_unique<QSqlQuery>(db);
    tally_ = std::make_unique<QSqlQuery>(db);
    personTally_ = std::make_unique<QSqlQuery>(db);
    formTally_ = std::make_unique<QSqlQuery>(db);
    areaTally_ = std::make_unique<QSqlQuery>(db);
    dueTally_ = std::make_unique<QSqlQuery>(db);
    dueEmpty_ = std::make_unique<QSqlQuery>(db);
    if (!areaTally_->prepare(QStringLiteral(
            "INSERT INTO areas (exercise, area, part, answers, questions, right_first, last_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (exercise, area, part) DO UPDATE SET"
            " answers = answers + excluded.answers, questions = questions + excluded.questions,"
            " right_first = right_first + excluded.right_first,"
            " last_at = CASE WHEN excluded.last_at > ifnull(last_at, '') THEN excluded.last_at ELSE last_at END"))
        || !formTally_->prepare(QStringLiteral(
            "INSERT INTO forms (origin, item, form, answers, right_first, wrong, last_at, wrong_at, lemma, expected)"
            " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?) ON CONFLICT (origin, item, form) DO UPDATE SET"
            " answers = answers + 1, right_first = right_first + excluded.right_first,"
            " wrong = wrong + excluded.wrong, last_at = max(last_at, excluded.last_at),"
            " wrong_at = iif(excluded.wrong = 1 AND excluded.wrong_at >= ifnull(wrong_at, ''), excluded.wrong_at, wrong_at),"
            " lemma = iif(excluded.wrong = 1 AND excluded.wrong_at >= ifnull(wrong_at, ''), excluded.lemma, lemma),"
            " expected = iif(excluded.wrong = 1 AND excluded.wrong_at >= ifnull(wrong_at, ''), excluded.expected, expected)"))
        || !dueTally_->prepare(QStringLiteral(
            "INSERT INTO due_days (origin, area, due, forms) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (origin, area, due) DO UPDATE SET forms = forms + excluded.forms"))
        || !dueEmpty_->prepare(QStringLiteral(
            "DELETE FROM due_days WHERE origin = ? AND area = ? AND due = ? AND forms <= 0"))
        || !tally_->prepare(QStringLiteral(
            "INSERT INTO daily (exercise, area, part, day, answers, questions, right_first, last_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (exercise, area, part, day) DO UPDATE SET"
            " answers = answers + excluded.answers, questions = questions + excluded.questions,"
            " right_first = right_first + excluded.right_first,"
            " last_at = CASE WHEN excluded.last_at > ifnull(last_at, '') THEN excluded.last_at ELSE last_at END"))
        || !personTally_->prepare(QStringLiteral(
            "INSERT INTO person_days (exercise, person, day, answers, questions, right_first, last_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (exercise, person, day) DO UPDATE SET"
            " answers = answers + excluded.answers, questions = questions + excluded.questions,"
            " right_first = right_first + excluded.right_first,"
            " last_at = CASE WHEN excluded.last_at > ifnull(last_at, '') THEN excluded.last_at ELSE last_at END"))
        || !insert_->prepare(QStringLiteral(
            "INSERT INTO answers (at, exercise, origin, lemma, item, form, expected, typed, correct, shown, marks,"
            " language, attempt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !boxOf_->prepare(QStringLiteral("SELECT box, due FROM review WHERE origin = ? AND item = ? AND form = ?"))
        || !putInBox_->prepare(QStringLiteral(
            "INSERT INTO review (origin, item, form, lemma, expected, marks, box, due, moved)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (origin, item, form) DO UPDATE SET"
            " lemma = excluded.lemma, expected = excluded.expected, marks = excluded.marks,"
            " box = excluded.box, due = excluded.due, moved = excluded.moved"))) {
        fail(Problem::Failed, QStringLiteral("cannot prepare the statements"), db.lastError().databaseText());
        return Opened::No;
    }
    problem_ = Problem::None;
    reason_.clear();
    open_ = true;
    return Opened::Yes;
}

bool RecordDatabase::createSchema(int from)
{
    const auto run = [this](const QString &sql) {
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        if (query.exec(sql))
            return true;
        problem_ = problemOf(sqliteCode(query));
        reason_ = query.lastError().databaseText();
        return false;
    };
    // The tables are made where they are missing; an older record then gets
    // the tallies of each later version counted from its rows, once.
    for (const char *statement : Schema) {
        if (!run(QString::fromLatin1(statement)))
            return false;
    }
    if (from == 1) {
        for (const char *statement : FromVersion1) {
            if (!run(QString::fromLatin1(statement).replace(QLatin1String("%AREA%"), areaSql(QStringLiteral("origin")))))
                return false;
        }
    }
    if (from == 1 || from == 2) {
        for (const char *statement : FromVersion2) {
            if (!run(QString::fromLatin1(statement).replace(QLatin1String("%TENSES%"), tensesSql())))
                return false;
        }
    }
    if (!run(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
        return false;
    version_ = SchemaVersion;
    return true;
}

bool RecordDatabase::fileIsGone()
{
    // SQLite compares the file it has open with what the name holds now.
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(connection_, false));
    int moved = 0;
    return handle && sqlite3_file_control(handle, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

void RecordDatabase::keepWalAtClose()
{
    // Closing the last connection would play the -wal into the damaged file
    // and delete it: it goes aside as it is, with the answers still in it.
    if (QSqlDatabase::contains(connection_)) {
        if (sqlite3 *handle = sqliteHandle(QSqlDatabase::database(connection_, false)))
            sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
}

bool RecordDatabase::setDamagedFileAside()
{
    keepWalAtClose();
    close();
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = file_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"))
                    || QFileInfo::exists(target + QStringLiteral("-journal"));
         ++n)
        target = file_ + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    // A rename keeps every byte; the journals go along, since SQLite would
    // otherwise play them back into the fresh file.
    if (!QFile::rename(file_, target))
        return fail(Problem::Damaged, QStringLiteral("the damaged record cannot be renamed"), target);
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-journal")}) {
        if (QFileInfo::exists(file_ + suffix) && !QFile::rename(file_ + suffix, target + suffix))
            return fail(Problem::Damaged, QStringLiteral("the damaged record's journal cannot be renamed"),
                        target + suffix);
    }
    QFile::remove(file_ + QStringLiteral("-shm"));
    setAside_ = target;
    return true;
}

// A further try is the same origin, item and form within the same exercise, after an answer that
// was not right. A miss is attempt 1, the right answer after it attempt 2, and the same form asked
// again is 1, because answered is then set. The exercises are tracked separately, so switching
// between them does not reset a count.
int RecordDatabase::attemptOf(const JudgedAnswer &answer, const QString &origin) const
{
    const auto it = last_.constFind(answer.exercise);
    if (answer.newQuestion || it == last_.constEnd() || it->answered || it->origin != origin || it->item != answer.item
        || it->form != answer.form)
        return 1;
    return it->attempt + 1;
}

// Busy is handed back with the connection still open, so the same answer can be offered again.
// last_ changes only after a commit, so a repeated answer gets the same attempt number.
RecordDatabase::Written RecordDatabase::record(const JudgedAnswer &answer)
{
    if (!open_ || mode_ != Mode::ReadWrite)
        return Written::Failed;
    bool damaged = false;
    Written written = writeAnswer(answer, &damaged);
    if (damaged) {
        // Damage found while writing: set the file aside and start afresh,
        // as when opening.
        if (!setDamagedFileAside() || openOnce(Mode::ReadWrite) != Opened::Yes)
            return Written::Failed;
        // Tried once on the fresh file, which holds none of the earlier answers or boxes.
        written = writeAnswer(answer, &damaged);
    }
    return written;
}

RecordDatabase::Written RecordDatabase::writeAnswer(const JudgedAnswer &answer, bool *damaged)
{
    const QString origin = answer.origin.isEmpty() ? answer.exercise : answer.origin;
    const QDateTime at = answer.at.isValid() ? answer.at : QDateTime::currentDateTime();
    const QString atText = at.toUTC().toString(Qt::ISODateWithMs);
    const bool correct = answer.correct && !answer.shown;
    const int attempt = attemptOf(answer, origin);

    auto failed = [&](QSqlQuery &query) {
        const int code = sqliteCode(query);
        query.finish();
        exec(QStringLiteral("ROLLBACK"));
        // A lock, a full disk and an I/O error may all pass: the answer is
        // tried again later, on the same connection.
        if (code == SqliteBusy || code == SqliteLocked || code == SqliteFull || code == SqliteIoErr) {
            delay_ = query.lastError().databaseText();
            return Written::Busy;
        }
        if (isDamage(code)) {
            *damaged = true;
            return Written::Failed;
        }
        failSql(QStringLiteral("cannot write the record"), query);
        return Written::Failed;
    };

    if (fileIsGone()) {
        fail(Problem::NoFolder, QStringLiteral("the record was removed or moved (with its folder?)"), QString());
        return Written::Failed;
    }
    QSqlQuery begin(QSqlDatabase::database(connection_, false));
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(begin);

    QSqlQuery &insert = *insert_;
    insert.bindValue(0, atText);
    insert.bindValue(1, text(answer.exercise));
    insert.bindValue(2, origin);
    insert.bindValue(3, text(answer.lemma));
    insert.bindValue(4, text(answer.item));
    insert.bindValue(5, answer.form);
    insert.bindValue(6, text(answer.expected));
    insert.bindValue(7, text(answer.typed));
    insert.bindValue(8, correct ? 1 : 0);
    insert.bindValue(9, answer.shown ? 1 : 0);
    insert.bindValue(10, answer.marks ? 1 : 0);
    insert.bindValue(11, text(answer.language));
    insert.bindValue(12, attempt);
    if (!insert.exec())
        return failed(insert);

    const auto [area, part] = areaOf(answer.exercise, answer.item, answer.form);
    // The day's tally and the area's over all days: the same counts.
    for (QSqlQuery *tally : {tally_.get(), areaTally_.get()}) {
        const bool daily = tally == tally_.get();
        QVariantList values{text(answer.exercise), area, part};
        if (daily)
            values << at.date().toString(Qt::ISODate);
        values << (answer.shown ? 0 : 1) << (attempt == 1 ? 1 : 0) << (attempt == 1 && correct ? 1 : 0)
               << (answer.shown ? QVariant() : QVariant(atText));
        for (int i = 0; i < values.size(); ++i)
            tally->bindValue(i, values.at(i));
        if (!tally->exec())
            return failed(*tally);
    }

    if (const int person = personOf(answer.exercise, answer.form); person != 0) {
        QSqlQuery &tally = *personTally_;
        const QVariantList values{text(answer.exercise),
                                  person,
                                  at.date().toString(Qt::ISODate),
                                  answer.shown ? 0 : 1,
                                  attempt == 1 ? 1 : 0,
                                  attempt == 1 && correct ? 1 : 0,
                                  answer.shown ? QVariant() : QVariant(atText)};
        for (int i = 0; i < values.size(); ++i)
            tally.bindValue(i, values.at(i));
        if (!tally.exec())
            return failed(tally);
    }

    if (!answer.shown) {
        QSqlQuery &form = *formTally_;
        form.bindValue(0, origin);
        form.bindValue(1, text(answer.item));
        form.bindValue(2, answer.form);
        form.bindValue(3, attempt == 1 && correct ? 1 : 0);
        form.bindValue(4, correct ? 0 : 1);
        form.bindValue(5, atText);
        form.bindValue(6, correct ? QVariant() : QVariant(atText));
        form.bindValue(7, correct ? QVariant() : QVariant(text(answer.lemma)));
        form.bindValue(8, correct ? QVariant() : QVariant(text(answer.expected)));
        if (!form.exec())
            return failed(form);
    }

    const leitner::Event event = leitner::eventFor(answer.exercise == Review, origin == Quiz, correct, attempt);
    if (event != leitner::Event::DrillRight && event != leitner::Event::QuizAnswer
        && event != leitner::Event::ReviewRightAfterMiss) {
        QSqlQuery &boxOf = *boxOf_;
        boxOf.bindValue(0, origin);
        boxOf.bindValue(1, text(answer.item));
        boxOf.bindValue(2, answer.form);
        if (!boxOf.exec())
            return failed(boxOf);
        const bool known = boxOf.next();
        const int box = known ? boxOf.value(0).toInt() : leitner::NotInBoxes;
        const QString wasDue = known ? boxOf.value(1).toString() : QString();
        boxOf.finish();
        const int next = leitner::nextBox(box, event);
        if (next != box || event == leitner::Event::DrillMissed || event == leitner::Event::ReviewMissed) {
            QSqlQuery &put = *putInBox_;
            const int days = leitner::dueAfterDays(next);
            const QString due = days < 0 ? QString() : at.date().addDays(days).toString(Qt::ISODate);
            put.bindValue(0, origin);
            put.bindValue(1, text(answer.item));
            put.bindValue(2, answer.form);
            put.bindValue(3, text(answer.lemma));
            put.bindValue(4, text(answer.expected));
            put.bindValue(5, answer.marks ? 1 : 0);
            put.bindValue(6, next);
            put.bindValue(7, due.isEmpty() ? QVariant() : QVariant(due));
            put.bindValue(8, atText);
            if (!put.exec())
                return failed(put);
            // The form moves from the day it was due to its new one.
            const int dueArea = areaOf(origin, answer.item, answer.form).first;
            // (the failing statement, or null)
            const auto countDue = [&](const QString &day, int change) -> QSqlQuery * {
                QSqlQuery &count = *dueTally_;
                count.bindValue(0, origin);
                count.bindValue(1, dueArea);
                count.bindValue(2, day);
                count.bindValue(3, change);
                if (!count.exec())
                    return &count;
                if (change > 0)
                    return nullptr;
                QSqlQuery &empty = *dueEmpty_;
                empty.bindValue(0, origin);
                empty.bindValue(1, dueArea);
                empty.bindValue(2, day);
                return empty.exec() ? nullptr : &empty;
            };
            if (!due.isEmpty()) {
                if (QSqlQuery *failing = countDue(due, 1))
                    return failed(*failing);
            }
            if (box >= leitner::FirstBox && box <= leitner::LastBox && !wasDue.isEmpty()) {
                if (QSqlQuery *failing = countDue(wasDue, -1))
                    return failed(*failing);
            }
        }
    }

    QSqlQuery commit(QSqlDatabase::database(connection_, false));
    if (!commit.exec(QStringLiteral("COMMIT")))
        return failed(commit);

    LastQuestion &last = last_[answer.exercise];
    last = {origin, answer.item, answer.form, attempt, correct};
    return Written::Yes;
}

namespace {

// The forms in the boxes that `where` (with its ORDER BY) picks, the values
// bound in order; `keep` passes over a form of no interest.
QList<ReviewForm> formsOfBoxes(const QSqlDatabase &db, const QString &where, const QVariantList &values,
                               const std::function<bool(const ReviewForm &)> &keep = {})
{
    QList<ReviewForm> forms;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT origin, item, form, lemma, expected, marks, box, due FROM review WHERE box <= 5 AND ")
                  + where);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        return forms;
    while (query.next()) {
        ReviewForm form{query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                        query.value(3).toString(), query.value(4).toString(), query.value(5).toInt() != 0,
                        query.value(6).toInt(), QDate::fromString(query.value(7).toString(), Qt::ISODate)};
        if (!keep || keep(form))
            forms.append(std::move(form));
    }
    return forms;
}

} // namespace

QList<ReviewForm> RecordDatabase::dueForms(const QDate &today, int limit)
{
    if (!open_)
        return {};
    return formsOfBoxes(QSqlDatabase::database(connection_, false),
                        QStringLiteral("due <= ? ORDER BY box, due, moved LIMIT ?"),
                        {today.toString(Qt::ISODate), limit});
}

QList<ReviewForm> RecordDatabase::dueListForms(const QDate &today)
{
    if (!open_)
        return {};
    return formsOfBoxes(QSqlDatabase::database(connection_, false),
                        QStringLiteral("due <= ? AND instr(item, ' = ') > 0 ORDER BY box, due, moved"),
                        {today.toString(Qt::ISODate)});
}

QList<ReviewForm> RecordDatabase::formsInBoxes(const QString &origin, int area, int part, const QDate &today)
{
    if (!open_)
        return {};
    return formsOfBoxes(QSqlDatabase::database(connection_, false),
                        QStringLiteral("origin = ? ORDER BY due > ?, box, due, moved"),
                        {origin, today.toString(Qt::ISODate)}, [&](const ReviewForm &form) {
                            const auto [formArea, formPart] = areaOf(form.origin, form.item, form.form);
                            return (area == 0 || formArea == area) && (part == 0 || formPart == part);
                        });
}

qint64 RecordDatabase::dueCount(const QDate &today)
{
    if (!open_)
        return 0;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(version_ >= 2 ? QStringLiteral("SELECT ifnull(SUM(forms), 0) FROM due_days WHERE due <= ?")
                                : QStringLiteral("SELECT COUNT(*) FROM review WHERE box <= 5 AND due <= ?"));
    query.bindValue(0, today.toString(Qt::ISODate));
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

QList<RecordDatabase::AreaCount> RecordDatabase::dueByArea(const QDate &today)
{
    QList<AreaCount> counts;
    if (!open_)
        return counts;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    // (a record of version 1, read-only, has no tallies of the due forms)
    query.prepare(version_ >= 2 ? QStringLiteral("SELECT origin, area, SUM(forms) FROM due_days WHERE due <= ?"
                                                 " GROUP BY origin, area")
                                : QStringLiteral("SELECT origin, %1 AS area, COUNT(*) FROM review WHERE box <= 5"
                                                 " AND due <= ? GROUP BY origin, area")
                                      .arg(areaSql(QStringLiteral("origin"))));
    query.bindValue(0, today.toString(Qt::ISODate));
    if (!query.exec())
        return counts;
    std::map<std::pair<int, QString>, qint64> totals;
    qint64 all = 0;
    while (query.next()) {
        const QString origin = query.value(0).toString();
        const qint64 count = query.value(2).toLongLong();
        counts.append({origin, query.value(1).toInt(), count});
        totals[{exerciseRank(origin), origin}] += count;
        all += count;
    }
    for (const auto &[key, count] : totals)
        counts.append({key.second, 0, count});
    counts.append({Review, 0, all});
    return counts;
}

ProgressFigures RecordDatabase::figures(const QDateTime &now, bool withMostWrong)
{
    ProgressFigures figures;
    if (!open_)
        return figures;
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);

    // The finest level (exercise, area, part) from the daily tallies; the
    // totals above it are sums.
    using Key = std::tuple<int, QString, int, int>; // exercise rank, exercise, area, part
    std::map<Key, Tally> parts;
    const QDate today = now.date();
    const QDate firstDay = today.addDays(-13);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // (a version 1 record, read-only, has only the daily tallies)
    if (!query.exec(version_ >= 2 ? QStringLiteral("SELECT exercise, area, part, answers, questions, right_first,"
                                                   " last_at FROM areas")
                                  : QStringLiteral("SELECT exercise, area, part, SUM(answers), SUM(questions),"
                                                   " SUM(right_first), MAX(last_at) FROM daily"
                                                   " GROUP BY exercise, area, part")))
        return figures;
    while (query.next()) {
        const QString exercise = query.value(0).toString();
        Tally &tally = parts[{exerciseRank(exercise), exercise, query.value(1).toInt(), query.value(2).toInt()}];
        tally.answers = query.value(3).toLongLong();
        tally.questions = query.value(4).toLongLong();
        tally.rightFirstTry = query.value(5).toLongLong();
        tally.lastAnswer = query.value(6).toString();
    }
    query = QSqlQuery(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT exercise, area, part, day, answers FROM daily WHERE day >= ? AND day <= ?"));
    query.bindValue(0, firstDay.toString(Qt::ISODate));
    query.bindValue(1, today.toString(Qt::ISODate));
    if (query.exec()) {
        while (query.next()) {
            const QString exercise = query.value(0).toString();
            const qint64 day = firstDay.daysTo(QDate::fromString(query.value(3).toString(), Qt::ISODate));
            parts[{exerciseRank(exercise), exercise, query.value(1).toInt(), query.value(2).toInt()}]
                .lastDays[size_t(day)] += query.value(4).toLongLong();
        }
    }

    // Totals: per exercise (area 0), per area (part 0) where there are parts.
    std::map<Key, Tally> all;
    for (const auto &[key, tally] : parts) {
        const auto &[rank, exercise, area, part] = key;
        all[{rank, exercise, 0, 0}].add(tally);
        if (area != 0 && part != 0)
            all[{rank, exercise, area, 0}].add(tally);
        if (area != 0)
            all[{rank, exercise, area, part}] = tally;
    }
    for (const auto &[key, tally] : all) {
        const auto &[rank, exercise, area, part] = key;
        figures.areas.append({exercise, area, part, tally});
    }

    if (withMostWrong)
        figures.mostWrong = mostWrong();
    figures.due = dueCount(today);
    return figures;
}

QList<WrongForm> RecordDatabase::mostWrong()
{
    QList<WrongForm> forms;
    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (version_ >= 2) {
        // The ten from the end of the index of the forms' tallies.
        if (query.exec(QStringLiteral("SELECT origin, item, form, lemma, expected, wrong FROM forms"
                                      " WHERE wrong > 0 AND origin <> 'Quiz' ORDER BY wrong DESC, wrong_at DESC"
                                      " LIMIT 10"))) {
            while (query.next())
                forms.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                              query.value(3).toString(), query.value(4).toString(), query.value(5).toLongLong()});
        }
        return forms;
    }
    // A version 1 record, read-only: from the index of the wrong answers;
    // then the lemma and the expected form of each one's latest wrong answer.
    ProgressFigures figures;
    if (query.exec(QStringLiteral("SELECT origin, item, form, COUNT(*) AS wrong, MAX(at) AS latest FROM answers"
                                  " WHERE correct = 0 AND shown = 0 AND origin <> 'Quiz'"
                                  " GROUP BY origin, item, form ORDER BY wrong DESC, latest DESC LIMIT 10"))) {
        QStringList latest;
        while (query.next()) {
            figures.mostWrong.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                                      QString(), QString(), query.value(3).toLongLong()});
            latest.append(query.value(4).toString());
        }
        QSqlQuery names(db);
        names.prepare(QStringLiteral("SELECT lemma, expected FROM answers WHERE origin = ? AND item = ? AND form = ?"
                                     " AND at = ? AND correct = 0 AND shown = 0"));
        for (qsizetype i = 0; i < figures.mostWrong.size(); ++i) {
            WrongForm &form = figures.mostWrong[i];
            names.bindValue(0, form.origin);
            names.bindValue(1, form.item);
            names.bindValue(2, form.form);
            names.bindValue(3, latest[i]);
            if (names.exec() && names.next()) {
                form.lemma = names.value(0).toString();
                form.expected = names.value(1).toString();
            }
            names.finish();
        }
    }
    return figures.mostWrong;
}

bool RecordDatabase::exportCsv(const QString &file, QString *error)
{
    const std::unique_ptr<CsvExport> job = beginExport(file, error);
    if (!job)
        return false;
    for (;;) {
        switch (exportStep(*job, 50000, error)) {
        case Step::More: continue;
        case Step::Done: return true;
        case Step::Failed: return false;
        }
    }
}

std::unique_ptr<RecordDatabase::CsvExport> RecordDatabase::beginExport(const QString &file, QString *error)
{
    auto failed = [&](const QString &what) {
        if (error)
            *error = what;
        return nullptr;
    };
    if (!open_)
        return failed(reason_);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // Rows are never deleted: the ids run from 1 to the last one.
    if (!query.exec(QStringLiteral("SELECT ifnull(MAX(id), 0) FROM answers")) || !query.next())
        return failed(query.lastError().databaseText());
    // Told at once when the file's name leads somewhere the export may not go.
    if (const safefile::Result target = safefile::resolveName(file, true, nullptr, nullptr); !target.ok())
        return failed(target.error);
    auto job = std::make_unique<CsvExport>(file);
    job->maxId = job->total = query.value(0).toLongLong();
    job->bytes = "id,at,exercise,origin,lemma,item,form,expected,typed,correct,shown,marks,language,attempt,"
                 "form_name,at_local\r\n";
    return job;
}

RecordDatabase::Step RecordDatabase::exportStep(CsvExport &job, int rows, QString *error)
{
    auto failed = [&](const QString &what) {
        job.bytes.clear();
        if (error)
            *error = what;
        return Step::Failed;
    };
    if (!open_)
        return failed(reason_);
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, at, exercise, origin, lemma, item, form, expected, typed, correct,"
                                 " shown, marks, language, attempt FROM answers WHERE id > ? AND id <= ?"
                                 " ORDER BY id LIMIT ?"));
    query.bindValue(0, job.lastId);
    query.bindValue(1, job.maxId);
    query.bindValue(2, rows);
    if (!query.exec())
        return failed(query.lastError().databaseText());
    const int columns = 14;
    int written = 0;
    QByteArray block;
    while (query.next()) {
        QString line;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += QLatin1Char(',');
            // Every text may hold what a spreadsheet would run (a language
            // value comes from the settings file); numbers are the program's.
            const QVariant value = query.value(c);
            line += csvField(value.toString(), value.metaType().id() == QMetaType::QString);
        }
        // For reading without the tables of numbers: the form's name as the
        // wrong-answer line gives it, in the interface language of the
        // answer, and the time on this computer's clock.
        const QString formName = reviewforms::formName(query.value(3).toString(),
                                                       itemNumbers(query.value(5).toString()).first,
                                                       query.value(6).toInt(),
                                                       uilanguage::fromSetting(query.value(12).toString()));
        line += QLatin1Char(',') + csvField(formName, true);
        line += QLatin1Char(',') + localTime(query.value(1).toString());
        line += QLatin1String("\r\n");
        block += line.toUtf8();
        job.lastId = query.value(0).toLongLong();
        ++written;
    }
    if (query.lastError().isValid())
        return failed(query.lastError().databaseText());
    job.bytes += block;
    job.done += written;
    if (written == rows && job.lastId < job.maxId)
        return Step::More;
    // In the pupil's folder, by its rules, at the end: never half a file,
    // always a new file renamed into place (another name of the old file
    // keeps its content).
    const safefile::Result saved = safefile::saveFileSafely(job.file, job.bytes, {.ownFileOnly = true, .newFileOnly = true});
    job.bytes.clear();
    if (!saved.ok())
        return failed(saved.error);
    return Step::Done;
}

bool RecordDatabase::checkpoint(Checkpoint kind)
{
    if (!open_ || mode_ != Mode::ReadWrite || journalMode_ != QLatin1String("wal"))
        return false;
    const bool truncate = kind == Checkpoint::Truncate;
    if (truncate)
        exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(std::min(options_.busyTimeoutMs, EndCheckpointWaitMs)));
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    // One row: busy (1 when a reader or writer stopped it), the log's frames,
    // the frames now in the file.
    const bool done = query.exec(truncate ? QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")
                                          : QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"))
                      && query.next() && query.value(0).toInt() == 0
                      && query.value(1).toInt() == query.value(2).toInt();
    query.finish();
    if (truncate)
        exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(options_.busyTimeoutMs));
    return done;
}

} // namespace record
