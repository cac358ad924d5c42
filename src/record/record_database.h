#pragma once
// The pupil's record on one SQLite connection: opening (with the journal the
// file system allows, setting a damaged file aside), writing one judged
// answer per short transaction, the review boxes and the progress figures.
// Everything here runs on the thread that opened it; the program uses it
// through ProgressRecord, which gives it a thread of its own, while the class
// report and the tests use it directly.

#include "record/file_system.h"
#include "record/record_check.h"
#include "record/record_types.h"

#include <QHash>
#include <QByteArray>
#include <QSqlQuery>
#include <QString>
#include <memory>

namespace record {

class RecordDatabase {
public:
    struct Options {
        int busyTimeoutMs = 5000;   // how long a write waits for another copy's transaction
        int queueLimit = 10000;     // (ProgressRecord) answers kept while writes are to be tried again
        int networkFileSystem = -1; // -1 find out, 0 local, 1 network (rollback journal)
        bool checkIntegrity = true; // the full check after an unclean end (record_check.h)
        Interruption *interruption = nullptr; // stops that check from another thread
    };
    enum class FullCheck {
        NotNeeded,   // the record was closed cleanly last time
        Whole,       // checked after an unclean end, and whole
        Interrupted, // stopped (or could not run): it runs again at the next opening
    };
    enum class Mode {
        ReadWrite,
        ReadOnly
    };
    enum class Written {
        Yes,
        Busy,
        Failed
    }; // Busy: try the same answer again later (a lock, a full disk, an I/O error)

    explicit RecordDatabase(const QString &folder);
    RecordDatabase(const QString &folder, Options options);
    ~RecordDatabase();
    RecordDatabase(const RecordDatabase &) = delete;
    RecordDatabase &operator=(const RecordDatabase &) = delete;

    // ReadWrite creates the record when there is none; ReadOnly never
    // creates, changes or repairs anything. False with problem() and reason()
    // set when there is no record to use.
    bool open(Mode mode = Mode::ReadWrite);
    void close();
    bool isOpen() const { return open_; }

    Problem problem() const { return problem_; }
    QString reason() const { return reason_; } // English, with the path and SQLite's message
    QString path() const { return path_; }
    QString journalMode() const { return journalMode_; } // "wal" or "delete"
    QString setAsidePath() const { return setAside_; }   // where a damaged file went
    QString delay() const { return delay_; } // SQLite's words for the last write that is to be tried again
    QString connectionName() const { return connection_; }
    FullCheck fullCheck() const { return fullCheck_; } // of the last opening for writing

    // Writes one answer and what it means for the review boxes, in one
    // transaction committed before it returns.
    Written record(const JudgedAnswer &answer);

    // Forms due on `today` (lowest box first, then longest due); limit -1: all.
    QList<ReviewForm> dueForms(const QDate &today, int limit = -1);
    qint64 dueCount(const QDate &today);
    // The forms of `origin` in the boxes (every box, due or not) whose area
    // and part are `area` and `part` (0: any), those due on `today` first,
    // then the others in the boxes' order.
    // The forms due on `today` of words of a teacher's word list (whose item
    // is the word's record key, "class first, second = meaning"), in the
    // boxes' order: few, where dueForms() may be thousands.
    QList<ReviewForm> dueListForms(const QDate &today);
    QList<ReviewForm> formsInBoxes(const QString &origin, int area, int part, const QDate &today);

    // Figures of the progress window as at `now` (its date ends the last
    // fourteen days; an answer counts on the date of its own `at`).
    // withMostWrong false leaves mostWrong empty.
    ProgressFigures figures(const QDateTime &now, bool withMostWrong = true);

    // Forms due on `today` per exercise and area (as in AreaTally; a total
    // per exercise with area 0, the review's total under Review).
    struct AreaCount {
        QString exercise;
        int area = 0;
        qint64 count = 0;
    };
    QList<AreaCount> dueByArea(const QDate &today);

    // Every row of `answers` as CSV (RFC 4180, UTF-8, one header line).
    bool exportCsv(const QString &file, QString *error);

    // The same in steps, so that other work can run between them: a job
    // from beginExport(), then exportStep() until it is Done or Failed. The
    // file appears whole when it is Done; a job let go before leaves none.
    struct CsvExport {
        explicit CsvExport(const QString &name) : file(name) {}
        QString file;
        QByteArray bytes;  // what is written, saved by the file rules at the end
        qint64 lastId = 0; // the last row written
        qint64 maxId = 0;  // the last row when the export began (later answers are left out)
        qint64 done = 0;   // rows written
        qint64 total = 0;  // rows to write
    };
    enum class Step {
        More,
        Done,
        Failed
    };
    std::unique_ptr<CsvExport> beginExport(const QString &file, QString *error);
    Step exportStep(CsvExport &job, int rows, QString *error);

    // Copies the answers waiting in the write-ahead log into the file
    // itself, so that a copy of the file alone holds them. Passive copies
    // what no reader stands in the way of, without waiting; Truncate (at the
    // end of the program) waits a moment for readers and empties the log.
    // True when the log was copied whole; false as well for a record
    // without a log (rollback journal, read-only).
    enum class Checkpoint {
        Passive,
        Truncate
    };
    bool checkpoint(Checkpoint kind);

private:
    enum class Opened {
        Yes,
        No,
        Damaged
    };
    Opened openOnce(Mode mode);
    bool setDamagedFileAside();
    void keepWalAtClose();
    bool fileIsGone(); // the open file is no longer the one of its name (removed, renamed, its folder gone)
    bool fail(Problem problem, const QString &what, const QString &detail);
    bool refused(); // an open of a file of the record was refused by the rules: fails with why
    bool failSql(const QString &what, const QSqlQuery &query);
    bool exec(const QString &sql);
    bool createSchema(int from); // from: the file's schema version, 0 for a new file
    QList<WrongForm> mostWrong();
    Opened lookAtTheFile(bool fullCheck);
    void writeMarker();
    int attemptOf(const JudgedAnswer &answer, const QString &origin) const;
    Written writeAnswer(const JudgedAnswer &answer, bool *damaged);

    QString folder_;
    QString path_;
    QString file_; // the record itself (where path_ leads), as SQLite has it
    std::unique_ptr<GuardedRecordName> guard_;
    Options options_;
    QString connection_;
    bool open_ = false;
    Mode mode_ = Mode::ReadWrite;
    Problem problem_ = Problem::NotOpened;
    QString reason_;
    QString detail_; // SQLite's words in reason_, for a reason that builds on it
    QString journalMode_;
    QString setAside_;
    QString delay_;
    FullCheck fullCheck_ = FullCheck::NotNeeded;
    bool markerWritten_ = false; // the running marker is ours, removed at close()
    std::unique_ptr<QSqlQuery> insert_;
    std::unique_ptr<QSqlQuery> boxOf_;
    std::unique_ptr<QSqlQuery> putInBox_;
    std::unique_ptr<QSqlQuery> tally_;
    std::unique_ptr<QSqlQuery> personTally_;
    std::unique_ptr<QSqlQuery> formTally_;
    std::unique_ptr<QSqlQuery> areaTally_;
    std::unique_ptr<QSqlQuery> dueTally_;
    std::unique_ptr<QSqlQuery> dueEmpty_;
    int version_ = 0; // the file's schema version

    // The last question of each exercise, to tell a second try from a new question.
    struct LastQuestion {
        QString origin;
        QString item;
        int form = 0;
        int attempt = 0;
        bool answered = false; // answered right: the next answer is a new question
    };
    QHash<QString, LastQuestion> last_;
};


} // namespace record
