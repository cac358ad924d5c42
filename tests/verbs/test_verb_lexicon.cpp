// The verb lexicon: what a draw selects, the stems and infinitives composed
// with the vowel-length mark, and the glosses by interface language.

#include "verb_draws.h"

#include "base/program_state.h"
#include "verbs/verb_lexicon.h"

#include <QTest>

using verbtest::drawingEntry;

// The tests choose verbs in two ways: through scripted random numbers given to drawCurrentVerbs(),
// or directly with a VerbChoice given to setCurrentVerbs(). Both fill the slots of
// state.verbs.currentVerb, which are then read back.
class TestVerbLexicon : public QObject {
    Q_OBJECT
private slots:
    // floor(r * N) + 1 per class, with N = 5, 5, 7, 8, 6, one reseed before each draw.
    void draws_data()
    {
        // Both lists have one element per class, in class order, so the first value decides the
        // verb of conjugation 1.
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QList<int>>("entries");

        QTest::newRow("r = 0 draws the first verb") << QList<double>{0, 0, 0, 0, 0} << QList<int>{1, 1, 1, 1, 1};
        // Just below 1 the highest entry is reached and not passed: 0.9999 * 8 = 7.9992, floor 7,
        // entry 8.
        QTest::newRow("r just below 1 draws the last")
            << QList<double>{0.9999, 0.9999, 0.9999, 0.9999, 0.9999} << QList<int>{5, 5, 7, 8, 6};
        // 0.5 lands on a boundary for the even counts only.
        QTest::newRow("r = 0.5") << QList<double>{0.5, 0.5, 0.5, 0.5, 0.5} << QList<int>{3, 3, 4, 5, 4};
        // 0.2 * 5 = 1 and 0.125 * 8 = 1 land on a boundary and give entry 2; 0.39 * 5 = 1.95 also
        // gives 2, 0.43 * 7 = 3.01 gives 4 and 0.84 * 6 = 5.04 gives 6. The differing values would
        // show a class reading another one's number.
        QTest::newRow("one value per class, in class order")
            << QList<double>{0.2, 0.39, 0.43, 0.125, 0.84} << QList<int>{2, 2, 4, 2, 6};
        // The formula alone would give 5 + 1 = 6 for the first class, one past its last verb, so
        // the result has to be held at the count.
        QTest::newRow("r = 1 (out of range) is taken as the last verb")
            << QList<double>{1, 1, 1, 1, 1} << QList<int>{5, 5, 7, 8, 6};
    }
    void draws()
    {
        QFETCH(QList<double>, values);
        QFETCH(QList<int>, entries);
        ProgramState state;
        ScriptedRandom random(values);
        drawCurrentVerbs(state, random);
        // Exactly five of each: esse and velle have no choice to make and must not use up a random
        // number.
        QCOMPARE(random.reseeds, 5);
        QCOMPARE(random.drawn, 5);
        // The slots are numbered from 1 by conjugation, the expected list from 0.
        for (int conjugation = 1; conjugation <= 5; ++conjugation)
            QCOMPARE(state.verbs.currentVerb[conjugation].entry, entries.at(conjugation - 1));
    }

    void stemsAndInfinitive_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("mark");
        // An empty string in the list means that the slot itself must be empty, as for the perfect
        // stem of laud and for all three stems of esse and velle.
        QTest::addColumn<QStringList>("expected"); // present, perfect, participle, infinitive

        QTest::newRow("1/1 laud, marks") << 1 << 1 << ":" << QStringList{"laud", "", "lauda:t", "lauda:re"};
        // The mark is inserted while the stems are put together, so an empty mark yields the plain
        // spelling: "lauda:re" becomes "laudare".
        QTest::newRow("1/1 laud, no marks") << 1 << 1 << "" << QStringList{"laud", "", "laudat", "laudare"};
        QTest::newRow("2/2 vid, marks") << 2 << 2 << ":" << QStringList{"vid", "vi:d", "vi:s", "vide:re"};
        QTest::newRow("2/2 vid, no marks") << 2 << 2 << "" << QStringList{"vid", "vid", "vis", "videre"};
        QTest::newRow("2/5 pa:r, marks in every stem") << 2 << 5 << ":" << QStringList{"pa:r", "pa:ru", "pa:rit", "pa:re:re"};
        QTest::newRow("3/4 trah") << 3 << 4 << ":" << QStringList{"trah", "tra:x", "tract", "trahere"};
        QTest::newRow("4/7 circumven") << 4 << 7 << ":" << QStringList{"circumven", "circumve:n", "circumvent", "circumveni:re"};
        QTest::newRow("4/8 sanc, no marks") << 4 << 8 << "" << QStringList{"sanc", "sanx", "sanct", "sancire"};
        QTest::newRow("5/4 cap") << 5 << 4 << ":" << QStringList{"cap", "ce:p", "capt", "capere"};
        QTest::newRow("5/6 rap") << 5 << 6 << ":" << QStringList{"rap", "rapu", "rapt", "rapere"};
        QTest::newRow("esse") << 6 << 1 << ":" << QStringList{"", "", "", "esse"};
        QTest::newRow("velle") << 7 << 1 << ":" << QStringList{"", "", "", "velle"};
    }
    void stemsAndInfinitive()
    {
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(QString, mark);
        QFETCH(QStringList, expected);
        ProgramState state;
        // Has to be set before the draw, which composes the stems and the infinitive with the mark
        // it finds in the state.
        state.lengthMark = mark;
        ScriptedRandom random = drawingEntry(conjugation, entry);
        drawCurrentVerbs(state, random);
        const CurrentVerbSlot &verb = state.verbs.currentVerb[conjugation];
        // Confirms that the script selected the intended verb before its stems are compared.
        QCOMPARE(verb.entry, entry);
        QCOMPARE((QStringList{verb.presentStem, verb.perfectStem, verb.participleStem, verb.infinitive}), expected);
    }

    void glosses_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("entry");
        // What the last two hold depends on the language. Fourth is the -ing form in English and
        // the subjunctive form, such as "umgäbe", in German; Fifth is the changed German stem,
        // such as "umgib", and is empty in the English rows.
        QTest::addColumn<QStringList>("expected"); // Base, Past, Participle, Fourth, Fifth

        QTest::newRow("English 4/8") << "English" << 4 << 8 << QStringList{"bless", "blessed", "blessed", "blessing", ""};
        QTest::newRow("German 4/8") << "German" << 4 << 8 << QStringList{"segn", "segnete", "gesegnet", "", ""};
        QTest::newRow("German 3/2 treiben") << "German" << 3 << 2 << QStringList{"treib", "trieb", "getrieben", "triebe", ""};
        QTest::newRow("German 4/7, all five") << "German" << 4 << 7 << QStringList{"umgeb", "umgab", "umgeben", "umgäbe", "umgib"};
        QTest::newRow("German 1/5 riefe") << "German" << 1 << 5 << QStringList{"ruf", "rief", "gerufen", "riefe", ""};
        QTest::newRow("English 5/1, two words") << "English" << 5 << 1 << QStringList{"dig up", "dug up", "dug up", "digging up", ""};
        QTest::newRow("Latin uses English") << "Latin" << 2 << 2 << QStringList{"see", "saw", "seen", "seeing", ""};
        QTest::newRow("French uses English") << "French" << 5 << 4 << QStringList{"take", "took", "taken", "taking", ""};
        // The language name is compared with its case, so "german" is treated like any language
        // without glosses of its own.
        QTest::newRow("lower-case german uses English") << "german" << 2 << 1 << QStringList{"warn", "warned", "warned", "warning", ""};
        QTest::newRow("German esse") << "German" << 6 << 1 << QStringList{"bin", "war", "gewesen", "", ""};
        QTest::newRow("English velle") << "English" << 7 << 1 << QStringList{"want", "wanted", "wanted", "wanting", ""};
    }
    void glosses()
    {
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(QStringList, expected);
        ProgramState state;
        // The gloss is chosen during the draw, so the language must be set first.
        state.uiLanguage = language;
        ScriptedRandom random = drawingEntry(conjugation, entry);
        drawCurrentVerbs(state, random);
        const VerbGloss &g = state.verbs.currentVerb[conjugation].gloss;
        QCOMPARE((QStringList{g.base, g.past, g.participle, g.fourth, g.fifth}), expected);
    }

    // Every slot is overwritten: nothing of the earlier build or language stays.
    void secondBuildInOtherLanguage()
    {
        // No language is set for the first build, and the result is the English gloss.
        ProgramState state;
        state.lengthMark = QStringLiteral(":");
        ScriptedRandom english = drawingEntry(3, 1);
        drawCurrentVerbs(state, english);
        QCOMPARE(state.verbs.currentVerb[3].gloss.fourth, QStringLiteral("leading"));

        state.uiLanguage = QStringLiteral("German");
        state.lengthMark.clear();
        ScriptedRandom german = drawingEntry(3, 1);
        drawCurrentVerbs(state, german);
        const CurrentVerbSlot &verb = state.verbs.currentVerb[3];
        QCOMPARE(verb.gloss.base, QStringLiteral("leit"));
        // The German gloss of this verb has no Fourth form, so "leading" would show through if the
        // draw wrote only the values it has.
        QVERIFY(verb.gloss.fourth.isEmpty());
        QCOMPARE(verb.infinitive, QStringLiteral("ducere"));
        QCOMPARE(verb.perfectStem, QStringLiteral("dux"));

        // German "lies" in the Fifth slot, then English: the slot is empty.
        ScriptedRandom germanLeg = drawingEntry(3, 6);
        // The state is still in German here.
        drawCurrentVerbs(state, germanLeg);
        QCOMPARE(state.verbs.currentVerb[3].gloss.fifth, QStringLiteral("lies"));
        state.uiLanguage = QStringLiteral("English");
        // The same script is used a second time and must select 3/6 again, which the base "read"
        // confirms.
        drawCurrentVerbs(state, germanLeg);
        QCOMPARE(state.verbs.currentVerb[3].gloss.base, QStringLiteral("read"));
        QVERIFY(state.verbs.currentVerb[3].gloss.fifth.isEmpty());
    }

    // Proofreads the German vowel-change column and the verbs whose perfect
    // takes "sein" over the whole lexicon.
    void germanColumns()
    {
        // Pairs of conjugation and entry. A verb added to the lexicon with a changed stem has to
        // be listed here too.
        const QList<QPair<int, int>> withFifth{{2, 2}, {3, 6}, {3, 7}, {4, 4}, {4, 7}, {5, 1}, {5, 4}, {5, 5}};
        const QList<QPair<int, int>> withSein{{3, 7}};
        ProgramState state;
        state.uiLanguage = QStringLiteral("German");
        for (int conjugation = 1; conjugation <= 5; ++conjugation) {
            for (int entry = 1; entry <= verbs::verbCount(conjugation); ++entry) {
                verbs::VerbChoice choice;
                choice.setEntry(conjugation, entry);
                // Takes the choice directly, so the loop reaches each verb without having to find
                // a random number for it.
                verbs::setCurrentVerbs(state, choice);
                const VerbGloss &gloss = state.verbs.currentVerb[conjugation].gloss;
                const QByteArray where = QStringLiteral("class %1 verb %2").arg(conjugation).arg(entry).toUtf8();
                // Comparing the two truth values with != checks both directions: a listed verb
                // must have a changed stem, and a verb that is not listed must have none.
                QVERIFY2(gloss.fifth.isEmpty() != withFifth.contains({conjugation, entry}), where.constData());
                QVERIFY2(gloss.perfectWithSein == withSein.contains({conjugation, entry}), where.constData());
            }
        }
        // Slots 6 and 7 are filled whichever verb was chosen, so the state left by the last round
        // of the loop can be used.
        QVERIFY(state.verbs.currentVerb[6].gloss.perfectWithSein); // esse
        QVERIFY(!state.verbs.currentVerb[7].gloss.perfectWithSein);
        // The flag is German only.
        state.uiLanguage = QStringLiteral("English");
        // Entry 3/7 has the flag in German, so it is the verb that would show the flag staying set
        // after the change to English.
        verbs::VerbChoice crescere;
        crescere.setEntry(3, 7);
        verbs::setCurrentVerbs(state, crescere);
        QVERIFY(!state.verbs.currentVerb[3].gloss.perfectWithSein);
        // A class outside 1 to 7 has no verbs, so a loop up to this count does not run at all;
        // class 6 counts its single verb.
        QCOMPARE(verbs::verbCount(0), 0);
        QCOMPARE(verbs::verbCount(6), 1);
        QCOMPARE(verbs::verbCount(8), 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file has to be
// included after the class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestVerbLexicon)
#include "test_verb_lexicon.moc"
