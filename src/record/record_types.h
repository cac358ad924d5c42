#pragma once
// What the pupil's record keeps and what it tells: one judged answer, a form
// in the review boxes, and the figures of the progress window.

#include "base/judged_answer.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <utility>

namespace record {

inline constexpr int SchemaVersion = 3; // PRAGMA user_version of the file
inline const QString FileName = QStringLiteral("quintaro-progress.sqlite");

// A form in the review boxes.
struct ReviewForm {
    QString origin; // exercise the form was missed in
    QString item;
    int form = 0;
    QString lemma;    // as last missed
    QString expected; // as last missed
    bool marks = false;
    int box = 0;  // 1..5
    QDate due;    // first day on which it is asked again
};

// What a review asks: by default every form due today; practising a weak
// spot, the forms of one exercise, area or part (as in AreaTally) that are
// in the boxes, due or not (a form there was missed and not yet learnt),
// those due first; or one form, wherever it stands.
struct Practice {
    QString origin; // empty: every due form
    int area = 0;   // 0: every area of the exercise
    int part = 0;   // 0: every part of the area
    // With `item`: that one form only, as the figures last saw it missed.
    QString item;
    int form = 0;
    QString lemma;
    QString expected;

    bool everyDueForm() const { return origin.isEmpty(); }
    bool oneForm() const { return !origin.isEmpty() && !item.isEmpty(); }
};

// Answers of one exercise, area or part of an area.
struct Tally {
    qint64 answers = 0;       // judged answers; revealed ones do not count
    qint64 questions = 0;     // questions met (the first answer to each, revealed or not)
    qint64 rightFirstTry = 0; // questions answered right at the first try
    std::array<qint64, 14> lastDays{}; // answers per day, [13] today, [0] thirteen days ago
    QString lastAnswer;       // `at` of the latest answer, empty when none

    // rightFirstTry / questions; -1 when there was no question.
    double firstTryShare() const;
    void add(const Tally &other);
};

// A row of the progress figures. `area` and `part` are 0 for the total of
// the level above:
//   Conjugation, Quiz: area = tense 1..21
//   Declension: area = noun class 1..9, part = case 1..5 (nominative..ablative)
//   Pronouns: area = group 1..5
//   Review: area 0 only
struct AreaTally {
    QString exercise;
    int area = 0;
    int part = 0;
    Tally tally;
};

// A form often answered wrong. The window names it from origin and form
// (tense and person, case and number, pronoun cell).
struct WrongForm {
    QString origin;
    QString item;
    int form = 0;
    QString lemma;    // of the latest wrong answer
    QString expected; // of the latest wrong answer
    qint64 wrong = 0;
};

struct ProgressFigures {
    // Exercises in the order Conjugation, Declension, Pronouns, Quiz,
    // Review, each total first, then its areas in number order, each area
    // followed by its parts. Only what has answers is listed.
    QList<AreaTally> areas;
    QList<WrongForm> mostWrong; // at most ten, most often wrong first (the quiz left out)
    qint64 due = 0;             // forms due in the review today

    // The row of (exercise, area, part); nullptr when there is none.
    const AreaTally *find(const QString &exercise, int area = 0, int part = 0) const;
};

// Why there is no record (the progress window says it once).
enum class Problem {
    None,
    NotOpened,  // open() was not called yet
    NoDriver,   // Qt's SQLite driver is not installed
    NoFolder,   // the folder does not exist
    NotAFile,   // the record's name is taken by a folder, device or other non-file
    ReadOnly,   // the folder or the file cannot be written
    DiskFull,
    Locked,     // another program holds the file locked
    NewerFile,  // written by a newer Quintaro (schema version above ours)
    Damaged,    // damaged, and it could not be set aside
    Failed,     // any other SQLite or file error
    NoRecord,   // (read-only opening) there is no record in the folder
    ForeignFile,   // the record, or its -wal or -shm, is a link or a file of another user
    ForeignSchema, // the file holds tables, views or triggers this program did not make
};

// The English name of a problem, for logs and the class report.
QString problemName(Problem problem);

} // namespace record
