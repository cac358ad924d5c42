// The content of a worksheet: which cells are blank under each choice of
// blanks, the first form of every column given, the same seed giving the
// same sheet, mixed sheets from a pupil's forms, and the requests refused.

#include "base/judged_answer.h"
#include "worksheets/worksheet.h"

#include <QTest>

using namespace worksheets;

Q_DECLARE_METATYPE(worksheets::Request)

namespace {

Request request(Kind kind, int first, int second = 0)
{
    Request r;
    r.kind = kind;
    r.first = first;
    r.second = second;
    r.seed = 4711;
    return r;
}

// Every cell of the sheet's columns in reading order (column by column).
QList<QList<Cell>> columnsOf(const Sheet &sheet)
{
    QList<QList<Cell>> columns;
    for (const Band &band : sheet.bands) {
        for (qsizetype c = 0; c < band.columns.size(); ++c) {
            QList<Cell> column;
            for (const QList<Cell> &row : band.cells)
                column << row.at(c);
            columns << column;
        }
    }
    return columns;
}

QString texts(const Sheet &sheet)
{
    QString all = sheet.title + QLatin1Char('|') + sheet.subtitle;
    for (const Band &band : sheet.bands) {
        all += band.columns.join(QLatin1Char('|'));
        for (const QList<Cell> &row : band.cells)
            for (const Cell &cell : row)
                all += QLatin1Char('|') + cell.text + (cell.blank ? QStringLiteral("*") : QString());
    }
    return all;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void blanks_data()
    {
        QTest::addColumn<Request>("request");
        QTest::newRow("verb, all") << request(Kind::Verb, 1, 3);
        QTest::newRow("esse, all") << request(Kind::Verb, 6);
        QTest::newRow("tense, all") << request(Kind::Tense, 11);
        QTest::newRow("noun, all") << request(Kind::Noun, 8, 2);
        QTest::newRow("nouns, all") << request(Kind::Nouns, 0);
        QTest::newRow("reflexive, all") << request(Kind::Pronouns, 1);
        Request alternate = request(Kind::Verb, 3, 2);
        alternate.blanks = Blanks::Alternate;
        QTest::newRow("verb, alternate") << alternate;
        Request pronouns = request(Kind::Pronouns, 4);
        pronouns.blanks = Blanks::Alternate;
        QTest::newRow("pronouns, alternate") << pronouns;
    }

    // Of each column the first form is given; a missing form is never blank;
    // "all" leaves every other form blank, "alternate" every second one.
    void blanks()
    {
        QFETCH(Request, request);
        const Sheet sheet = build(request);
        QVERIFY(!sheet.title.isEmpty());
        for (const QList<Cell> &column : columnsOf(sheet)) {
            int seen = 0;
            for (const Cell &cell : column) {
                if (cell.text.isEmpty()) {
                    QVERIFY(!cell.blank);
                    continue;
                }
                const bool expected = seen > 0 && (request.blanks == Blanks::All || seen % 2 == 1);
                QCOMPARE(cell.blank, expected);
                ++seen;
            }
            QVERIFY2(seen > 0, "a column without any form");
        }
    }

    void share_data()
    {
        QTest::addColumn<int>("share");
        QTest::newRow("0 %") << 0;
        QTest::newRow("33 %") << 33;
        QTest::newRow("100 %") << 100;
    }

    // A share leaves exactly that part (rounded) of the forms that could be
    // blank, and never the first of a column.
    void share()
    {
        QFETCH(int, share);
        Request r = request(Kind::Verb, 2, 1);
        r.blanks = Blanks::Share;
        r.share = share;
        const Sheet sheet = build(r);
        int open = 0;
        for (const QList<Cell> &column : columnsOf(sheet)) {
            bool first = true;
            for (const Cell &cell : column) {
                if (cell.text.isEmpty())
                    continue;
                if (first)
                    QVERIFY(!cell.blank);
                else
                    ++open;
                first = false;
            }
        }
        QCOMPARE(sheet.blankCount(), (open * share + 50) / 100);
    }

    // The seed decides everything drawn: the same seed, the same sheet;
    // another seed, other verbs or other blanks.
    void seed()
    {
        Request r = request(Kind::Tense, 1);
        r.blanks = Blanks::Share;
        QCOMPARE(texts(build(r)), texts(build(r)));
        Request mixed = request(Kind::Mixed, 0);
        mixed.count = 30;
        QCOMPARE(texts(build(mixed)), texts(build(mixed)));
        Request other = r;
        other.seed = 4712;
        Request otherMixed = mixed;
        otherMixed.seed = 4712;
        QVERIFY(texts(build(r)) != texts(build(other)) || texts(build(mixed)) != texts(build(otherMixed)));
    }

    // A mixed sheet: the pupil's forms first, in their order and once each,
    // then drawn forms up to the count, from the chosen exercises only; every
    // answer blank, with the word and the form's name given.
    void mixed()
    {
        Request r = request(Kind::Mixed, 0);
        r.count = 12;
        r.lengthMark = QStringLiteral(":");
        r.macrons = true;
        r.exercises = QStringList{record::Declension};
        r.firstForms = {{record::Conjugation, 1, 1, 2},
                        {record::Pronouns, 2, 0, 32},
                        {record::Conjugation, 1, 1, 2},
                        {record::Conjugation, 9, 1, 2}, // no such class: left out
                        {record::Conjugation, 6, 1, 20},
                        {record::Conjugation, 6, 0, 20}}; // the same form of esse, kept under another item
        const Sheet sheet = build(r);
        QCOMPARE(sheet.bands.size(), 1);
        const Band &band = sheet.bands.first();
        QCOMPARE(band.cells.size(), 12);
        QCOMPARE(band.cells.at(0).at(0).text, QStringLiteral("laudāre"));
        QCOMPARE(band.cells.at(0).at(2).text, QStringLiteral("laudās"));
        QVERIFY(band.cells.at(1).at(0).text.startsWith(QLatin1String("is-ea-id")));
        QCOMPARE(band.rows.at(2), QStringLiteral("3."));
        QCOMPARE(band.cells.at(2).at(0).text, QStringLiteral("esse"));
        QVERIFY(band.cells.at(3).at(0).text != QStringLiteral("esse") || band.cells.at(3).at(1).text != band.cells.at(2).at(1).text);
        for (const QList<Cell> &row : band.cells) {
            QVERIFY(!row.at(0).blank && !row.at(1).blank && row.at(2).blank);
            QVERIFY(!row.at(1).text.isEmpty() && !row.at(2).text.isEmpty());
        }
        QCOMPARE(sheet.blankCount(), 12);
    }

    void refused_data()
    {
        QTest::addColumn<Request>("request");
        QTest::newRow("conjugation 8") << request(Kind::Verb, 8);
        QTest::newRow("conjugation 1 entry 6") << request(Kind::Verb, 1, 6);
        QTest::newRow("esse entry 2") << request(Kind::Verb, 6, 2);
        QTest::newRow("tense 22") << request(Kind::Tense, 22);
        QTest::newRow("tense 0") << request(Kind::Tense, 0);
        QTest::newRow("noun class 10") << request(Kind::Noun, 10);
        QTest::newRow("pronoun group 6") << request(Kind::Pronouns, 6);
        Request share = request(Kind::Verb, 1);
        share.share = 101;
        QTest::newRow("share 101") << share;
        Request none = request(Kind::Mixed, 0);
        none.count = 0;
        QTest::newRow("no forms") << none;
        Request quiz = request(Kind::Mixed, 0);
        quiz.exercises = QStringList{record::Quiz};
        QTest::newRow("quiz forms") << quiz;
    }

    void refused()
    {
        QFETCH(Request, request);
        QVERIFY(!problem(request).isEmpty());
    }

    void accepted()
    {
        QVERIFY(problem(request(Kind::Verb, 7, 1)).isEmpty());
        QVERIFY(problem(request(Kind::Verb, 4, 8)).isEmpty());
        QVERIFY(problem(request(Kind::Tense, 21)).isEmpty());
        QVERIFY(problem(request(Kind::Noun, 9, 0)).isEmpty());
    }
};


QTEST_GUILESS_MAIN(TestWorksheet)
#include "test_worksheet.moc"
