#include "record/progress_record.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

namespace record {

namespace {
constexpr int RetryAfterMs = 1000;   // a write that met a lock is tried again after this
constexpr int KeptBeforeOpen = 10000; // answers kept in memory until open()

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

ProgressRecord::ProgressRecord(const QString &folder, RecordDatabase::Options options, QObject *parent)
    : QObject(parent), folder_(folder), options_(withInterruption(options, &interruption_)), worker_(new QObject)
{
    thread_.setObjectName(QStringLiteral("quintaro-record"));
    worker_->moveToThread(&thread_);
}

ProgressRecord::~ProgressRecord()
{
    interruption_.interrupt();
    if (thread_.isRunning()) {
        QMetaObject::invokeMethod(
            worker_,
            [this] {
                drain();
                db_.reset();
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    delete worker_;
}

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
    if (state() == State::NoRecord)
        return;
    QMetaObject::invokeMethod(
        worker_,
        [this, answer] {
            if (!db_)
                return;
            pending_.push_back(answer);
            if (!retryPlanned_)
                drain();
        },
        Qt::QueuedConnection);
}

void ProgressRecord::drain()
{
    retryPlanned_ = false;
    while (db_ && !pending_.empty()) {
        switch (db_->record(pending_.front())) {
        case RecordDatabase::Written::Yes:
            pending_.pop_front();
            break;
        case RecordDatabase::Written::Busy:
            // Another program holds the file longer than the busy timeout:
            // keep the answer and try again a little later.
            retryPlanned_ = true;
            QTimer::singleShot(RetryAfterMs, worker_, [this] { drain(); });
            return;
        case RecordDatabase::Written::Failed:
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

void ProgressRecord::flush()
{
    if (thread_.isRunning())
        QMetaObject::invokeMethod(worker_, [] {}, Qt::BlockingQueuedConnection);
}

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
    return ask<bool>([&](RecordDatabase &db) { return db.exportCsv(file, error); });
}

} // namespace record
