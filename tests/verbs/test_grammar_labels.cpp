// Grammatical labels of the conjugation drill: the title and tense texts by
// language group, the esse/velle rule, and what a language without texts
// leaves standing.

#include "base/program_state.h"
#include "verbs/grammar_labels.h"

#include <QTest>

// Qt Test keeps the cells of a data table as meta-type values, so the struct is declared as a meta
// type before labels_data uses it as a column and labels fetches it back.
Q_DECLARE_METATYPE(GrammarLabels)

namespace {
// Writes the three choices into the caller's state and runs the labelling on it. The state comes
// in by reference and is not reset, so titles stored by one call are still there for the next; the
// two tests that switch languages depend on that.
GrammarLabels apply(ProgramState &state, const QString &language, int conjugation, int tense)
{
    state.uiLanguage = language;
    state.chosenConjugation = qint16(conjugation);
    state.chosenTense = qint16(tense);
    return applyGrammarLabels(state);
}
} // namespace

// Qt Test pairs a slot with its _data slot by name: labels runs once for each row of labels_data,
// titleTables once for each row of titleTables_data. The two slots without a table run once and
// carry one state through several calls.
class TestGrammarLabels : public QObject {
    Q_OBJECT
private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("tense");
        QTest::addColumn<GrammarLabels>("expected");

        // The base form of classes 1-5 is the current verb's infinitive (set below).
        QTest::newRow("Italian uses English") << "Italian" << 3 << 7
                                              << GrammarLabels{"Third Conjugation", "Present Subjunctive", "du:cere"};
        // Spanish and French, like Italian, expect the English texts. Class 5 is titled as the -io
        // variety of the third conjugation, and 21 is the highest tense that has a name.
        QTest::newRow("Spanish") << "Spanish" << 5 << 21
                                 << GrammarLabels{"Third Conjugation (-io)", "Passive Pluperfect Subjunctive", "capere"};
        QTest::newRow("French") << "French" << 4 << 12 << GrammarLabels{"Fourth Conjugation", "Passive Present", "audi:re"};
        QTest::newRow("English 1, tense 1") << "English" << 1 << 1
                                            << GrammarLabels{"First Conjugation", "Present Indicative", "lauda:re"};
        QTest::newRow("English 2, tense 17") << "English" << 2 << 17
                                             << GrammarLabels{"Second Conjugation", "Passive Future Perfect Indicative", "mone:re"};
        QTest::newRow("German 5, tense 11") << "German" << 5 << 11
                                            << GrammarLabels{"3. Konjugation (-io)", "Imperativ", "capere"};
        QTest::newRow("German 4, tense 18") << "German" << 4 << 18
                                            << GrammarLabels{"4. Konjugation", "Passiv Präsens Konjunktiv", "audi:re"};
        QTest::newRow("Latin 1") << "Latin" << 1 << 4
                                 << GrammarLabels{"Conjugatio I", "Tempus Praeteritum Perfectum Indicativum", "lauda:re"};
        QTest::newRow("Latin 2") << "Latin" << 2 << 16
                                 << GrammarLabels{"Conjugatio II", "Tempus Passivum Plusquamperfectum Indicativum", "mone:re"};
        // For 6 and 7 the window title is empty and the base form is capitalised. labels stores
        // the infinitive as "esse", so copying that entry unchanged would not give the expected
        // "Esse".
        QTest::newRow("esse, English") << "English" << 6 << 2 << GrammarLabels{"", "Imperfect Indicative", "Esse"};
        QTest::newRow("esse, German") << "German" << 6 << 11 << GrammarLabels{"", "Imperativ", "Esse"};
        QTest::newRow("velle, Latin") << "Latin" << 7 << 10
                                      << GrammarLabels{"", "Tempus Plusquam Perfectum Subjunctivum", "Velle"};
        // Tenses count from 1 to 21. Just outside, at 0 and 22, the tense name is empty while the
        // title and the infinitive are still filled in.
        QTest::newRow("tense 0 reads as empty") << "English" << 1 << 0 << GrammarLabels{"First Conjugation", "", "lauda:re"};
        QTest::newRow("tense 22 reads as empty") << "German" << 3 << 22 << GrammarLabels{"3. Konjugation", "", "du:cere"};
        // Conjugation and tense are looked up independently: conjugation 0 leaves title and base
        // form empty, yet tense 3 still gives "Future Indicative".
        QTest::newRow("conjugation 0: nothing") << "English" << 0 << 3 << GrammarLabels{"", "Future Indicative", ""};
    }
    void labels()
    {
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(int, tense);
        QFETCH(GrammarLabels, expected);
        ProgramState state;
        // The seven infinitives all differ, so a base form read from the wrong class fails the
        // comparison. The state is new for each row, so no title can be left over from an earlier
        // one.
        state.verbs.currentVerb[1].infinitive = QStringLiteral("lauda:re");
        state.verbs.currentVerb[2].infinitive = QStringLiteral("mone:re");
        state.verbs.currentVerb[3].infinitive = QStringLiteral("du:cere");
        state.verbs.currentVerb[4].infinitive = QStringLiteral("audi:re");
        state.verbs.currentVerb[5].infinitive = QStringLiteral("capere");
        state.verbs.currentVerb[6].infinitive = QStringLiteral("esse");
        state.verbs.currentVerb[7].infinitive = QStringLiteral("velle");
        QCOMPARE(apply(state, language, conjugation, tense), expected);
    }

    void switchingLanguageChangesEveryTitle()
    {
        ProgramState state;
        apply(state, QStringLiteral("English"), 2, 1);
        // The call above chose tense 1, but entry 21 is filled as well: applying a language stores
        // the whole list of tense titles, not just the chosen one.
        QCOMPARE(state.verbs.tenseTitle[21], QStringLiteral("Passive Pluperfect Subjunctive"));
        QCOMPARE(apply(state, QStringLiteral("German"), 2, 9).tenseName, QStringLiteral("Perfekt Konjunktiv"));
        // The German call chose tense 9, so checking 1 to 21 shows that no English title survives
        // beside it. Index 0 is left out because no tense has that number.
        for (int tense = 1; tense <= 21; ++tense)
            QCOMPARE(state.verbs.tenseTitle[tense], tenseTitle(uilanguage::Language::German, tense));
        QCOMPARE(state.verbs.conjugationTitle[2], QStringLiteral("2. Konjugation"));
    }

    // A language without texts stores nothing: the titles of the last known
    // language stay (and before any, the labels are empty).
    void languageWithoutTextsKeepsPreviousTitles()
    {
        // This one state runs through the whole test, and each later expectation rests on what the
        // earlier calls stored, so the order of the calls matters.
        ProgramState state;
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments. The third field is empty because no infinitive was set
        // here.
        QCOMPARE(apply(state, QStringLiteral("Norwegian"), 3, 5), (GrammarLabels{"", "", ""}));

        apply(state, QStringLiteral("Latin"), 3, 5);
        // Latin was applied with tense 5, but Norwegian now asks for tense 8 and gets the Latin
        // name of tense 8, since the whole Latin tense list was stored.
        const GrammarLabels kept = apply(state, QStringLiteral("Norwegian"), 3, 8);
        QCOMPARE(kept.windowTitle, QStringLiteral("Conjugatio III"));
        QCOMPARE(kept.tenseName, QStringLiteral("Tempus Imperfectum Subjunctivum"));
        // Only the chosen conjugation's title was stored.
        QCOMPARE(apply(state, QString(), 4, 8).windowTitle, QString());
        // The language name is matched with its case: "english" counts as unknown, so the Latin
        // tense title stays. "Esse" appears all the same, because it does not depend on the
        // language having texts.
        QCOMPARE(apply(state, QStringLiteral("english"), 6, 1), (GrammarLabels{"", "Tempus Praesens Indicativum", "Esse"}));
    }

    void titleTables_data()
    {
        // One number serves both lookups: "English 5" asks for conjugation 5 and, separately, for
        // tense 5. From 6 upwards the conjugation side is empty while the tense side goes on to
        // 21.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("conjugation");
        QTest::addColumn<QString>("tense");

        QTest::newRow("English 5") << "English" << 5 << "Third Conjugation (-io)" << "Pluperfect Indicative";
        QTest::newRow("German 3") << "German" << 3 << "3. Konjugation" << "Futur Indikativ";
        QTest::newRow("Latin 4") << "Latin" << 4 << "Conjugatio IV" << "Tempus Praeteritum Perfectum Indicativum";
        QTest::newRow("esse has no title") << "English" << 6 << "" << "Future Perfect Indicative";
        QTest::newRow("Latin 21") << "Latin" << 21 << "" << "Tempus Passivum Plusquamperfectum Subjunctivum";
        QTest::newRow("German 15") << "German" << 15 << "" << "Passiv Perfekt Indikativ";
        // An unknown language gives empty texts from both functions, and so do the numbers 0 and
        // -1 below; the lookup has to check its range before it indexes a table.
        QTest::newRow("Klingon") << "Klingon" << 1 << "" << "";
        QTest::newRow("number 0") << "English" << 0 << "" << "";
        QTest::newRow("number -1") << "English" << -1 << "" << "";
    }
    void titleTables()
    {
        QFETCH(QString, language);
        QFETCH(int, number);
        QFETCH(QString, conjugation);
        QFETCH(QString, tense);
        // These functions are called without a ProgramState, so nothing stored earlier can fill a
        // gap as it does in languageWithoutTextsKeepsPreviousTitles.
        QCOMPARE(conjugationTitle(uilanguage::fromSetting(language), number), conjugation);
        QCOMPARE(tenseTitle(uilanguage::fromSetting(language), number), tense);
    }
};

QTEST_GUILESS_MAIN(TestGrammarLabels)
#include "test_grammar_labels.moc"
