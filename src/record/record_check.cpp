/*
 * Decides whether a record file can be used, by a cheap probe at each opening and a full integrity
 * check when the caller asks for one. Both turn SQLite's error codes into a CheckResult through
 * sqliteCode(), so callers need only look at the outcome. The full check registers its connection
 * with an Interruption, whose mutex guards the handle and the stop flag shared with the thread
 * that calls interrupt().
 */
#include "record/record_check.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace record {

namespace {

constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADb = 26;

// The last row of each table and index, read backwards along it.
const char *const LastRows[] = {
    "SELECT id FROM answers ORDER BY id DESC LIMIT 1",
    "SELECT at FROM answers INDEXED BY answers_at ORDER BY at DESC LIMIT 1",
    "SELECT origin FROM answers INDEXED BY answers_wrong WHERE correct = 0 AND shown = 0"
    " ORDER BY origin DESC, item DESC, form DESC, at DESC LIMIT 1",
    "SELECT origin FROM review ORDER BY origin DESC, item DESC, form DESC LIMIT 1",
    "SELECT due FROM review INDEXED BY review_due WHERE box <= 5 ORDER BY due DESC LIMIT 1",
    "SELECT exercise FROM daily ORDER BY exercise DESC, area DESC, part DESC, day DESC LIMIT 1",
    "SELECT day FROM daily INDEXED BY daily_day ORDER BY day DESC LIMIT 1",
    "SELECT exercise FROM areas ORDER BY exercise DESC, area DESC, part DESC LIMIT 1",
    "SELECT origin FROM forms ORDER BY origin DESC, item DESC, form DESC LIMIT 1",
    "SELECT wrong FROM forms INDEXED BY forms_wrong WHERE wrong > 0 AND origin <> 'Quiz'"
    " ORDER BY wrong DESC, wrong_at DESC LIMIT 1",
    "SELECT origin FROM due_days ORDER BY origin DESC, area DESC, due DESC LIMIT 1",
    "SELECT box FROM review INDEXED BY review_order WHERE box <= 5 ORDER BY box DESC, due DESC, moved DESC LIMIT 1",
    "SELECT exercise FROM person_days ORDER BY exercise DESC, person DESC, day DESC LIMIT 1",
};

} // namespace

// The flag is never cleared, so a stopped Interruption refuses each later check too. Holding the
// mutex during sqlite3_interrupt() keeps leave() from returning, and the connection from being
// closed after it, while the handle is in use.
void Interruption::interrupt()
{
    QMutexLocker lock(&mutex_);
    interrupted_ = true;
    if (handle_)
        sqlite3_interrupt(static_cast<sqlite3 *>(handle_));
}

bool Interruption::interrupted() const
{
    QMutexLocker lock(&mutex_);
    return interrupted_;
}

// Storing the handle and reading the flag under one lock leaves no gap: an interrupt() that came
// earlier makes this return false, a later one finds the handle. The handle is stored even on
// false, so leave() is due either way.
bool Interruption::enter(void *handle)
{
    QMutexLocker lock(&mutex_);
    handle_ = handle;
    return !interrupted_;
}

void Interruption::leave()
{
    QMutexLocker lock(&mutex_);
    handle_ = nullptr;
}

QString runningMarkerPath(const QString &recordPath)
{
    return recordPath + QStringLiteral("-running");
}

// Ask before opening the connection: SQLite may create a -wal or play back a journal itself, which
// changes the answer.
bool endedUncleanly(const QString &recordPath)
{
    return QFileInfo::exists(runningMarkerPath(recordPath)) || QFileInfo::exists(recordPath + QStringLiteral("-wal"))
           || QFileInfo::exists(recordPath + QStringLiteral("-journal"));
}

CheckResult probeLastPages(const QSqlDatabase &db)
{
    for (const char *sql : LastRows) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.exec(QString::fromLatin1(sql))) {
            // An empty table gives no row, which is no damage, so the result is not looked at.
            query.next();
            continue;
        }
        // A table or index that is not there yet is no damage.
        const int code = sqliteCode(query);
        if (code == SqliteCorrupt || code == SqliteNotADb)
            return {CheckResult::Damaged, code, query.lastError().databaseText()};
    }
    return {};
}

CheckResult checkIntegrity(const QSqlDatabase &db, Interruption *interruption)
{
    if (interruption && !interruption->enter(sqliteHandle(db))) {
        interruption->leave();
        return {CheckResult::Interrupted, SQLITE_INTERRUPT, QString()};
    }
    CheckResult result;
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Damage can show in two ways: as a failed statement, or as a successful one whose first
        // row is something other than "ok".
        if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()) {
            const int code = sqliteCode(query);
            const CheckResult::Outcome outcome = code == SQLITE_INTERRUPT                        ? CheckResult::Interrupted
                                                 : code == SqliteCorrupt || code == SqliteNotADb ? CheckResult::Damaged
                                                                                                 : CheckResult::Unchecked;
            result = {outcome, code, query.lastError().databaseText()};
        } else if (const QString verdict = query.value(0).toString(); verdict != QLatin1String("ok")) {
            result = {CheckResult::Damaged, SqliteCorrupt, verdict};
        }
    }
    // The query is already destroyed here, so no statement of the check outlives the registered
    // handle.
    if (interruption)
        interruption->leave();
    return result;
}

int sqliteCode(const QSqlQuery &query)
{
    bool ok = false;
    const int code = query.lastError().nativeErrorCode().toInt(&ok);
    // The low byte of an extended code is its primary code: 779 (SQLITE_CORRUPT_INDEX) & 0xFF
    // gives 11.
    return ok ? (code & 0xFF) : 0;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The QVariant holds the pointer itself, so its data is read as a pointer to a sqlite3
    // pointer. The driver keeps ownership; callers must not close it.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace record
