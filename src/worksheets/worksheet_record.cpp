#include "worksheets/worksheet_record.h"

#include "base/judged_answer.h"
#include "record/record_database.h"

namespace worksheets {

bool recordForms(const QString &folder, const QDate &today, QList<FormRef> &forms, QString *error)
{
    record::RecordDatabase db(folder);
    if (!db.open(record::RecordDatabase::Mode::ReadOnly)) {
        if (error)
            *error = db.reason();
        return false;
    }
    const auto add = [&forms](const QString &origin, const QString &item, int form) {
        const auto [first, second] = record::itemNumbers(item);
        const FormRef ref{origin, first, second, form};
        if (first > 0 && !forms.contains(ref))
            forms << ref;
    };
    for (const record::ReviewForm &due : db.dueForms(today))
        add(due.origin, due.item, due.form);
    for (const record::WrongForm &wrong : db.figures(today.startOfDay().addSecs(86399)).mostWrong)
        add(wrong.origin, wrong.item, wrong.form);
    return true;
}

} // namespace worksheets
