#include "record/class_report.h"

#include "base/exercise_table.h"

#include "base/answer_comparison.h"
#include "feedback/wrong_answer_note.h"
#include "nouns/declension_texts.h"
#include "record/progress_texts.h"
#include "record/record_types.h"
#include "record/review_forms.h"
#include "verbs/verb_window_texts.h"

#include <QThreadPool>

#include <algorithm>
#include <future>
#include <memory>
#include <optional>
#include <vector>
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

// The lemma of a missed form as the record writes it (length marks as
// colons), or nothing when the report cannot name the form. A form of a
// word of the pupil's own list is named by the lemma the record kept and by
// the name the program's own words of its class give that form.
std::optional<QString> missedLemma(const MissedForm &form)
{
    if (!form.item.isEmpty()) {
        const bool named = !form.lemma.isEmpty()
                           && !reviewforms::formName(form.origin, form.first, form.form, uilanguage::Language::English)
                                   .isEmpty();
        return named ? std::optional(form.lemma) : std::nullopt;
    }
    // Whether the report can name a form does not depend on the language.
    const reviewforms::AskedForm asked = reviewforms::askedForm(form.origin, form.first, form.second, form.form,
                                                                uilanguage::Language::English, QStringLiteral(":"));
    return asked.known ? std::optional(asked.lemma) : std::nullopt;
}

// The rows of one pupil, in the report's order.
using Key = std::tuple<int, int, int, int, QString, int>; // rank, area != 0, place, part, exercise, area

Key keyOf(const QString &exercise, int area, int part)
{
    return {exerciseRank(exercise), area != 0, areaPlace(exercise, area), part, exercise, area};
}

QList<ReportRow> rowsOf(const PupilRecord &pupil, const ReportOptions &options)
{
    std::map<Key, Figures> figures;
    for (const TallyRow &day : pupil.tallies) {
        if (options.since.isValid() && day.day.isValid() && day.day < options.since)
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
    for (const DueRow &area : pupil.due) {
        due[keyOf(area.origin, area.area, 0)] += area.forms;
        due[keyOf(area.origin, 0, 0)] += area.forms;
        due[keyOf(Review, 0, 0)] += area.forms;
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
        const std::optional<QString> lemma = missedLemma(form);
        if (!lemma)
            continue;
        ReportRow r;
        r.kind = ReportRow::Kind::Missed;
        r.exercise = form.origin;
        const auto [area, part] = areaOfForm(form.origin, form.first, form.form);
        r.area = area;
        r.part = part; // the case of a noun class; 0 elsewhere
        r.name = reviewforms::formName(form.origin, form.first, form.form, options.language);
        r.lemma = answers::shown(*lemma, true);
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
    const exercises::Entry *e = exercises::find(exercise);
    if (e && e->areas == exercises::Areas::NounClasses)
        for (int position = 0; position < nouns::ChooserEntryCount; ++position)
            if (nouns::classAtPosition(position) == area)
                return position + 1;
    return area;
}

QString reportName(const QString &exercise, int area, int part, uilanguage::Language language)
{
    const exercises::Entry *e = exercises::find(exercise);
    if (part == 0 || !e)
        return progresstexts::areaName(exercise, area, 0, language);
    switch (e->areas) {
    case exercises::Areas::NounClasses: {
        const QString caseName = wrongnote::bareCaseAndNumber(uilanguage::columnOrEnglish(language), part, false)
                                     .section(QLatin1Char(' '), 0, 0);
        return progresstexts::areaName(exercise, area, 0, language) + QStringLiteral(", ") + caseName;
    }
    case exercises::Areas::Tenses: return verbs::answerBoxDescription(part - 1, language);
    case exercises::Areas::PronounGroups:
    case exercises::Areas::Degrees:
    case exercises::Areas::None: break;
    }
    return {};
}

namespace {

// The rows of one folder: its figures, or the one row that says why there
// are none; what was refused or left out goes to `err`. Returns the
// folder's exit status.
int reportOf(const QByteArray &folder, const ReadResult &read, const ReportOptions &options, PupilReport &report,
             QTextStream &err)
{
    report.folder = printable(folder);
    if (!read.record) {
        err << read.reason << '\n';
        ReportRow none;
        none.kind = ReportRow::Kind::NoRecord;
        none.name = read.missing ? QStringLiteral("no record") : read.what;
        none.due = -1;
        report.rows << none;
        return 1;
    }
    report.rows = rowsOf(*read.record, options);
    return read.record->notes.isEmpty() && read.record->leftOut == 0 ? 0 : 1;
}

// What the record left out, after the folder's rows.
void notesOf(const PupilReport &report, const ReadResult &read, QTextStream &err)
{
    if (!read.record)
        return;
    for (const QString &note : read.record->notes)
        err << note << '\n';
    if (read.record->leftOut > 0)
        err << report.folder
            << QStringLiteral(": %1 rows of the record hold names or numbers the program never writes;"
                              " they were left out\n")
                   .arg(read.record->leftOut);
}

} // namespace

int readClass(const ReportOptions &options, const std::function<void(const PupilReport &)> &pupil,
              QTextStream &err)
{
    ReadRequest request;
    request.today = options.today;
    request.since = options.since;
    request.persons = options.cases;
    request.missed = options.missed;
    request.known = [](const MissedForm &form) { return missedLemma(form).has_value(); };

    // A few folders are read at once, each on a thread of its own with a
    // budget of its own; each pupil's rows are handed over in the order
    // named as soon as they and those before them are read, and a folder is
    // only begun when the one `threads` places before it has been handed
    // over, so that no more are read ahead than there are threads.
    const qsizetype count = options.folders.size();
    const int threads = int(std::clamp<qsizetype>(options.threads > 0 ? options.threads : DefaultThreads, 1,
                                                  std::max<qsizetype>(count, 1)));
    const HeapBackstop backstop(options.limits.heapBytes * (threads + 1));
    QThreadPool pool;
    pool.setMaxThreadCount(threads);
    std::vector<std::future<ReadResult>> reads;
    reads.reserve(size_t(count));
    const auto begin = [&](qsizetype i) {
        auto promise = std::make_shared<std::promise<ReadResult>>();
        reads.push_back(promise->get_future());
        pool.start([promise, folder = options.folders[i], &request, &options] {
            try {
                promise->set_value(readPupilRecord(folder, request, options.limits));
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
    };
    for (qsizetype i = 0; i < std::min<qsizetype>(threads, count); ++i)
        begin(i);
    int status = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const ReadResult read = reads[size_t(i)].get();
        PupilReport report;
        status = std::max(status, reportOf(options.folders[i], read, options, report, err));
        err.flush();
        pupil(report);
        notesOf(report, read, err);
        err.flush();
        if (i + threads < count)
            begin(i + threads);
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
