#include "record/class_report.h"

#include "base/exercise_table.h"

#include "base/answer_comparison.h"
#include "feedback/wrong_answer_note.h"
#include "nouns/declension_texts.h"
#include "record/progress_texts.h"
#include "record/record_types.h"
#include "record/review_forms.h"
#include "verbs/verb_window_texts.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace record {

namespace {

int exerciseRank(const QString &exercise)
{
    return exercises::indexOf(exercise);
}

struct Figures {
    qint64 answers = 0;
    qint64 questions = 0;
    qint64 rightFirst = 0;
    QDateTime last;
    qint64 due = -1; // -1: not counted for this row

    void add(qint64 a, qint64 q, qint64 r, const QDateTime &at)
    {
        answers += a;
        questions += q;
        rightFirst += r;
        if (at.isValid() && (!last.isValid() || at > last))
            last = at;
    }
};

// The rows of one pupil, in the report's order.
using Key = std::tuple<int, int, int, int, QString, int>; // rank, area != 0, place, part, exercise, area

Key keyOf(const QString &exercise, int area, int part)
{
    return {exerciseRank(exercise), area != 0, areaPlace(exercise, area), part, exercise, area};
}

QList<ReportRow> rowsOf(const PupilRecord &pupil, const ReportOptions &options)
{
    std::map<Key, Figures> figures;
    for (const DailyRow &day : pupil.daily) {
        if (options.since.isValid() && day.day < options.since)
            continue;
        figures[keyOf(day.exercise, 0, 0)].add(day.answers, day.questions, day.rightFirst, day.lastAt);
        if (day.area != 0)
            figures[keyOf(day.exercise, day.area, 0)].add(day.answers, day.questions, day.rightFirst, day.lastAt);
        if (options.cases && day.part != 0)
            figures[keyOf(day.exercise, day.area, day.part)].add(day.answers, day.questions, day.rightFirst,
                                                                 day.lastAt);
    }
    if (options.cases) {
        for (const PersonTally &person : pupil.persons)
            figures[keyOf(person.exercise, 0, person.person)].add(person.answers, person.questions,
                                                                  person.rightFirst, person.last);
    }
    std::map<Key, qint64> due;
    for (const BoxRow &form : pupil.boxes) {
        if (form.box > 5 || form.due > options.today)
            continue;
        ++due[keyOf(form.origin, areaOfForm(form.origin, form.first, form.form).first, 0)];
        ++due[keyOf(form.origin, 0, 0)];
        ++due[keyOf(Review, 0, 0)];
    }
    for (auto &[key, row] : figures)
        if (std::get<3>(key) == 0)
            row.due = 0;
    for (const auto &[key, count] : due) {
        // Areas with forms due but no answers (only possible in a record
        // written by another tool, or before --since) are left out; the
        // totals count them.
        const auto it = figures.find(key);
        if (it != figures.end())
            it->second.due = count;
        else if (std::get<4>(key) == Review)
            figures[key].due = count;
    }

    QList<ReportRow> rows;
    for (const auto &[key, row] : figures) {
        const auto &[rank, inArea, place, part, exercise, area] = key;
        ReportRow r;
        r.exercise = exercise;
        r.area = area;
        r.part = part;
        r.name = reportName(exercise, area, part, options.language);
        r.answers = row.answers;
        r.share = row.questions == 0 ? -1.0 : double(row.rightFirst) / double(row.questions);
        r.due = row.due;
        r.last = row.last.isValid() ? row.last.toLocalTime().date() : QDate();
        rows << r;
    }

    QList<MissedForm> missed = pupil.missed;
    std::stable_sort(missed.begin(), missed.end(), [](const MissedForm &a, const MissedForm &b) {
        return std::pair(a.wrong, a.last) > std::pair(b.wrong, b.last);
    });
    int listed = 0;
    for (const MissedForm &form : missed) {
        if (listed == options.missed)
            break;
        const reviewforms::AskedForm asked = reviewforms::askedForm(form.origin, form.first, form.second, form.form,
                                                                    options.language, QStringLiteral(":"));
        if (!asked.known)
            continue;
        ReportRow r;
        r.kind = ReportRow::Kind::Missed;
        r.exercise = form.origin;
        const auto [area, part] = areaOfForm(form.origin, form.first, form.form);
        r.area = area;
        r.part = form.origin == Declension ? part : 0;
        r.name = reviewforms::formName(form.origin, form.first, form.form, options.language);
        r.lemma = answers::shown(asked.lemma, true);
        r.answers = form.wrong;
        r.due = -1;
        r.last = form.last.toLocalTime().date();
        rows << r;
        ++listed;
    }
    return rows;
}

QString tsvKind(ReportRow::Kind kind)
{
    switch (kind) {
    case ReportRow::Kind::Figures: return QStringLiteral("figures");
    case ReportRow::Kind::Missed: return QStringLiteral("missed");
    case ReportRow::Kind::NoRecord: break;
    }
    return QStringLiteral("none");
}

} // namespace

int areaPlace(const QString &exercise, int area)
{
    if (exercise == Declension)
        for (int position = 0; position < nouns::ChooserEntryCount; ++position)
            if (nouns::classAtPosition(position) == area)
                return position + 1;
    return area;
}

QString reportName(const QString &exercise, int area, int part, const QString &language)
{
    if (part == 0)
        return progresstexts::areaName(exercise, area, 0, language);
    if (exercise == Declension) {
        const QString caseName = wrongnote::bareCaseAndNumber(uilanguage::columnOrEnglish(uilanguage::fromSetting(language)), part, false)
                                     .section(QLatin1Char(' '), 0, 0);
        return progresstexts::areaName(exercise, area, 0, language) + QStringLiteral(", ") + caseName;
    }
    if (exercise == Conjugation || exercise == Quiz)
        return verbs::answerBoxDescription(part - 1, language);
    return {};
}

int readClass(const ReportOptions &options, const std::function<void(const PupilReport &)> &pupil,
              QTextStream &err)
{
    int status = 0;
    ReadRequest request;
    request.since = options.since;
    request.persons = options.cases;
    request.missed = options.missed > 0;
    for (const QByteArray &folder : options.folders) {
        PupilReport report;
        report.folder = printable(folder);
        const ReadResult read = readPupilRecord(folder, request, options.limits);
        if (!read.record) {
            err << read.reason << '\n';
            err.flush();
            status = 1;
            ReportRow none;
            none.kind = ReportRow::Kind::NoRecord;
            none.name = read.missing ? QStringLiteral("no record") : read.what;
            none.due = -1;
            report.rows << none;
            pupil(report);
            continue;
        }
        report.rows = rowsOf(*read.record, options);
        pupil(report);
        for (const QString &note : read.record->notes)
            err << note << '\n';
        if (read.record->leftOut > 0)
            err << report.folder
                << QStringLiteral(": %1 rows of the record hold names or numbers the program never writes;"
                                  " they were left out\n")
                       .arg(read.record->leftOut);
        if (!read.record->notes.isEmpty() || read.record->leftOut > 0)
            status = 1;
        err.flush();
    }
    return status;
}

int classReport(const ReportOptions &options, QTextStream &out, QTextStream &err)
{
    out << "folder\tkind\texercise\tarea\tpart\tname\tlemma\tanswers\tright_first_try_percent\tdue\tlast_answer\n";
    out.flush();
    return readClass(
        options,
        [&out](const PupilReport &pupil) {
            for (const ReportRow &row : pupil.rows) {
                const bool none = row.kind == ReportRow::Kind::NoRecord;
                out << pupil.folder << '\t' << tsvKind(row.kind) << '\t' << row.exercise << '\t'
                    << (none ? QString() : QString::number(row.area)) << '\t'
                    << (none ? QString() : QString::number(row.part)) << '\t' << printable(row.name) << '\t'
                    << printable(row.lemma) << '\t' << (none ? QString() : QString::number(row.answers)) << '\t'
                    << (row.share < 0 ? QString() : QString::number(row.share * 100.0, 'f', 1)) << '\t'
                    << (row.due < 0 ? QString() : QString::number(row.due)) << '\t'
                    << row.last.toString(Qt::ISODate) << '\n';
            }
            // A teacher who stops a long report keeps what was read so far.
            out.flush();
        },
        err);
}

} // namespace record
