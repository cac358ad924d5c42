// The pronoun table: the cells where a length mark is easily put wrong or
// left out, the two cells without a form, and refilling with the other
// vowel-length setting.

#include "pronouns/pronoun_table.h"

#include <QTest>
#include <memory>

namespace {
// These are the two settings the table is filled with. The text passed is what stands at each
// length mark, so row 1, form 8 comes out as "no:bi:s" with the first and "nobis" with the second.
const QString Marks = QStringLiteral(":");
const QString NoMarks;

// Builds a fresh state on each call, so no cell can be left over from an earlier fill. The caller
// owns it; refillWithOtherMark covers filling one state twice.
std::unique_ptr<PronounState> filled(const QString &mark)
{
    auto state = std::make_unique<PronounState>();
    fillPronounTable(*state, mark);
    return state;
}
} // namespace

class TestPronounTable : public QObject {
    Q_OBJECT
private slots:
    void cells_data()
    {
        // Rows run from 1 to 15, three to a pronoun group. Forms 1 to 5 are nominative, genitive,
        // dative, accusative and ablative singular, and 6 to 10 the same cases in the plural. Row
        // 1, form 8 is therefore the dative plural of the first person.
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("no:bi:s")                 << Marks   << 1  << 8  << "no:bi:s";
        QTest::newRow("nobis")                   << NoMarks << 1  << 8  << "nobis";
        QTest::newRow("ego has no mark")         << Marks   << 1  << 1  << "ego";
        QTest::newRow("mihi has no mark")        << Marks   << 1  << 3  << "mihi";
        QTest::newRow("me: accusative")          << Marks   << 1  << 4  << "me:";
        QTest::newRow("me: ablative")            << Marks   << 1  << 5  << "me:";
        QTest::newRow("nostri: with a mark")     << Marks   << 1  << 7  << "nostri:";
        QTest::newRow("vestri: as nostri:")      << Marks   << 2  << 7  << "vestri:";
        QTest::newRow("vestri, no marks")        << NoMarks << 2  << 7  << "vestri";
        QTest::newRow("tu:")                     << Marks   << 2  << 1  << "tu:";
        QTest::newRow("tu")                      << NoMarks << 2  << 1  << "tu";
        // Row 3 is the reflexive, whose genitive is the same in both numbers, so forms 2 and 7
        // must agree.
        QTest::newRow("sui: genitive singular")  << Marks   << 3  << 2  << "sui:";
        QTest::newRow("sui: genitive plural")    << Marks   << 3  << 7  << "sui:";
        QTest::newRow("sibi")                    << Marks   << 3  << 8  << "sibi";
        QTest::newRow("eius has no mark")        << Marks   << 4  << 2  << "eius";
        QTest::newRow("ei:")                     << Marks   << 6  << 3  << "ei:";
        // The mark alone tells this ablative, row 5, from the neuter plurals "ea" in row 6 below.
        QTest::newRow("ea: ablative")            << Marks   << 5  << 5  << "ea:";
        QTest::newRow("ea nominative plural")    << Marks   << 6  << 6  << "ea";
        QTest::newRow("ea accusative plural")    << Marks   << 6  << 9  << "ea";
        QTest::newRow("id accusative")           << Marks   << 6  << 4  << "id";
        QTest::newRow("hunc, huic")              << Marks   << 7  << 4  << "hunc";
        QTest::newRow("hi:")                     << Marks   << 7  << 6  << "hi:";
        QTest::newRow("haec neuter plural")      << Marks   << 9  << 9  << "haec";
        // The mark falls inside the word here, so a rule that puts marks at the end of a form
        // would fail.
        QTest::newRow("illi:us, mark inside")    << Marks   << 10 << 2  << "illi:us";
        QTest::newRow("illius")                  << NoMarks << 12 << 2  << "illius";
        QTest::newRow("illi: dative")            << Marks   << 11 << 3  << "illi:";
        QTest::newRow("qui: nominative")         << Marks   << 13 << 1  << "qui:";
        QTest::newRow("qui: plural")             << Marks   << 13 << 6  << "qui:";
        QTest::newRow("qui")                     << NoMarks << 13 << 1  << "qui";
        QTest::newRow("cui has no mark")         << Marks   << 14 << 3  << "cui";
        QTest::newRow("quem")                    << Marks   << 13 << 4  << "quem";
        // Four cells share "quae", and none of them takes a mark.
        QTest::newRow("quae feminine sg.")       << Marks   << 14 << 1  << "quae";
        QTest::newRow("quae feminine pl.")       << Marks   << 14 << 6  << "quae";
        QTest::newRow("quae neuter nom. pl.")    << Marks   << 15 << 6  << "quae";
        QTest::newRow("quae neuter acc. pl.")    << Marks   << 15 << 9  << "quae";
        QTest::newRow("quibus")                  << Marks   << 15 << 10 << "quibus";
        // clang-format on
    }

    void cells()
    {
        QFETCH(QString, mark);
        QFETCH(int, row);
        QFETCH(int, form);
        QFETCH(QString, expected);
        // The temporary state lives until the end of the comparison, so the form read from it
        // stays valid.
        QCOMPARE(filled(mark)->pronounTable(row, form), expected);
    }

    // The reflexive has no nominative: those two cells are empty and flagged,
    // every other cell has a form and no flag, with either setting.
    void missingCells()
    {
        for (const QString &mark : {Marks, NoMarks}) {
            const auto state = filled(mark);
            int flagged = 0;
            for (int row = 1; row <= 15; ++row) {
                for (int form = 1; form <= 10; ++form) {
                    // Row 3 lacks form 1, the nominative singular, and form 6, the nominative
                    // plural. The other 148 of the 150 cells must have a form.
                    const bool missing = row == 3 && (form == 1 || form == 6);
                    QCOMPARE(state->pronounMissing(row, form), qint16(missing ? 1 : 0));
                    QCOMPARE(state->pronounTable(row, form).isEmpty(), missing);
                    // Flags are 0 or 1, so their sum counts the cells flagged as missing.
                    flagged += state->pronounMissing(row, form);
                }
            }
            QCOMPARE(flagged, 2);
        }
    }

    // A second fill with the other setting leaves only its own forms, and the
    // two settings differ by the colons alone.
    void refillWithOtherMark()
    {
        const auto plain = filled(NoMarks);
        const auto marked = filled(Marks);
        PronounState state;
        // The marked fill comes first, so a colon that the second fill failed to replace would
        // show up in the comparison with the plain table.
        fillPronounTable(state, Marks);
        fillPronounTable(state, NoMarks);
        int marks = 0;
        for (int row = 1; row <= 15; ++row) {
            for (int form = 1; form <= 10; ++form) {
                QCOMPARE(state.pronounTable(row, form), plain->pronounTable(row, form));
                QVERIFY(!plain->pronounTable(row, form).contains(QLatin1Char(':')));
                // remove() changes the string it is called on, so it works on a copy and leaves
                // the marked table whole for the count below.
                QCOMPARE(QString(marked->pronounTable(row, form)).remove(QLatin1Char(':')),
                         plain->pronounTable(row, form));
                marks += marked->pronounTable(row, form).count(QLatin1Char(':'));
            }
        }
        // The flag of an empty cell has to survive the second fill as well.
        QCOMPARE(state.pronounMissing(3, 1), qint16(1));
        // Comparing without colons cannot notice a mark that is lost or added. The total does: one
        // mark too few gives 90.
        QCOMPARE(marks, 91); // every mark of the grammar table
    }
};

// No application object is created, as the table needs neither windows nor an event loop. The moc
// file is included because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestPronounTable)
#include "test_pronoun_table.moc"
