#pragma once
// The pupil's record as the program uses it: constructed at start-up without
// touching the disk, opened with open() once the main window has been painted,
// and from then on written on a thread of its own, so that neither a slow
// disk, a network file system nor a second copy of the program holding the
// file for a moment ever delays a drill. Every answer is committed as soon as
// that thread gets to it (within milliseconds), so killing the program loses
// at most the answer in flight.
//
// Answers recorded before open() are kept in memory and written once the
// record is open (dropped if it cannot be opened). When there is no record
// (problem() says why) the program runs as without one.

#include "record/record_database.h"

#include <QAtomicInt>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>

namespace record {

class ProgressRecord : public QObject {
    Q_OBJECT
public:
    enum class State {
        NotOpened,
        Opening,
        Open,
        NoRecord
    };

    explicit ProgressRecord(const QString &folder, QObject *parent = nullptr);
    ProgressRecord(const QString &folder, RecordDatabase::Options options, QObject *parent = nullptr);
    // Stops a full check of the file that is running (it runs again at the
    // next start), writes what is still queued, copies the write-ahead log
    // into the file and empties it (RecordDatabase::Checkpoint::Truncate),
    // then closes.
    ~ProgressRecord() override;

    // Starts the record's thread and opens (or creates) the file there;
    // returns at once. opened() tells the outcome. A second call does nothing.
    void open();

    State state() const;
    Problem problem() const; // Problem::None while open
    QString reason() const;  // English detail with the path and SQLite's message
    QString setAsidePath() const; // a damaged file set aside at opening, else empty
    bool wasLost() const;         // the record was open until a write failed for good
    // Answers that could not be kept while writes were to be tried again
    // (a full disk for a long time): more than the queue holds.
    qint64 droppedAnswers() const;
    // The folder of the record, as given.
    QString folder() const { return folder_; }
    // True when that folder was removed, or another one put in its place,
    // since the program started (it is held open from then on).
    bool folderGone() const;

    // One judged answer; never blocks.
    void record(const JudgedAnswer &answer);

    // Waits until everything recorded so far has been handled (written, or
    // waiting for a lock to be retried).
    void flush();

    // After the answers recorded so far, on the record's thread: copies the
    // write-ahead log into the file without waiting for anyone
    // (RecordDatabase::Checkpoint::Passive), so that the file alone holds
    // them. Never blocks; done at the end of every drill.
    void checkpoint();

    // Queries, answered after the answers recorded before them are written.
    // They wait for the record's thread; empty when there is no record.
    ProgressFigures figures(const QDateTime &now = QDateTime::currentDateTime());
    QList<ReviewForm> dueForms(const QDate &today = QDate::currentDate(), int limit = -1);
    // The same without waiting: dueFormsRead() brings them, with the
    // number this returns.
    quint64 requestDueForms(const QDate &today = QDate::currentDate());
    // The same for the due forms of words of a teacher's word list
    // (RecordDatabase::dueListForms).
    quint64 requestDueListForms(const QDate &today = QDate::currentDate());
    qint64 dueCount(const QDate &today = QDate::currentDate());
    // What `practice` asks on `today`, in asking order: the due forms, the
    // forms in the boxes of one exercise, area or part (RecordDatabase::
    // formsInBoxes), or the one form (asked whether in the boxes or not).
    QList<ReviewForm> practiceForms(const Practice &practice, const QDate &today = QDate::currentDate());
    bool exportCsv(const QString &file, QString *error = nullptr);

    // The same without waiting: the rows are written on the record's thread
    // a few thousand at a time, answers and queries going on between them;
    // exportProgress() tells how far it is, exportFinished() the outcome.
    // The file appears whole at the end, or not at all. One export at a time.
    void startExport(const QString &file);
    // Stops the export: no file is written, exportFinished(false, "") follows.
    void cancelExport();
    bool exporting() const;

signals:
    void opened(bool kept);   // the opening is over; kept: answers are being recorded
    void recordLost();        // a write failed for good after opening (problem(), reason())
    void answersDropped();    // the first answer was dropped (droppedAnswers())
    void exportProgress(qint64 done, qint64 total); // rows written of all
    void dueFormsRead(quint64 request, const QList<record::ReviewForm> &forms);
    void exportFinished(bool saved, const QString &error); // error empty when cancelled

private:
    void setState(State state, Problem problem, const QString &reason);
    void markLost();
    void drain(); // on the record's thread
    quint64 request(const std::function<QList<ReviewForm>(RecordDatabase &)> &read);
    void continueExport(const std::shared_ptr<RecordDatabase::CsvExport> &job); // on the record's thread
    template <typename Result, typename Query>
    Result ask(Query query);

    const QString folder_;
    int folderFd_ = -1; // the folder, held from the start
    Interruption interruption_;
    const RecordDatabase::Options options_;
    QThread thread_;
    QObject *worker_ = nullptr; // lives on thread_; runs its jobs

    // The record's thread only.
    std::unique_ptr<RecordDatabase> db_;
    std::deque<JudgedAnswer> pending_;
    bool retryPlanned_ = false;

    // The caller's thread only.
    bool openCalled_ = false;
    QList<JudgedAnswer> beforeOpen_;

    mutable QMutex mutex_;
    State state_ = State::NotOpened;
    Problem problem_ = Problem::NotOpened;
    QString reason_;
    QString setAside_;
    bool lost_ = false;
    qint64 dropped_ = 0;
    QAtomicInt exporting_;
    quint64 lastRequest_ = 0; // the caller's thread
    QAtomicInt cancelExport_;
};

} // namespace record
