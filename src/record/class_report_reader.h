#pragma once
// How the class report reads a pupil's folder: as input the pupil controls.
// The record and its journals are opened inside the named folder without
// following a link, only as regular files that belong to the folder's owner.
// The record is read through those descriptors, read-only: as a file that
// does not change, or with its -wal, whose index SQLite keeps in memory (no
// lock, no -shm, nothing copied into the record). Only one with a rollback
// -journal to finish is copied through the descriptors into a private
// folder of the teacher and read there. SQLite reads with its defensive settings,
// only real tables, within a time and memory budget. Nothing in the pupil's
// folder is created, changed or locked. Only rows with the names and numbers
// the program writes are passed on; the rest is counted and left out.
//
// What is read is what the figures need, not the whole file: a record of
// schema version 2 gives its tallies per area (or per day, for answers from
// a day on), its forms due per area and day, and its most often wrong forms
// from the head of an index; one of version 3 also the persons of the verbs
// per day. Only the forms wrong from a day on (and a version 2 record's
// persons) are counted from the answers themselves. A record of version 1
// is read from its daily tallies, its review boxes and its answers.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

namespace record {

// What reading one folder may cost. Each folder has a budget of its own,
// also while several are read at once.
struct ReadLimits {
    qint64 maxFileBytes = qint64(1) << 30; // the record and its journals together
    qint64 heapBytes = qint64(512) << 20;  // SQLite's pages and values and the rows kept, while it reads
    int millisecondsPerFolder = 60000;     // copying and reading together
};

// Answers of an exercise's area (and part), checked: over all days (the
// record's tallies per area) or of one day (its daily tallies).
struct TallyRow {
    QString exercise; // one of the exercises' names (record::Conjugation ...)
    int area = 0;
    int part = 0;
    QDate day; // invalid: all days
    qint64 answers = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;
    QDateTime lastAt; // invalid when there was none
};

// Forms of the review boxes 1..5 due on a day (ReadRequest::today), per
// area of the exercise they were missed in, checked.
struct DueRow {
    QString origin;
    int area = 0;
    qint64 forms = 0;
};

// The answers to the verbs of one person (1..6) of an exercise of tenses
// (Conjugation, Quiz): from the record's tallies of the persons per day, or
// counted from the rows of `answers` (a record of schema version 1 or 2).
struct PersonTally {
    QString exercise;
    int person = 0;
    qint64 answers = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;
    QDateTime last;
};

// A form answered wrong (the quiz left out), with how often and when last.
// A form of a word of the pupil's own word list has the word's class as
// `first` (`second` 0), its record key as `item` and the lemma the record
// kept for it as `lemma` (empty when it kept none); both are empty for the
// program's own words.
struct MissedForm {
    QString origin;
    int first = 0;
    int second = 0;
    int form = 0;
    qint64 wrong = 0;
    QDateTime last;
    QString item;
    QString lemma;
};

// What is read besides the tallies of the areas and the due forms.
struct ReadRequest {
    QDate today = QDate::currentDate(); // the forms due on this day
    QDate since;          // only answers from this local day on (invalid: all)
    bool persons = false; // PersonTally
    int missed = 0;       // at least the this many forms most often wrong (MissedForm)
    // Whether a missed form is one the report can name; the forms it cannot
    // do not count towards `missed`. Called on the reading thread.
    std::function<bool(const MissedForm &)> known;
};

struct PupilRecord {
    int version = 0; // the record's schema version
    QList<TallyRow> tallies;
    QList<DueRow> due;
    QList<PersonTally> persons;
    QList<MissedForm> missed; // every form wrong since `since`, or at least the `missed` most often wrong
    qint64 leftOut = 0; // rows with names or numbers the program never writes
    QStringList notes;  // what may be missing from the figures, one line each
};

struct ReadResult {
    std::optional<PupilRecord> record; // empty when the folder was refused
    QString reason;                    // why, as "<file>: <what>"; printable
    QString what;                      // why, without the file; printable
    bool missing = false;              // the folder has no record at all
};

// Reads the record of the pupil folder `folder` (a path in the file system's
// own bytes) within `limits`.
ReadResult readPupilRecord(const QByteArray &folder, const ReadRequest &request, const ReadLimits &limits);

// SQLite's memory in the whole process, bounded to what it holds now and
// `bytes` more for the lifetime of the object (unless a lower bound is set
// already): a last bound behind the budgets of the folders read at once,
// which keep each of them below its share.
class HeapBackstop {
public:
    explicit HeapBackstop(qint64 bytes);
    ~HeapBackstop();
    HeapBackstop(const HeapBackstop &) = delete;
    HeapBackstop &operator=(const HeapBackstop &) = delete;

private:
    qint64 previous_;
};

// The area and part of a form as the record's tallies count it (by the
// exercise's kind of areas: its tense, its noun class and case, its pronoun
// group, its degree).
std::pair<int, int> areaOfForm(const QString &exercise, int first, int form);

// `text` (UTF-8, possibly not valid) as one field of a line: tabs, line
// ends, backslashes, control characters, and the characters that turn text
// around or break a line on a terminal are written as escapes (\t, \n, \r,
// \\, \xHH for a byte, \u{HHHH} for a character), so the field stays on its
// line and in its column and nothing reaches a terminal as a command.
QString printable(const QByteArray &text);
inline QString printable(const QString &text)
{
    return printable(text.toUtf8());
}

} // namespace record
