#pragma once
// The forms a pupil's record puts first on a mixed worksheet: those due in
// the review today (lowest box first), then those most often answered wrong.

#include "worksheets/worksheet.h"

#include <QDate>
#include <QList>
#include <QString>

namespace record {
class ProgressRecord;
}

namespace worksheets {

// Opens the record in `folder` read-only (nothing there is created or
// changed). False with `error` set (in English) when there is no record to read.
bool recordForms(const QString &folder, const QDate &today, QList<FormRef> &forms, QString *error = nullptr);

// The same from the program's open record (empty when it is not open).
QList<FormRef> recordForms(record::ProgressRecord &record, const QDate &today);

} // namespace worksheets
