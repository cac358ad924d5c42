#pragma once
// How the class report reads a pupil's folder: as input the pupil controls.
// The record and its journals are opened inside the named folder without
// following a link, only as regular files that belong to the folder's owner.
// A record without a journal to finish is read through that descriptor as a
// read-only file that does not change (no lock, no -shm, no -wal); one with
// a -wal or -journal is copied through the descriptors into a private folder
// of the teacher and read there. SQLite reads with its defensive settings,
// only real tables, within a time and memory budget. Nothing in the pupil's folder is created,
// changed or locked. Only rows with the names and numbers the program writes
// are passed on; the rest is counted and left out.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace record {

// What reading one folder may cost.
struct ReadLimits {
    qint64 maxFileBytes = qint64(1) << 30; // the record and its journals together
    qint64 heapBytes = qint64(512) << 20;  // SQLite's memory while it reads
    int millisecondsPerFolder = 60000;     // copying and reading together
};

// A row of the table `daily`, checked.
struct DailyRow {
    QString exercise; // one of the exercises' names (record::Conjugation ...)
    int area = 0;
    int part = 0;
    QDate day;
    qint64 answers = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;
    QDateTime lastAt; // invalid when there was none that day
};

// A form of the review boxes, checked.
struct BoxRow {
    QString origin;
    int first = 0;  // class or group
    int second = 0; // entry (0 for pronouns)
    int form = 0;
    int box = 0;  // 1..6
    QDate due;    // invalid in box 6
};

// The answers to the verbs of one person (1..6) of an exercise (Conjugation,
// Quiz), counted from the rows of `answers`.
struct PersonTally {
    QString exercise;
    int person = 0;
    qint64 answers = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;
    QDateTime last;
};

// A form answered wrong (the quiz left out), with how often and when last.
struct MissedForm {
    QString origin;
    int first = 0;
    int second = 0;
    int form = 0;
    qint64 wrong = 0;
    QDateTime last;
};

// What is read from `answers` besides the tallies.
struct ReadRequest {
    QDate since;          // only answers from this local day on (invalid: all)
    bool persons = false; // PersonTally
    bool missed = false;  // MissedForm
};

struct PupilRecord {
    QList<DailyRow> daily;
    QList<BoxRow> boxes;
    QList<PersonTally> persons;
    QList<MissedForm> missed;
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

// The area and part of a form as the record's tallies count it (verbs and
// quiz: its tense; nouns: its class and case; pronouns: its group).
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
