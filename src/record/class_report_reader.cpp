#include "record/class_report_reader.h"

#include "record/record_types.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <functional>
#include <map>
#include <tuple>
#include <optional>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace record {

namespace {

// The longest name or date the program writes into a cell.
constexpr int LongestName = 64;

// How often a record that changes while it is copied (the pupil's program
// writing) is copied again.
constexpr int CopyAttempts = 5;

QString megabytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1 << 20), 'g', 3);
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

// What a file looked like, to tell whether it changed while it was copied.
struct Shape {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const Shape &o) const
    {
        return present == o.present && device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

Shape shapeOf(int fd)
{
    struct stat st{};
    if (fd < 0 || ::fstat(fd, &st) != 0)
        return {};
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// One of the record's files in the pupil's folder.
struct PupilFile {
    const char *suffix; // "", "-wal", "-journal"
    Descriptor fd;
    Shape shape;
};

enum class Opened {
    Yes,
    Missing,
    Unreadable, // the system refused to open it (no permission)
    Refused,    // a link, not a regular file, or another user's
};

// Opens `name` inside the folder `dir` as the report may read it: never
// through a link, never a device or pipe (nothing that can block), and only
// a file of the folder's owner, so that neither a link nor a hard link
// planted by the pupil leads to someone else's file.
Opened openInFolder(int dir, uid_t owner, const QByteArray &name, PupilFile &file, QString *what)
{
    const int fd = ::openat(dir, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return Opened::Missing;
        if (error == ELOOP) {
            *what = QStringLiteral("is a symbolic link, which the report does not follow");
            return Opened::Refused;
        }
        *what = QStringLiteral("cannot be read (%1)").arg(systemError(error));
        return error == EACCES || error == EPERM ? Opened::Unreadable : Opened::Refused;
    }
    file.fd.reset(fd);
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        *what = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
        return Opened::Refused;
    }
    if (!S_ISREG(st.st_mode)) {
        *what = QStringLiteral("is not a regular file");
        return Opened::Refused;
    }
    if (st.st_uid != owner) {
        *what = QStringLiteral("belongs to another user than the folder");
        return Opened::Refused;
    }
    file.shape = shapeOf(fd);
    return Opened::Yes;
}

// Copies the open file `from` into the new file `to`.
bool copyTo(int from, const QString &to, const QDeadlineTimer &deadline, const QString &tooLong, qint64 *budget,
            QString *what)
{
    Descriptor out(::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0) {
        *what = QStringLiteral("cannot be copied (%1)").arg(systemError(errno));
        return false;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (off_t at = 0;;) {
        if (deadline.hasExpired()) {
            *what = tooLong;
            return false;
        }
        const ssize_t n = ::pread(from, buffer.data(), size_t(buffer.size()), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *what = QStringLiteral("cannot be read (%1)").arg(systemError(errno));
            return false;
        }
        if (n == 0)
            return true;
        *budget -= n;
        if (*budget < 0) {
            *what = QStringLiteral("is larger than the report reads");
            return false;
        }
        for (ssize_t written = 0; written < n;) {
            const ssize_t w = ::write(out.get(), buffer.constData() + written, size_t(n - written));
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0) {
                *what = QStringLiteral("cannot be copied (%1)").arg(systemError(errno));
                return false;
            }
            written += w;
        }
        at += n;
    }
}

// SQLite's connection to the private copy.
class Connection {
public:
    Connection() = default;
    ~Connection()
    {
        if (db_)
            sqlite3_close_v2(db_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    sqlite3 *db_ = nullptr;
};

class Statement {
public:
    Statement(sqlite3 *db, const char *sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    bool prepared() const { return rc_ == SQLITE_OK && stmt_; }
    int step() { return rc_ = sqlite3_step(stmt_); }
    int result() const { return rc_; }
    sqlite3_stmt *get() const { return stmt_; }

    // A cell that must be text of the program's length; empty otherwise.
    std::optional<QString> text(int column) const
    {
        if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT)
            return std::nullopt;
        const int bytes = sqlite3_column_bytes(stmt_, column);
        if (bytes > LongestName)
            return std::nullopt;
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column)), bytes);
    }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    // A cell that must be a whole number from `low` to `high`.
    std::optional<qint64> number(int column, qint64 low, qint64 high) const
    {
        if (sqlite3_column_type(stmt_, column) != SQLITE_INTEGER)
            return std::nullopt;
        const qint64 value = sqlite3_column_int64(stmt_, column);
        if (value < low || value > high)
            return std::nullopt;
        return value;
    }

private:
    sqlite3_stmt *stmt_ = nullptr;
    int rc_;
};

// The budget of one folder: SQLite stops a statement once the deadline has
// passed (the progress handler), and fails an allocation past the memory
// limit (process-wide, so set for the time of one read and then restored).
class Budget {
public:
    explicit Budget(const ReadLimits &limits)
        : deadline_(limits.millisecondsPerFolder), previous_(sqlite3_hard_heap_limit64(limits.heapBytes)), limits_(limits)
    {
    }
    ~Budget() { sqlite3_hard_heap_limit64(previous_); }
    Budget(const Budget &) = delete;
    Budget &operator=(const Budget &) = delete;

    const QDeadlineTimer &deadline() const { return deadline_; }
    QString tooLong() const
    {
        return QStringLiteral("reading it took longer than %1 s, the report's limit")
            .arg(limits_.millisecondsPerFolder / 1000.0);
    }
    void watch(sqlite3 *db) { sqlite3_progress_handler(db, 1000, &Budget::expired, this); }
    const ReadLimits &limits() const { return limits_; }

private:
    static int expired(void *budget) { return static_cast<Budget *>(budget)->deadline_.hasExpired() ? 1 : 0; }
    QDeadlineTimer deadline_;
    sqlite3_int64 previous_;
    ReadLimits limits_;
};

// SQLite's settings for a file that someone else wrote: nothing in the file
// runs (no triggers, views or functions that are not harmless), nothing can
// change the schema, and no value, statement or expression grows past what
// the program itself ever needs.
void defend(sqlite3 *db)
{
    int ignored = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, &ignored);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1000000);
    sqlite3_limit(db, SQLITE_LIMIT_SQL_LENGTH, 100000);
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, 100);
    sqlite3_limit(db, SQLITE_LIMIT_EXPR_DEPTH, 20);
    sqlite3_limit(db, SQLITE_LIMIT_COMPOUND_SELECT, 3);
    sqlite3_limit(db, SQLITE_LIMIT_VDBE_OP, 25000);
    sqlite3_limit(db, SQLITE_LIMIT_FUNCTION_ARG, 8);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 50);
    sqlite3_limit(db, SQLITE_LIMIT_VARIABLE_NUMBER, 10);
    sqlite3_limit(db, SQLITE_LIMIT_TRIGGER_DEPTH, 1);
    sqlite3_exec(db, "PRAGMA mmap_size = 0; PRAGMA cell_size_check = ON; PRAGMA query_only = ON", nullptr, nullptr,
                 nullptr);
}

struct Reader {
    const Budget &budget;
    sqlite3 *db;
    QString failure; // what went wrong, after a false result

    bool failed(int rc, const QString &doing)
    {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        switch (rc & 0xFF) {
        case SQLITE_INTERRUPT:
            failure = budget.tooLong();
            break;
        case SQLITE_NOMEM:
            failure = QStringLiteral("reading it needs more than %1 MB of memory, the report's limit")
                          .arg(megabytes(budget.limits().heapBytes));
            break;
        case SQLITE_TOOBIG: failure = QStringLiteral("it holds a value longer than the program writes"); break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: failure = QStringLiteral("the record is damaged (%1)").arg(message); break;
        default: failure = QStringLiteral("%1 (%2)").arg(doing, message); break;
        }
        return false;
    }

    bool single(const char *sql, const std::function<bool(Statement &)> &row)
    {
        Statement s(db, sql);
        if (!s.prepared())
            return failed(s.result(), QStringLiteral("cannot read the record"));
        int rc;
        while ((rc = s.step()) == SQLITE_ROW)
            if (!row(s))
                return false;
        return rc == SQLITE_DONE || failed(rc, QStringLiteral("cannot read the record"));
    }

    // SQLite's quick check of one table and its indexes: only their pages
    // are read, not the whole file. A page it could not read for want of
    // time or memory is one of its findings: that is the budget, not damage.
    bool checked(const char *table)
    {
        QString verdict;
        const QByteArray sql = QByteArray("PRAGMA quick_check(") + table + ")";
        if (!single(sql.constData(), [&](Statement &s) {
                if (verdict.isEmpty())
                    verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 0)));
                return true;
            }))
            return false;
        if (verdict == QLatin1String("ok"))
            return true;
        static const QRegularExpression code(QStringLiteral("error code=(\\d+)"));
        const int rc = code.match(verdict).captured(1).toInt();
        if (rc == SQLITE_NOMEM || rc == SQLITE_INTERRUPT)
            return failed(rc, QString());
        failure = QStringLiteral("the record is damaged (%1)").arg(verdict.left(200));
        return false;
    }

    // Only the program's own tables, real ones with stored columns: a view,
    // a virtual table or a computed column in their place is refused before
    // anything is read from it.
    bool tablesAreTheProgramsOwn()
    {
        for (const char *table : {"answers", "review", "daily"}) {
            Statement s(db, "SELECT type, sql FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE");
            if (!s.prepared())
                return failed(s.result(), QStringLiteral("cannot read the record"));
            sqlite3_bind_text(s.get(), 1, table, -1, SQLITE_STATIC);
            const int rc = s.step();
            if (rc == SQLITE_DONE) {
                failure = QStringLiteral("the record has no table %1").arg(QLatin1String(table));
                return false;
            }
            if (rc != SQLITE_ROW)
                return failed(rc, QStringLiteral("cannot read the record"));
            const QByteArray type(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 0)));
            const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(s.get(), 1)));
            if (type != "table" || sql.left(20).toUpper().startsWith("CREATE VIRTUAL")) {
                failure = QStringLiteral("%1 is not a table of the program's but a %2")
                              .arg(QLatin1String(table),
                                   type == "table" ? QStringLiteral("virtual table") : QString::fromUtf8(type));
                return false;
            }
        }
        for (const char *sql : {"SELECT name FROM pragma_table_xinfo('answers') WHERE hidden <> 0",
                                "SELECT name FROM pragma_table_xinfo('review') WHERE hidden <> 0",
                                "SELECT name FROM pragma_table_xinfo('daily') WHERE hidden <> 0"}) {
            bool computed = false;
            if (!single(sql, [&](Statement &) { return computed = true; }))
                return false;
            if (computed) {
                failure = QStringLiteral("its tables have computed columns, which the program never writes");
                return false;
            }
        }
        return true;
    }
};

bool isExercise(const QString &name)
{
    return name == Conjugation || name == Declension || name == Pronouns || name == Quiz || name == Review;
}

// Whether (area, part) is a row the program tallies for `exercise`.
bool isArea(const QString &exercise, qint64 area, qint64 part)
{
    if (exercise == Conjugation || exercise == Quiz)
        return area >= 1 && area <= 21 && part == 0;
    if (exercise == Declension)
        return area >= 1 && area <= 9 && part >= 1 && part <= 5;
    if (exercise == Pronouns)
        return area >= 1 && area <= 5 && part == 0;
    return area == 0 && part == 0;
}

// A day as the program writes it: YYYY-MM-DD.
QDate dayOf(const QString &text)
{
    if (text.size() != 10)
        return {};
    return QDate::fromString(text, Qt::ISODate);
}

// An item key as the program writes it: "3 12" for verbs and nouns, "4" for
// pronouns, with the exercise's class or group numbers.
std::optional<std::pair<int, int>> itemOf(const QString &origin, const QString &item)
{
    const QStringList parts = item.split(QLatin1Char(' '));
    const bool two = origin != Pronouns;
    if (parts.size() != (two ? 2 : 1))
        return std::nullopt;
    int numbers[2] = {0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &p = parts[i];
        if (p.isEmpty() || p.size() > 4 || p.front() == QLatin1Char('0'))
            return std::nullopt;
        for (const QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        numbers[i] = p.toInt();
    }
    const int classes = origin == Conjugation ? 7 : origin == Declension ? 9
                                                                         : 5;
    if (numbers[0] > classes)
        return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

int formsOf(const QString &origin)
{
    return origin == Declension ? 10 : origin == Pronouns ? 150
                                                          : 126;
}

bool readDaily(Reader &reader, PupilRecord &pupil)
{
    return reader.single(
        "SELECT exercise, area, part, day, answers, questions, right_first, last_at FROM daily", [&](Statement &s) {
            constexpr qint64 Most = qint64(1) << 40;
            const std::optional<QString> exercise = s.text(0);
            const std::optional<qint64> area = s.number(1, 0, 21);
            const std::optional<qint64> part = s.number(2, 0, 5);
            const std::optional<QString> day = s.text(3);
            const std::optional<qint64> answers = s.number(4, 0, Most);
            const std::optional<qint64> questions = s.number(5, 0, Most);
            const std::optional<qint64> rightFirst = s.number(6, 0, Most);
            const std::optional<QString> lastAt = s.text(7);
            DailyRow row;
            if (exercise && isExercise(*exercise) && area && part && isArea(*exercise, *area, *part) && day
                && answers && questions && rightFirst && *rightFirst <= *questions && (lastAt || s.isNull(7))) {
                row = {*exercise, int(*area), int(*part), dayOf(*day), *answers, *questions, *rightFirst,
                       lastAt ? QDateTime::fromString(*lastAt, Qt::ISODateWithMs) : QDateTime()};
            }
            if (row.exercise.isEmpty() || !row.day.isValid() || (lastAt && !row.lastAt.isValid()))
                ++pupil.leftOut;
            else
                pupil.daily.append(row);
            return true;
        });
}

bool readBoxes(Reader &reader, PupilRecord &pupil)
{
    return reader.single("SELECT origin, item, form, box, due FROM review", [&](Statement &s) {
        const std::optional<QString> origin = s.text(0);
        const std::optional<QString> item = s.text(1);
        const std::optional<qint64> form = s.number(2, 1, 150);
        const std::optional<qint64> box = s.number(3, 1, 6);
        const std::optional<QString> due = s.text(4);
        std::optional<std::pair<int, int>> numbers;
        if (origin && (*origin == Conjugation || *origin == Declension || *origin == Pronouns) && item)
            numbers = itemOf(*origin, *item);
        const QDate dueDay = due ? dayOf(*due) : QDate();
        const bool dueOk = box && (*box == 6 ? s.isNull(4) : dueDay.isValid());
        if (numbers && form && *form <= formsOf(*origin) && dueOk)
            pupil.boxes.append({*origin, numbers->first, numbers->second, int(*form), int(*box), dueDay});
        else
            ++pupil.leftOut;
        return true;
    });
}

// The rows of `answers` from `since` on, checked and counted as `request`
// asks: per person of the verbs, per form answered wrong.
bool readAnswers(Reader &reader, const ReadRequest &request, PupilRecord &pupil)
{
    if (!request.persons && !request.missed)
        return true;
    const QByteArray since = request.since.isValid()
                                 ? QDateTime(request.since.startOfDay()).toUTC().toString(Qt::ISODateWithMs).toUtf8()
                                 : QByteArray();
    std::map<std::pair<QString, int>, PersonTally> persons;
    std::map<std::tuple<QString, int, int, int>, MissedForm> missed;
    Statement s(reader.db, "SELECT exercise, origin, item, form, attempt, correct, shown, at FROM answers WHERE at >= ?1");
    if (!s.prepared())
        return reader.failed(s.result(), QStringLiteral("cannot read the record"));
    sqlite3_bind_text(s.get(), 1, since.constData(), int(since.size()), SQLITE_TRANSIENT);
    int rc;
    while ((rc = s.step()) == SQLITE_ROW) {
        const std::optional<QString> exercise = s.text(0);
        const std::optional<QString> origin = s.text(1);
        const std::optional<QString> item = s.text(2);
        const std::optional<qint64> form = s.number(3, 1, 150);
        const std::optional<qint64> attempt = s.number(4, 1, qint64(1) << 40);
        const std::optional<qint64> correct = s.number(5, 0, 1);
        const std::optional<qint64> shown = s.number(6, 0, 1);
        const std::optional<QString> at = s.text(7);
        std::optional<std::pair<int, int>> numbers;
        if (exercise && isExercise(*exercise) && origin && isExercise(*origin) && *origin != Review && item)
            numbers = itemOf(*origin, *item);
        const QDateTime when = at ? QDateTime::fromString(*at, Qt::ISODateWithMs) : QDateTime();
        if (!numbers || !form || *form > formsOf(*origin) || !attempt || !correct || !shown || !when.isValid()) {
            ++pupil.leftOut;
            continue;
        }
        const bool first = *attempt == 1;
        if (request.persons && (*exercise == Conjugation || *exercise == Quiz)) {
            PersonTally &p = persons[{*exercise, int((*form - 1) % 6 + 1)}];
            p.exercise = *exercise;
            p.person = int((*form - 1) % 6 + 1);
            p.answers += *shown ? 0 : 1;
            p.questions += first ? 1 : 0;
            p.rightFirst += first && *correct ? 1 : 0;
            if (!*shown && (!p.last.isValid() || when > p.last))
                p.last = when;
        }
        if (request.missed && !*correct && !*shown && *origin != Quiz) {
            MissedForm &m = missed[{*origin, numbers->first, numbers->second, int(*form)}];
            m = {*origin, numbers->first, numbers->second, int(*form), m.wrong + 1, std::max(m.last, when)};
        }
    }
    if (rc != SQLITE_DONE)
        return reader.failed(rc, QStringLiteral("cannot read the record"));
    for (const auto &[key, p] : persons)
        pupil.persons << p;
    for (const auto &[key, m] : missed)
        pupil.missed << m;
    return true;
}

// Reads the figures of the record open in `db` into `pupil`; what went wrong
// when it could not, empty when it could.
QString readFigures(sqlite3 *db, Budget &budget, const ReadRequest &request, PupilRecord &pupil)
{
    defend(db);
    budget.watch(db);
    Reader reader{budget, db, {}};

    int version = -1;
    if (!reader.single("PRAGMA user_version", [&](Statement &s) {
            version = int(sqlite3_column_int64(s.get(), 0));
            return true;
        }))
        return reader.failure;
    if (version > SchemaVersion)
        return (QStringLiteral("the record has schema version %1, this program knows %2")
                    .arg(version)
                    .arg(SchemaVersion));
    if (version <= 0)
        return (QStringLiteral("the file holds no record"));
    if (!reader.tablesAreTheProgramsOwn())
        return reader.failure;
    // The tallies are read whole, so they are checked whole first; the
    // answers are read (with some options) by a range of days, and SQLite
    // reports damage on every page it reads.
    for (const char *table : {"daily", "review"})
        if (!reader.checked(table))
            return reader.failure;
    if (!readDaily(reader, pupil) || !readBoxes(reader, pupil)
        || !readAnswers(reader, request, pupil))
        return reader.failure;
    return {};
}

// A file system for SQLite that reads one open descriptor and nothing
// else: the name "quintaro-descriptor-N" stands for the descriptor N, which
// was opened and checked before. No path is opened, so the pupil cannot put
// another file in the checked one's place; nothing is written, locked,
// created or deleted, and no journal, -wal or -shm is looked for.
struct DescriptorFile {
    sqlite3_file base;
    int fd;
};

constexpr char DescriptorPrefix[] = "quintaro-descriptor-";

int descriptorClose(sqlite3_file *)
{
    return SQLITE_OK; // the descriptor belongs to the caller
}

int descriptorRead(sqlite3_file *file, void *buffer, int amount, sqlite3_int64 offset)
{
    const int fd = reinterpret_cast<DescriptorFile *>(file)->fd;
    auto *out = static_cast<char *>(buffer);
    for (int done = 0; done < amount;) {
        const ssize_t n = ::pread(fd, out + done, size_t(amount - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return SQLITE_IOERR_READ;
        if (n == 0) {
            std::memset(out + done, 0, size_t(amount - done));
            return SQLITE_IOERR_SHORT_READ;
        }
        done += int(n);
    }
    return SQLITE_OK;
}

int descriptorWrite(sqlite3_file *, const void *, int, sqlite3_int64)
{
    return SQLITE_READONLY;
}

int descriptorTruncate(sqlite3_file *, sqlite3_int64)
{
    return SQLITE_READONLY;
}

int descriptorSync(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int descriptorSize(sqlite3_file *file, sqlite3_int64 *size)
{
    struct stat st{};
    if (::fstat(reinterpret_cast<DescriptorFile *>(file)->fd, &st) != 0)
        return SQLITE_IOERR_FSTAT;
    *size = st.st_size;
    return SQLITE_OK;
}

int descriptorLock(sqlite3_file *, int)
{
    return SQLITE_OK;
}

int descriptorReserved(sqlite3_file *, int *reserved)
{
    *reserved = 0;
    return SQLITE_OK;
}

int descriptorControl(sqlite3_file *, int, void *)
{
    return SQLITE_NOTFOUND;
}

int descriptorSectorSize(sqlite3_file *)
{
    return 4096;
}

int descriptorCharacteristics(sqlite3_file *)
{
    return SQLITE_IOCAP_IMMUTABLE;
}

const sqlite3_io_methods DescriptorMethods = {
    1,
    descriptorClose,
    descriptorRead,
    descriptorWrite,
    descriptorTruncate,
    descriptorSync,
    descriptorSize,
    descriptorLock,
    descriptorLock,
    descriptorReserved,
    descriptorControl,
    descriptorSectorSize,
    descriptorCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int descriptorOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    file->pMethods = nullptr;
    const size_t prefix = sizeof DescriptorPrefix - 1;
    if (!name || !(flags & SQLITE_OPEN_MAIN_DB) || (flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE))
        || std::strncmp(name, DescriptorPrefix, prefix) != 0)
        return SQLITE_CANTOPEN;
    bool ok = false;
    const int fd = QByteArray(name + prefix).toInt(&ok);
    if (!ok || fd < 0)
        return SQLITE_CANTOPEN;
    auto *own = reinterpret_cast<DescriptorFile *>(file);
    own->fd = fd;
    file->pMethods = &DescriptorMethods;
    if (outFlags)
        *outFlags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int descriptorDelete(sqlite3_vfs *, const char *, int)
{
    return SQLITE_IOERR_DELETE;
}

int descriptorAccess(sqlite3_vfs *, const char *, int, int *result)
{
    *result = 0;
    return SQLITE_OK;
}

int descriptorFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    const size_t length = std::strlen(name);
    if (size < 0 || length + 1 > size_t(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

const char *descriptorFileSystem()
{
    static const char *const name = []() -> const char * {
        sqlite3_vfs *const system = sqlite3_vfs_find(nullptr);
        if (!system)
            return nullptr;
        static sqlite3_vfs own{};
        own.iVersion = 1;
        own.szOsFile = int(sizeof(DescriptorFile));
        own.mxPathname = 64;
        own.zName = "quintaro-descriptor";
        own.xOpen = descriptorOpen;
        own.xDelete = descriptorDelete;
        own.xAccess = descriptorAccess;
        own.xFullPathname = descriptorFullPathname;
        // Chance and time come from the system's own.
        own.pAppData = system;
        own.xRandomness = [](sqlite3_vfs *vfs, int n, char *out) {
            auto *sys = static_cast<sqlite3_vfs *>(vfs->pAppData);
            return sys->xRandomness(sys, n, out);
        };
        own.xSleep = [](sqlite3_vfs *vfs, int microseconds) {
            auto *sys = static_cast<sqlite3_vfs *>(vfs->pAppData);
            return sys->xSleep(sys, microseconds);
        };
        own.xCurrentTime = [](sqlite3_vfs *vfs, double *now) {
            auto *sys = static_cast<sqlite3_vfs *>(vfs->pAppData);
            return sys->xCurrentTime(sys, now);
        };
        own.xGetLastError = [](sqlite3_vfs *, int, char *) { return 0; };
        return sqlite3_vfs_register(&own, 0) == SQLITE_OK ? own.zName : nullptr;
    }();
    return name;
}

// Opens the checked, open record `fd` itself, read-only and as a file that
// does not change, so nothing in the pupil's folder is touched. False when
// SQLite does not take it: the record is then read from a copy.
bool openInPlace(int fd, Connection &connection)
{
    const char *const fileSystem = descriptorFileSystem();
    if (!fileSystem)
        return false;
    const QByteArray uri = "file:" + QByteArray(DescriptorPrefix) + QByteArray::number(fd) + "?immutable=1&mode=ro";
    if (sqlite3_open_v2(uri.constData(), &connection.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, fileSystem)
        == SQLITE_OK)
        return true;
    sqlite3_close_v2(connection.db_);
    connection.db_ = nullptr;
    return false;
}

} // namespace

namespace {
QString byteEscape(unsigned byte)
{
    return QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}
} // namespace

std::pair<int, int> areaOfForm(const QString &exercise, int first, int form)
{
    if (exercise == Conjugation || exercise == Quiz)
        return {(form - 1) / 6 + 1, 0};
    if (exercise == Declension)
        return {first, (form - 1) % 5 + 1};
    if (exercise == Pronouns)
        return {first, 0};
    return {0, 0};
}

QString printable(const QByteArray &text)
{
    QString out;
    out.reserve(text.size());
    const auto *p = reinterpret_cast<const unsigned char *>(text.constData());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            switch (c) {
            case '\t': out += QLatin1String("\\t"); break;
            case '\n': out += QLatin1String("\\n"); break;
            case '\r': out += QLatin1String("\\r"); break;
            case '\\': out += QLatin1String("\\\\"); break;
            default:
                if (c < 0x20 || c == 0x7F)
                    out += byteEscape(c);
                else
                    out += QLatin1Char(char(c));
            }
            ++i;
            continue;
        }
        // One UTF-8 sequence, checked as strictly as the standard asks: no
        // overlong forms, no surrogates, nothing past U+10FFFF.
        int length = 0;
        char32_t code = 0;
        unsigned low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
            low = c == 0xE0 ? 0xA0 : 0x80;
            high = c == 0xED ? 0x9F : 0xBF;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
            low = c == 0xF0 ? 0x90 : 0x80;
            high = c == 0xF4 ? 0x8F : 0xBF;
        }
        bool valid = length > 0 && i + length <= n;
        for (int k = 1; valid && k < length; ++k) {
            const unsigned b = p[i + k];
            valid = k == 1 ? (b >= low && b <= high) : (b >= 0x80 && b <= 0xBF);
            code = (code << 6) | (b & 0x3F);
        }
        if (!valid) {
            out += byteEscape(c);
            ++i;
            continue;
        }
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            out += QStringLiteral("\\u{%1}").arg(QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0')));
        else
            out += QString::fromUcs4(&code, 1);
        i += length;
    }
    return out;
}

ReadResult readPupilRecord(const QByteArray &folder, const ReadRequest &request, const ReadLimits &limits)
{
    ReadResult result;
    const QString shownFolder = printable(folder);
    const QString shownFile = printable(folder + (folder.endsWith('/') ? "" : "/") + FileName.toUtf8());
    const auto refuse = [&](const QString &where, const QString &what) {
        result.what = printable(what);
        result.reason = where + QStringLiteral(": ") + result.what;
        return result;
    };
    Budget budget(limits);

    // The folder as the teacher named it. A link in its place is followed
    // only when it belongs to the teacher, to root or to the folder's owner
    // (a pupil's link to a folder of his own).
    struct stat named{};
    if (::lstat(folder.constData(), &named) != 0)
        return refuse(shownFolder, errno == ENOENT ? QStringLiteral("the folder does not exist")
                                                   : QStringLiteral("cannot be read (%1)").arg(systemError(errno)));
    const Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat folderInfo{};
    if (dir.get() < 0 || ::fstat(dir.get(), &folderInfo) != 0)
        return refuse(shownFolder, errno == ENOTDIR ? QStringLiteral("is not a folder")
                                                    : QStringLiteral("cannot be read (%1)").arg(systemError(errno)));
    if (S_ISLNK(named.st_mode) && named.st_uid != ::geteuid() && named.st_uid != 0
        && named.st_uid != folderInfo.st_uid)
        return refuse(shownFolder, QStringLiteral("is a link of another user than the folder's owner, which the report does not follow"));

    std::optional<QTemporaryDir> copy; // made when the record is copied

    PupilRecord pupil;
    const QByteArray name = QFile::encodeName(FileName);
    for (int attempt = 1;; ++attempt) {
        PupilFile files[] = {{"", {}, {}}, {"-wal", {}, {}}, {"-journal", {}, {}}};
        pupil.notes.clear();
        for (PupilFile &file : files) {
            QString what;
            const QString shown = shownFile + QLatin1String(file.suffix);
            switch (openInFolder(dir.get(), folderInfo.st_uid, name + file.suffix, file, &what)) {
            case Opened::Yes: break;
            case Opened::Missing:
                if (file.suffix[0] == 0) {
                    result.missing = true;
                    return refuse(shownFile, QStringLiteral("there is no record"));
                }
                break;
            case Opened::Unreadable:
                // Without its -wal the record reads as the pupil's program
                // last brought the file itself up to date.
                if (QByteArray(file.suffix) == "-wal") {
                    pupil.notes << shown + QStringLiteral(": ") + printable(what)
                                       + QStringLiteral(": the answers not yet written into the record itself are missing");
                    file.fd.reset();
                    break;
                }
                return refuse(shown, what);
            case Opened::Refused: return refuse(shown, what);
            }
        }
        qint64 size = 0;
        for (const PupilFile &file : files)
            size += file.shape.present ? qint64(file.shape.size) : 0;
        if (size > limits.maxFileBytes)
            return refuse(shownFile, QStringLiteral("with its journal, it is larger than %1 MB, the report's limit")
                                         .arg(megabytes(limits.maxFileBytes)));

        // Without a journal to finish, the record is read where it lies,
        // through the descriptor that was checked; a record that changed
        // while it was read is read again from a copy.
        bool journal = false;
        for (const PupilFile &file : files)
            journal = journal || (file.suffix[0] != 0 && file.shape.present && file.shape.size > 0);
        if (!journal && attempt == 1) {
            Connection inPlace;
            if (openInPlace(files[0].fd.get(), inPlace)) {
                PupilRecord read = pupil;
                const QString failure = readFigures(inPlace.db_, budget, request, read);
                if (shapeOf(files[0].fd.get()) == files[0].shape) {
                    if (!failure.isEmpty())
                        return refuse(shownFile, failure);
                    result.record = std::move(read);
                    return result;
                }
            }
        }

        if (!copy) {
            copy.emplace();
            if (!copy->isValid())
                return refuse(shownFile, QStringLiteral("cannot be copied (no private temporary folder: %1)")
                                             .arg(copy->errorString()));
        }
        bool copied = true;
        qint64 left = limits.maxFileBytes;
        for (const PupilFile &file : files) {
            const QString target = copy->filePath(FileName + QLatin1String(file.suffix));
            QFile::remove(target);
            QString what;
            if (file.fd.get() >= 0 && !copyTo(file.fd.get(), target, budget.deadline(), budget.tooLong(), &left, &what))
                return refuse(shownFile + QLatin1String(file.suffix), what);
        }
        // A record copied while the pupil's program wrote into it is copied
        // again, so that the copy's file and journal belong together.
        for (const PupilFile &file : files)
            if (file.fd.get() >= 0 && !(shapeOf(file.fd.get()) == file.shape))
                copied = false;
        if (copied)
            break;
        if (attempt == CopyAttempts || budget.deadline().hasExpired())
            return refuse(shownFile, QStringLiteral("changed each time it was copied (the pupil's program is writing); try again later"));
        QThread::msleep(50);
    }

    // The copy is the teacher's own: SQLite may finish there what an
    // interrupted write left in the journal, while every statement of the
    // report only reads.
    Connection connection;
    const QByteArray copyPath = QFile::encodeName(copy->filePath(FileName));
    if (sqlite3_open_v2(copyPath.constData(), &connection.db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr)
        != SQLITE_OK)
        return refuse(shownFile, QStringLiteral("cannot open the copy (%1)")
                                     .arg(connection.db_ ? QString::fromUtf8(sqlite3_errmsg(connection.db_)) : QString()));
    if (const QString failure = readFigures(connection.db_, budget, request, pupil); !failure.isEmpty())
        return refuse(shownFile, failure);
    result.record = std::move(pupil);
    return result;
}

} // namespace record
