#pragma once
// The forms a pupil's record puts first on a mixed worksheet: those due in
// the review today (lowest box first), then those most often answered wrong.

#include "worksheets/worksheet.h"

#include <QDate>
#include <QList>
#include <QString>

namespace worksheets {

// Opens the record in `folder` read-only (nothing there is created or
// changed). False with `error` set (in English) when there is no record to read.
bool recordForms(const QString &folder, const QDate &today, QList<FormRef> &forms, QString *error = nullptr);

} // namespace worksheets
