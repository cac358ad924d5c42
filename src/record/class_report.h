#pragma once
// quintaro-tables progress FOLDER...: the class report. For every pupil
// folder one TSV row per exercise and per area (tense, noun class or pronoun
// group): answers, share right at the first try, forms due in the review
// today, date of the last answer. Each record is opened read-only; a folder
// without one is named on standard error and nothing is created there.

#include <QDate>
#include <QStringList>
#include <QTextStream>

namespace record {

// Returns the exit status: 0, 1 when some folder had no readable record, 2
// after a usage line when no folder is given.
int classReport(const QStringList &args, QTextStream &out, QTextStream &err);

// The same with the day that decides which forms are due.
int classReport(const QStringList &folders, const QDate &today, QTextStream &out, QTextStream &err);

} // namespace record
