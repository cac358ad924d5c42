/*
 * Turns a pupil's record into the list of forms a mixed sheet takes first. Both versions of
 * recordForms() ask their source for the due and the most-missed forms and let formsOf() merge
 * them.
 */
#include "worksheets/worksheet_record.h"

#include "base/judged_answer.h"
#include "record/progress_record.h"
#include "record/record_database.h"

namespace worksheets {

namespace {

QList<FormRef> formsOf(const QList<record::ReviewForm> &due, const QList<record::WrongForm> &wrong)
{
    QList<FormRef> forms;
    const auto add = [&forms](const QString &origin, const QString &item, int form) {
        const auto [first, second] = record::itemNumbers(item);
        const FormRef ref{origin, first, second, form};
        // A form both due and often missed stays once, at its earlier place among the due ones. An
        // item without a positive first number is dropped.
        if (first > 0 && !forms.contains(ref))
            forms << ref;
    };
    for (const record::ReviewForm &form : due)
        add(form.origin, form.item, form.form);
    for (const record::WrongForm &form : wrong)
        add(form.origin, form.item, form.form);
    return forms;
}

QDateTime endOf(const QDate &day)
{
    // 86399 seconds after the day's start, which is 23:59:59 on a day of 24 hours.
    return day.startOfDay().addSecs(24 * 3600 - 1);
}

} // namespace

bool recordForms(const QString &folder, const QDate &today, QList<FormRef> &forms, QString *error)
{
    record::RecordDatabase db(folder);
    if (!db.open(record::RecordDatabase::Mode::ReadOnly)) {
        if (error)
            *error = db.reason();
        return false;
    }
    // Replaces what the caller's list held; on failure above it is left untouched.
    forms = formsOf(db.dueForms(today), db.figures(endOf(today)).mostWrong);
    return true;
}

QList<FormRef> recordForms(record::ProgressRecord &record, const QDate &today)
{
    return formsOf(record.dueForms(today), record.figures(endOf(today)).mostWrong);
}

} // namespace worksheets
