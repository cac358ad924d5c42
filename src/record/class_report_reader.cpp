#include "record/class_report_reader.h"

#include "record/record_types.h"

#include "base/exercise_table.h"
#include "base/noun_state.h"
#include "base/verb_state.h"
#include "exercises/all_exercises.h"
#include "wordlist/word_list.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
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
// The longest item key: a word of the pupil's own list is keyed by its class,
// its first two words and its English meaning, which may be long.
constexpr int LongestItem = 4 * LongestName;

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
    ~Connection() { close(); }
    void close()
    {
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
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
    std::optional<QString> text(int column, int longest = LongestName) const
    {
        if (sqlite3_column_type(stmt_, column) != SQLITE_TEXT)
            return std::nullopt;
        const int bytes = sqlite3_column_bytes(stmt_, column);
        if (bytes > longest)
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

// The budget of one folder, its own also while other folders are read at
// once: SQLite stops a statement once the deadline has passed or once the
// connection's pages, statements and schema and the rows kept so far hold
// more than the memory allowed (the progress handler); the page cache is
// sized within that memory, and no single value may be longer than a share
// of it.
class Budget {
public:
    explicit Budget(const ReadLimits &limits) : deadline_(limits.millisecondsPerFolder), limits_(limits) {}
    Budget(const Budget &) = delete;
    Budget &operator=(const Budget &) = delete;

    const QDeadlineTimer &deadline() const { return deadline_; }
    const ReadLimits &limits() const { return limits_; }
    QString tooLong() const
    {
        return QStringLiteral("reading it took longer than %1 s, the report's limit")
            .arg(limits_.millisecondsPerFolder / 1000.0);
    }
    QString tooMuchMemory() const
    {
        return QStringLiteral("reading it needs more than %1 MB of memory, the report's limit")
            .arg(megabytes(limits_.heapBytes));
    }
    // The longest value SQLite may read: what the program writes is far
    // shorter; a small budget makes it shorter still.
    int longestValue() const { return int(std::min<qint64>(DefaultLongestValue, limits_.heapBytes / 8)); }
    bool valueLimitedByMemory() const { return longestValue() < DefaultLongestValue; }
    // The pages kept: the tallies fit many times; a scan of the answers
    // gains nothing from more.
    qint64 cacheKibibytes() const { return std::clamp<qint64>(limits_.heapBytes / 4 / 1024, 64, 8192); }

    void watch(sqlite3 *db)
    {
        db_ = db;
        kept_ = 0;
        schema_ = 0;
        memory_ = false;
        sqlite3_progress_handler(db, 1000, &Budget::stop, this);
    }
    // Rows kept from the record count against the memory too; false once
    // they pass it.
    bool keep(qint64 rows)
    {
        kept_ += rows * RowBytes;
        return kept_ + connectionBytes() <= limits_.heapBytes;
    }
    bool stoppedForMemory() const { return memory_; }
    // After the schema has been read: counts its memory too.
    void schemaRead()
    {
        int current = 0;
        int highest = 0;
        if (db_ && sqlite3_db_status(db_, SQLITE_DBSTATUS_SCHEMA_USED, &current, &highest, 0) == SQLITE_OK)
            schema_ = current;
    }

private:
    static constexpr int DefaultLongestValue = 1000000;
    static constexpr qint64 RowBytes = 128; // a kept row with its texts, roughly

    // The schema is measured once it is read (measuring it walks the whole
    // of it), the rest each time.
    qint64 connectionBytes() const
    {
        qint64 bytes = schema_;
        for (const int what : {SQLITE_DBSTATUS_CACHE_USED, SQLITE_DBSTATUS_STMT_USED}) {
            int current = 0;
            int highest = 0;
            if (db_ && sqlite3_db_status(db_, what, &current, &highest, 0) == SQLITE_OK)
                bytes += current;
        }
        return bytes;
    }
    static int stop(void *self)
    {
        auto *budget = static_cast<Budget *>(self);
        if (budget->deadline_.hasExpired())
            return 1;
        if (budget->kept_ + budget->connectionBytes() > budget->limits_.heapBytes) {
            budget->memory_ = true;
            return 1;
        }
        return 0;
    }

    QDeadlineTimer deadline_;
    ReadLimits limits_;
    sqlite3 *db_ = nullptr;
    qint64 kept_ = 0;
    qint64 schema_ = 0;
    bool memory_ = false;
};

// SQLite's settings for a file that someone else wrote: nothing in the file
// runs (no triggers, views or functions that are not harmless), nothing can
// change the schema, and no value, statement or expression grows past what
// the program itself ever needs, nor the page cache past the budget.
void defend(sqlite3 *db, const Budget &budget)
{
    int ignored = 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, &ignored);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, &ignored);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, budget.longestValue());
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
    const QByteArray settings = "PRAGMA mmap_size = 0; PRAGMA cell_size_check = ON; PRAGMA query_only = ON;"
                                " PRAGMA temp_store = MEMORY; PRAGMA cache_size = -"
                                + QByteArray::number(budget.cacheKibibytes());
    sqlite3_exec(db, settings.constData(), nullptr, nullptr, nullptr);
}

struct Reader {
    Budget &budget;
    sqlite3 *db;
    QString failure; // what went wrong, after a false result

    bool failed(int rc, const QString &doing)
    {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        switch (rc & 0xFF) {
        case SQLITE_INTERRUPT: failure = budget.stoppedForMemory() ? budget.tooMuchMemory() : budget.tooLong(); break;
        case SQLITE_NOMEM: failure = budget.tooMuchMemory(); break;
        case SQLITE_TOOBIG:
            failure = budget.valueLimitedByMemory() ? budget.tooMuchMemory()
                                                    : QStringLiteral("it holds a value longer than the program writes");
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: failure = QStringLiteral("the record is damaged (%1)").arg(message); break;
        default: failure = QStringLiteral("%1 (%2)").arg(doing, message); break;
        }
        return false;
    }

    // Keeps `rows` more rows within the budget; false (and why) past it.
    bool keep(qint64 rows)
    {
        if (budget.keep(rows))
            return true;
        failure = budget.tooMuchMemory();
        return false;
    }

    // The rows of `sql`, with `bind` applied, each handed to `row`, which
    // returns false to stop: with `failure` set when something went wrong,
    // without when it has read enough.
    bool single(const char *sql, const std::function<bool(Statement &)> &row,
                const std::function<void(Statement &)> &bind = {})
    {
        Statement s(db, sql);
        if (!s.prepared())
            return failed(s.result(), QStringLiteral("cannot read the record"));
        if (bind)
            bind(s);
        int rc;
        while ((rc = s.step()) == SQLITE_ROW)
            if (!row(s))
                return failure.isEmpty();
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
    bool tablesAreTheProgramsOwn(int version)
    {
        QList<const char *> tables{"answers", "review", "daily"};
        if (version >= 2)
            tables << "areas" << "forms" << "due_days";
        if (version >= 3)
            tables << "person_days";
        for (const char *table : tables) {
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
        for (const char *table : tables) {
            const QByteArray sql = QByteArray("SELECT name FROM pragma_table_xinfo('") + table + "') WHERE hidden <> 0";
            bool computed = false;
            if (!single(sql.constData(), [&](Statement &) { return computed = true; }))
                return false;
            if (computed) {
                failure = QStringLiteral("its tables have computed columns, which the program never writes");
                return false;
            }
        }
        return true;
    }
};

// What the record may hold for an exercise, from the exercise table: the
// areas and parts of its tallies, the items and form numbers of its forms.
const exercises::Entry *exerciseNamed(const std::optional<QString> &name)
{
    return name ? exercises::find(*name) : nullptr;
}

// Whether (area, part) is a row the program tallies for the exercise.
bool isArea(const exercises::Entry &exercise, qint64 area, qint64 part)
{
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(exercise.name))
        return area >= 1 && area <= hooks->areaCount && part == 0;
    switch (exercise.areas) {
    case exercises::Areas::Tenses: return area >= 1 && area <= VerbState::Tenses && part == 0;
    case exercises::Areas::NounClasses: return area >= 1 && area <= nouns::ClassCount && part >= 1 && part <= 5;
    case exercises::Areas::PronounGroups:
    case exercises::Areas::Degrees: break; // exercises with hooks
    case exercises::Areas::None: break;
    }
    return area == 0 && part == 0;
}

// How many form numbers the exercise's forms have (0: it has no forms).
int formCount(const exercises::Entry &exercise)
{
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(exercise.name))
        return hooks->formCount;
    switch (exercise.forms) {
    case exercises::Forms::VerbForms: return VerbParadigm::Forms;
    case exercises::Forms::NounForms: return nouns::SlotCount;
    case exercises::Forms::PronounCells:
    case exercises::Forms::AdjectiveForms: break; // exercises with hooks
    case exercises::Forms::None: break;
    }
    return 0;
}

// A day as the program writes it: YYYY-MM-DD.
QDate dayOf(const QString &text)
{
    if (text.size() != 10)
        return {};
    return QDate::fromString(text, Qt::ISODate);
}

// An item key as the program writes it: "3 12" (class and entry) for verbs
// and nouns, "4" for a pronoun group or an adjective's place in the lexicon.
std::optional<std::pair<int, int>> itemOf(const exercises::Entry &origin, const QString &item)
{
    int most = 0;
    bool entry = true;
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(origin.name)) {
        most = hooks->itemCount();
        entry = false;
    } else {
        switch (origin.forms) {
        case exercises::Forms::VerbForms: most = VerbParadigm::Conjugations; break;
        case exercises::Forms::NounForms: most = nouns::ClassCount; break;
        case exercises::Forms::PronounCells:
        case exercises::Forms::AdjectiveForms: // exercises with hooks
        case exercises::Forms::None: return std::nullopt;
        }
    }
    const QStringList parts = item.split(QLatin1Char(' '));
    if (parts.size() != (entry ? 2 : 1))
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
    if (numbers[0] > most)
        return std::nullopt;
    return std::pair{numbers[0], numbers[1]};
}

// The class of a word of the pupil's own word list when the item key names
// one as the program writes it for a verb or noun: its class first, then the
// words and the English meaning ("1 porto, portare = carry"); 0 otherwise.
int listWordClass(const exercises::Entry &origin, const QString &item)
{
    if (exercisehooks::find(origin.name) || !wordlist::isRecordKey(item) || item.size() > LongestItem)
        return 0;
    int most = 0;
    switch (origin.forms) {
    case exercises::Forms::VerbForms: most = VerbParadigm::Conjugations; break;
    case exercises::Forms::NounForms: most = nouns::ClassCount; break;
    case exercises::Forms::PronounCells:
    case exercises::Forms::AdjectiveForms:
    case exercises::Forms::None: return 0;
    }
    bool ok = false;
    const QString number = item.section(QLatin1Char(' '), 0, 0);
    const int n = number.toInt(&ok);
    const bool sound = ok && !number.startsWith(QLatin1Char('0')) && !number.startsWith(QLatin1Char('+')) && n >= 1
                       && n <= most;
    return sound ? n : 0;
}

// The word an item key names: one of the program's own (its two numbers) or
// one of the pupil's own list (its class, entry 0, `listed`); not `known`
// for a key the program does not write.
struct Word {
    bool known = false;
    int first = 0;
    int second = 0;
    bool listed = false;
};

Word wordOf(const exercises::Entry &origin, const QString &item)
{
    if (const std::optional<std::pair<int, int>> numbers = itemOf(origin, item))
        return {true, numbers->first, numbers->second, false};
    if (const int listClass = listWordClass(origin, item))
        return {true, listClass, 0, true};
    return {};
}

constexpr qint64 MostAnswers = qint64(1) << 40;

// The tallies per area over all days (`areas`, schema version 2), or per
// day from `since` on (`daily`; every day when `since` is invalid).
bool readTallies(Reader &reader, const char *table, const QDate &since, PupilRecord &pupil)
{
    const bool daily = std::strcmp(table, "daily") == 0;
    const QByteArray sql = QByteArray("SELECT exercise, area, part, ") + (daily ? "day" : "NULL")
                           + ", answers, questions, right_first, last_at FROM " + table
                           + (daily && since.isValid() ? " WHERE day >= ?1" : "");
    const QByteArray from = since.toString(Qt::ISODate).toLatin1();
    return reader.single(
        sql.constData(),
        [&](Statement &s) {
            const exercises::Entry *exercise = exerciseNamed(s.text(0));
            const std::optional<qint64> area = s.number(1, 0, 100);
            const std::optional<qint64> part = s.number(2, 0, 100);
            const std::optional<QString> day = s.text(3);
            const std::optional<qint64> answers = s.number(4, 0, MostAnswers);
            const std::optional<qint64> questions = s.number(5, 0, MostAnswers);
            const std::optional<qint64> rightFirst = s.number(6, 0, MostAnswers);
            const std::optional<QString> lastAt = s.text(7);
            TallyRow row;
            if (exercise && area && part && isArea(*exercise, *area, *part) && (day || !daily) && answers && questions
                && rightFirst && *rightFirst <= *questions && (lastAt || s.isNull(7))) {
                row = {exercise->name, int(*area), int(*part), day ? dayOf(*day) : QDate(), *answers, *questions,
                       *rightFirst, lastAt ? QDateTime::fromString(*lastAt, Qt::ISODateWithMs) : QDateTime()};
            }
            if (row.exercise.isEmpty() || (daily && !row.day.isValid()) || (lastAt && !row.lastAt.isValid())) {
                ++pupil.leftOut;
                return true;
            }
            pupil.tallies.append(row);
            return reader.keep(1);
        },
        [&](Statement &s) {
            if (daily && since.isValid())
                sqlite3_bind_text(s.get(), 1, from.constData(), int(from.size()), SQLITE_TRANSIENT);
        });
}

// Forms due on `today`, summed per area.
class DueForms {
public:
    void add(const QString &origin, int area, qint64 forms) { forms_[{origin, area}] += forms; }
    bool isNew(const QString &origin, int area) const { return !forms_.contains({origin, area}); }
    void into(PupilRecord &pupil) const
    {
        for (const auto &[key, forms] : forms_)
            pupil.due.append({key.first, key.second, forms});
    }

private:
    std::map<std::pair<QString, int>, qint64> forms_;
};

// The forms due on `today` from the forms due per area and day (`due_days`,
// schema version 2).
bool readDueDays(Reader &reader, const QDate &today, PupilRecord &pupil)
{
    DueForms due;
    if (!reader.single("SELECT origin, area, due, forms FROM due_days", [&](Statement &s) {
            const exercises::Entry *origin = exerciseNamed(s.text(0));
            const std::optional<qint64> area = s.number(1, 0, 100);
            const std::optional<QString> dueText = s.text(2);
            const std::optional<qint64> forms = s.number(3, 0, MostAnswers);
            const QDate day = dueText ? dayOf(*dueText) : QDate();
            // A noun class's tallies are kept per case, its due forms per class.
            const qint64 part = origin && origin->areas == exercises::Areas::NounClasses ? 1 : 0;
            if (!origin || !origin->reviewed || !area || !isArea(*origin, *area, part) || !day.isValid() || !forms) {
                ++pupil.leftOut;
                return true;
            }
            if (day > today)
                return true;
            const bool added = due.isNew(origin->name, int(*area));
            due.add(origin->name, int(*area), *forms);
            return !added || reader.keep(1);
        }))
        return false;
    due.into(pupil);
    return true;
}

// The forms due on `today`, counted per area from the review boxes (a
// record of schema version 1).
bool readBoxes(Reader &reader, const QDate &today, PupilRecord &pupil)
{
    DueForms due;
    if (!reader.single("SELECT origin, item, form, box, due FROM review", [&](Statement &s) {
            const exercises::Entry *origin = exerciseNamed(s.text(0));
            const std::optional<QString> item = s.text(1, LongestItem);
            const std::optional<qint64> form = s.number(2, 1, 1000);
            const std::optional<qint64> box = s.number(3, 1, 6);
            const std::optional<QString> dueText = s.text(4);
            // A list word's forms are due in the areas of its class.
            const Word word = origin && origin->reviewed && item ? wordOf(*origin, *item) : Word{};
            const QDate day = dueText ? dayOf(*dueText) : QDate();
            const bool dueOk = box && (*box == 6 ? s.isNull(4) : day.isValid());
            if (!word.known || !form || *form > formCount(*origin) || !dueOk) {
                ++pupil.leftOut;
                return true;
            }
            if (*box == 6 || day > today)
                return true;
            const int area = areaOfForm(origin->name, word.first, int(*form)).first;
            const bool added = due.isNew(origin->name, area);
            due.add(origin->name, area, 1);
            return !added || reader.keep(1);
        }))
        return false;
    due.into(pupil);
    return true;
}

// The rows of `answers` from `since` on, checked and counted as asked: per
// person of the verbs, and (when `missed`) per form answered wrong.
bool readAnswers(Reader &reader, const QDate &since, bool persons, bool missed, PupilRecord &pupil)
{
    const QByteArray from = since.isValid()
                                ? QDateTime(since.startOfDay()).toUTC().toString(Qt::ISODateWithMs).toUtf8()
                                : QByteArray();
    std::map<std::pair<QString, int>, PersonTally> perPerson;
    std::map<std::tuple<QString, int, int, int, QString>, MissedForm> wrong;
    if (!reader.single(
            "SELECT exercise, origin, item, form, attempt, correct, shown, at, lemma FROM answers WHERE at >= ?1",
            [&](Statement &s) {
                const exercises::Entry *exercise = exerciseNamed(s.text(0));
                const exercises::Entry *origin = exerciseNamed(s.text(1));
                const std::optional<QString> item = s.text(2, LongestItem);
                const std::optional<qint64> form = s.number(3, 1, 1000);
                const std::optional<qint64> attempt = s.number(4, 1, MostAnswers);
                const std::optional<qint64> correct = s.number(5, 0, 1);
                const std::optional<qint64> shown = s.number(6, 0, 1);
                const std::optional<QString> at = s.text(7);
                const Word word = exercise && origin && item ? wordOf(*origin, *item) : Word{};
                const QDateTime when = at ? QDateTime::fromString(*at, Qt::ISODateWithMs) : QDateTime();
                if (!word.known || !form || *form > formCount(*origin) || !attempt || !correct || !shown
                    || !when.isValid()) {
                    ++pupil.leftOut;
                    return true;
                }
                const bool first = *attempt == 1;
                bool added = false;
                if (persons && exercise->areas == exercises::Areas::Tenses) {
                    const int person = int((*form - 1) % VerbState::Persons + 1);
                    PersonTally &p = perPerson[{exercise->name, person}];
                    added = p.person == 0;
                    p.exercise = exercise->name;
                    p.person = person;
                    p.answers += *shown ? 0 : 1;
                    p.questions += first ? 1 : 0;
                    p.rightFirst += first && *correct ? 1 : 0;
                    if (!*shown && (!p.last.isValid() || when > p.last))
                        p.last = when;
                }
                // A form of a list word is named by the lemma of its latest
                // wrong answer.
                if (missed && !*correct && !*shown && origin->reviewed) {
                    const QString key = word.listed ? *item : QString();
                    MissedForm &m = wrong[{origin->name, word.first, word.second, int(*form), key}];
                    added = added || m.wrong == 0;
                    const bool latest = m.wrong == 0 || when >= m.last;
                    const QString lemma = !word.listed ? QString() : latest ? s.text(8).value_or(QString())
                                                                            : m.lemma;
                    m = {origin->name, word.first, word.second, int(*form), m.wrong + 1, std::max(m.last, when), key,
                         lemma};
                }
                return !added || reader.keep(1);
            },
            [&](Statement &s) { sqlite3_bind_text(s.get(), 1, from.constData(), int(from.size()), SQLITE_TRANSIENT); }))
        return false;
    for (const auto &[key, p] : perPerson)
        pupil.persons << p;
    for (const auto &[key, m] : wrong)
        pupil.missed << m;
    return true;
}

// The answers to each person of the verbs from their tallies per day
// (`person_days`, schema version 3), from `since` on (every day when it is
// invalid).
bool readPersonDays(Reader &reader, const QDate &since, PupilRecord &pupil)
{
    const QByteArray from = since.toString(Qt::ISODate).toLatin1();
    std::map<std::pair<QString, int>, PersonTally> perPerson;
    if (!reader.single(
            since.isValid() ? "SELECT exercise, person, day, answers, questions, right_first, last_at FROM person_days"
                              " WHERE day >= ?1"
                            : "SELECT exercise, person, day, answers, questions, right_first, last_at FROM person_days",
            [&](Statement &s) {
                const exercises::Entry *exercise = exerciseNamed(s.text(0));
                const std::optional<qint64> person = s.number(1, 1, VerbState::Persons);
                const std::optional<QString> day = s.text(2);
                const std::optional<qint64> answers = s.number(3, 0, MostAnswers);
                const std::optional<qint64> questions = s.number(4, 0, MostAnswers);
                const std::optional<qint64> rightFirst = s.number(5, 0, MostAnswers);
                const std::optional<QString> lastAt = s.text(6);
                const QDateTime when = lastAt ? QDateTime::fromString(*lastAt, Qt::ISODateWithMs) : QDateTime();
                if (!exercise || exercise->areas != exercises::Areas::Tenses || !person || !day
                    || !dayOf(*day).isValid() || !answers || !questions || !rightFirst || *rightFirst > *questions
                    || (lastAt ? !when.isValid() : !s.isNull(6))) {
                    ++pupil.leftOut;
                    return true;
                }
                PersonTally &p = perPerson[{exercise->name, int(*person)}];
                const bool added = p.person == 0;
                p.exercise = exercise->name;
                p.person = int(*person);
                p.answers += *answers;
                p.questions += *questions;
                p.rightFirst += *rightFirst;
                if (when.isValid() && (!p.last.isValid() || when > p.last))
                    p.last = when;
                return !added || reader.keep(1);
            },
            [&](Statement &s) {
                if (since.isValid())
                    sqlite3_bind_text(s.get(), 1, from.constData(), int(from.size()), SQLITE_TRANSIENT);
            }))
        return false;
    for (const auto &[key, p] : perPerson)
        pupil.persons << p;
    return true;
}

// The forms most often wrong from the head of the record's index of them
// (`forms`, schema version 2), up to `count` that `known` names and every
// form as often and as lately wrong as the last of those.
bool readMostWrong(Reader &reader, int count, const std::function<bool(const MissedForm &)> &known,
                   PupilRecord &pupil)
{
    int named = 0;
    std::optional<std::pair<qint64, QDateTime>> edge; // (wrong, last) of the count-th form named
    const QByteArray sql = "SELECT origin, item, form, wrong, wrong_at, lemma FROM forms WHERE wrong > 0 AND origin <> '"
                           + Quiz.toLatin1() + "' ORDER BY wrong DESC, wrong_at DESC";
    QList<MissedForm> forms;
    if (!reader.single(sql.constData(), [&](Statement &s) {
            const exercises::Entry *origin = exerciseNamed(s.text(0));
            const std::optional<QString> item = s.text(1, LongestItem);
            const std::optional<qint64> form = s.number(2, 1, 1000);
            const std::optional<qint64> wrong = s.number(3, 1, MostAnswers);
            const std::optional<QString> at = s.text(4);
            const Word word = origin && origin->reviewed && item ? wordOf(*origin, *item) : Word{};
            const QDateTime when = at ? QDateTime::fromString(*at, Qt::ISODateWithMs) : QDateTime();
            if (!word.known || !form || *form > formCount(*origin) || !wrong || !when.isValid()) {
                ++pupil.leftOut;
                return true;
            }
            if (edge && std::pair(*wrong, when) != *edge)
                return false; // enough: the rest is less often or less lately wrong
            const MissedForm missed{origin->name,
                                    word.first,
                                    word.second,
                                    int(*form),
                                    *wrong,
                                    when,
                                    word.listed ? *item : QString(),
                                    word.listed ? s.text(5).value_or(QString()) : QString()};
            forms << missed;
            if (!known || known(missed))
                if (++named == count)
                    edge = std::pair(*wrong, when);
            return reader.keep(1);
        }))
        return false;
    // In the order the rows of `answers` give them.
    std::sort(forms.begin(), forms.end(), [](const MissedForm &a, const MissedForm &b) {
        return std::tie(a.origin, a.first, a.second, a.form, a.item)
               < std::tie(b.origin, b.first, b.second, b.form, b.item);
    });
    pupil.missed << forms;
    return true;
}

// Reads the figures of the record open in `db` into `pupil`; what went wrong
// when it could not, empty when it could.
QString readFigures(sqlite3 *db, Budget &budget, const ReadRequest &request, PupilRecord &pupil)
{
    defend(db, budget);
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
    pupil.version = version;
    if (!reader.tablesAreTheProgramsOwn(version))
        return reader.failure;
    budget.schemaRead();
    if (!reader.keep(0))
        return reader.failure;

    // Version 2 keeps what the figures need in small tables: the tallies per
    // area (per day, for answers from a day on), the forms due per area and
    // day, the forms most often wrong at the head of an index; version 3 the
    // verbs' persons per day too. A table read whole is checked whole first
    // (the persons' tallies always: a small table without an index by day);
    // one read by a range (the days from `since` on, the head of an index,
    // the answers) is not, and SQLite reports damage on every page it reads.
    const bool tallies = version >= 2;
    const bool personTallies = version >= 3 && request.persons;
    const char *const tallyTable = tallies && !request.since.isValid() ? "areas" : "daily";
    const bool mostWrongFromTallies = tallies && request.missed > 0 && !request.since.isValid();
    const bool personsFromAnswers = request.persons && !personTallies;
    const bool missedFromAnswers = request.missed > 0 && !mostWrongFromTallies;
    QList<const char *> checked{tallies ? "due_days" : "review"};
    if (!tallies || !request.since.isValid())
        checked << tallyTable;
    if (personTallies)
        checked << "person_days";
    for (const char *table : checked)
        if (!reader.checked(table))
            return reader.failure;
    if (!readTallies(reader, tallyTable, request.since, pupil)
        || !(tallies ? readDueDays(reader, request.today, pupil) : readBoxes(reader, request.today, pupil))
        || (personTallies && !readPersonDays(reader, request.since, pupil))
        || ((personsFromAnswers || missedFromAnswers)
            && !readAnswers(reader, request.since, personsFromAnswers, missedFromAnswers, pupil))
        || (mostWrongFromTallies && !readMostWrong(reader, request.missed, request.known, pupil)))
        return reader.failure;
    return {};
}

// A file system for SQLite that reads open descriptors and nothing else:
// the name "quintaro-descriptor-N" stands for the record's descriptor N,
// "quintaro-descriptor-N.W" for the record N with its -wal W (whose name
// SQLite makes by adding "-wal"), each opened and checked before. No path is
// opened, so the pupil cannot put another file in a checked one's place;
// nothing is written, locked, created or deleted, and no journal or -shm is
// looked for (the -wal's index is kept in memory).
struct DescriptorFile {
    sqlite3_file base;
    int fd;
    bool unchanging; // a record without a -wal: SQLite need not look for one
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

int descriptorCharacteristics(sqlite3_file *file)
{
    return reinterpret_cast<DescriptorFile *>(file)->unchanging ? SQLITE_IOCAP_IMMUTABLE : 0;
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

// The descriptors a name of this file system stands for: the record's and
// its -wal's (-1 for none); false for a name it does not make.
bool descriptorsOf(const char *name, int *record, int *wal, bool *isWal)
{
    const size_t prefix = sizeof DescriptorPrefix - 1;
    if (!name || std::strncmp(name, DescriptorPrefix, prefix) != 0)
        return false;
    QByteArray rest(name + prefix);
    *isWal = rest.endsWith("-wal");
    if (*isWal)
        rest.chop(4);
    const QList<QByteArray> numbers = rest.split('.');
    bool ok = numbers.size() <= 2;
    *record = numbers.value(0).toInt(&ok);
    *wal = -1;
    if (ok && numbers.size() == 2)
        *wal = numbers[1].toInt(&ok);
    return ok && numbers.size() <= 2 && *record >= 0 && (numbers.size() == 1 || *wal >= 0);
}

int descriptorOpen(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    file->pMethods = nullptr;
    int record = -1;
    int wal = -1;
    bool isWal = false;
    if (!descriptorsOf(name, &record, &wal, &isWal))
        return SQLITE_CANTOPEN;
    int fd = -1;
    if ((flags & SQLITE_OPEN_MAIN_DB) && !isWal && !(flags & (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)))
        fd = record;
    else if ((flags & SQLITE_OPEN_WAL) && isWal)
        fd = wal; // asked for writing too: answered read-only
    if (fd < 0)
        return SQLITE_CANTOPEN;
    auto *own = reinterpret_cast<DescriptorFile *>(file);
    own->fd = fd;
    own->unchanging = wal < 0;
    file->pMethods = &DescriptorMethods;
    if (outFlags)
        *outFlags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int descriptorDelete(sqlite3_vfs *, const char *, int)
{
    return SQLITE_IOERR_DELETE;
}

// Only the -wal of a record opened with one exists.
int descriptorAccess(sqlite3_vfs *, const char *name, int, int *result)
{
    int record = -1;
    int wal = -1;
    bool isWal = false;
    *result = descriptorsOf(name, &record, &wal, &isWal) && isWal && wal >= 0 ? 1 : 0;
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

// Opens the checked, open record `fd` itself, read-only, so nothing in the
// pupil's folder is touched: as a file that does not change, or with its
// open -wal `wal`, whose index SQLite then keeps in its own memory (the
// connection holds the file alone) and which it never copies into the
// record. False when SQLite does not take it: the record is then read from
// a copy.
bool openInPlace(int fd, int wal, Connection &connection)
{
    const char *const fileSystem = descriptorFileSystem();
    if (!fileSystem)
        return false;
    QByteArray uri = "file:" + QByteArray(DescriptorPrefix) + QByteArray::number(fd);
    uri += wal >= 0 ? "." + QByteArray::number(wal) + "?mode=ro" : QByteArray("?immutable=1&mode=ro");
    // Each connection is used by one thread only.
    if (sqlite3_open_v2(uri.constData(), &connection.db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        fileSystem)
        == SQLITE_OK) {
        int ignored = 0;
        if (wal < 0
            || (sqlite3_db_config(connection.db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &ignored) == SQLITE_OK
                && sqlite3_exec(connection.db_, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr)
                       == SQLITE_OK))
            return true;
    }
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

HeapBackstop::HeapBackstop(qint64 bytes) : previous_(sqlite3_hard_heap_limit64(-1))
{
    // On top of what SQLite holds already (other connections of the process).
    const qint64 bound = sqlite3_memory_used() + bytes;
    if (previous_ == 0 || previous_ > bound)
        sqlite3_hard_heap_limit64(bound);
}

HeapBackstop::~HeapBackstop()
{
    sqlite3_hard_heap_limit64(previous_);
}

std::pair<int, int> areaOfForm(const QString &exercise, int first, int form)
{
    const exercises::Entry *e = exercises::find(exercise);
    if (!e)
        return {0, 0};
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(exercise))
        return {hooks->formsPerArea ? (form - 1) / hooks->formsPerArea + 1 : first, 0};
    switch (e->areas) {
    case exercises::Areas::Tenses: return {(form - 1) / VerbState::Persons + 1, 0};
    case exercises::Areas::NounClasses: return {first, (form - 1) % 5 + 1};
    case exercises::Areas::PronounGroups:
    case exercises::Areas::Degrees: break; // exercises with hooks
    case exercises::Areas::None: break;
    }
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

        // Without a rollback journal to finish, the record is read where it
        // lies (with its -wal, when it has one), through the descriptors
        // that were checked; a record that changed while it was read is read
        // again from a copy.
        const PupilFile &wal = files[1];
        const bool journal = files[2].shape.present && files[2].shape.size > 0;
        const int walFd = wal.fd.get() >= 0 && wal.shape.size > 0 ? wal.fd.get() : -1;
        if (!journal && attempt == 1) {
            Connection inPlace;
            if (openInPlace(files[0].fd.get(), walFd, inPlace)) {
                PupilRecord read = pupil;
                const QString failure = readFigures(inPlace.db_, budget, request, read);
                inPlace.close();
                if (shapeOf(files[0].fd.get()) == files[0].shape && shapeOf(wal.fd.get()) == wal.shape) {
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
    if (sqlite3_open_v2(copyPath.constData(), &connection.db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        return refuse(shownFile, QStringLiteral("cannot open the copy (%1)")
                                     .arg(connection.db_ ? QString::fromUtf8(sqlite3_errmsg(connection.db_)) : QString()));
    if (const QString failure = readFigures(connection.db_, budget, request, pupil); !failure.isEmpty())
        return refuse(shownFile, failure);
    result.record = std::move(pupil);
    return result;
}

} // namespace record
