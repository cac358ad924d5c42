#include "record/class_report.h"

#include "base/exercise_table.h"
#include "record/record_types.h"

#include <map>
#include <tuple>

namespace record {

namespace {

int exerciseRank(const QString &exercise)
{
    static const QStringList order{Conjugation, Declination, Pronouns, Quiz, Review};
    return int(order.indexOf(exercise));
}

QString areaName(const QString &exercise, int area)
{
    if (area == 0)
        return QStringLiteral("all");
    if (const exercises::Entry *e = exercises::find(exercise)) {
        switch (e->areas) {
        case exercises::Areas::Tenses: return QStringLiteral("tense %1").arg(area);
        case exercises::Areas::NounClasses: return QStringLiteral("class %1").arg(area);
        case exercises::Areas::PronounGroups: return QStringLiteral("group %1").arg(area);
        case exercises::Areas::Degrees: return QStringLiteral("degree %1").arg(area);
        case exercises::Areas::None: break;
        }
    }
    return QString::number(area);
}

struct Row {
    qint64 answers = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;
    QDateTime last;
    qint64 due = 0;
    bool answered = false; // the record tallies answers here

    void add(const DailyRow &day)
    {
        answered = true;
        answers += day.answers;
        questions += day.questions;
        rightFirst += day.rightFirst;
        if (day.lastAt.isValid() && (!last.isValid() || day.lastAt > last))
            last = day.lastAt;
    }
    QString share() const
    {
        return questions == 0 ? QString() : QString::number(100.0 * double(rightFirst) / double(questions), 'f', 1);
    }
    QString lastDay() const { return last.isValid() ? last.toLocalTime().date().toString(Qt::ISODate) : QString(); }
};

// The rows of one pupil: per exercise its total (area 0) and its areas.
using Key = std::tuple<int, QString, int>; // exercise rank, exercise, area

std::map<Key, Row> rowsOf(const PupilRecord &pupil, const QDate &today)
{
    std::map<Key, Row> rows;
    for (const DailyRow &day : pupil.daily) {
        const int rank = exerciseRank(day.exercise);
        rows[{rank, day.exercise, 0}].add(day);
        if (day.area != 0)
            rows[{rank, day.exercise, day.area}].add(day);
    }
    std::map<Key, qint64> due;
    for (const BoxRow &form : pupil.boxes) {
        if (form.box > 5 || form.due > today)
            continue;
        const int rank = exerciseRank(form.origin);
        ++due[{rank, form.origin, areaOfForm(form.origin, form.first, form.form).first}];
        ++due[{rank, form.origin, 0}];
        ++due[{exerciseRank(Review), Review, 0}];
    }
    for (const auto &[key, count] : due) {
        // Areas with forms due but no answers (only possible in a record
        // written by another tool) are left out; the totals count them.
        const auto it = rows.find(key);
        if (it != rows.end())
            it->second.due = count;
        else if (std::get<1>(key) == Review)
            rows[key].due = count;
    }
    return rows;
}

} // namespace

int classReport(const ReportOptions &options, QTextStream &out, QTextStream &err)
{
    int status = 0;
    out << "folder\texercise\tarea\tanswers\tright_first_try_percent\tdue\tlast_answer\n";
    out.flush();
    for (const QByteArray &folder : options.folders) {
        const ReadResult read = readPupilRecord(folder, options.limits);
        if (!read.record) {
            err << read.reason << '\n';
            err.flush();
            status = 1;
            continue;
        }
        const QString name = printable(folder);
        for (const auto &[key, row] : rowsOf(*read.record, options.today)) {
            const auto &[rank, exercise, area] = key;
            out << name << '\t' << exercise << '\t' << areaName(exercise, area) << '\t' << row.answers << '\t'
                << row.share() << '\t' << row.due << '\t' << row.lastDay() << '\n';
        }
        // A teacher who stops a long report keeps what was read so far.
        out.flush();
        for (const QString &note : read.record->notes)
            err << note << '\n';
        if (read.record->leftOut > 0)
            err << name << QStringLiteral(": %1 rows of the record hold names or numbers the program never writes;"
                                          " they were left out\n")
                               .arg(read.record->leftOut);
        if (!read.record->notes.isEmpty() || read.record->leftOut > 0)
            status = 1;
        err.flush();
    }
    return status;
}

} // namespace record
