// quintaro-tables nouns: the printed table of every noun, and the exit on a wrong argument.

#include "support/tables_run.h"

#include <QTest>

// Runs the table printer's nouns command through runTables and checks the exit status, the error
// text and the printed lines. Each test slot gets its rows from the slot of the same name ending
// in _data. The accepted runs must give status 0, no error text, a table of full size and a few
// sample lines; the refused ones status 2, no table and a single error line.
class TestTablesNouns : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("rows"); // lines that must be printed
        QTest::addColumn<QString>("lastLine");

        // 55 nouns, each with ten forms, a gloss line and a heading.
        QTest::newRow("marks") << QStringList{QStringLiteral("--marks")}
                               << QStringList{"1\t1\tform\t1\tpuella", "1\t1\tform\t5\tpuella:",
                                              "1\t1\tgloss\t0\tpuella (f) = girl", "1\t1\theading\t0\tFirst Declension:",
                                              "1\t8\tform\t8\tdea:bus", "3\t1\tform\t2\tpueri:",
                                              "7\t1\tgloss\t0\tres (f) = thing", "7\t1\tform\t1\tre:s",
                                              "9\t4\theading\t0\tThird Declension (i-stem):",
                                              "9\t5\tform\t10\tanima:libus", "9\t5\tgloss\t0\tanimal-anima:lis (n) = an animal"}
                               << "9\t5\theading\t0\tThird Declension (i-stem):";
        // The same cell, class 1, entry 1, slot 5, reads puella: in the row above and puella here,
        // so the option changes the text of a cell and not the number of lines.
        QTest::newRow("no marks") << QStringList{}
                                  << QStringList{"1\t1\tform\t5\tpuella", "8\t1\tgloss\t0\trex-regis (m) = king",
                                                 "8\t1\tform\t2\tregis"}
                                  << "9\t5\theading\t0\tThird Declension (i-stem):";
        QTest::newRow("German, options in either order")
            << QStringList{QStringLiteral("--language"), QStringLiteral("German"), QStringLiteral("--marks")}
            << QStringList{"9\t1\tgloss\t0\tcorpus-corporis (n) = Körper", "9\t4\theading\t0\t3. Deklination (i-Stamm):",
                           "5\t1\tgloss\t0\tfru:ctus -us (m) = Frucht"}
            << "9\t5\theading\t0\t3. Deklination (i-Stamm):";
        // An unknown language is no error: the run still ends with status 0, and the headings and
        // the first gloss are printed with empty text, so those lines end in a tab. The gloss of
        // class 5, entry 1 still appears in English.
        QTest::newRow("language outside the tables")
            << QStringList{QStringLiteral("--language"), QStringLiteral("Klingon")}
            << QStringList{"1\t1\tgloss\t0\t", "1\t1\theading\t0\t", "1\t1\tform\t1\tpuella",
                           "5\t1\tgloss\t0\tfructus -us (m) = fruit"}
            << "9\t5\theading\t0\t";
    }

    void table()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, rows);
        QFETCH(QString, lastLine);
        const TablesRun run = runTables(QStringList{QStringLiteral("nouns")} + args);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.errors, QString());
        // value(0) gives an empty string when nothing was printed, so an empty run fails here
        // instead of reading outside the list.
        QCOMPARE(run.lines.value(0), QStringLiteral("class\tentry\tkind\tslot\ttext"));
        // One header line plus twelve lines for a noun: 1 + 55 * 12 = 661.
        QCOMPARE(run.lines.size(), 1 + 55 * 12);
        for (const QString &row : rows)
            QVERIFY2(run.lines.contains(row), qPrintable(row));
        // Five columns need four tabs, also where the text is empty.
        for (const QString &line : run.lines)
            QCOMPARE(line.count(QLatin1Char('\t')), 4);
        QCOMPARE(run.lines.last(), lastLine);
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colons")};
        QTest::newRow("language without a value") << QStringList{QStringLiteral("--language")};
        // Each option is valid by itself; repeating it is what gets refused.
        QTest::newRow("marks twice") << QStringList{QStringLiteral("--marks"), QStringLiteral("--marks")};
        QTest::newRow("stray word") << QStringList{QStringLiteral("--marks"), QStringLiteral("German")};
    }

    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const TablesRun run = runTables(QStringList{QStringLiteral("nouns")} + args);
        QCOMPARE(run.status, 2);
        // A wrong argument must be noticed before the header line goes out.
        QVERIFY(run.lines.isEmpty());
        // one line naming the program
        QVERIFY2(run.errors.startsWith(QLatin1String("quintaro-tables: ")) && run.errors.count(QLatin1Char('\n')) == 1,
                 qPrintable(run.errors));
    }
};

QTEST_GUILESS_MAIN(TestTablesNouns)
#include "test_tables_nouns.moc"
