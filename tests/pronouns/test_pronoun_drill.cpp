// The progression of the pronoun drill without windows: a whole drill of
// every group walked cell by cell, the cells passed over, the headings, and
// the texts by interface language.

#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_table.h"
#include "pronouns/pronoun_texts.h"

#include <QTest>
#include <memory>

namespace {

// Walks the pronoun drill's state through whole drills without a window and checks its headings,
// field descriptions and texts. walkDrill prepares a cell, records it as an Asked and moves on
// until the drill reports its end; the resulting Walk is then compared with the table that
// fillPronounTable put into the same state. Tests that look at expected answers must therefore
// fill the table before walking, while those for positions and texts need no table.
struct Asked {
    int field, pass, row, form;
    QString expected;
};

// The record of one drill, kept apart from the state because the state holds only the current
// cell.
struct Walk {
    QList<Asked> asked;
    QList<int> skippedFields; // in the order they were passed over
    QList<int> passStarts;    // index into `asked` where each pass began
};

// Answers every cell rightly, as the drill window does: prepare, answer,
// move on, until the drill is over.
Walk walkDrill(PronounState &p, int group)
{
    Walk walk;
    pronounDrillStart(p);
    pronounStartAt(p, group);
    // The first pass begins before anything is asked, so its index is 0; the plural pass adds the
    // second entry.
    walk.passStarts << 0;
    // The longest drill here has 30 answers, so 100 rounds are ample, and a drill that never
    // reports its end stops the test instead of hanging it.
    for (int guard = 0; guard < 100; ++guard) {
        // Preparing comes before recording because it may move the position on: at field 3 of the
        // personal pronouns it returns 3, and the cell then asked is field 4. A return of 0 means
        // nothing was passed over.
        if (const int skipped = pronounPrepareField(p))
            walk.skippedFields << skipped;
        // Copied before pronounAfterRight, which moves the state to the next cell.
        walk.asked << Asked{p.pronounField, p.pronounPass, p.pronounRow, p.pronounFormNumber, p.pronounExpected};
        const PronounNext next = pronounAfterRight(p);
        if (next == PronounNext::DrillOver)
            return walk;
        // The size is the index that the next recorded cell will get: 14 for the personal
        // pronouns, 15 for the other groups.
        if (next == PronounNext::PluralPass)
            walk.passStarts << walk.asked.size();
    }
    qFatal("the drill never ended");
}

} // namespace

class TestPronounDrill : public QObject {
    Q_OBJECT
private slots:
    void groupsStartAtTheirFirstRow_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("firstRow");
        QTest::newRow("personal") << 0 << 1;
        QTest::newRow("is-ea-id") << 1 << 4;
        QTest::newRow("hic-haec-hoc") << 2 << 7;
        QTest::newRow("ille-illa-illud") << 3 << 10;
        QTest::newRow("qui-quae-quod") << 4 << 13;
        // Group numbers outside 0 to 4 fall back to row 1, the start of the personal pronouns.
        // Inside the range the first row is 1 + 3 * group, so group 4 starts at row 13.
        QTest::newRow("below the list") << -1 << 1;
        QTest::newRow("past the list") << 5 << 1;
    }

    void groupsStartAtTheirFirstRow()
    {
        QFETCH(int, group);
        QFETCH(int, firstRow);
        PronounState p;
        // Neither value is a right answer for any data row, so the call has to overwrite both to
        // pass.
        p.pronounRow = 9;
        p.pronounFormNumber = 7;
        pronounStartAt(p, group);
        QCOMPARE(int(p.pronounRow), firstRow);
        QCOMPARE(int(p.pronounFormNumber), 1);
    }

    void wholeDrill_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("answers");
        QTest::addColumn<QList<int>>("skipped");
        // Five cases in three columns make 15 fields, or 30 over two passes. The personal pronouns
        // lose field 3 in each pass, which leaves 28 answers.
        QTest::newRow("personal, marks") << 0 << ":" << 28 << QList<int>{3, 3};
        QTest::newRow("personal, no marks") << 0 << "" << 28 << QList<int>{3, 3};
        QTest::newRow("is-ea-id") << 1 << ":" << 30 << QList<int>{};
        QTest::newRow("hic-haec-hoc") << 2 << ":" << 30 << QList<int>{};
        QTest::newRow("ille-illa-illud") << 3 << "" << 30 << QList<int>{};
        QTest::newRow("qui-quae-quod") << 4 << ":" << 30 << QList<int>{};
    }

    // Each pass asks the fields in order, each cell of the group once, with
    // the position values keeping their invariants at every asked cell.
    void wholeDrill()
    {
        QFETCH(int, group);
        QFETCH(QString, mark);
        QFETCH(int, answers);
        QFETCH(QList<int>, skipped);
        auto p = std::make_unique<PronounState>();
        fillPronounTable(*p, mark);
        const Walk walk = walkDrill(*p, group);

        QCOMPARE(walk.asked.size(), answers);
        QCOMPARE(walk.skippedFields, skipped);
        // Both passes ask equally many cells, so the plural begins at half the answers, index 14
        // or 15.
        QCOMPARE(walk.passStarts, (QList<int>{0, answers / 2}));

        const int r0 = 1 + 3 * group;
        // A set drops duplicates, so its size equals the number of answers only if no cell was
        // asked twice.
        QSet<QPair<int, int>> cells;
        int previousField = 0, previousPass = 0;
        for (const Asked &a : walk.asked) {
            // Fields start again at 1 in the plural pass; without the reset the order check below
            // would fail there.
            if (a.pass != previousPass)
                previousField = 0;
            // Strictly greater, not one more: a gap is allowed for a field passed over, a repeat
            // is not.
            QVERIFY2(a.field > previousField, "fields asked in order within a pass");
            QCOMPARE(int(p->pronounMissing(a.row, a.form)), 0);
            // Fields run along three columns and then down a case. Field 8 gives column 1 and case
            // 3; in the plural pass that is form 3 + 5 = 8 of row r0 + 1.
            const int column = (a.field - 1) % 3;
            const int caseNumber = (a.field - 1) / 3 + 1;
            QCOMPARE(a.row, r0 + column);
            QCOMPARE(a.form, caseNumber + 5 * a.pass);
            QCOMPARE(a.expected, p->pronounTable(a.row, a.form));
            QVERIFY(!a.expected.isEmpty());
            cells.insert({a.row, a.form});
            previousField = a.field;
            previousPass = a.pass;
        }
        QCOMPARE(cells.size(), answers);
        // Ready for the next drill window.
        QCOMPARE(int(p->pronounField), 1);
    }

    // The personal pronouns with the option on, as a pupil meets them.
    void personalPronounsSkipTheReflexiveNominative()
    {
        auto p = std::make_unique<PronounState>();
        fillPronounTable(*p, QStringLiteral(":"));
        const Walk walk = walkDrill(*p, 0);
        const auto at = [&](int i) { return QPair<int, QString>(walk.asked[i].field, walk.asked[i].expected); };
        QCOMPARE(at(0), (QPair<int, QString>(1, "ego")));
        QCOMPARE(at(1), (QPair<int, QString>(2, "tu:")));
        QCOMPARE(at(2), (QPair<int, QString>(4, "mei:"))); // field 3 passed over
        QCOMPARE(at(4), (QPair<int, QString>(6, "sui:")));
        // The singular pass fills indexes 0 to 13, so index 13 is its last field, 15, and index 14
        // opens the plural at field 1.
        QCOMPARE(at(13), (QPair<int, QString>(15, "se:")));
        QCOMPARE(at(14), (QPair<int, QString>(1, "no:s")));
        // Two places after field 1 comes field 4, since field 3 is passed over in the plural too.
        QCOMPARE(at(16), (QPair<int, QString>(4, "nostri:")));
    }

    void advanceMovesAlongTheRowsThenDown()
    {
        PronounState p;
        pronounDrillStart(p);
        pronounStartAt(p, 3); // r0 = 10
        // One step along the row of fields: row, column and field each go up by one, while the
        // form stays at 1.
        pronounAdvance(p);
        QCOMPARE(QList<int>({p.pronounRow, p.pronounColumn, p.pronounField, p.pronounFormNumber}),
                 QList<int>({11, 1, 2, 1}));
        // The second of these steps leaves the last column, so row and column return to 10 and 0
        // and the form goes up to 2.
        pronounAdvance(p);
        pronounAdvance(p);
        QCOMPARE(QList<int>({p.pronounRow, p.pronounColumn, p.pronounField, p.pronounFormNumber}),
                 QList<int>({10, 0, 4, 2}));
    }

    // After the last cell nothing is looked up outside the table.
    void nothingIsAskedPastTheLastCell()
    {
        auto p = std::make_unique<PronounState>();
        fillPronounTable(*p, QString());
        walkDrill(*p, 4);
        // A row has ten forms, so 11 is one past the end and marks the finished drill.
        QCOMPARE(int(p->pronounFormNumber), 11);
        // A known text is put in place first; preparing past the end must return 0 and leave it
        // untouched.
        p->pronounExpected = QStringLiteral("quibus");
        QCOMPARE(pronounPrepareField(*p), 0);
        QCOMPARE(p->pronounExpected, QStringLiteral("quibus"));
    }

    void headings_data()
    {
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QStringList>("headings");
        const QStringList singular{"Masc. Sing.", "Fem. Sing.", "Neut. Sing."};
        const QStringList gender{"Masc. Pl.", "Fem. Pl.", "Neut. Pl."};
        // First row 1 gets headings by person, the other first rows tried here get them by gender;
        // the pass chooses singular or plural.
        QTest::newRow("personal singular") << 0 << 1 << QStringList{"1 Person Sing.", "2 Person Sing.", "3 Person Sing."};
        QTest::newRow("is singular") << 0 << 4 << singular;
        QTest::newRow("qui singular") << 0 << 13 << singular;
        QTest::newRow("personal plural") << 1 << 1 << QStringList{"1 Person Pl.", "2 Person Pl.", "3 Person Pl."};
        QTest::newRow("is plural") << 1 << 4 << gender;
        QTest::newRow("ille plural") << 1 << 10 << gender;
    }

    void headings()
    {
        QFETCH(int, pass);
        QFETCH(int, firstRow);
        QFETCH(QStringList, headings);
        const std::array<QString, 3> h = pronounHeadings(pass, firstRow);
        QCOMPARE(QStringList({h[0], h[1], h[2]}), headings);
    }

    void fieldDescriptions_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("pass");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("description");
        QTest::newRow("first") << 1 << 0 << 4 << "English" << "nominative singular masculine";
        QTest::newRow("last plural") << 15 << 1 << 7 << "English" << "ablative plural neuter";
        QTest::newRow("personal") << 8 << 1 << 1 << "English" << "dative plural second person";
        // The third personal column is described as reflexive, although its heading counts it as
        // the third person.
        QTest::newRow("reflexive") << 3 << 0 << 1 << "English" << "nominative singular reflexive";
        // Fields end at 15; a number beyond that gives an empty description.
        QTest::newRow("no such field") << 16 << 0 << 1 << "English" << "";
        QTest::newRow("French reads English") << 8 << 1 << 1 << "French" << "dative plural second person";
        QTest::newRow("German first") << 1 << 0 << 4 << "German" << "Nominativ Singular Maskulinum";
        QTest::newRow("German personal") << 8 << 1 << 1 << "German" << "Dativ Plural der 2. Person";
        QTest::newRow("German reflexive") << 15 << 0 << 1 << "German" << "Ablativ Singular des Reflexivpronomens";
        QTest::newRow("Latin last plural") << 14 << 1 << 7 << "Latin" << "ablativus pluralis feminini generis";
        QTest::newRow("Latin personal") << 4 << 0 << 1 << "Latin" << "genetivus singularis personae primae";
    }

    void fieldDescriptions()
    {
        QFETCH(int, field);
        QFETCH(int, pass);
        QFETCH(int, firstRow);
        QFETCH(QString, language);
        QFETCH(QString, description);
        QCOMPARE(pronounFieldDescription(field, pass, firstRow, uilanguage::fromSetting(language)), description);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("chooser"); // title, Cancel, OK, first and last entry
        QTest::addColumn<QStringList>("drill");   // title, OK, Quit, first and last group title

        const QStringList englishChooser{"Select a Pronoun:", "&Cancel", "&OK", "ego-tu-* (he, she, [it])",
                                         "qui-quae-quod (who/which)"};
        const QStringList englishDrill{"Pronouns", "&OK", "&Quit", "Personal Pronouns: ego, tu, ***",
                                       "Relatives: qui-quae-quod (who/which)"};
        QTest::newRow("English") << "English" << englishChooser << englishDrill;
        QTest::newRow("German")
            << "German"
            << QStringList{"Ein Pronomen auswählen:", "&Abbrechen", "&OK", "ego-tu-* (ich, du, sich)",
                           "qui-quae-quod (Relativpronomen)"}
            << QStringList{"Pronomen", "&OK", "&Abbrechen", "Persönliche Pronomen: ego, tu, ***",
                           "Relative Pronomen: qui-quae-quod (derjenige)"};
        QTest::newRow("Latin") << "Latin"
                               << QStringList{"Pronomen elige!", "&Reverte!", "&Ita", "ego-tu-*", "qui-quae-quod"}
                               << QStringList{"Pronomina", "&Ita", "&Reverte!", "Pronomina Personalia: ego, tu, ***",
                                              "Pronomina Relativa: qui-quae-quod"};
        // A language without pronoun texts of its own gets the English ones. Names must match in
        // case as well, so german in lower case also ends up in English, as does an empty setting.
        QTest::newRow("Spanish") << "Spanish" << englishChooser << englishDrill;
        QTest::newRow("French") << "French" << englishChooser << englishDrill;
        QTest::newRow("lower-case german") << "german" << englishChooser << englishDrill;
        QTest::newRow("empty") << "" << englishChooser << englishDrill;
    }

    void texts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, chooser);
        QFETCH(QStringList, drill);
        const pronountexts::ChooserTexts c = pronountexts::chooser(uilanguage::fromSetting(language));
        // Checked before first() and last(), which need a list that is not empty.
        QCOMPARE(c.groups.size(), PronounGroupCount);
        QCOMPARE(QStringList({c.title, c.cancel, c.ok, c.groups.first(), c.groups.last()}), chooser);
        const pronountexts::DrillTexts d = pronountexts::drill(uilanguage::fromSetting(language));
        QCOMPARE(QStringList({d.title, d.ok, d.quit, pronountexts::groupTitle(0, uilanguage::fromSetting(language)),
                              pronountexts::groupTitle(4, uilanguage::fromSetting(language))}),
                 drill);
    }

    // The middle entries, where a shifted row would show.
    void middleGroups()
    {
        // mid(1, 3) takes the entries at indexes 1 to 3, the ones that the test of first and last
        // entries leaves out.
        const QStringList english = pronountexts::chooser(uilanguage::Language::English).groups;
        QCOMPARE(english.mid(1, 3), (QStringList{"is-ea-id (this/that [person/thing])",
                                                 "hic-haec-hoc (this [person/thing])",
                                                 "ille-illa-illud (that [person/thing])"}));
        QCOMPARE(pronountexts::groupTitle(2, uilanguage::Language::German),
                 QStringLiteral("Demonstrative Pronomen: hic-haec-hoc (dieser)"));
        QCOMPARE(pronountexts::groupTitle(3, uilanguage::Language::Latin),
                 QStringLiteral("Pronomina Demonstrativa: ille-illa-illud"));
        QCOMPARE(pronountexts::groupTitle(1, uilanguage::Language::English),
                 QStringLiteral("Demonstratives: is-ea-id (this/that)"));
    }
};

// No application object is created, so the code tested here has to work without one.
QTEST_APPLESS_MAIN(TestPronounDrill)
#include "test_pronoun_drill.moc"
