// quintaro-tables --macrons: the same tables as with --marks, every form (and
// the nouns' gloss lines) with macron letters in place of the colons, and
// nothing else changed.

#include "base/answer_comparison.h"
#include "base/exercise_table.h"
#include "exercises/all_exercises.h"
#include "support/tables_run.h"

#include <QTest>

// Runs the table tool through runTables and judges it by exit status, lines and error text. The
// macron tables are checked twice: a few literal rows must be present, and each line after the
// first must equal its counterpart from the --marks run with the text column passed through
// answers::withMacrons. Two tests go over the exercise table and the exercise hooks, so that the
// commands registered there run and appear in the help. The last feeds argument lists that have to
// be refused.
class TestTablesMacrons : public QObject {
    Q_OBJECT
private slots:
    void sameTablesWithMacrons_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QStringList>("rows"); // expected among the lines with macrons
        QTest::newRow("verbs") << QStringList{"verbs"}
                               << QStringList{u"1\t1\t2\tlaudās"_qs, u"1\t1\t85\tlaudātus sum"_qs, u"6\t1\t1\tsum"_qs};
        QTest::newRow("infinitives") << QStringList{"infinitives"} << QStringList{u"1\t1\tlaudāre"_qs};
        // The heading row ends in a colon that is punctuation, not a length mark, so it must come
        // through with the colon still there.
        QTest::newRow("nouns") << QStringList{"nouns", "--language", "Latin"}
                               << QStringList{u"1\t1\tform\t5\tpuellā"_qs, u"1\t1\theading\t0\tDeclinatio Prima:"_qs,
                                              u"5\t1\tgloss\t0\tfrūctus -us (m)"_qs};
        QTest::newRow("pronouns") << QStringList{"pronouns"}
                                  << QStringList{u"1\t2\tmeī\t0"_qs, u"10\t2\tillīus\t0"_qs, u"3\t1\t\t1"_qs};
        // The word in the first column keeps its colons (fe:li:x) while the form beside it reads
        // fēlīcī: the conversion touches the text column alone.
        QTest::newRow("adjectives") << QStringList{"adjectives"}
                                    << QStringList{u"fe:li:x\tpositive\tm\t5\tfēlīcī"_qs, u"bonus\tsuperlative\tf\t7\toptimārum"_qs};
    }
    void sameTablesWithMacrons()
    {
        QFETCH(QStringList, command);
        QFETCH(QStringList, rows);
        const TablesRun marks = runTables(command + QStringList{"--marks"});
        const TablesRun macrons = runTables(command + QStringList{"--macrons", "--marks"});
        QCOMPARE(macrons.status, 0);
        QCOMPARE(macrons.errors, QString());
        // Equal line counts are what allow the loop below to index both runs with the same i.
        QCOMPARE(macrons.lines.size(), marks.lines.size());
        QCOMPARE(macrons.lines.value(0), marks.lines.value(0));
        for (const QString &row : rows)
            QVERIFY2(macrons.lines.contains(row), qPrintable(row));
        // Line by line: the text column with macrons, every other column and
        // the headings as with --marks.
        const int text = int(marks.lines.value(0).split(QLatin1Char('\t')).indexOf(QStringLiteral("text")));
        // A missing column gives -1, which would index outside the split line. An empty --marks
        // run also stops here, since value(0) is then an empty string.
        QVERIFY(text >= 0);
        for (qsizetype i = 1; i < marks.lines.size(); ++i) {
            QStringList expected = marks.lines.at(i).split(QLatin1Char('\t'));
            // The tabs on both sides tie the match to a whole column, so a text that merely
            // contains the word is still converted.
            if (!marks.lines.at(i).contains(QLatin1String("\theading\t")))
                expected[text] = answers::withMacrons(expected[text]);
            QCOMPARE(macrons.lines.at(i), expected.join(QLatin1Char('\t')));
        }
    }

    // The command each exercise's entry in the exercise table names prints
    // its forms.
    void everyExerciseCommandPrints()
    {
        for (const exercises::Entry &e : exercises::all()) {
            // An empty command string marks an exercise without a table command; the pointer
            // itself is dereferenced and must not be null.
            if (!*e.tablesCommand)
                continue;
            const TablesRun run = runTables({QString::fromLatin1(e.tablesCommand)});
            QVERIFY2(run.status == 0, e.tablesCommand);
            // One line alone would be a table without rows.
            QVERIFY2(run.lines.size() > 1, e.tablesCommand);
        }
    }

    // An exercise whose folder offers its own command has its entry in the
    // exercise table, and the usage text names the command.
    void exercisesWithHooksHaveTheirEntry()
    {
        const TablesRun help = runTables({"--help"});
        QCOMPARE(help.status, 0);
        for (const exercisehooks::Hooks &h : exercisehooks::all()) {
            const exercises::Entry *e = exercises::find(h.exercise);
            // This check comes before the entry is dereferenced below, since a failed lookup gives
            // a null pointer.
            QVERIFY2(e, qPrintable(h.exercise));
            QVERIFY2(*e->tablesCommand, qPrintable(h.exercise));
            // The two spaces before and the one after make it a whole-word match: "pronouns" in
            // the help does not count as "nouns".
            QVERIFY2(help.lines.join(QLatin1Char('\n')).contains(QLatin1String("  ") + QLatin1String(e->tablesCommand) + QLatin1Char(' ')),
                     e->tablesCommand);
        }
    }

    void macronsNeedMarks_data()
    {
        QTest::addColumn<QStringList>("args");
        for (const char *command : {"verbs", "infinitives", "nouns", "pronouns", "adjectives"}) {
            QTest::addRow("%s --macrons", command) << QStringList{command, "--macrons"};
            QTest::addRow("%s twice", command) << QStringList{command, "--marks", "--macrons", "--macrons"};
        }
        QTest::newRow("translations") << QStringList{"translations", "--language", "English", "--macrons"};
    }
    void macronsNeedMarks()
    {
        QFETCH(QStringList, args);
        const TablesRun run = runTables(args);
        // A refusal means status 2, no table lines at all, and exactly one line of error text that
        // opens with the tool's name.
        QCOMPARE(run.status, 2);
        QVERIFY(run.lines.isEmpty());
        QVERIFY2(run.errors.startsWith(QLatin1String("quintaro-tables: ")) && run.errors.count(QLatin1Char('\n')) == 1,
                 qPrintable(run.errors));
    }
};

QTEST_GUILESS_MAIN(TestTablesMacrons)
#include "test_tables_macrons.moc"
