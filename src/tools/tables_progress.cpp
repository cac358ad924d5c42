// quintaro-tables progress [OPTION...] FOLDER...: the class report over the
// pupils' folders, as tab-separated text on standard output, or with --pdf
// as a PDF file: per exercise a matrix of pupils and areas shaded by the
// share right at the first try, and the forms the class missed most.

#include "tools/tables.h"

#include "base/exercise_table.h"
#include "base/safe_file.h"
#include "record/class_report.h"
#include "record/progress_texts.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace tables {

namespace {

// clang-format off
struct Words {
    // The initializers below are positional, so a new member needs its text at the same place in
    // all three languages. `asOf` and `since` each carry a %1 for an ISO date.
    const char *title, *pupil, *pupils, *asOf, *since, *legend, *none;
};
const Words English = {"Class report", "Pupil", "Pupils", "as of %1", "answers since %1",
                       "Each cell: the share right at the first try (from red, none, to green, all) and the answers.",
                       "No form was answered wrong."};
const Words German  = {"Klassenbericht", "Schüler", "Schüler", "Stand %1", "Antworten seit %1",
                       "Jede Zelle: der Anteil gleich richtig (von Rot, keine, bis Grün, alle) und die Antworten.",
                       "Keine Form wurde falsch beantwortet."};
const Words Latin   = {"Relatio classis", "Discipulus", "Discipuli", "die %1", "responsa inde a die %1",
                       "Quaeque cella: pars primo recte responsa (a rubro, nulla, ad viridem, omnia) et responsa.",
                       "Nulla forma errata est."};
// clang-format on

const Words &words(uilanguage::Language language)
{
    // The pointers stand in the order English, German, Latin and lead to the constants above, so
    // no text is copied here.
    static const uilanguage::Columns<const Words *> Table{&English, &German, &Latin};
    return *Table.orEnglish(language);
}

// Decodes the literals as UTF-8, which the ü in "Schüler" needs, and gives a QString whose %1 the
// caller can fill with arg(). No translation catalogue is consulted.
QString tr(const char *text)
{
    return QString::fromUtf8(text);
}

// Folder names, lemmas and labels go through here before they join the markup; a folder called
// "A<B" would otherwise open a tag.
QString html(const QString &text)
{
    return text.toHtmlEscaped();
}

// From red (none right at the first try) through yellow to green (all), pale
// enough for black text and for printing.
QString shade(double share)
{
    // A hue of 0 is red, 1/6 yellow and 1/3 green, hence the division by 3: a share of 0.5 gives
    // 1/6. The clamp keeps the hue within that stretch, and name() returns the #rrggbb form that
    // bgcolor takes.
    return QColor::fromHsvF(float(std::clamp(share, 0.0, 1.0) / 3.0), 0.35f, 1.0f).name();
}

// Rounds to a whole percentage: 2/3 becomes "67 %".
QString percent(double share)
{
    return QString::number(qRound(share * 100)) + QStringLiteral(" %");
}

// One form summed over the class: `wrong` adds up the pupils' counts, and `pupils` goes up by one
// for each row that reports the form.
struct MissedTotal {
    QString exercise, lemma, name;
    qint64 wrong = 0;
    int pupils = 0;
};

// Builds the whole report as one HTML string for QTextDocument: the heading, a matrix for each
// exercise with answers, then the most missed forms. Each pupil must have at least one row,
// because the matrix reads the first row to tell whether there is a record.
QString documentHtml(const QList<record::PupilReport> &pupils, const record::ReportOptions &options)
{
    const Words &w = words(options.language);
    const progresstexts::ProgressTexts texts = progresstexts::progressTexts(options.language);
    QString out = QStringLiteral("<html><body style=\"font-family: 'Liberation Sans'; font-size: 8pt\">");
    // The date fills the %1 of `asOf` first. The outer arg() then takes both texts in one call, so
    // a percent sign inside either of them is not taken for a placeholder.
    out += QStringLiteral("<h2>%1</h2><p>%2").arg(html(tr(w.title)), html(tr(w.asOf).arg(options.today.toString(Qt::ISODate))));
    if (options.since.isValid())
        out += QStringLiteral(", ") + html(tr(w.since).arg(options.since.toString(Qt::ISODate)));
    out += QStringLiteral("</p><p>%1</p>").arg(html(tr(w.legend)));

    // One matrix per exercise with answers: its total, then its areas as the
    // chooser lists them.
    for (const exercises::Entry &entry : exercises::all()) {
        const QString &exercise = entry.name;
        // Collects the union of the areas over all pupils, so an area that only one pupil has
        // still gets a column for everyone. Area 0 is the exercise's total and is kept out here.
        QList<int> areas;
        bool any = false;
        for (const record::PupilReport &pupil : pupils)
            for (const record::ReportRow &row : pupil.rows)
                if (row.kind == record::ReportRow::Kind::Figures && row.exercise == exercise && row.part == 0) {
                    // Rows with no answers still add their area, but they do not by themselves
                    // make the exercise appear.
                    any = any || row.answers > 0;
                    if (row.area != 0 && !areas.contains(row.area))
                        areas << row.area;
                }
        if (!any)
            continue;
        // Orders the areas by their place in the exercise, since the area numbers alone need not
        // follow the chooser.
        std::sort(areas.begin(), areas.end(),
                  [&](int a, int b) { return record::areaPlace(exercise, a) < record::areaPlace(exercise, b); });
        // Put in front only after the sort, so that the total is the first column whatever
        // areaPlace() gives for 0.
        areas.prepend(0);
        out += QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\"><tr><th>%2</th>")
                   .arg(html(record::reportName(exercise, 0, 0, options.language)), html(tr(w.pupil)));
        for (int area : areas)
            out += QStringLiteral("<th>%1</th>").arg(html(record::reportName(exercise, area, 0, options.language)));
        out += QStringLiteral("</tr>");
        // The cells below follow `areas` in the same order as the header cells, which keeps
        // figures under their headings.
        for (const record::PupilReport &pupil : pupils) {
            out += QStringLiteral("<tr><td>%1</td>").arg(html(pupil.folder));
            const record::ReportRow &first = pupil.rows.first();
            // A pupil without a record gets one cell across all area columns, holding the row's
            // own text: with the total and four areas, the colspan is 5.
            if (first.kind == record::ReportRow::Kind::NoRecord) {
                out += QStringLiteral("<td colspan=\"%1\">%2</td></tr>").arg(areas.size()).arg(html(first.name));
                continue;
            }
            for (int area : areas) {
                const auto it = std::find_if(pupil.rows.begin(), pupil.rows.end(), [&](const record::ReportRow &r) {
                    return r.kind == record::ReportRow::Kind::Figures && r.exercise == exercise && r.area == area
                           && r.part == 0;
                });
                // Three cases: no row for this area leaves the cell empty, a negative share shows
                // the number of answers without colour or percentage, and any other share is
                // shaded with both figures.
                if (it == pupil.rows.end() || it->share < 0)
                    out += QStringLiteral("<td align=\"center\">%1</td>")
                               .arg(it == pupil.rows.end() ? QString() : QString::number(it->answers));
                else
                    out += QStringLiteral("<td align=\"center\" bgcolor=\"%1\">%2<br/>%3</td>")
                               .arg(shade(it->share), percent(it->share), QString::number(it->answers));
            }
            out += QStringLiteral("</tr>");
        }
        out += QStringLiteral("</table>");
    }

    // The forms the class missed most: how often, by how many pupils.
    std::map<std::tuple<QString, QString, QString>, MissedTotal> totals;
    for (const record::PupilReport &pupil : pupils)
        for (const record::ReportRow &row : pupil.rows)
            if (row.kind == record::ReportRow::Kind::Missed) {
                // The first use of a key creates an entry with zeros. The right side of the next
                // line is built from the old counts before it is assigned: pupils with 3 and 5
                // wrong answers give 3 and 1, then 8 and 2. The pupil count holds as long as a
                // pupil lists a form only once.
                MissedTotal &t = totals[{row.exercise, row.lemma, row.name}];
                t = {row.exercise, row.lemma, row.name, t.wrong + row.answers, t.pupils + 1};
            }
    QList<MissedTotal> missed;
    for (const auto &[key, total] : totals)
        missed << total;
    // Most wrong answers first, then most pupils: 8 by 3 pupils comes before 8 by 2, and both
    // before 7 by 6. Full ties keep the map's order of exercise, lemma and name, so equal input
    // gives an equal list.
    std::stable_sort(missed.begin(), missed.end(), [](const MissedTotal &a, const MissedTotal &b) {
        return std::pair(a.wrong, a.pupils) > std::pair(b.wrong, b.pupils);
    });
    out += QStringLiteral("<h3>%1</h3>").arg(html(texts.mostWrongHead));
    if (missed.isEmpty())
        out += QStringLiteral("<p>%1</p>").arg(html(tr(w.none)));
    else {
        out += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\"><tr><th>×</th><th></th>"
                              "<th></th><th></th><th>%1</th></tr>")
                   .arg(html(tr(w.pupils)));
        // The PDF shows at most ten forms, whatever --missed says.
        for (qsizetype i = 0; i < std::min<qsizetype>(missed.size(), 10); ++i)
            out += QStringLiteral("<tr><td align=\"right\">%1</td><td>%2</td><td>%3</td><td>%4</td><td align=\"right\">%5</td></tr>")
                       .arg(QString::number(missed[i].wrong), html(missed[i].lemma), html(missed[i].name),
                            html(record::reportName(missed[i].exercise, 0, 0, options.language)),
                            QString::number(missed[i].pupils));
        out += QStringLiteral("</table>");
    }
    out += QStringLiteral("</body></html>");
    return out;
}

// Renders the report into memory, so the caller has the complete bytes before it touches the
// target file. It lays out text and therefore needs the QGuiApplication to exist already.
QByteArray pdfOf(const QList<record::PupilReport> &pupils, const record::ReportOptions &options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in its own block because its destructor finishes the PDF; the buffer
        // may be read only after that.
        QPdfWriter writer(&buffer);
        writer.setTitle(tr(words(options.language).title));
        writer.setCreator(QStringLiteral("quintaro-tables"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        QTextDocument document;
        document.setHtml(documentHtml(pupils, options));
        document.print(&writer);
    }
    return buffer.data();
}

// Qt's notes about the platform would reach standard error, where only the
// report's own messages belong.
void quietNotes(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Debug, info and warning messages are dropped. After a fatal message Qt still ends the
    // program once this handler returns.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quintaro-tables: %s\n", message.toLocal8Bit().constData());
}

// Reads a number made of digits only, within `low` and `high`; signs, blanks and empty text give
// no value. Six digits are enough for the largest bound used here, 100000, and keep std::stoi from
// overflowing.
std::optional<int> whole(const std::string &text, int low, int high)
{
    if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int value = std::stoi(text);
    return value < low || value > high ? std::nullopt : std::optional<int>(value);
}

} // namespace

// Runs in three steps: split the words into folders and options, check the options into `report`,
// then write either text or a PDF. Each check returns before any pupil's folder is read.
int progress(const commandline::Program &program, int argc, char *argv[])
{
    const std::vector<commandline::Option> options{{"--language", "L"}, {"--cases", {}}, {"--missed", "N"}, {"--since", "DATE"}, {"--days", "N"}, {"--pdf", "FILE"}};
    // The folders are the words that are not options (or all words after
    // "--"); the options are read as every command reads them.
    std::vector<char *> optionWords{argv[0]};
    record::ReportOptions report;
    bool folders = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view word = argv[i];
        // Only a double dash marks an option, so a word such as "-a" counts as a folder. After a
        // lone "--" even words with two dashes do.
        if (folders || word.substr(0, 2) != "--") {
            report.folders << QByteArray(argv[i]); // the file system's own bytes
            continue;
        }
        if (word == "--") {
            folders = true;
            continue;
        }
        optionWords.push_back(argv[i]);
        // The value must travel with its option: in "--missed 5 anna" the 5 would otherwise be
        // taken for a folder. An option at the very end is passed on without a value.
        const auto takesValue = std::find_if(options.begin(), options.end(), [&](const commandline::Option &o) {
            return o.name == word && !o.valueName.empty();
        });
        if (takesValue != options.end() && i + 1 < argc)
            optionWords.push_back(argv[++i]);
    }
    Options given;
    // `optionWords` holds the program name at index 0 and no command word, so reading starts at 1.
    // A status here means the command is already finished.
    if (const std::optional<int> status = commandline::read(program, int(optionWords.size()), optionWords.data(), 1, options, given))
        return *status;
    if (report.folders.isEmpty())
        return fail("progress needs at least one pupil folder");
    if (given.has("--language")) {
        report.language = interfaceLanguage(given);
        // Refuses a language that has no column of its own, so the report does not quietly come
        // out in another one.
        if (!uilanguage::ownColumn(report.language))
            return fail("--language takes English, German or Latin");
    }
    report.cases = given.has("--cases");
    if (given.has("--missed")) {
        const std::optional<int> n = whole(given.value("--missed"), 1, 1000);
        if (!n)
            return fail("--missed takes a number of forms, 1 to 1000");
        report.missed = *n;
    }
    if (given.has("--since") && given.has("--days"))
        return fail("--since and --days exclude each other");
    if (given.has("--since")) {
        report.since = QDate::fromString(text(given, "--since"), Qt::ISODate);
        // Qt's ISO parsing can accept more text after the date, such as a time; the length check
        // holds the input to the ten characters of YYYY-MM-DD.
        if (!report.since.isValid() || given.value("--since").size() != 10)
            return fail("--since takes a date as YYYY-MM-DD");
    }
    if (given.has("--days")) {
        const std::optional<int> n = whole(given.value("--days"), 1, 100000);
        if (!n)
            return fail("--days takes a number of days, 1 or more");
        // Today counts as one of the days: --days 1 starts today, and --days 7 starts six days
        // ago.
        report.since = report.today.addDays(1 - *n);
    }

    QTextStream err(stderr);
    err.setEncoding(QStringConverter::Utf8);
    if (!given.has("--pdf")) {
        // The text report draws nothing, so the core application is enough.
        QCoreApplication app(argc, argv);
        QTextStream out(stdout);
        out.setEncoding(QStringConverter::Utf8);
        return record::classReport(report, out, err);
    }

    // Fonts need a GUI application; the offscreen platform needs no display.
    const QString file = text(given, "--pdf");
    if (file.isEmpty())
        return fail("--pdf needs a file name");
    // The platform is chosen while the application is constructed, so the variable must be set
    // before that. The message handler also goes in first, to catch notes from the start-up.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(&quietNotes);
    QGuiApplication app(argc, argv);
    // The class's most-missed forms come from every pupil's whole list.
    record::ReportOptions read = report;
    // A short list per pupil would lose forms that only add up over the class: one mistake each by
    // twenty pupils makes twenty. `report` keeps the user's own number; 1000 is also the most that
    // --missed accepts.
    read.missed = 1000;
    QList<record::PupilReport> pupils;
    // The status of reading the folders remains the exit status even when the PDF is saved; only a
    // failed save replaces it, with 1.
    int status = record::readClass(read, [&](const record::PupilReport &pupil) { pupils << pupil; }, err);
    const QByteArray bytes = pdfOf(pupils, report);
    // Empty bytes become a failure of their own, so an existing file is not replaced by an empty
    // one.
    const safefile::Result saved = bytes.isEmpty() ? safefile::Result{safefile::Failure::Other,
                                                                      QStringLiteral("the PDF could not be made"), true}
                                                   : safefile::saveFileSafely(file, bytes);
    if (!saved.ok()) {
        err << "quintaro-tables: cannot write " << file << ": " << saved.error << '\n';
        status = 1;
    }
    err.flush();
    return status;
}

} // namespace tables
