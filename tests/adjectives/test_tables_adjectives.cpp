// quintaro-tables adjectives: one row per form of every adjective, degree
// and gender, with and without length marks.

#include "support/tables_run.h"

#include "adjectives/adjective_lexicon.h"

#include <QTest>

// Runs the table tool with the word adjectives and further arguments, then checks its exit status,
// its error text and the lines it printed. The tests share no state; a run's outcome comes back
// whole in a TablesRun. Sample rows cover the three mark settings, and the line count covers the
// rest of the table.
class TestTablesAdjectives : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("rows"); // lines that must be printed
        // The lemma column keeps its colons; the option changes the text column alone.
        QTest::newRow("no marks") << QStringList{}
                                  << QStringList{"bonus\tpositive\tm\t1\tbonus", "a:cer\tpositive\tf\t5\tacri",
                                                 "fe:li:x\tsuperlative\tn\t7\tfelicissimorum"};
        QTest::newRow("marks") << QStringList{QStringLiteral("--marks")}
                               << QStringList{"bonus\tcomparative\tn\t1\tmelius", "a:cer\tpositive\tn\t6\ta:cria",
                                              "li:ber\tsuperlative\tm\t2\tli:berrimi:"};
        QTest::newRow("macrons") << QStringList{QStringLiteral("--marks"), QStringLiteral("--macrons")}
                                 << QStringList{"fe:li:x\tpositive\tm\t2\tfēlīcis", "bonus\tpositive\tf\t5\tbonā"};
    }

    void table()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, rows);
        const TablesRun run = runTables(QStringList{QStringLiteral("adjectives")} + args);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.lines.value(0), QStringLiteral("adjective\tdegree\tgender\tslot\ttext"));
        // One header line, then ninety lines per adjective: three degrees, three genders, ten
        // slots.
        QCOMPARE(run.lines.size(), 1 + adjectives::adjectiveCount() * 3 * 3 * 10);
        for (const QString &row : rows)
            QVERIFY2(run.lines.contains(row), qPrintable(row));
    }

    void macronsNeedMarks()
    {
        const TablesRun run = runTables({QStringLiteral("adjectives"), QStringLiteral("--macrons")});
        // Macrons without marks are refused with status 2, before a line of the table is printed.
        QCOMPARE(run.status, 2);
        QVERIFY(run.lines.isEmpty());
    }
};

QTEST_MAIN(TestTablesAdjectives)
#include "test_tables_adjectives.moc"
