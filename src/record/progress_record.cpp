/*
 * Runs a RecordDatabase on a thread of its own by posting jobs to worker_, an object that lives on
 * that thread. Calls that only hand something over are queued, while calls that need a result
 * block the caller until their job has run; both go through one event queue, so a query runs after
 * the answers handed over before it. Answers pass from beforeOpen_, or straight from record(),
 * into pending_, which drain() writes from the front. db_, pending_ and retryPlanned_ belong to
 * the jobs, whereas the state and its reasons are read by callers and are therefore kept under
 * mutex_.
 */
#include "record/progress_record.h"

#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace record {

namespace {
constexpr int RetryAfterMs = 1000;   // a write that met a lock or a full disk is tried again after this
constexpr int KeptBeforeOpen = 10000; // answers kept in memory until open()
constexpr int ExportStepRows = 4000;  // rows of an export between other work (some 10 ms)

// Works on a copy of the options, because options_ is const and must have the pointer in it when
// it is initialised.
RecordDatabase::Options withInterruption(RecordDatabase::Options options, Interruption *interruption)
{
    options.interruption = interruption;
    return options;
}
} // namespace

ProgressRecord::ProgressRecord(const QString &folder, QObject *parent)
    : ProgressRecord(folder, RecordDatabase::Options{}, parent)
{
}

// Members are initialised in the order of their declaration, so interruption_ must stay declared
// before options_, which keeps its address. A folder that cannot be opened leaves -1 in folderFd_.
ProgressRecord::ProgressRecord(const QString &folder, RecordDatabase::Options options, QObject *parent)
    : QObject(parent),
      folder_(folder),
      folderFd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      options_(withInterruption(options, &interruption_)),
      worker_(new QObject)
{
    // dueFormsRead() is emitted on the record's thread, and a queued signal can carry only
    // argument types that Qt's type system knows.
    qRegisterMetaType<QList<record::ReviewForm>>();
    thread_.setObjectName(QStringLiteral("quintaro-record"));
    // Qt moves only objects without a parent to another thread, so worker_ has none and the
    // destructor must delete it.
    worker_->moveToThread(&thread_);
}

ProgressRecord::~ProgressRecord()
{
    // This must come before the blocking call below, which would otherwise wait for a long check
    // to run to its end.
    interruption_.interrupt();
    cancelExport_.storeRelaxed(1);
    if (thread_.isRunning()) {
        // The job runs behind those already queued, and db_ is destroyed on the thread that
        // created it. Blocking keeps the members alive until it has finished.
        QMetaObject::invokeMethod(
            worker_,
            [this] {
                drain();
                if (db_)
                    db_->checkpoint(RecordDatabase::Checkpoint::Truncate);
                db_.reset();
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    // After wait() no job can be running on worker_ any more; if open() was never called, the
    // thread never ran at all.
    delete worker_;
    if (folderFd_ >= 0)
        ::close(folderFd_);
}

bool ProgressRecord::folderGone() const
{
    // Without a descriptor there is nothing to compare with, so the folder counts as present.
    if (folderFd_ < 0)
        return false;
    struct stat held{};
    struct stat named{};
    // The descriptor still refers to a deleted folder, whose link count is then 0.
    if (::fstat(folderFd_, &held) != 0 || held.st_nlink == 0)
        return true;
    // Looks the path up afresh and compares device and inode, which together identify a folder. If
    // the folder was renamed and a new one made under the old name, the path is found but its
    // inode differs.
    return ::stat(QFile::encodeName(folder_).constData(), &named) != 0 || named.st_dev != held.st_dev
           || named.st_ino != held.st_ino;
}

qint64 ProgressRecord::droppedAnswers() const
{
    QMutexLocker lock(&mutex_);
    return dropped_;
}

// Changes all three under one lock, so that no getter runs between them. Each getter locks for
// itself, however, so two getter calls in a row may see the values of two different states.
void ProgressRecord::setState(State state, Problem problem, const QString &reason)
{
    QMutexLocker lock(&mutex_);
    state_ = state;
    problem_ = problem;
    reason_ = reason;
}

ProgressRecord::State ProgressRecord::state() const
{
    QMutexLocker lock(&mutex_);
    return state_;
}

Problem ProgressRecord::problem() const
{
    QMutexLocker lock(&mutex_);
    return problem_;
}

QString ProgressRecord::reason() const
{
    QMutexLocker lock(&mutex_);
    return reason_;
}

QString ProgressRecord::setAsidePath() const
{
    QMutexLocker lock(&mutex_);
    return setAside_;
}

bool ProgressRecord::wasLost() const
{
    QMutexLocker lock(&mutex_);
    return lost_;
}

void ProgressRecord::markLost()
{
    QMutexLocker lock(&mutex_);
    lost_ = true;
}

void ProgressRecord::open()
{
    if (openCalled_)
        return;
    openCalled_ = true;
    setState(State::Opening, Problem::None, QString());
    thread_.start(QThread::LowPriority);
    // The early answers are moved into the job on the caller's thread, so the worker never touches
    // beforeOpen_. The job is queued before any later record() call, which keeps the answers in
    // order.
    QMetaObject::invokeMethod(
        worker_,
        [this, queued = std::exchange(beforeOpen_, {})] {
            db_ = std::make_unique<RecordDatabase>(folder_, options_);
            const bool kept = db_->open(RecordDatabase::Mode::ReadWrite);
            {
                QMutexLocker lock(&mutex_);
                setAside_ = db_->setAsidePath();
            }
            if (kept) {
                // Set before drain(), which may itself change the state to NoRecord when a write
                // fails; the other way round, Open would cover up that failure.
                setState(State::Open, Problem::None, QString());
                pending_.insert(pending_.end(), queued.begin(), queued.end());
                drain();
            } else {
                setState(State::NoRecord, db_->problem(), db_->reason());
                db_.reset();
            }
            emit opened(kept);
        },
        Qt::QueuedConnection);
}

void ProgressRecord::record(const JudgedAnswer &answer)
{
    if (!openCalled_) {
        if (beforeOpen_.size() < KeptBeforeOpen)
            beforeOpen_.append(answer);
        return;
    }
    // Only saves a useless job. The state may still change before a job runs, so the job checks
    // db_ again.
    if (state() == State::NoRecord)
        return;
    QMetaObject::invokeMethod(
        worker_,
        [this, answer] {
            if (!db_)
                return;
            // A limit below 1 counts as 1. With a limit of 3 and three answers waiting, the fourth
            // is dropped and the three stay.
            if (pending_.size() >= size_t(std::max(1, options_.queueLimit))) {
                // Writes have been failing for long: the newest answers go.
                bool first = false;
                {
                    QMutexLocker lock(&mutex_);
                    first = dropped_++ == 0;
                }
                // Emitted after the lock is released, since a directly connected slot that calls
                // droppedAnswers() would otherwise block on the same mutex.
                if (first)
                    emit answersDropped();
                return;
            }
            pending_.push_back(answer);
            // While a retry is planned the answer only joins the queue; trying at once would meet
            // the same lock with every new answer.
            if (!retryPlanned_)
                drain();
        },
        Qt::QueuedConnection);
}

// Writes from the front and removes an answer only once it is written, so order is kept and a busy
// file costs nothing but time.
void ProgressRecord::drain()
{
    retryPlanned_ = false;
    while (db_ && !pending_.empty()) {
        switch (db_->record(pending_.front())) {
        case RecordDatabase::Written::Yes:
            pending_.pop_front();
            break;
        case RecordDatabase::Written::Busy:
            // Another program holds the file longer than the busy timeout,
            // or the disk is full or failed for a moment: keep the answer
            // (and those after it) and try again a little later.
            retryPlanned_ = true;
            // With worker_ as its context, the timer calls drain() on the record's thread.
            QTimer::singleShot(RetryAfterMs, worker_, [this] { drain(); });
            return;
        case RecordDatabase::Written::Failed:
            // Everything a slot may ask about is set before recordLost() is emitted, and problem
            // and reason are fetched before db_ is gone.
            markLost();
            setState(State::NoRecord, db_->problem(), db_->reason());
            pending_.clear();
            db_.reset();
            emit recordLost();
            return;
        }
    }
    if (db_) {
        QMutexLocker lock(&mutex_);
        if (setAside_.isEmpty())
            setAside_ = db_->setAsidePath();
    }
}

// The empty job returns once all jobs queued before it have run. Calling this on the record's
// thread would deadlock, as the thread would wait for itself.
void ProgressRecord::flush()
{
    if (thread_.isRunning())
        QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

void ProgressRecord::checkpoint()
{
    if (!thread_.isRunning())
        return;
    QMetaObject::invokeMethod(
        worker_,
        [this] {
            // Answers waiting for another copy's lock come first; the
            // checkpoint of the next drill takes them too.
            if (db_ && pending_.empty())
                db_->checkpoint(RecordDatabase::Checkpoint::Passive);
        },
        Qt::QueuedConnection);
}

// The job may capture locals by reference because the caller stays blocked until it ends. Without
// a thread or an open database the value-initialised result is returned: 0, false or an empty
// list.
template <typename Result, typename Query>
Result ProgressRecord::ask(Query query)
{
    Result result{};
    if (thread_.isRunning()) {
        QMetaObject::invokeMethod(
            worker_,
            [&] {
                if (db_ && db_->isOpen())
                    result = query(*db_);
            },
            Qt::BlockingQueuedConnection);
    }
    return result;
}

ProgressFigures ProgressRecord::figures(const QDateTime &now)
{
    return ask<ProgressFigures>([&](RecordDatabase &db) { return db.figures(now); });
}

QList<ReviewForm> ProgressRecord::dueForms(const QDate &today, int limit)
{
    return ask<QList<ReviewForm>>([&](RecordDatabase &db) { return db.dueForms(today, limit); });
}

quint64 ProgressRecord::requestDueForms(const QDate &today)
{
    return request([today](RecordDatabase &db) { return db.dueForms(today); });
}

quint64 ProgressRecord::requestDueListForms(const QDate &today)
{
    return request([today](RecordDatabase &db) { return db.dueListForms(today); });
}

// The forms `read` gives, on the record's thread; dueFormsRead() brings
// them with the number returned.
quint64 ProgressRecord::request(const std::function<QList<ReviewForm>(RecordDatabase &)> &read)
{
    const quint64 number = ++lastRequest_;
    if (thread_.isRunning()) {
        QMetaObject::invokeMethod(
            worker_,
            [this, read, number] {
                emit dueFormsRead(number, db_ && db_->isOpen() ? read(*db_) : QList<ReviewForm>());
            },
            Qt::QueuedConnection);
    } else {
        // Queued here too, so that the signal arrives after the caller has received the number it
        // must compare.
        QMetaObject::invokeMethod(
            this, [this, number] { emit dueFormsRead(number, {}); }, Qt::QueuedConnection);
    }
    return number;
}

QList<ReviewForm> ProgressRecord::practiceForms(const Practice &practice, const QDate &today)
{
    if (practice.everyDueForm())
        return dueForms(today);
    if (practice.oneForm()) {
        // One form needs no database: it is built from the practice itself, and fields not set
        // here keep their defaults.
        ReviewForm form;
        form.origin = practice.origin;
        form.item = practice.item;
        form.form = practice.form;
        form.lemma = practice.lemma;
        form.expected = practice.expected;
        return {form};
    }
    return ask<QList<ReviewForm>>(
        [&](RecordDatabase &db) { return db.formsInBoxes(practice.origin, practice.area, practice.part, today); });
}

qint64 ProgressRecord::dueCount(const QDate &today)
{
    return ask<qint64>([&](RecordDatabase &db) { return db.dueCount(today); });
}

bool ProgressRecord::exportCsv(const QString &file, QString *error)
{
    if (state() != State::Open) {
        if (error)
            *error = reason();
        return false;
    }
    // Nothing is written outside the pupil's folder: a folder made anew
    // under its name is another one.
    if (folderGone()) {
        if (error)
            *error = QStringLiteral("the folder %1 no longer exists").arg(folder_);
        return false;
    }
    return ask<bool>([&](RecordDatabase &db) { return db.exportCsv(file, error); });
}

bool ProgressRecord::exporting() const
{
    return exporting_.loadRelaxed() != 0;
}

void ProgressRecord::startExport(const QString &file)
{
    if (exporting_.loadRelaxed() != 0)
        return;
    // Clears a cancel left from a time when no export was running, which would otherwise stop this
    // one at its first step.
    cancelExport_.storeRelaxed(0);
    if (state() != State::Open) {
        // This outcome and the next are emitted directly, so connected slots on this thread run
        // before startExport() returns.
        emit exportFinished(false, reason());
        return;
    }
    // Nothing is written outside the pupil's folder: a folder made anew
    // under its name is another one.
    if (folderGone()) {
        emit exportFinished(false, QStringLiteral("the folder %1 no longer exists").arg(folder_));
        return;
    }
    exporting_.storeRelaxed(1);
    QMetaObject::invokeMethod(
        worker_,
        [this, file] {
            // Filled beforehand, so that an export finding db_ gone by now still reports why.
            QString error = reason();
            std::shared_ptr<RecordDatabase::CsvExport> job;
            if (db_)
                job = db_->beginExport(file, &error);
            if (!job) {
                exporting_.storeRelaxed(0);
                emit exportFinished(false, error);
                return;
            }
            emit exportProgress(0, job->total);
            continueExport(job);
        },
        Qt::QueuedConnection);
}

void ProgressRecord::cancelExport()
{
    cancelExport_.storeRelaxed(1);
}

void ProgressRecord::continueExport(const std::shared_ptr<RecordDatabase::CsvExport> &job)
{
    // The flag is cleared before the signal, so a slot may start the next export at once.
    const auto finish = [this, &job](bool saved, const QString &error) {
        job->bytes.clear();
        exporting_.storeRelaxed(0);
        emit exportFinished(saved, error);
    };
    // Looked at before each step only: a cancel that arrives during the last step comes too late,
    // and the file is saved.
    if (cancelExport_.loadRelaxed() != 0)
        return finish(false, QString());
    if (!db_)
        return finish(false, reason());
    QString error;
    switch (db_->exportStep(*job, ExportStepRows, &error)) {
    case RecordDatabase::Step::More:
        emit exportProgress(job->done, job->total);
        // The next rows after whatever else is waiting (answers, queries).
        QMetaObject::invokeMethod(worker_, [this, job] { continueExport(job); }, Qt::QueuedConnection);
        return;
    case RecordDatabase::Step::Done:
        emit exportProgress(job->done, job->total);
        return finish(true, QString());
    case RecordDatabase::Step::Failed: return finish(false, error);
    }
}

} // namespace record
