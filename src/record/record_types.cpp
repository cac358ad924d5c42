/*
 * Sums and searches progress figures already held in memory, and puts the reasons for having no
 * record into words; nothing here reads the database.
 */
#include "record/record_types.h"

#include <QStringList>

namespace record {

double Tally::firstTryShare() const
{
    // Converted before dividing, so 3 right of 4 gives 0.75 and not 0; -1 keeps "no questions"
    // apart from a true share of 0.
    return questions > 0 ? double(rightFirstTry) / double(questions) : -1.0;
}

void Tally::add(const Tally &other)
{
    answers += other.answers;
    questions += other.questions;
    rightFirstTry += other.rightFirstTry;
    // Days are added slot by slot, so both tallies must end on the same date.
    for (size_t i = 0; i < lastDays.size(); ++i)
        lastDays[i] += other.lastDays[i];
    // Compared as text: the later time wins only if both are written in one sortable format; an
    // empty one never replaces a time.
    if (other.lastAnswer > lastAnswer)
        lastAnswer = other.lastAnswer;
}

// Zero is matched literally, so area 0 finds the total row, not any area. The pointer leads into
// `areas` and must not outlive a change to that list.
const AreaTally *ProgressFigures::find(const QString &exercise, int area, int part) const
{
    for (const AreaTally &row : areas) {
        if (row.exercise == exercise && row.area == area && row.part == part)
            return &row;
    }
    return nullptr;
}

QString problemName(Problem problem)
{
    switch (problem) {
    case Problem::None: return QStringLiteral("none");
    case Problem::NotOpened: return QStringLiteral("not opened yet");
    case Problem::NoDriver: return QStringLiteral("no SQLite driver");
    case Problem::NoFolder: return QStringLiteral("no such folder");
    case Problem::NotAFile: return QStringLiteral("not a regular file");
    case Problem::ReadOnly: return QStringLiteral("cannot be written");
    case Problem::DiskFull: return QStringLiteral("disk full");
    case Problem::Locked: return QStringLiteral("locked by another program");
    case Problem::NewerFile: return QStringLiteral("written by a newer version");
    case Problem::Damaged: return QStringLiteral("damaged");
    case Problem::Failed: return QStringLiteral("failed");
    case Problem::NoRecord: return QStringLiteral("no record");
    case Problem::ForeignFile: return QStringLiteral("a link or file of another user");
    case Problem::ForeignSchema: return QStringLiteral("holds what this program did not make");
    }
    // Reached only by a value outside the cases above.
    return QString();
}

} // namespace record
