// The verb subcommands of quintaro-tables, run as the teacher runs them.

#include "support/tables_run.h"

#include <QTest>

namespace {
// The text of the first row that starts with `key` + tab, or "<missing>".
QString cell(const QStringList &lines, const QString &key)
{
    // The tab added to the key closes its last field, so the key for form 1 does not also match
    // the row of form 10. What comes back is everything after that tab, from the first row that
    // matches.
    for (const QString &line : lines)
        if (line.startsWith(key + u'\t'))
            return line.mid(key.size() + 1);
    // A row whose text is empty gives an empty string, so an absent row needs a visible
    // placeholder to be told apart from it.
    return QStringLiteral("<missing>");
}
} // namespace

class TestTablesVerbs : public QObject {
    Q_OBJECT
private slots:
    void verbs()
    {
        const TablesRun marked = runTables({"verbs", "--marks"});
        QCOMPARE(marked.status, 0);
        QCOMPARE(marked.lines.first(), QStringLiteral("conjugation\tentry\tform\ttext"));
        // 31 lexicon verbs, esse and velle, 126 forms each.
        QCOMPARE(marked.lines.size(), 1 + 33 * 126);
        // Three tabs make four columns. A row keeps its last tab even when its text is empty, so
        // gaps in a paradigm do not change the layout.
        for (const QString &line : marked.lines.mid(1))
            QCOMPARE(line.count(u'\t'), 3);
        // The form number runs through the persons of one tense before the next tense: (tense - 1)
        // * 6 + person. Tense 2, person 4 is therefore form 10.
        QCOMPARE(cell(marked.lines, "1\t1\t10"), QStringLiteral("lauda:ba:mus"));
        QCOMPARE(cell(marked.lines, "2\t5\t1"), QStringLiteral("pa:reo:"));
        QCOMPARE(cell(marked.lines, "4\t8\t126"), QStringLiteral("sa:ncti: essent"));
        QCOMPARE(cell(marked.lines, "5\t6\t19"), QStringLiteral("rapui:"));
        QCOMPARE(cell(marked.lines, "6\t1\t8"), QStringLiteral("era:s"));
        // Form 61 is tense 11, person 1, and the imperative has no first person; form 126 is the
        // last passive one, which esse lacks. Both rows must still be there, with an empty text: a
        // null QString equals an empty one, but not "<missing>".
        QCOMPARE(cell(marked.lines, "6\t1\t61"), QString());
        QCOMPARE(cell(marked.lines, "6\t1\t126"), QString());
        QCOMPARE(cell(marked.lines, "7\t1\t1"), QStringLiteral("volo:"));
        QCOMPARE(marked.lines.last(), QStringLiteral("7\t1\t126\t"));
        // The fifth conjugation has six verbs, so entry 7 has no row at all.
        QCOMPARE(cell(marked.lines, "5\t7\t1"), QStringLiteral("<missing>"));

        const TablesRun plain = runTables({"verbs"});
        QCOMPARE(plain.status, 0);
        QCOMPARE(plain.lines.size(), marked.lines.size());
        // Joining the lines lets one check cover the header and each row: without --marks no colon
        // may be left anywhere.
        QVERIFY(!plain.lines.join(u'\n').contains(u':'));
        QCOMPARE(cell(plain.lines, "1\t1\t10"), QStringLiteral("laudabamus"));
    }

    void infinitives()
    {
        const TablesRun marked = runTables({"infinitives", "--marks"});
        QCOMPARE(marked.status, 0);
        QCOMPARE(marked.lines.first(), QStringLiteral("conjugation\tentry\ttext"));
        QCOMPARE(marked.lines.size(), 1 + 33);
        QCOMPARE(marked.lines.at(1), QStringLiteral("1\t1\tlauda:re"));
        QCOMPARE(cell(marked.lines, "3\t4"), QStringLiteral("trahere"));
        // Index 0 is the header and 1 to 31 are the lexicon verbs, so mid(32) holds just esse and
        // velle. The parentheses around QStringList keep the macro from splitting its arguments at
        // the comma inside the braces.
        QCOMPARE(marked.lines.mid(32), (QStringList{"6\t1\tesse", "7\t1\tvelle"}));
        QCOMPARE(cell(runTables({"infinitives"}).lines, "2\t5"), QStringLiteral("parere"));
    }

    void translations()
    {
        const TablesRun english = runTables({"translations", "--language", "English"});
        QCOMPARE(english.status, 0);
        QCOMPARE(english.lines.first(), QStringLiteral("conjugation\tentry\ttense\tperson\ttext"));
        QCOMPARE(english.lines.size(), 1 + 33 * 21 * 6);
        QCOMPARE(cell(english.lines, "1\t1\t15\t3"), QStringLiteral("he, she, it was praised, has been praised"));
        // Tense 11 is the imperative. Its first person has no text, but the row is kept, so the
        // row count is the same for each verb.
        QCOMPARE(cell(english.lines, "1\t2\t11\t1"), QString());

        const TablesRun german = runTables({"translations", "--language", "German"});
        QCOMPARE(german.status, 0);
        QCOMPARE(german.lines.size(), english.lines.size());
        QCOMPARE(cell(german.lines, "2\t2\t1\t3"), QStringLiteral("er/ sie/ es sieht"));
        QCOMPARE(cell(german.lines, "6\t1\t10\t2"), QStringLiteral("(Sie glaubt,) du wärst (glücklich) gewesen"));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("conjugation1");
        QTest::addColumn<QString>("tense7");
        QTest::newRow("English") << "English" << "First Conjugation" << "Present Subjunctive";
        // Italian has no labels of its own here and is given the English ones.
        QTest::newRow("Italian") << "Italian" << "First Conjugation" << "Present Subjunctive";
        QTest::newRow("German") << "German" << "1. Konjugation" << "Präsens Konjunktiv";
        QTest::newRow("Latin") << "Latin" << "Conjugatio I" << "Tempus Praesens Subjunctivum";
        // A language without texts is no error: the status stays 0 and all rows are written, each
        // checked text being empty.
        QTest::newRow("no texts") << "Norwegian" << "" << "";
    }
    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QString, conjugation1);
        QFETCH(QString, tense7);
        const TablesRun r = runTables({"labels", "--language", language});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.lines.first(), QStringLiteral("kind\tnumber\ttext"));
        QCOMPARE(r.lines.size(), 1 + 5 + 21);
        QCOMPARE(r.lines.at(1), QStringLiteral("conjugation\t1\t") + conjugation1);
        // Only the first two fields are compared, which fixes the position of the last conjugation
        // row without tying the test to its text.
        QCOMPARE(r.lines.at(5).section(u'\t', 0, 1), QStringLiteral("conjugation\t5"));
        // The header and five conjugations fill indexes 0 to 5, so tense 1 is at index 6 and tense
        // 7 at 6 + 6 = 12.
        QCOMPARE(r.lines.at(6 + 6), QStringLiteral("tense\t7\t") + tense7);
        QCOMPARE(r.lines.last().section(u'\t', 0, 1), QStringLiteral("tense\t21"));
    }

    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        // A shortened option is refused; it is not completed to --marks.
        QTest::newRow("verbs with an unknown option") << QStringList{"verbs", "--mark"};
        QTest::newRow("verbs with two options") << QStringList{"verbs", "--marks", "--marks"};
        QTest::newRow("infinitives with a word") << QStringList{"infinitives", "marks"};
        QTest::newRow("translations without a language") << QStringList{"translations"};
        // Latin is a valid language for labels but not for translations, which exist in English
        // and German only.
        QTest::newRow("translations in Latin") << QStringList{"translations", "--language", "Latin"};
        QTest::newRow("translations, value missing") << QStringList{"translations", "--language"};
        QTest::newRow("labels without a language") << QStringList{"labels"};
        QTest::newRow("labels with an extra word") << QStringList{"labels", "--language", "German", "x"};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const TablesRun r = runTables(args);
        // A usage error has its own status, 2, and leaves the normal output empty, so that a
        // caller never reads a partial table.
        QCOMPARE(r.status, 2);
        QVERIFY(r.lines.isEmpty());
        // one line naming the program
        QVERIFY2(r.errors.startsWith(QLatin1String("quintaro-tables: ")) && r.errors.count(QLatin1Char('\n')) == 1,
                 qPrintable(r.errors));
    }
};

QTEST_GUILESS_MAIN(TestTablesVerbs)
#include "test_tables_verbs.moc"
