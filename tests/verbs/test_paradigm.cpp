// The paradigm builder: the worked examples, every ending table (a few cells
// of each column, so a shifted column or row shows), the empty cells, the
// tense reset and the last step handed to the drill window.

#include "verb_draws.h"

#include "base/program_state.h"
#include "verbs/paradigm.h"

#include <QTest>

// Checks the conjugation tables that buildParadigm writes into a ProgramState, addressing each
// cell by conjugation (1 to 7) and form number (1 to 126). One shared table is built before the
// first test and then only read or copied. The tense tests turn their cells into data rows and
// compare them with that table, while tests that need other verbs, marks or settings build a state
// of their own. Scripted draws fix which verbs come up, and a recording listener captures what the
// builder passes on.
Q_DECLARE_METATYPE(GrammarLabels)

using verbtest::drawing;
using verbtest::drawingEntry;

namespace {

// One expected cell: conjugation runs from 1 to 7 and person from 1 to 6, singular first. An empty
// form means that the cell must be empty, as in the imperative of conjugation 7.
struct Cell {
    int conjugation;
    int person;
    const char *form; // with marks
};

// Stands in for the receiver of the builder's result and records every call, so a test can check
// both the number of calls and their content.
class RecordingListener final : public ParadigmListener {
public:
    void paradigmBuilt(const GrammarLabels &labels) override
    {
        calls << labels;
        // Reads the pronoun during the callback, not after the build. A builder that filled in the
        // pronouns only after notifying would leave the wrong value here.
        if (state)
            pronounSeen = state->verbs.personPronoun[1];
    }
    QList<GrammarLabels> calls;
    // Optional and not owned: while it is null, pronounSeen stays empty. When set, it must point
    // to the state being built and outlive the build.
    const ProgramState *state = nullptr;
    QString pronounSeen;
};

} // namespace

class TestParadigm : public QObject {
    Q_OBJECT

    // Built once with marks, drawing entry 1 of each class: laud, mon, du:c, aud, fod.
    ProgramState built;

    // Turns the cells of one tense into data rows. Tense counts from 1 to 21, and each tense takes
    // six consecutive forms. This helper and checkEnding stand outside the private slots section,
    // so Qt Test doesn't run them as tests.
    void endingRows(int tense, std::initializer_list<Cell> cells)
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("expected");
        static const char *const persons[] = {"1st sg", "2nd sg", "3rd sg", "1st pl", "2nd pl", "3rd pl"};
        for (const Cell &cell : cells) {
            // Tense 2, person 4 gives 6 * 1 + 4 = form 10; the last cell, tense 21, person 6,
            // gives 6 * 20 + 6 = 126.
            const int form = 6 * (tense - 1) + cell.person;
            QTest::addRow("conjugation %d, %s (form %d)", cell.conjugation, persons[cell.person - 1], form)
                << cell.conjugation << form << QString::fromLatin1(cell.form);
        }
    }

    // Shared body of the tense tests. A failing QCOMPARE returns only from this helper, so a
    // caller that adds statements after the call would still run them.
    void checkEnding()
    {
        QFETCH(int, conjugation);
        QFETCH(int, form);
        QFETCH(QString, expected);
        QCOMPARE(built.paradigm(conjugation, form), expected);
    }

private slots:
    // Qt Test runs this once before the other tests. The mark has to be set before the build,
    // because the forms are stored with their marks already in them.
    void initTestCase()
    {
        built.lengthMark = QStringLiteral(":");
        ScriptedRandom random = drawing({1, 1, 1, 1, 1});
        buildParadigm(built, random);
    }

    // Each row gives the same cell twice, with and without length marks. Form numbers follow the
    // formula in endingRows: 85 is 6 * 14 + 1, tense 15, person 1.
    void workedExamples_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("unmarked");

        QTest::newRow("laud, imperfect 1st pl") << 1 << 1 << 10 << "lauda:ba:mus" << "laudabamus";
        QTest::newRow("laud, perfect from the present stem") << 1 << 1 << 19 << "lauda:vi:" << "laudavi";
        QTest::newRow("laud, passive perfect") << 1 << 1 << 85 << "lauda:tus sum" << "laudatus sum";
        QTest::newRow("du:c, imperfect 3rd sg") << 3 << 1 << 9 << "du:ce:bat" << "ducebat";
        QTest::newRow("capt, passive perfect 1st pl") << 5 << 4 << 88 << "capti: sumus" << "capti sumus";
        QTest::newRow("esse, imperfect 2nd sg") << 6 << 1 << 8 << "era:s" << "eras";
        QTest::newRow("velle, present 1st sg") << 7 << 1 << 1 << "volo:" << "volo";
        QTest::newRow("vid, perfect from vi:d") << 2 << 2 << 21 << "vi:dit" << "vidit";
        QTest::newRow("pa:r, marks in stem and ending") << 2 << 5 << 44 << "pa:re:re:s" << "pareres";
        QTest::newRow("rap, pluperfect subjunctive passive") << 5 << 6 << 126 << "rapti: essent" << "rapti essent";
        QTest::newRow("sanc, perfect subjunctive") << 4 << 8 << 52 << "sa:nxeri:mus" << "sanxerimus";
    }
    void workedExamples()
    {
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(int, form);
        QFETCH(QString, marked);
        QFETCH(QString, unmarked);
        // Every row runs twice, each time on a fresh state, so neither the marks nor the forms of
        // the first build can carry over into the second.
        for (const QString &mark : {QStringLiteral(":"), QString()}) {
            ProgramState state;
            state.lengthMark = mark;
            ScriptedRandom random = drawingEntry(conjugation, entry);
            buildParadigm(state, random);
            QCOMPARE(state.paradigm(conjugation, form), mark.isEmpty() ? unmarked : marked);
        }
    }

    // One table per tense; the cells cover every column with varying persons.
    // clang-format off
    void presentIndicativeActive_data()
    {
        endingRows(1, {{1, 3, "laudat"}, {2, 4, "mone:mus"}, {3, 5, "du:citis"}, {4, 6, "audiunt"},
                       {5, 1, "fodio:"}, {5, 2, "fodis"}, {6, 2, "es"}, {7, 3, "vult"}, {7, 2, "vi:s"}});
    }
    void presentIndicativeActive() { checkEnding(); }

    void imperfectIndicativeActive_data()
    {
        endingRows(2, {{1, 4, "lauda:ba:mus"}, {2, 5, "mone:ba:tis"}, {3, 6, "du:ce:bant"}, {3, 3, "du:ce:bat"},
                       {4, 1, "audie:bam"}, {4, 2, "audie:ba:s"}, {5, 2, "fodie:ba:s"}, {6, 3, "erat"},
                       {7, 4, "vole:ba:mus"}});
    }
    void imperfectIndicativeActive() { checkEnding(); }

    void futureIndicativeActive_data()
    {
        // Two patterns meet in this tense: classes 1 and 2 insert a b-syllable (lauda:bitis),
        // while classes 3 to 5 and velle change the vowel instead (audie:s, vole:tis).
        endingRows(3, {{1, 5, "lauda:bitis"}, {2, 6, "mone:bunt"}, {3, 1, "du:cam"}, {4, 2, "audie:s"},
                       {5, 3, "fodiet"}, {6, 4, "erimus"}, {7, 5, "vole:tis"}});
    }
    void futureIndicativeActive() { checkEnding(); }

    void perfectIndicativeActive_data()
    {
        // From here to tense 6 the forms rest on the perfect stem, which can differ from the
        // present stem: du:x beside du:c, fo:d beside fod.
        endingRows(4, {{1, 6, "lauda:ve:runt"}, {2, 1, "monui:"}, {3, 2, "du:xisti:"}, {4, 3, "audi:vit"},
                       {5, 4, "fo:dimus"}, {6, 5, "fuistis"}, {7, 6, "volue:runt"}});
    }
    void perfectIndicativeActive() { checkEnding(); }

    void pluperfectIndicativeActive_data()
    {
        endingRows(5, {{1, 1, "lauda:veram"}, {2, 2, "monuera:s"}, {3, 3, "du:xerat"}, {4, 4, "audi:vera:mus"},
                       {5, 5, "fo:dera:tis"}, {6, 6, "fuerant"}, {7, 1, "volueram"}});
    }
    void pluperfectIndicativeActive() { checkEnding(); }

    void futurePerfectIndicativeActive_data()
    {
        endingRows(6, {{1, 2, "lauda:veris"}, {2, 3, "monuerit"}, {3, 4, "du:xerimus"}, {4, 5, "audi:veritis"},
                       {5, 6, "fo:derint"}, {6, 1, "fuero:"}, {7, 2, "volueris"}});
    }
    void futurePerfectIndicativeActive() { checkEnding(); }

    void presentSubjunctiveActive_data()
    {
        endingRows(7, {{1, 3, "laudet"}, {2, 4, "monea:mus"}, {3, 5, "du:ca:tis"}, {4, 6, "audiant"},
                       {5, 1, "fodiam"}, {6, 2, "si:s"}, {7, 3, "velit"}});
    }
    void presentSubjunctiveActive() { checkEnding(); }

    void imperfectSubjunctiveActive_data()
    {
        endingRows(8, {{1, 4, "lauda:re:mus"}, {2, 5, "mone:re:tis"}, {3, 6, "du:cerent"}, {4, 1, "audi:rem"},
                       {5, 2, "fodere:s"}, {6, 3, "esset"}, {7, 4, "velle:mus"}});
    }
    void imperfectSubjunctiveActive() { checkEnding(); }

    void perfectSubjunctiveActive_data()
    {
        // Some of these cells differ from the future perfect only in vowel length: the ending is
        // -eri:mus here but -erimus in tense 6. Only a table built with marks can tell the two
        // columns apart.
        endingRows(9, {{1, 5, "lauda:veri:tis"}, {2, 6, "monuerint"}, {3, 1, "du:xerim"}, {4, 2, "audi:veri:s"},
                       {5, 3, "fo:derit"}, {6, 4, "fueri:mus"}, {6, 2, "fueri:s"}, {7, 5, "volueri:tis"}});
    }
    void perfectSubjunctiveActive() { checkEnding(); }

    void pluperfectSubjunctiveActive_data()
    {
        endingRows(10, {{1, 6, "lauda:vissent"}, {2, 1, "monuissem"}, {3, 2, "du:xisse:s"}, {4, 3, "audi:visset"},
                        {5, 4, "fo:disse:mus"}, {6, 5, "fuisse:tis"}, {7, 6, "voluissent"}});
    }
    void pluperfectSubjunctiveActive() { checkEnding(); }

    void imperative_data()
    {
        // Only persons 2 and 5 exist in this tense, forms 62 and 65. The singular du:c is the bare
        // stem, unlike fode, and velle has no imperative, so its two cells are expected to be
        // empty.
        endingRows(11, {{1, 2, "lauda:"}, {2, 5, "mone:te"}, {3, 2, "du:c"}, {4, 5, "audi:te"}, {4, 2, "audi:"},
                        {5, 2, "fode"}, {5, 5, "fodite"}, {6, 2, "es"}, {6, 5, "este"}, {7, 2, ""}, {7, 5, ""}});
    }
    void imperative() { checkEnding(); }

    void presentIndicativePassive_data()
    {
        // The passive tables list classes 1 to 5 only, because esse and velle have no forms from
        // 67 on, and tense 12 starts at 6 * 11 + 1 = 67.
        endingRows(12, {{1, 2, "lauda:ris"}, {2, 3, "mone:tur"}, {3, 4, "du:cimur"}, {4, 5, "audi:mini:"},
                        {5, 6, "fodiuntur"}, {5, 5, "fodimini:"}});
    }
    void presentIndicativePassive() { checkEnding(); }

    void imperfectIndicativePassive_data()
    {
        endingRows(13, {{1, 3, "lauda:ba:tur"}, {2, 4, "mone:ba:mur"}, {3, 5, "du:ce:ba:mini:"}, {4, 6, "audie:bantur"},
                        {5, 1, "fodie:bar"}});
    }
    void imperfectIndicativePassive() { checkEnding(); }

    void futureIndicativePassive_data()
    {
        endingRows(14, {{1, 4, "lauda:bimur"}, {2, 5, "mone:bimini:"}, {3, 6, "du:centur"}, {4, 1, "audiar"},
                        {5, 2, "fodie:ris"}});
    }
    void futureIndicativePassive() { checkEnding(); }

    // The passive perfect system: the participle stem and one ending for all five classes.
    void perfectIndicativePassive_data()
    {
        // The participle agrees in number: persons 1 to 3 end in -us and persons 4 to 6 in -i:.
        // Class 5, person 3 is form 87, fossus est; class 1, person 5 is form 89, lauda:ti: estis.
        endingRows(15, {{1, 5, "lauda:ti: estis"}, {2, 6, "moniti: sunt"}, {3, 1, "ductus sum"},
                        {4, 2, "audi:tus es"}, {5, 3, "fossus est"}});
    }
    void perfectIndicativePassive() { checkEnding(); }

    void pluperfectIndicativePassive_data()
    {
        endingRows(16, {{1, 6, "lauda:ti: erant"}, {2, 1, "monitus eram"}, {3, 2, "ductus era:s"},
                        {4, 3, "audi:tus erat"}, {5, 4, "fossi: era:mus"}});
    }
    void pluperfectIndicativePassive() { checkEnding(); }

    void futurePerfectIndicativePassive_data()
    {
        endingRows(17, {{1, 1, "lauda:tus ero:"}, {2, 2, "monitus eris"}, {3, 3, "ductus erit"},
                        {4, 4, "audi:ti: erimus"}, {5, 5, "fossi: eritis"}, {5, 6, "fossi: erunt"}});
    }
    void futurePerfectIndicativePassive() { checkEnding(); }

    void presentSubjunctivePassive_data()
    {
        // Class 1 takes e where the other classes take a: laudentur against moneantur. Two persons
        // are checked for each of classes 1 and 2 to hold that difference.
        endingRows(18, {{1, 2, "laude:ris"}, {1, 6, "laudentur"}, {2, 3, "monea:tur"}, {2, 6, "moneantur"},
                        {3, 4, "du:ca:mur"}, {4, 5, "audia:mini:"}, {5, 6, "fodiantur"}});
    }
    void presentSubjunctivePassive() { checkEnding(); }

    void imperfectSubjunctivePassive_data()
    {
        endingRows(19, {{1, 3, "lauda:re:tur"}, {2, 4, "mone:re:mur"}, {3, 5, "du:cere:mini:"}, {4, 6, "audi:rentur"},
                        {5, 1, "foderer"}});
    }
    void imperfectSubjunctivePassive() { checkEnding(); }

    void perfectSubjunctivePassive_data()
    {
        endingRows(20, {{1, 4, "lauda:ti: si:mus"}, {2, 5, "moniti: si:tis"}, {3, 6, "ducti: sint"},
                        {4, 1, "audi:tus sim"}, {5, 2, "fossus si:s"}});
    }
    void perfectSubjunctivePassive() { checkEnding(); }

    void pluperfectSubjunctivePassive_data()
    {
        endingRows(21, {{1, 5, "lauda:ti: esse:tis"}, {2, 6, "moniti: essent"}, {3, 1, "ductus essem"},
                        {4, 2, "audi:tus esse:s"}, {5, 3, "fossus esset"}});
    }
    void pluperfectSubjunctivePassive() { checkEnding(); }
    // clang-format on

    void emptyCells()
    {
        // Forms 61 to 66 are the imperative; persons 1, 3, 4 and 6 stay empty in every
        // conjugation.
        for (int conjugation = 1; conjugation <= 7; ++conjugation)
            for (int form : {61, 63, 64, 66})
                QVERIFY2(built.paradigm(conjugation, form).isEmpty(), qPrintable(QString::number(form)));
        for (int form = 61; form <= 66; ++form)
            QVERIFY(built.paradigm(7, form).isEmpty());
        for (int conjugation : {6, 7})
            for (int form = 67; form <= 126; ++form)
                QVERIFY2(built.paradigm(conjugation, form).isEmpty(), qPrintable(QString::number(form)));
        // Every other cell of the regular classes, esse 1..60 and velle 1..60 holds a form.
        for (int conjugation = 1; conjugation <= 7; ++conjugation) {
            // Form 60 is tense 10, person 6, so for esse and velle the loop stops just before the
            // imperative. The regular classes run on to 126 and skip 61 to 66.
            const int last = conjugation == 6 ? 60 : conjugation == 7 ? 60
                                                                      : 126;
            for (int form = 1; form <= last; ++form)
                if (form < 61 || form > 66)
                    QVERIFY2(!built.paradigm(conjugation, form).isEmpty(),
                             qPrintable(QStringLiteral("%1/%2").arg(conjugation).arg(form)));
        }
    }

    void marks()
    {
        // Checks that marks sit on the right vowel: in du:ce:bat the e before the ending is long,
        // but the a of the third person singular is short.
        QVERIFY(built.paradigm(3, 9).endsWith(QLatin1String("e:bat")));
        QVERIFY(built.paradigm(1, 9).endsWith(QLatin1String("bat")));

        // The same table built again without marks: not one colon is left.
        ProgramState state = built;
        // The copy still holds the marked forms of the shared table, so a cell that the rebuild
        // failed to overwrite would keep its colon and be caught below.
        state.lengthMark.clear();
        ScriptedRandom random = drawing({5, 5, 7, 8, 6});
        buildParadigm(state, random);
        for (int conjugation = 1; conjugation <= 7; ++conjugation) {
            QVERIFY(!state.verbs.currentVerb[conjugation].infinitive.contains(u':'));
            for (int form = 1; form <= 126; ++form)
                QVERIFY2(!state.paradigm(conjugation, form).contains(u':'),
                         qPrintable(state.paradigm(conjugation, form)));
        }
        // A table of empty strings would also contain no colon, so one real form is checked too:
        // the fourth draw, 8, selects sanc, and form 21 is tense 4, person 3.
        QCOMPARE(state.paradigm(4, 21), QStringLiteral("sanxit"));
    }

    // The -io present subjunctive is its own column; class 4 keeps its forms.
    void thirdIoPresentSubjunctive()
    {
        // No length mark is set here, and the expected forms are unmarked. Forms 37 to 42 are
        // tense 7, persons 1 to 6.
        ProgramState state;
        ScriptedRandom random = drawing({1, 1, 1, 1, 5});
        buildParadigm(state, random);
        QStringList io, fourth;
        for (int form = 37; form <= 42; ++form) {
            io << state.paradigm(5, form);
            fourth << state.paradigm(4, form);
        }
        QCOMPARE(io, (QStringList{"jaciam", "jacias", "jaciat", "jaciamus", "jaciatis", "jaciant"}));
        QCOMPARE(fourth, (QStringList{"audiam", "audias", "audiat", "audiamus", "audiatis", "audiant"}));
    }

    void tenseReset_data()
    {
        QTest::addColumn<int>("tenseMode");
        QTest::addColumn<int>("chosenTense");
        QTest::addColumn<int>("after");

        QTest::newRow("whole conjugation starts at the present") << 0 << 7 << 1;
        QTest::newRow("tense drill keeps its tense") << 1 << 17 << 17;
        // A nonzero value other than 1 shows that the builder tests for exactly 1 and not merely
        // for nonzero.
        QTest::newRow("any mode but 1 resets") << -1 << 21 << 1;
    }
    void tenseReset()
    {
        QFETCH(int, tenseMode);
        QFETCH(int, chosenTense);
        QFETCH(int, after);
        ProgramState state;
        state.uiLanguage = QStringLiteral("English");
        state.tenseMode = qint16(tenseMode);
        state.chosenTense = qint16(chosenTense);
        state.chosenConjugation = 2;
        RecordingListener listener;
        // No draws are scripted, since neither the tense nor its title depends on which verbs come
        // up.
        ScriptedRandom random;
        buildParadigm(state, random, &listener);
        QCOMPARE(int(state.chosenTense), after);
        // The labels are computed after the reset.
        QCOMPARE(listener.calls.size(), 1);
        // Reached only if exactly one call was recorded, because a failed QCOMPARE leaves the
        // test; first() therefore never runs on an empty list.
        QCOMPARE(listener.calls.first().tenseName, tenseTitle(uilanguage::Language::English, after));
    }

    // Step 5 sees this build's verb and pronouns, and the labels of the chosen conjugation.
    void lastStepHandedToListener_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("conjugation");
        // Using GrammarLabels as a column type relies on the metatype declaration at the top of
        // the file.
        QTest::addColumn<GrammarLabels>("labels");
        QTest::addColumn<QString>("pronoun");

        QTest::newRow("English, class 4 verb 2")
            << "English" << 4 << GrammarLabels{"Fourth Conjugation", "Present Indicative", "inveni:re"} << "I";
        // Esse and velle belong to no numbered conjugation, so their first label is empty, and
        // their infinitive is capitalised, unlike inveni:re.
        QTest::newRow("German, esse") << "German" << 6 << GrammarLabels{"", "Präsens Indikativ", "Esse"} << "ich";
        QTest::newRow("Latin, velle")
            << "Latin" << 7 << GrammarLabels{"", "Tempus Praesens Indicativum", "Velle"} << "I";
    }
    void lastStepHandedToListener()
    {
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(GrammarLabels, labels);
        QFETCH(QString, pronoun);
        ProgramState state;
        state.uiLanguage = language;
        state.lengthMark = QStringLiteral(":");
        state.chosenConjugation = qint16(conjugation);
        RecordingListener listener;
        listener.state = &state;
        ScriptedRandom random = drawing({2, 2, 2, 2, 2});
        buildParadigm(state, random, &listener);
        QCOMPARE(listener.calls.size(), 1);
        QCOMPARE(listener.calls.first(), labels);
        QCOMPARE(listener.pronounSeen, pronoun);
    }

    // Each build overwrites the whole table: a second draw leaves nothing of the first.
    void rebuildReplacesEveryForm()
    {
        ProgramState state = built;
        // This overload takes the five entries directly, one for each of classes 1 to 5, without a
        // random source. Each differs from the entry 1 used for the shared table.
        buildParadigm(state, verbs::VerbChoice{{4, 3, 2, 5, 3}});
        QCOMPARE(state.paradigm(1, 1), QStringLiteral("supero:"));
        QCOMPARE(state.paradigm(2, 85), QStringLiteral("doctus sum"));
        QCOMPARE(state.paradigm(3, 24), QStringLiteral("e:ge:runt"));
        QCOMPARE(state.paradigm(4, 126), QStringLiteral("operti: essent"));
        QCOMPARE(state.paradigm(5, 19), QStringLiteral("cupi:vi:"));
        QCOMPARE(state.verbs.currentVerb[3].infinitive, QStringLiteral("agere"));
        // Stops at 5 because esse and velle are the same verbs in every build, so their forms
        // would match. Cells that are empty in the shared table are skipped for the same reason.
        for (int conjugation = 1; conjugation <= 5; ++conjugation)
            for (int form = 1; form <= 126; ++form)
                if (!built.paradigm(conjugation, form).isEmpty())
                    QVERIFY(state.paradigm(conjugation, form) != built.paradigm(conjugation, form));
    }
};

// The listener replaces any window, so an application object without a GUI is enough. The moc
// include below is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestParadigm)
#include "test_paradigm.moc"
