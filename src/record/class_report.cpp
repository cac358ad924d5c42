#include "record/class_report.h"

#include "base/exercise_table.h"
#include "record/record_database.h"

namespace record {

namespace {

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

QString share(const Tally &tally)
{
    const double value = tally.firstTryShare();
    return value < 0 ? QString() : QString::number(value * 100.0, 'f', 1);
}

// The local date of an `at` text.
QString lastDay(const QString &at)
{
    const QDateTime when = QDateTime::fromString(at, Qt::ISODateWithMs);
    return when.isValid() ? when.toLocalTime().date().toString(Qt::ISODate) : QString();
}

} // namespace

int classReport(const QStringList &args, QTextStream &out, QTextStream &err)
{
    return classReport(args, QDate::currentDate(), out, err);
}

int classReport(const QStringList &folders, const QDate &today, QTextStream &out, QTextStream &err)
{
    if (folders.isEmpty() || folders.first().startsWith(QLatin1Char('-'))) {
        err << "usage: quintaro-tables progress FOLDER...\n";
        err.flush();
        return 2;
    }
    int status = 0;
    out << "folder\texercise\tarea\tanswers\tright_first_try_percent\tdue\tlast_answer\n";
    for (const QString &folder : folders) {
        RecordDatabase db(folder);
        if (!db.open(RecordDatabase::Mode::ReadOnly)) {
            err << db.reason() << '\n';
            status = 1;
            continue;
        }
        const ProgressFigures figures = db.figures(QDateTime(today.endOfDay()));
        QHash<QString, qint64> due;
        for (const RecordDatabase::AreaCount &count : db.dueByArea(today))
            due.insert(count.exercise + QLatin1Char('/') + QString::number(count.area), count.count);
        QList<AreaTally> rows = figures.areas;
        if (due.value(Review + QStringLiteral("/0")) > 0 && !figures.find(Review))
            rows.append({Review, 0, 0, Tally{}});
        // Areas with forms due but no answers (only possible in a record
        // written by another tool) are left out; the totals count them.
        for (const AreaTally &row : rows) {
            if (row.part != 0)
                continue;
            const QString key = row.exercise + QLatin1Char('/') + QString::number(row.area);
            out << folder << '\t' << row.exercise << '\t' << areaName(row.exercise, row.area) << '\t'
                << row.tally.answers << '\t' << share(row.tally) << '\t' << due.value(key) << '\t'
                << lastDay(row.tally.lastAnswer) << '\n';
        }
    }
    out.flush();
    err.flush();
    return status;
}

} // namespace record
