// quintaro-tables worksheet as a teacher runs it, read back with poppler:
// the title, the given cells, the blanks (never the answer), the key's
// answers against quintaro-tables' own forms, the page count, the same seed
// giving the same text, umlauts and macrons, a page black on white, and the
// command line's refusals.

#include "nouns/declension_texts.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_texts.h"
#include "record/record_database.h"
#include "support/tables_run.h"
#include "verbs/grammar_labels.h"
#include "verbs/verb_window_texts.h"
#include "feedback/wrong_answer_note.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Runs a program to its end, waiting up to a minute, and returns its standard output decoded as
// UTF-8. When `status` is given it receives the exit code, or -1 after a crash, so that a crash
// cannot pass for an ordinary exit code.
QString run(const QString &program, const QStringList &args, int *status = nullptr)
{
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    if (status)
        *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Asks pdfinfo for the page count. MultilineOption lets ^ and $ match around the one "Pages:" line
// in the middle of the output. Without such a line the capture is empty and toInt() gives 0, which
// keyed() treats as a failure.
int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption);
    return pages.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

// Page by page, every line split where two blanks or more part the columns.
using Line = QStringList;
// The -layout option keeps columns apart by runs of blanks, so a single blank stays inside its
// cell: "2nd person singular, Present Indicative" is one cell. Form feeds part the pages. Pages
// without text are left out, so the result can be shorter than pageCount(), a difference keyed()
// checks for.
QList<QList<Line>> pagesOf(const QString &pdf)
{
    static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
    QList<QList<Line>> pages;
    for (const QString &page : run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                   .split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        QList<Line> lines;
        // Lines are trimmed before the split, so no row starts with an empty cell. As a result a
        // heading line with nothing above the label column has its first heading at index 0, while
        // a table row has its label there.
        for (const QString &line : page.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed().split(gap);
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// quintaro-tables' TSV output, one row per line.
QList<QStringList> tsv(const QStringList &args)
{
    QList<QStringList> rows;
    const TablesRun r = runTables(args);
    // The first line of output is skipped, so index 0 of the result is the second line. The
    // pronoun check in kinds() relies on this when it computes a row's index.
    for (const QString &line : r.lines.mid(1))
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

// The table rows of `pages` (lines whose first cell is one of `labels`), in order.
QList<Line> tableRows(const QList<QList<Line>> &pages, const QStringList &labels)
{
    // Filtering by the first cell drops titles, column headings and footers, and joins the tables
    // of all pages into one list. Callers therefore find a table by arithmetic on the row index.
    // The labels must be in the sheet's language, or no row is found.
    QList<Line> rows;
    for (const QList<Line> &page : pages)
        for (const Line &line : page)
            if (labels.contains(line.first()))
                rows << line;
    return rows;
}

// A blank is a cell of nothing but underscores, at least eight of them. The dash for a lacking
// form is a single character of another kind, so it never counts as a blank.
bool isBlank(const QString &cell)
{
    return cell.size() >= 8 && cell == QString(cell.size(), QLatin1Char('_'));
}

// The six row labels of a verb table in the given language, by which tableRows() recognises its
// rows.
QStringList personLabels(const QString &language)
{
    QStringList labels;
    for (int box = 0; box < 6; ++box)
        labels << verbs::answerBoxDescription(box, uilanguage::fromSetting(language));
    return labels;
}

// The ten row labels shared by noun and pronoun tables: slots 1 to 5 are the singular cases and 6
// to 10 the same cases in the plural. Slot 7, for instance, gives case (7 - 1) % 5 + 1 = 2 with
// the plural flag set.
QStringList slotLabels(const QString &language)
{
    QStringList labels;
    for (int slot = 1; slot <= 10; ++slot)
        labels << wrongnote::bareCaseAndNumber(uilanguage::columnOrEnglish(uilanguage::fromSetting(language)), (slot - 1) % 5 + 1, slot > 5);
    return labels;
}

// What compareRows() expects on sheet and key alike where the command's output has an empty form.
const QString Dash = QStringLiteral("\u2014");

// The teacher's word list the sheets of list words are made from.
const QString SampleWords = QStringLiteral(QUINTARO_SOURCE_DIR "/data/sample-words.txt");

} // namespace

// Most tests here run the worksheet command, turn its PDF back into rows of cells with pagesOf()
// and tableRows(), and compare these with what the same program prints as TSV or with fixed texts.
// The key is split off by keyed(), and kinds() leaves the cell rules to compareRows(). The two
// tests that look at what is left in a folder start the program themselves, in a folder of their
// own.
class TestWorksheetPdf : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // One temporary folder serves the whole run, so tests that need their PDFs side by side give
    // them different names. The rows of kinds() write to the same name one after another.
    QString file(const QString &name) const { return dir_.filePath(name); }

    // Writes the sheet with its key after it; checks the status and that
    // the key's pages are as many as the sheet's.
    QList<QList<Line>> keyed(const QString &name, const QStringList &args, QList<QList<Line>> *sheetPages)
    {
        // The caller's arguments come right after the subcommand, so they begin with the kind of
        // sheet. On failure the result is empty and `sheetPages` is left as it was, which is why
        // callers check the key before they use the sheet.
        const TablesRun r = runTables(QStringList{QStringLiteral("worksheet")} + args
                                      + QStringList{QStringLiteral("--key"), QStringLiteral("--pdf"), file(name)});
        if (r.status != 0)
            qWarning() << r.errors;
        const QList<QList<Line>> pages = pagesOf(file(name));
        const int count = pageCount(file(name));
        // The split below is only right when the PDF has an even, nonzero number of pages and text
        // was read from each of them. With 4 pages, 0 and 1 are the sheet and 2 and 3 the key.
        if (r.status != 0 || count != pages.size() || count % 2 != 0 || count == 0)
            return {};
        *sheetPages = pages.mid(0, count / 2);
        return pages.mid(count / 2);
    }

    // The sheet's row and the key's row for the same cells: the first form
    // of a column given, every other cell the answer or a blank line; the key
    // has the answer everywhere; a form the word lacks is a dash on both.
    // `seen`: the columns whose first form was met in an earlier row of the table.
    static void compareRows(const Line &sheet, const Line &key, const QStringList &answers, QList<bool> &seen)
    {
        // Only columns added by the resize start as false, so flags from earlier rows of the same
        // table survive. The caller clears the list where a new table begins.
        seen.resize(answers.size(), false);
        // There is one cell more than there are answers, because the label comes first; hence the
        // c + 1 below. A failing check returns from this helper only: the test is marked as
        // failed, but the caller's loop goes on to the next row.
        QCOMPARE(key.size(), answers.size() + 1);
        QCOMPARE(sheet.size(), key.size());
        QCOMPARE(sheet.first(), key.first());
        for (qsizetype c = 0; c < answers.size(); ++c) {
            const QString &answer = answers.at(c).isEmpty() ? Dash : answers.at(c);
            QCOMPARE(key.at(c + 1), answer);
            // Take two columns whose first row is {"", "laudas"}: the first shows a dash and stays
            // unseen, the second must be given and becomes seen. In the next row the second column
            // may be a blank or the answer, while the first must still show its form, since no
            // form of it has been met yet.
            if (answers.at(c).isEmpty() || !seen.at(c))
                QCOMPARE(sheet.at(c + 1), answer);
            else
                QVERIFY2(isBlank(sheet.at(c + 1)) || sheet.at(c + 1) == answer, qPrintable(sheet.at(c + 1)));
            if (!answers.at(c).isEmpty())
                seen[c] = true;
        }
    }

private slots:
    // Runs before the other test functions, and a skip here skips them all. Only pdftotext is
    // looked for; pdfinfo and pdftoppm belong to the same poppler-utils package.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed (scripts/setup.sh installs it)");
    }

    void kinds_data()
    {
        // The 14 kinds, 3 languages and 3 notations multiply to 126 rows. In a row's name, marks 0
        // means no option, 1 is --marks and 2 is --marks with --macrons.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("marks");
        // --macrons is given together with --marks because the command refuses it alone, as the
        // "macrons alone" row of refused_data() shows.
        const QStringList none, colons{QStringLiteral("--marks")},
            macrons{QStringLiteral("--marks"), QStringLiteral("--macrons")};
        for (const char *kind : {"verb 3 2", "verb 6", "tense 1", "tense 11", "noun 1 1", "nouns", "pronouns 1",
                                 "pronouns 4",
                                 // Words of the list, by their line: portō, timeō (no
                                 // supine), capiō (third -io), via, nōmen, puer.
                                 "verb 1 7 --words", "verb 2 10 --words", "verb 5 14 --words", "noun 1 19 --words",
                                 "noun 9 26 --words", "noun 3 21 --words"}) {
            for (const char *language : {"English", "German", "Latin"}) {
                int m = 0;
                for (const QStringList &marks : {none, colons, macrons})
                    QTest::addRow("%s, %s, marks %d", kind, language, m++)
                        << QString::fromLatin1(kind) << QString::fromLatin1(language) << marks;
            }
        }
    }

    // Every kind in every language and notation: the title, the rows, the
    // given cells, the blanks, and the key's answers as quintaro-tables
    // writes the forms.
    void kinds()
    {
        // The same words, marks and language go to the worksheet command and to the command that
        // prints the forms, so both sides spell a form alike. The expected cells are then rebuilt
        // table by table and handed to compareRows(). Each of the three branches follows the
        // layout of its kind of table.
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(QStringList, marks);
        QStringList words = kind.split(QLatin1Char(' '));
        // A sheet of a list word: its forms are those `verbs --words` and
        // `nouns --words` write.
        QStringList list;
        // Only the file name has to be added, as --words is already the last word. "verb 1 7
        // --words" becomes verb, 1, 7, --words and the path; the numbers keep positions 1 and 2,
        // and `list` holds the last two items for the TSV command.
        if (words.last() == QLatin1String("--words")) {
            words << SampleWords;
            list = words.mid(words.size() - 2);
        }
        QList<QList<Line>> sheet;
        // The fixed seed makes the choice of blanks and drawn words the same from run to run, so a
        // failing row can be repeated.
        const QList<QList<Line>> key =
            keyed(QStringLiteral("sheet.pdf"),
                  words + marks + QStringList{QStringLiteral("--language"), language, QStringLiteral("--seed"), "9"},
                  &sheet);
        QVERIFY(!key.isEmpty());
        // The title is the first cell of the first line on the key's first page. The loop below
        // requires it at the top of each page of the sheet as well.
        const QString title = key.first().first().first();
        for (const QList<Line> &page : sheet)
            QCOMPARE(page.first().first(), title);

        const QString &what = words.first();
        if (what == QLatin1String("verb") || what == QLatin1String("tense")) {
            const QList<QStringList> forms = tsv(QStringList{QStringLiteral("verbs")} + marks + list);
            // Looks up a form by conjugation, entry and form number, the first three columns of
            // the TSV. A row that does not exist yields "?", which differs from an empty form: the
            // empty one is expected as a dash, while "?" makes the comparison fail.
            const auto form = [&](int conjugation, int entry, int number) {
                for (const QStringList &row : forms)
                    if (row.at(0).toInt() == conjugation && row.at(1).toInt() == entry && row.at(2).toInt() == number)
                        return row.at(3);
                return QStringLiteral("?");
            };
            const QStringList labels = personLabels(language);
            const QList<Line> sheetRows = tableRows(sheet, labels);
            const QList<Line> keyRows = tableRows(key, labels);
            // The rows of sheet and key are compared by the same index below, so their numbers
            // have to agree first.
            QCOMPARE(sheetRows.size(), keyRows.size());
            if (what == QLatin1String("verb")) {
                const int conjugation = words.at(1).toInt();
                // "verb 6" names no entry, so entry 1 is expected for it. With a word list this
                // number is the word's line in the list.
                const int entry = words.value(2, QStringLiteral("1")).toInt();
                // An empty title from conjugationTitle() means there is no fixed text to expect,
                // and the check is left out.
                const QString expectedTitle = conjugationTitle(uilanguage::fromSetting(language), conjugation);
                if (!expectedTitle.isEmpty())
                    QCOMPARE(title, expectedTitle);
                const int tenses = conjugation == 6 ? 11 : 21;
                // Tables hold up to three tenses side by side and six rows each, the division
                // rounding up to whole tables. 21 tenses make 7 tables and 42 rows; 11 tenses make
                // (11 + 2) / 3 = 4 tables and 24 rows.
                QCOMPARE(keyRows.size(), (tenses + 2) / 3 * 6);
                QList<bool> seen;
                for (qsizetype r = 0; r < keyRows.size(); ++r) {
                    // The first form of a column is given anew in each table, so the flags must
                    // not carry over from the table before.
                    if (r % 6 == 0)
                        seen.clear();
                    const int firstTense = int(r / 6) * 3 + 1;
                    QStringList answers;
                    // Forms are numbered through all tenses, six to a tense. Row 8 is the third
                    // row of the second table; its first column is tense 4, so the form number is
                    // 6 * 3 + 2 + 1 = 21. For 11 tenses the last table starts at tense 10 and
                    // stops after two columns.
                    for (int tense = firstTense; tense < firstTense + 3 && tense <= tenses; ++tense)
                        answers << form(conjugation, entry, 6 * (tense - 1) + int(r % 6) + 1);
                    compareRows(sheetRows.at(r), keyRows.at(r), answers, seen);
                }
            } else {
                // A tense sheet is a single table with one column for each of conjugations 1 to 4,
                // so the roles are swapped: the tense is fixed and the conjugation changes across
                // the row.
                const int tense = words.at(1).toInt();
                QCOMPARE(title, tenseTitle(uilanguage::fromSetting(language), tense));
                QCOMPARE(keyRows.size(), 6);
                // The verbs are drawn: the column headings name them.
                const QList<QStringList> infinitives = tsv(QStringList{QStringLiteral("infinitives")} + marks);
                QList<int> entries;
                for (int conjugation = 1; conjugation <= 4; ++conjugation) {
                    // The headings stand on the line just before the first row of persons. That
                    // line has no label cell, so conjugation 1 is at index 0, whereas its forms
                    // are at index 1 of the rows.
                    const qsizetype header = key.first().indexOf(keyRows.first()) - 1;
                    const QString infinitive = key.first().at(header).at(conjugation - 1);
                    int entry = 0;
                    // Entry numbers count within a conjugation, so both the conjugation and the
                    // infinitive must match. An entry still 0 after the loop means that the
                    // heading is no known infinitive, and the test stops at the check below.
                    for (const QStringList &row : infinitives)
                        if (row.at(0).toInt() == conjugation && row.at(2) == infinitive)
                            entry = row.at(1).toInt();
                    QVERIFY2(entry > 0, qPrintable(infinitive));
                    entries << entry;
                }
                QList<bool> seen;
                for (int person = 0; person < 6; ++person) {
                    QStringList answers;
                    // The tense's six forms follow each other in the numbering: in tense 11 the
                    // third person row (person 2) has number 6 * 10 + 2 + 1 = 63.
                    for (int conjugation = 1; conjugation <= 4; ++conjugation)
                        answers << form(conjugation, entries.at(conjugation - 1), 6 * (tense - 1) + person + 1);
                    compareRows(sheetRows.at(person), keyRows.at(person), answers, seen);
                }
            }
        } else if (what == QLatin1String("noun") || what == QLatin1String("nouns")) {
            // The language is passed here, unlike for the verbs, because the output also has
            // heading rows, and one of them is compared with the sheet's title in that language.
            const QList<QStringList> nouns =
                tsv(QStringList{QStringLiteral("nouns"), QStringLiteral("--language"), language} + marks + list);
            // Rows are told apart by class, entry, kind and slot: "heading" is looked up with slot
            // 0, "form" with slots 1 to 10. As with the verbs, "?" stands for a row that was not
            // found and cannot be mistaken for an empty form.
            const auto cell = [&](int nounClass, int entry, const QString &kindOfRow, int slot) {
                for (const QStringList &row : nouns)
                    if (row.at(0).toInt() == nounClass && row.at(1).toInt() == entry && row.at(2) == kindOfRow
                        && row.at(3).toInt() == slot)
                        return row.at(4);
                return QStringLiteral("?");
            };
            const QList<Line> sheetRows = tableRows(sheet, slotLabels(language));
            const QList<Line> keyRows = tableRows(key, slotLabels(language));
            QList<std::pair<int, int>> columns;
            if (what == QLatin1String("noun")) {
                columns.append({words.at(1).toInt(), words.at(2).toInt()});
                QString heading = cell(columns.first().first, columns.first().second, QStringLiteral("heading"), 0);
                heading.chop(1); // its colon
                QCOMPARE(title, heading);
            } else {
                // One noun of every class, in the chooser's order; drawn, so
                // each is found by its nominative.
                for (int position = 0; position < 9; ++position) {
                    // The column order follows the chooser's positions, not the class numbers, so
                    // the position has to be translated before a noun can be looked up.
                    const int nounClass = nouns::classAtPosition(position);
                    // Three nouns share a table of ten rows, and its first row holds slot 1.
                    // Position 7 is in the third table, at row 7 / 3 * 10 = 20, and in cell 7 % 3
                    // + 1 = 2.
                    const QString nominative = keyRows.at(position / 3 * 10).at(position % 3 + 1);
                    int entry = 0;
                    // The search ends at the first match. Numbers beyond a class's last entry are
                    // harmless, since cell() then returns "?", which no nominative equals.
                    for (int e = 1; e < 40 && entry == 0; ++e)
                        if (cell(nounClass, e, QStringLiteral("form"), 1) == nominative)
                            entry = e;
                    QVERIFY2(entry > 0, qPrintable(nominative));
                    columns.append({nounClass, entry});
                }
            }
            // A single noun gives (1 + 2) / 3 * 10 = 10 rows, the nine drawn ones (9 + 2) / 3 * 10
            // = 30.
            QCOMPARE(keyRows.size(), (columns.size() + 2) / 3 * 10);
            QList<bool> seen;
            for (qsizetype r = 0; r < keyRows.size(); ++r) {
                if (r % 10 == 0)
                    seen.clear();
                QStringList answers;
                // Row 24 lies in the third table, so it takes columns 6 to 8 and slot 24 % 10 + 1
                // = 5. The upper bound by columns.size() keeps a sheet of one noun to one column.
                for (qsizetype c = r / 10 * 3; c < std::min(columns.size(), r / 10 * 3 + 3); ++c)
                    answers << cell(columns.at(c).first, columns.at(c).second, QStringLiteral("form"), int(r % 10) + 1);
                compareRows(sheetRows.at(r), keyRows.at(r), answers, seen);
            }
        } else {
            // Groups count from 1 on the command line but from 0 in groupTitle() and
            // pronounGroupFirstRow(), hence the group - 1 in both calls.
            const int group = words.at(1).toInt();
            QCOMPARE(title, pronountexts::groupTitle(group - 1, uilanguage::fromSetting(language)));
            const QList<QStringList> cells = tsv(QStringList{QStringLiteral("pronouns")} + marks);
            const int firstRow = pronounGroupFirstRow(group - 1);
            const QList<Line> sheetRows = tableRows(sheet, slotLabels(language));
            const QList<Line> keyRows = tableRows(key, slotLabels(language));
            QCOMPARE(keyRows.size(), 10);
            QList<bool> seen;
            for (int form = 1; form <= 10; ++form) {
                QStringList answers;
                // The TSV has ten lines for each pronoun row, and rows count from 1. Form 3 of row
                // 4 is therefore at index 3 * 10 + 3 - 1 = 32, its text in the third column. A
                // group fills one table from three consecutive rows.
                for (int row = firstRow; row < firstRow + 3; ++row)
                    answers << cells.at((row - 1) * 10 + form - 1).at(2);
                // (The reflexive's first form is its genitive.)
                compareRows(sheetRows.at(form - 1), keyRows.at(form - 1), answers, seen);
            }
        }
    }

    // Long vowels and umlauts come through as letters of their own.
    void letters()
    {
        QList<QList<Line>> sheet;
        const QList<QList<Line>> key = keyed(QStringLiteral("letters.pdf"),
                                             {QStringLiteral("noun"), QStringLiteral("1"), QStringLiteral("1"),
                                              QStringLiteral("--marks"), QStringLiteral("--macrons"),
                                              QStringLiteral("--language"), QStringLiteral("German")},
                                             &sheet);
        QVERIFY(!key.isEmpty());
        // The text is read without -layout, as only the words matter here. QString::contains()
        // does not normalise, so a vowel that came out as a base letter followed by a separate
        // mark would not match its single-character form. "Lösungen" is looked for in the sheet
        // and key together.
        const QString text = run(QStringLiteral("pdftotext"), {file(QStringLiteral("letters.pdf")), QStringLiteral("-")});
        for (const char16_t *word : {u"Mädchen", u"puellā", u"puellārum", u"Lösungen", u"1. Deklination"})
            QVERIFY2(text.contains(QString::fromUtf16(word)), qPrintable(QString::fromUtf16(word)));
    }

    // The same seed gives the same sheet, blanks and drawn words included;
    // the seed is on the footer.
    void sameSeed()
    {
        // The list ends with --pdf so that each run only has to append its own file name.
        const QStringList args{QStringLiteral("worksheet"), QStringLiteral("tense"), QStringLiteral("4"),
                               QStringLiteral("--blanks"), QStringLiteral("40"), QStringLiteral("--seed"),
                               QStringLiteral("123456"), QStringLiteral("--key"), QStringLiteral("--pdf")};
        QCOMPARE(runTables(args + QStringList{file(QStringLiteral("a.pdf"))}).status, 0);
        QCOMPARE(runTables(args + QStringList{file(QStringLiteral("b.pdf"))}).status, 0);
        const QString a = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file(QStringLiteral("a.pdf")),
                                                            QStringLiteral("-")});
        QCOMPARE(run(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), file(QStringLiteral("b.pdf")), QStringLiteral("-")}),
                 a);
        QVERIFY(a.contains(QStringLiteral("Seed 123456")));
        // The footer's total counts the key too: one page of sheet and one of key.
        QVERIFY(a.contains(QStringLiteral("Page 2 of 2")));
        QVERIFY(a.contains(QStringLiteral("Quintaro")));
        QVERIFY(a.contains(QStringLiteral("Name: ___")));
        // The key alone, later, is the key of that sheet.
        QCOMPARE(runTables(QStringList{QStringLiteral("worksheet"), QStringLiteral("tense"), QStringLiteral("4"),
                                       QStringLiteral("--blanks"), QStringLiteral("40"), QStringLiteral("--seed"),
                                       QStringLiteral("123456"), QStringLiteral("--key-only"), QStringLiteral("--pdf"),
                                       file(QStringLiteral("c.pdf"))})
                     .status,
                 0);
        const QList<QList<Line>> both = pagesOf(file(QStringLiteral("a.pdf")));
        QList<QList<Line>> keyOnly = pagesOf(file(QStringLiteral("c.pdf")));
        QCOMPARE(keyOnly.size(), 1);
        keyOnly.first().removeLast(); // the footers differ in the page number
        // The first page of a.pdf is the sheet, so mid(1) leaves its key. Both sides lose their
        // last line, the footer, before they are compared.
        QList<QList<Line>> second = both.mid(1);
        second.first().removeLast();
        QCOMPARE(keyOnly, second);
    }

    // The blanks options: alternate and a share; a mixed sheet of N forms
    // with a blank for every answer, on as many pages as it takes.
    void blanksAndMixed()
    {
        QList<QList<Line>> sheet;
        QList<QList<Line>> key = keyed(QStringLiteral("alt.pdf"),
                                       {QStringLiteral("noun"), QStringLiteral("2"), QStringLiteral("1"),
                                        QStringLiteral("--blanks"), QStringLiteral("alternate")},
                                       &sheet);
        QVERIFY(!key.isEmpty());
        const QList<Line> rows = tableRows(sheet, slotLabels(QStringLiteral("English")));
        QCOMPARE(rows.size(), 10);
        // With one noun there is one column, at index 1. Alternate blanks leave the first, third
        // and further odd rows given and blank the rows between, so an odd zero-based index means
        // a blank.
        for (int r = 0; r < 10; ++r)
            QCOMPARE(isBlank(rows.at(r).at(1)), r % 2 == 1);

        // A share of 0 blanks nothing, so each form must be printed on the sheet itself.
        key = keyed(QStringLiteral("none.pdf"),
                    {QStringLiteral("noun"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("--blanks"),
                     QStringLiteral("0")},
                    &sheet);
        for (const Line &row : tableRows(sheet, slotLabels(QStringLiteral("English"))))
            QVERIFY(!isBlank(row.at(1)));

        key = keyed(QStringLiteral("mixed.pdf"),
                    {QStringLiteral("mixed"), QStringLiteral("--count"), QStringLiteral("90"),
                     QStringLiteral("--exercises"), QStringLiteral("nouns,pronouns")},
                    &sheet);
        QVERIFY(!key.isEmpty());
        // Ninety rows must run on to a second page. The row count below then shows that none is
        // lost or repeated at a page break.
        QVERIFY(sheet.size() >= 2);
        QStringList numbers;
        // The number with its full stop is the first cell of each exercise, so these strings serve
        // tableRows() as labels in the way cases and persons do elsewhere.
        for (int n = 1; n <= 90; ++n)
            numbers << QString::number(n) + QLatin1Char('.');
        const QList<Line> sheetRows = tableRows(sheet, numbers);
        const QList<Line> keyRows = tableRows(key, numbers);
        QCOMPARE(sheetRows.size(), 90);
        QCOMPARE(keyRows.size(), 90);
        // A row has four cells: number, word, the form asked for, and the answer. The first three
        // must be the same on the sheet and the key; only the fourth is a blank on one and filled
        // in on the other.
        for (int r = 0; r < 90; ++r) {
            QCOMPARE(sheetRows.at(r).size(), 4);
            QVERIFY(isBlank(sheetRows.at(r).at(3)));
            QCOMPARE(keyRows.at(r).mid(0, 3), sheetRows.at(r).mid(0, 3));
            QVERIFY(!isBlank(keyRows.at(r).at(3)));
        }
    }

    // A mixed sheet of a word list: every answer a form of a list word, in
    // the key as `verbs --words` and `nouns --words` write it.
    void mixedFromList()
    {
        // The same notation goes to the form lists and to the sheet, since the answers are
        // compared as plain text and a macron on one side only would be a mismatch.
        const QStringList marks{QStringLiteral("--marks"), QStringLiteral("--macrons")};
        const QStringList list{QStringLiteral("--words"), SampleWords};
        QSet<QString> listForms;
        for (const QStringList &row : tsv(QStringList{QStringLiteral("verbs")} + marks + list))
            listForms.insert(row.at(3));
        // The nouns output also holds heading rows, which are not answers and would loosen the
        // membership check if they were let in.
        for (const QStringList &row : tsv(QStringList{QStringLiteral("nouns")} + marks + list))
            if (row.at(2) == QLatin1String("form"))
                listForms.insert(row.at(4));
        // Guards the test's own ground: with hardly any forms read, the later check would fail for
        // each answer without showing the cause.
        QVERIFY(listForms.size() > 100);
        QList<QList<Line>> sheet;
        const QList<QList<Line>> key =
            keyed(QStringLiteral("list.pdf"),
                  QStringList{QStringLiteral("mixed"), QStringLiteral("--count"), QStringLiteral("40"),
                              QStringLiteral("--seed"), QStringLiteral("5")}
                      + marks + list,
                  &sheet);
        QVERIFY(!key.isEmpty());
        QStringList numbers;
        for (int n = 1; n <= 40; ++n)
            numbers << QString::number(n) + QLatin1Char('.');
        const QList<Line> sheetRows = tableRows(sheet, numbers);
        const QList<Line> keyRows = tableRows(key, numbers);
        QCOMPARE(keyRows.size(), 40);
        QSet<QString> words;
        for (int r = 0; r < 40; ++r) {
            QVERIFY(isBlank(sheetRows.at(r).at(3)));
            QVERIFY2(listForms.contains(keyRows.at(r).at(3)), qPrintable(keyRows.at(r).join(u'|')));
            // Cell 1 is the word asked about. The set keeps each once, so its size tells how many
            // different words were drawn.
            words.insert(keyRows.at(r).at(1));
        }
        QVERIFY(words.size() > 5); // drawn from many of the list's twenty words
    }

    // A mixed sheet from a pupil's record: the forms missed come first, each
    // once, then drawn forms fill the count; the record is only read.
    void fromRecord()
    {
        QTemporaryDir pupil;
        {
            // The inner block ends the life of the database object before the folder is listed and
            // the command reads it, so the comparison of file names starts from a closed record.
            record::RecordDatabase db(pupil.path());
            QVERIFY(db.open());
            // Lemma, expected and typed text are mere fillers. The row checked below shows
            // "laudare" and "laudas", so the sheet has to work out its words from exercise, item
            // and form, not from the stored texts.
            const auto wrong = [](const QString &exercise, const QString &item, int form) {
                record::JudgedAnswer a;
                a.exercise = exercise;
                a.item = item;
                a.form = form;
                a.lemma = QStringLiteral("x");
                a.expected = QStringLiteral("y");
                a.typed = QStringLiteral("z");
                a.language = QStringLiteral("English");
                a.at = QDateTime::currentDateTime().addDays(-1);
                return a;
            };
            // Form 2 of the first verb is the second person singular of tense 1, by the numbering
            // used in kinds(): 6 * 0 + 1 + 1. The noun's form 3 is its third slot, which the key
            // answers with "puellae".
            QCOMPARE(db.record(wrong(QStringLiteral("Conjugation"), record::itemKey(1, 1), 2)),
                     record::RecordDatabase::Written::Yes);
            QCOMPARE(db.record(wrong(QStringLiteral("Declination"), record::itemKey(1, 1), 3)),
                     record::RecordDatabase::Written::Yes);
        }
        // Names only, hidden ones included, so this catches files added or removed beside the
        // record; contents are not compared. QDir sorts by name, which makes the two lists
        // comparable.
        const QStringList before = QDir(pupil.path()).entryList(QDir::Files | QDir::Hidden);
        QList<QList<Line>> sheet;
        const QList<QList<Line>> key = keyed(QStringLiteral("record.pdf"),
                                             {QStringLiteral("mixed"), QStringLiteral("--from"), pupil.path(),
                                              QStringLiteral("--count"), QStringLiteral("5")},
                                             &sheet);
        QVERIFY(!key.isEmpty());
        const QList<Line> rows =
            tableRows(key, {QStringLiteral("1."), QStringLiteral("2."), QStringLiteral("3."), QStringLiteral("4."),
                            QStringLiteral("5.")});
        // Two forms were missed and five are asked for, so three drawn ones must follow. Only the
        // first two rows are fixed by the record and checked for their text.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows.at(0), (Line{QStringLiteral("1."), QStringLiteral("laudare"),
                                   QStringLiteral("2nd person singular, Present Indicative"), QStringLiteral("laudas")}));
        QCOMPARE(rows.at(1).at(3), QStringLiteral("puellae"));
        QCOMPARE(QDir(pupil.path()).entryList(QDir::Files | QDir::Hidden), before);
    }

    // A page as an image: white paper with black (and grey-edged) text.
    void blackOnWhite()
    {
        QCOMPARE(runTables({QStringLiteral("worksheet"), QStringLiteral("pronouns"), QStringLiteral("3"),
                            QStringLiteral("--pdf"), file(QStringLiteral("png.pdf"))})
                     .status,
                 0);
        int status = -1;
        // With -singlefile pdftoppm puts no page number in the name and adds only the extension,
        // so the root "page" becomes page.png. The low resolution keeps the loop over all pixels
        // short.
        run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
             file(QStringLiteral("png.pdf")), file(QStringLiteral("page"))},
            &status);
        QCOMPARE(status, 0);
        const QImage page(file(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        QCOMPARE(page.width() < page.height(), true); // portrait
        qint64 white = 0, dark = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                // Red, green and blue may differ by less than 8, which admits greys from smoothed
                // letter edges but no real colour.
                QVERIFY2(qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8, "a coloured pixel");
                // Lightness runs from 0 to 255. Values from 80 to 245 are the grey edges of
                // letters and count as neither white nor dark.
                white += c.lightness() > 245 ? 1 : 0;
                dark += c.lightness() < 80 ? 1 : 0;
            }
        }
        const qint64 all = qint64(page.width()) * page.height();
        // In an image of 400 by 600 pixels, 240000 in all, more than 204000 must be white and more
        // than 480 dark. The second bound catches an empty page, which the first would let
        // through.
        QVERIFY2(white > all * 85 / 100, "the paper is not white");
        QVERIFY2(dark > all / 500, "the page is blank");
        // The corner lies in the margin, where nothing is printed, so it must be pure white and
        // not merely light.
        QCOMPARE(page.pixelColor(0, 0).lightness(), 255);
    }

    // The rows expect two statuses: 2 where the arguments or the word list do not fit the request,
    // 1 where the output cannot be written or no record is found. File names such as x.pdf and "."
    // are relative to the empty folder that refused() makes for each row.
    void refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("no kind") << QStringList{"--pdf", "x.pdf"} << 2;
        QTest::newRow("unknown kind") << QStringList{"adverbs", "--pdf", "x.pdf"} << 2;
        QTest::newRow("no file") << QStringList{"verb", "1"} << 2;
        QTest::newRow("no number") << QStringList{"verb", "--pdf", "x.pdf"} << 2;
        QTest::newRow("three numbers") << QStringList{"verb", "1", "2", "3", "--pdf", "x.pdf"} << 2;
        QTest::newRow("not a number") << QStringList{"tense", "x", "--pdf", "x.pdf"} << 2;
        QTest::newRow("tense 22") << QStringList{"tense", "22", "--pdf", "x.pdf"} << 2;
        QTest::newRow("entry 9") << QStringList{"verb", "1", "9", "--pdf", "x.pdf"} << 2;
        QTest::newRow("blanks word") << QStringList{"nouns", "--blanks", "some", "--pdf", "x.pdf"} << 2;
        QTest::newRow("blanks 101") << QStringList{"nouns", "--blanks", "101", "--pdf", "x.pdf"} << 2;
        QTest::newRow("seed -1") << QStringList{"nouns", "--seed", "-1", "--pdf", "x.pdf"} << 2;
        QTest::newRow("macrons alone") << QStringList{"nouns", "--macrons", "--pdf", "x.pdf"} << 2;
        // --count belongs to mixed sheets; a verb sheet takes its size from its tables.
        QTest::newRow("count for a verb") << QStringList{"verb", "1", "--count", "3", "--pdf", "x.pdf"} << 2;
        QTest::newRow("count 0") << QStringList{"mixed", "--count", "0", "--pdf", "x.pdf"} << 2;
        QTest::newRow("key twice") << QStringList{"nouns", "--key", "--key-only", "--pdf", "x.pdf"} << 2;
        QTest::newRow("unknown option") << QStringList{"nouns", "--colour", "--pdf", "x.pdf"} << 2;
        QTest::newRow("folder as file") << QStringList{"nouns", "--pdf", "."} << 1;
        QTest::newRow("missing folder") << QStringList{"nouns", "--pdf", "no/such/x.pdf"} << 1;
        QTest::newRow("no record") << QStringList{"mixed", "--from", ".", "--pdf", "x.pdf"} << 1;
        QTest::newRow("missing word list") << QStringList{"verb", "1", "7", "--words", "no-such.txt", "--pdf", "x.pdf"} << 2;
        QTest::newRow("word list a folder") << QStringList{"mixed", "--words", QUINTARO_SOURCE_DIR, "--pdf", "x.pdf"} << 2;
        QTest::newRow("line of another class") << QStringList{"verb", "2", "7", "--words", SampleWords, "--pdf", "x.pdf"} << 2;
        QTest::newRow("line no noun") << QStringList{"noun", "1", "7", "--words", SampleWords, "--pdf", "x.pdf"} << 2;
        QTest::newRow("no list verb of class") << QStringList{"verb", "6", "--words", SampleWords, "--pdf", "x.pdf"} << 2;
        QTest::newRow("words for a tense") << QStringList{"tense", "1", "--words", SampleWords, "--pdf", "x.pdf"} << 2;
    }

    // A refusal: its status, one line on standard error, and nothing written.
    void refused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QTemporaryDir work;
        // The process is started here directly so that its working folder can be set to one that
        // is empty; the relative paths of the rows then land where the last check looks.
        QProcess process;
        process.setWorkingDirectory(work.path());
        process.start(QStringLiteral(QUINTARO_TABLES_BIN), QStringList{QStringLiteral("worksheet")} + args);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), status);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        // Exactly one newline means one message, without a usage text after it.
        QCOMPARE(errors.count(QLatin1Char('\n')), 1);
        QVERIFY(errors.startsWith(QLatin1String("quintaro-tables: ")));
        // Hidden entries are listed too, so a half-written or temporary file would show. For
        // "no/such/x.pdf" this also checks that the missing folders were not created.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A sheet leaves nothing in its folder but its file.
    void writesOnlyItsFile()
    {
        QTemporaryDir work;
        QProcess process;
        process.setWorkingDirectory(work.path());
        // The relative file name is resolved in the working folder set above, so both the PDF and
        // any temporary file beside it would appear in the listing below.
        process.start(QStringLiteral(QUINTARO_TABLES_BIN),
                      {QStringLiteral("worksheet"), QStringLiteral("verb"), QStringLiteral("1"),
                       QStringLiteral("--pdf"), QStringLiteral("laudo.pdf"), QStringLiteral("--key")});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(process.readAllStandardError(), QByteArray());
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("laudo.pdf")});
    }
};

// The guiless main creates only a QCoreApplication, which is enough for processes and for reading
// a QImage, so no display is needed. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWorksheetPdf)
#include "test_worksheet_pdf.moc"
