// quintaro-tables pronouns: the printed pronoun table, and the exit on a wrong argument.

#include "support/tables_run.h"

#include <QRegularExpression>
#include <QTest>

// Runs the pronouns command through runTables and compares exit status, error text and output
// lines. Qt Test calls each _data function first, then its partner once per named row, so the
// column names must match those fetched. Accepted arguments must give a complete table, wrong ones
// no output lines at all.
class TestTablesPronouns : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("marks") << QStringList{QStringLiteral("--marks")}
                               << QStringList{"1\t1\tego\t0", "1\t8\tno:bi:s\t0", "3\t1\t\t1", "3\t6\t\t1",
                                              "3\t2\tsui:\t0", "10\t2\tilli:us\t0", "15\t10\tquibus\t0"};
        // The same cell, row 1 form 8, reads no:bi:s with --marks and nobis without.
        QTest::newRow("no marks") << QStringList{}
                                  << QStringList{"1\t8\tnobis\t0", "2\t1\ttu\t0", "3\t6\t\t1", "13\t1\tqui\t0"};
    }

    void table()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, rows);
        const TablesRun run = runTables(QStringList{QStringLiteral("pronouns")} + args);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.lines.value(0), QStringLiteral("row\tform\ttext\tmissing"));
        // One header line plus 15 rows of 10 forms.
        QCOMPARE(run.lines.size(), 1 + 150);
        QCOMPARE(run.lines.value(1).section(QLatin1Char('\t'), 0, 1), QStringLiteral("1\t1"));
        QCOMPARE(run.lines.last().section(QLatin1Char('\t'), 0, 1), QStringLiteral("15\t10"));
        for (const QString &row : rows)
            QVERIFY2(run.lines.contains(row), qPrintable(row));
        // A missing form has empty text and ends in 1; the count proves that 3/1 and 3/6 are the
        // only two, with or without marks.
        QCOMPARE(run.lines.filter(QRegularExpression(QStringLiteral("\t1$"))).size(), 2);
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--language"), QStringLiteral("English")};
        // A single --marks is accepted above, so here only the repetition is wrong.
        QTest::newRow("marks twice") << QStringList{QStringLiteral("--marks"), QStringLiteral("--marks")};
    }

    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const TablesRun run = runTables(QStringList{QStringLiteral("pronouns")} + args);
        QCOMPARE(run.status, 2);
        QVERIFY(run.lines.isEmpty());
        // one line naming the program
        QVERIFY2(run.errors.startsWith(QLatin1String("quintaro-tables: ")) && run.errors.count(QLatin1Char('\n')) == 1,
                 qPrintable(run.errors));
    }
};

QTEST_GUILESS_MAIN(TestTablesPronouns)
#include "test_tables_pronouns.moc"
