#pragma once
// How the record is looked at on the way in. Every opening reads only the
// pages the next answer will touch (the root and the last pages of each table
// and index): SQLite reports damage on the pages it reads, so a damaged file
// is still found at once where it matters, at a cost that does not grow with
// the file. SQLite's full integrity check, which reads the whole file, runs
// only after the program ended without closing the record (killed, a power
// cut): then a marker the program keeps beside the file while it has it open,
// or a journal, is left over. That check can be stopped from any thread, so
// that Exit never waits for it.

#include <QMutex>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;
struct sqlite3;

namespace record {

// The error class of a failed statement: SQLite's primary result code
// (SQLITE_BUSY 5, SQLITE_CORRUPT 11, ...), 0 when it cannot be told.
int sqliteCode(const QSqlQuery &query);

// SQLite's own handle of a connection of Qt's driver, or null.
sqlite3 *sqliteHandle(const QSqlDatabase &db);

// Stops the full check of one record: interrupt() from any thread ends a
// check that is running at once and keeps one from starting later.
class Interruption {
public:
    void interrupt();
    bool interrupted() const;

    // The record's thread, around the check on `handle` (SQLite's own
    // connection handle): false when the check is not to start at all.
    bool enter(void *handle);
    void leave();

private:
    mutable QMutex mutex_;
    void *handle_ = nullptr;
    bool interrupted_ = false;
};

// The marker beside the record `recordPath` while a copy of the program has
// it open for writing.
QString runningMarkerPath(const QString &recordPath);

// True when the last program that wrote `recordPath` did not close it: its
// marker, its -wal or its -journal is still there. (A second copy of the
// program that has the record open at this moment looks the same; the check
// then merely finds the file whole.)
bool endedUncleanly(const QString &recordPath);

struct CheckResult {
    enum Outcome {
        Whole,
        Damaged,    // SQLite reported damage, or the check found some
        Interrupted, // the full check was stopped
        Unchecked    // the full check could not run (the file was busy, a read failed)
    };
    Outcome outcome = Whole;
    int code = 0;   // SQLite's primary result code of a failed read
    QString detail; // SQLite's words, or the check's first finding
};

// Reads the last row of every table and index of the record, which reads
// their root pages and the pages the next answer writes. Tables this version
// of the schema does not have yet are passed over.
CheckResult probeLastPages(const QSqlDatabase &db);

// PRAGMA integrity_check over the whole file, stoppable by `interruption`
// (may be null).
CheckResult checkIntegrity(const QSqlDatabase &db, Interruption *interruption);

} // namespace record
