// quintaro-tables words FILE, verbs --words FILE and nouns --words FILE, run
// as a teacher would.

#include "support/tables_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The source folder is a string literal set by the build and joined to the path at compile time,
// so the sample is found whatever the working directory is.
const QString Sample = QStringLiteral(QUINTARO_SOURCE_DIR "/data/sample-words.txt");

} // namespace

// Each test starts the tool through runTables and looks at its exit status, its table lines and
// its error text. Status 0 means all was read, 1 that some lines of the list were refused, 2 that
// the arguments or the file could not be used.
class TestTablesWords : public QObject {
    Q_OBJECT
private slots:
    void checkOfTheSample()
    {
        const TablesRun run = runTables({QStringLiteral("words"), Sample});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.errors, QString());
        QCOMPARE(run.lines.value(0), "line\tkind\tclass\tparts\tmeaning");
        // The header, ten verbs and ten nouns.
        QCOMPARE(run.lines.size(), 21);
        QVERIFY(run.lines.contains("7\tverb\tfirst\tportō, portāre, portāvī, portātum\tcarry; tragen"));
        // The first column is the line number in the sample file, so a line added above a word
        // there changes what is expected here. A missing supine is printed as the dash.
        QVERIFY(run.lines.contains("10\tverb\tsecond\ttimeō, timēre, timuī, —\tfear; fürchten"));
        QVERIFY(run.lines.contains("24\tnoun\tthird i-stem\tcīvis, cīvis, m\tcitizen; Bürger"));
    }

    void badLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lesson.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The escapes are the UTF-8 bytes of ā and ī. A hex escape runs on as long as hex digits
        // follow, so the letter after each one must not be a to f.
        f.write("via, viae, f = road\nhortor, hort\xc4\x81r\xc4\xab, hort\xc4\x81tus sum = urge\nvia, viae = road\n");
        // Closing writes out the buffered bytes; without it the tool could find the file still
        // empty.
        f.close();
        const TablesRun run = runTables({QStringLiteral("words"), path});
        QCOMPARE(run.status, 1);
        // The header and the first line's via: refused lines do not hold back the good one.
        QCOMPARE(run.lines.size(), 2);
        const QStringList errors = run.errors.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.at(0).startsWith(path + QStringLiteral(":2: deponent")));
        QVERIFY(errors.at(1).startsWith(path + QStringLiteral(":3: a noun without a gender")));
    }

    void usageAndUnreadable_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no file") << QStringList{"words"};
        QTest::newRow("two files") << QStringList{"words", "a", "b"};
        QTest::newRow("missing file") << QStringList{"words", "/nonexistent/words.txt"};
        QTest::newRow("a folder") << QStringList{"words", "/"};
        QTest::newRow("verbs, missing file") << QStringList{"verbs", "--words", "/nonexistent/words.txt"};
        QTest::newRow("--words without a file") << QStringList{"nouns", "--words"};
    }
    void usageAndUnreadable()
    {
        QFETCH(QStringList, args);
        const TablesRun run = runTables(args);
        QCOMPARE(run.status, 2);
        // Not even the header is printed.
        QVERIFY(run.lines.isEmpty());
        QVERIFY(!run.errors.isEmpty());
    }

    void verbsOfTheList()
    {
        const TablesRun run =
            runTables({QStringLiteral("verbs"), QStringLiteral("--words"), Sample, QStringLiteral("--marks"),
                       QStringLiteral("--macrons")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.lines.value(0), "conjugation\tentry\tform\ttext");
        // The header, then 126 forms for each of the ten verbs.
        QCOMPARE(run.lines.size(), 1 + 10 * 126);
        QVERIFY(run.lines.contains("1\t8\t19\tstetī"));
        QVERIFY(run.lines.contains("3\t12\t62\tdūc"));
        QVERIFY(run.lines.contains("2\t10\t85\t")); // timeō has no supine
        QVERIFY(run.lines.contains("5\t15\t62\tfac"));
    }

    void nounsOfTheList()
    {
        const TablesRun run = runTables({QStringLiteral("nouns"), QStringLiteral("--words"), Sample,
                                         QStringLiteral("--marks"), QStringLiteral("--language"), QStringLiteral("German")});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.lines.value(0), "class\tentry\tkind\tslot\ttext");
        // Twelve rows for a noun: ten forms, a heading and a gloss.
        QCOMPARE(run.lines.size(), 1 + 10 * 12);
        QVERIFY(run.lines.contains("8\t25\tform\t7\turbium"));
        QVERIFY(run.lines.contains("8\t25\theading\t0\t3. Deklination (i-Stamm):"));
        QVERIFY(run.lines.contains("1\t19\tgloss\t0\tvia (f) = Weg"));
    }
};

QTEST_GUILESS_MAIN(TestTablesWords)
#include "test_tables_words.moc"
