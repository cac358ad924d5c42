#include "record/record_database.h"

#include "record/file_system.h"
#include "record/leitner.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QVariant>
#include <map>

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

bool isDamage(int code)
{
    return code == SqliteCorrupt || code == SqliteNotADb;
}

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

// The area and the part of an answer, from its exercise (or origin), item and
// form, as SQL; the same rules as AreaTally.
QString areaSql(const QString &exercise)
{
    return QStringLiteral("CASE %1 WHEN 'Conjugation' THEN (form - 1) / 6 + 1"
                          " WHEN 'Quiz' THEN (form - 1) / 6 + 1"
                          " WHEN 'Declination' THEN CAST(item AS INTEGER)"
                          " WHEN 'Pronouns' THEN CAST(item AS INTEGER) ELSE 0 END")
        .arg(exercise);
}

// The same in C++, for the daily tallies written with each answer.
std::pair<int, int> areaOf(const QString &exercise, const QString &item, int form)
{
    if (exercise == Conjugation || exercise == Quiz)
        return {(form - 1) / 6 + 1, 0};
    if (exercise == Declination) // a word-list noun's key starts with its class too ("8 civis, civis = citizen")
        return {itemNumbers(item).first ? itemNumbers(item).first : item.section(u' ', 0, 0).toInt(), (form - 1) % 5 + 1};
    if (exercise == Pronouns)
        return {itemNumbers(item).first, 0};
    return {0, 0};
}

const QStringList &exerciseOrder()
{
    static const QStringList order{Conjugation, Declination, Pronouns, Quiz, Review};
    return order;
}

int exerciseRank(const QString &exercise)
{
    const int rank = exerciseOrder().indexOf(exercise);
    return rank < 0 ? exerciseOrder().size() : rank;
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
};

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
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.startsWith("SQLite format 3") && header[18] == 2 && header[19] == 2;
}

// SQLite keeps a null text as NULL, which the columns do not take.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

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

} // namespace

int sqliteCode(const QSqlQuery &query)
{
    bool ok = false;
    const int code = query.lastError().nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xFF) : 0;
}

RecordDatabase::RecordDatabase(const QString &folder) : RecordDatabase(folder, Options{}) {}

RecordDatabase::RecordDatabase(const QString &folder, Options options)
    : folder_(folder), path_(QDir(folder).filePath(FileName)), options_(options), connection_(nextConnectionName())
{
}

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
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::database(connection_, false).close();
    open_ = false;
}

bool RecordDatabase::fail(Problem problem, const QString &what, const QString &detail)
{
    close();
    problem_ = problem;
    detail_ = detail;
    reason_ = detail.isEmpty() ? QStringLiteral("%1: %2").arg(path_, what)
                               : QStringLiteral("%1: %2 (%3)").arg(path_, what, detail);
    return false;
}

bool RecordDatabase::failSql(const QString &what, const QSqlQuery &query)
{
    const int code = sqliteCode(query);
    return fail(problemOf(code), what, query.lastError().databaseText());
}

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
    const QFileInfo file(path_);
    if (file.exists() && !file.isFile())
        return fail(Problem::NotAFile, QStringLiteral("not a regular file"), QString());
    if (mode == Mode::ReadOnly && !file.exists())
        return fail(Problem::NoRecord, QStringLiteral("there is no record"), QString());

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
    {
        QSqlDatabase db = QSqlDatabase::contains(connection_)
                              ? QSqlDatabase::database(connection_, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path_);
        QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(options_.busyTimeoutMs);
        if (mode == Mode::ReadOnly) {
            connectOptions += QStringLiteral(";QSQLITE_OPEN_READONLY");
            // A reader of a WAL file creates its -wal and -shm files and,
            // being read-only, cannot remove them. When there is no -wal
            // (no copy of the program has the record open) every answer is
            // in the file itself, which is then read as it stands. A file
            // with the rollback journal is read with the usual locks.
            if (isWalFile(path_) && !QFileInfo::exists(path_ + QStringLiteral("-wal"))) {
                db.setDatabaseName(QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded)
                                   + QStringLiteral("?immutable=1"));
                connectOptions += QStringLiteral(";QSQLITE_OPEN_URI");
            }
        }
        db.setConnectOptions(connectOptions);
        if (!db.open()) {
            fail(mode == Mode::ReadOnly ? Problem::Failed : Problem::ReadOnly, QStringLiteral("cannot open"),
                 db.lastError().databaseText());
            return Opened::No;
        }
    }

    // The first read of the file tells whether it is a database at all.
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const int code = sqliteCode(query);
        failSql(QStringLiteral("cannot read the record"), query);
        return isDamage(code) ? Opened::Damaged : Opened::No;
    }
    const int version = query.value(0).toInt();
    query.finish();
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

    if (options_.checkIntegrity) {
        if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next()) {
            const int code = sqliteCode(query);
            failSql(QStringLiteral("cannot check the record"), query);
            return isDamage(code) ? Opened::Damaged : Opened::No;
        }
        const QString verdict = query.value(0).toString();
        query.finish();
        if (verdict != QLatin1String("ok")) {
            fail(Problem::Damaged, QStringLiteral("the record is damaged"), verdict);
            return Opened::Damaged;
        }
    }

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
    if (version == 0 && !createSchema()) {
        const QString reason = reason_;
        const Problem problem = problem_;
        exec(QStringLiteral("ROLLBACK"));
        fail(problem, QStringLiteral("cannot create the record"), reason);
        return problem == Problem::Damaged ? Opened::Damaged : Opened::No;
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const int code = sqliteCode(query);
        exec(QStringLiteral("ROLLBACK"));
        failSql(QStringLiteral("cannot write the record"), query);
        return isDamage(code) ? Opened::Damaged : Opened::No;
    }

    const QSqlDatabase db = QSqlDatabase::database(connection_, false);
    insert_ = std::make_unique<QSqlQuery>(db);
    boxOf_ = std::make_unique<QSqlQuery>(db);
    putInBox_ = std::make_unique<QSqlQuery>(db);
    tally_ = std::make_unique<QSqlQuery>(db);
    if (!tally_->prepare(QStringLiteral(
            "INSERT INTO daily (exercise, area, part, day, answers, questions, right_first, last_at)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (exercise, area, part, day) DO UPDATE SET"
            " answers = answers + excluded.answers, questions = questions + excluded.questions,"
            " right_first = right_first + excluded.right_first,"
            " last_at = CASE WHEN excluded.last_at > ifnull(last_at, '') THEN excluded.last_at ELSE last_at END"))
        || !insert_->prepare(QStringLiteral(
            "INSERT INTO answers (at, exercise, origin, lemma, item, form, expected, typed, correct, shown, marks,"
            " language, attempt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))
        || !boxOf_->prepare(QStringLiteral("SELECT box FROM review WHERE origin = ? AND item = ? AND form = ?"))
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

bool RecordDatabase::createSchema()
{
    for (const char *statement : Schema) {
        QSqlQuery query(QSqlDatabase::database(connection_, false));
        if (!query.exec(QString::fromLatin1(statement))) {
            problem_ = problemOf(sqliteCode(query));
            reason_ = query.lastError().databaseText();
            return false;
        }
    }
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion))) {
        problem_ = problemOf(sqliteCode(query));
        reason_ = query.lastError().databaseText();
        return false;
    }
    return true;
}

bool RecordDatabase::setDamagedFileAside()
{
    close();
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString target = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal"))
                    || QFileInfo::exists(target + QStringLiteral("-journal"));
         ++n)
        target = path_ + QStringLiteral(".damaged-") + stamp + QLatin1Char('-') + QString::number(n);
    // A rename keeps every byte; the journals go along, since SQLite would
    // otherwise play them back into the fresh file.
    if (!QFile::rename(path_, target))
        return fail(Problem::Damaged, QStringLiteral("the damaged record cannot be renamed"), target);
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-journal")}) {
        if (QFileInfo::exists(path_ + suffix) && !QFile::rename(path_ + suffix, target + suffix))
            return fail(Problem::Damaged, QStringLiteral("the damaged record's journal cannot be renamed"),
                        target + suffix);
    }
    QFile::remove(path_ + QStringLiteral("-shm"));
    setAside_ = target;
    return true;
}

int RecordDatabase::attemptOf(const JudgedAnswer &answer, const QString &origin) const
{
    const auto it = last_.constFind(answer.exercise);
    if (answer.newQuestion || it == last_.constEnd() || it->answered || it->origin != origin || it->item != answer.item
        || it->form != answer.form)
        return 1;
    return it->attempt + 1;
}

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
        if (code == SqliteBusy || code == SqliteLocked)
            return Written::Busy;
        if (isDamage(code)) {
            *damaged = true;
            return Written::Failed;
        }
        failSql(QStringLiteral("cannot write the record"), query);
        return Written::Failed;
    };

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
    QSqlQuery &tally = *tally_;
    tally.bindValue(0, text(answer.exercise));
    tally.bindValue(1, area);
    tally.bindValue(2, part);
    tally.bindValue(3, at.date().toString(Qt::ISODate));
    tally.bindValue(4, answer.shown ? 0 : 1);
    tally.bindValue(5, attempt == 1 ? 1 : 0);
    tally.bindValue(6, attempt == 1 && correct ? 1 : 0);
    tally.bindValue(7, answer.shown ? QVariant() : QVariant(atText));
    if (!tally.exec())
        return failed(tally);

    const leitner::Event event = leitner::eventFor(answer.exercise == Review, origin == Quiz, correct, attempt);
    if (event != leitner::Event::DrillRight && event != leitner::Event::QuizAnswer
        && event != leitner::Event::ReviewRightAfterMiss) {
        QSqlQuery &boxOf = *boxOf_;
        boxOf.bindValue(0, origin);
        boxOf.bindValue(1, text(answer.item));
        boxOf.bindValue(2, answer.form);
        if (!boxOf.exec())
            return failed(boxOf);
        const int box = boxOf.next() ? boxOf.value(0).toInt() : leitner::NotInBoxes;
        boxOf.finish();
        const int next = leitner::nextBox(box, event);
        if (next != box || event == leitner::Event::DrillMissed || event == leitner::Event::ReviewMissed) {
            QSqlQuery &put = *putInBox_;
            const int days = leitner::dueAfterDays(next);
            put.bindValue(0, origin);
            put.bindValue(1, text(answer.item));
            put.bindValue(2, answer.form);
            put.bindValue(3, text(answer.lemma));
            put.bindValue(4, text(answer.expected));
            put.bindValue(5, answer.marks ? 1 : 0);
            put.bindValue(6, next);
            put.bindValue(7, days < 0 ? QVariant() : QVariant(at.date().addDays(days).toString(Qt::ISODate)));
            put.bindValue(8, atText);
            if (!put.exec())
                return failed(put);
        }
    }

    QSqlQuery commit(QSqlDatabase::database(connection_, false));
    if (!commit.exec(QStringLiteral("COMMIT")))
        return failed(commit);

    LastQuestion &last = last_[answer.exercise];
    last = {origin, answer.item, answer.form, attempt, correct};
    return Written::Yes;
}

QList<ReviewForm> RecordDatabase::dueForms(const QDate &today, int limit)
{
    QList<ReviewForm> forms;
    if (!open_)
        return forms;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT origin, item, form, lemma, expected, marks, box, due FROM review"
                                 " WHERE box <= 5 AND due <= ? ORDER BY box, due, moved LIMIT ?"));
    query.bindValue(0, today.toString(Qt::ISODate));
    query.bindValue(1, limit);
    if (!query.exec())
        return forms;
    while (query.next()) {
        forms.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                      query.value(3).toString(), query.value(4).toString(), query.value(5).toInt() != 0,
                      query.value(6).toInt(), QDate::fromString(query.value(7).toString(), Qt::ISODate)});
    }
    return forms;
}

qint64 RecordDatabase::dueCount(const QDate &today)
{
    if (!open_)
        return 0;
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM review WHERE box <= 5 AND due <= ?"));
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
    query.prepare(QStringLiteral("SELECT origin, %1 AS area, COUNT(*) FROM review WHERE box <= 5 AND due <= ?"
                                 " GROUP BY origin, area")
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

ProgressFigures RecordDatabase::figures(const QDateTime &now)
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
    if (!query.exec(QStringLiteral("SELECT exercise, area, part, SUM(answers), SUM(questions), SUM(right_first),"
                                   " MAX(last_at) FROM daily GROUP BY exercise, area, part")))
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

    // The forms most often wrong, from the index alone; then the lemma and
    // the expected form of each one's latest wrong answer.
    query = QSqlQuery(db);
    query.setForwardOnly(true);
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
    figures.due = dueCount(today);
    return figures;
}

bool RecordDatabase::exportCsv(const QString &file, QString *error)
{
    auto failed = [&](const QString &what) {
        if (error)
            *error = what;
        return false;
    };
    if (!open_)
        return failed(reason_);
    const QFileInfo target(file);
    if (target.exists() && !target.isFile())
        return failed(QStringLiteral("not a regular file"));
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, at, exercise, origin, lemma, item, form, expected, typed, correct,"
                                   " shown, marks, language, attempt FROM answers ORDER BY id")))
        return failed(query.lastError().databaseText());
    QSaveFile out(file);
    out.setDirectWriteFallback(true);
    // The caller names the file.
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    out.write("id,at,exercise,origin,lemma,item,form,expected,typed,correct,shown,marks,language,attempt\r\n");
    const int columns = query.record().count();
    while (query.next()) {
        QString line;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line += QLatin1Char(',');
            line += csvField(query.value(c).toString(), c == 7 || c == 8 || c == 4);
        }
        line += QLatin1String("\r\n");
        out.write(line.toUtf8());
    }
    if (!out.commit())
        return failed(out.errorString());
    return true;
}

} // namespace record
