// The quiz's rules: the forms always carry the length marks, the block of
// 21 conjugation draws, the second draw of an equal form number, the redraw
// of an empty cell, the identification of a form number, the four-part check
// in its order and the length of the solution pause.

#include "quiz_draws.h"

#include "quiz/quiz_item.h"
#include "base/program_state.h"
#include "base/random_source.h"

#include <QSet>
#include <QTest>
#include <random>

// Checks the quiz's item drawing and answer checking without a window, by setting up a
// ProgramState or QuizState, calling the quiz functions and comparing the fields and texts they
// leave behind. Most drawing tests feed quizNewItem a scripted list of values, so the verbs,
// conjugation and form number are known beforehand and the count of values taken shows which draws
// were repeated. Two long runs use a seeded and a clock source and assert rules and bounds instead
// of particular items. Identification and judging start from a form number set by hand. The two
// metatype declarations let the rows of fourPartCheck hold these types.
Q_DECLARE_METATYPE(QuizSelection)
Q_DECLARE_METATYPE(QuizVerdict)

namespace {

// A reproducible uniform source for the long runs.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(unsigned seed) : generator_(seed) {}
    // Left empty because quizNewItem reseeds several times per item: starting the generator again
    // from the same seed each time would give the same value after each reseed. Ignoring the call
    // keeps one continuous sequence over the whole run.
    void reseed() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    // The raw sequence for a seed is fixed by the C++ standard, but the way the distribution turns
    // it into doubles is left to the library. The same seed can therefore give other items on
    // another platform, so a test using it should assert rules and not exact items.
    std::mt19937 generator_;
};

// The draws of conjugations 1..7 in the current block.
QList<int> countsOf(const QuizState &quiz)
{
    // The counts in the state are indexed by conjugation number, with slot 0 left out here, while
    // the list starts at 0: conjugation 6 is out[5]. The rows of conjugationBlock are written in
    // this list order.
    QList<int> out;
    for (int c = 1; c <= 7; ++c)
        out << quiz.quizConjCounts[c];
    return out;
}

void setCounts(QuizState &quiz, const QList<int> &perConjugation)
{
    // The reverse of countsOf. QList::value gives 0 beyond the end, so a list shorter than seven
    // leaves the remaining conjugations at zero.
    for (int c = 1; c <= 7; ++c)
        quiz.quizConjCounts[c] = static_cast<qint16>(perConjugation.value(c - 1));
}

} // namespace

// Each test builds its own state and random source, so nothing carries over from one row to the
// next. Qt Test pairs a function with its rows by name: X_data must keep the name of X, and the
// names given to QFETCH must match the columns.
class TestQuizItem : public QObject {
    Q_OBJECT
private slots:
    void formsCarryTheMarks_data()
    {
        QTest::addColumn<int>("vowelLengthFlag");
        QTest::addColumn<QString>("lengthMarkBefore");
        QTest::addColumn<QString>("lengthMarkAfter");
        QTest::newRow("option off") << 0 << QString() << QString();
        // The forms show the colon in all three rows, whatever the option says. What varies is the
        // program-wide lengthMark, which must end up as the option asks and not as an earlier
        // exercise left it.
        QTest::newRow("option off after an exercise with marks") << 0 << QStringLiteral(":") << QString();
        QTest::newRow("option on, no exercise opened before") << 1 << QString() << QStringLiteral(":");
    }

    void formsCarryTheMarks()
    {
        QFETCH(int, vowelLengthFlag);
        QFETCH(QString, lengthMarkBefore);
        QFETCH(QString, lengthMarkAfter);
        ProgramState state;
        state.vowelLengthFlag = static_cast<qint16>(vowelLengthFlag);
        state.lengthMark = lengthMarkBefore;
        // Form 21 is the third person singular of tense 3: 20 / 6 = 3, remainder 2. For the first
        // verb of conjugation 1 that is lauda:vit.
        ScriptedRandom random(quiztest::item(1, 21));

        quizNewItem(state, random);

        QCOMPARE(state.quiz.quizConjugation, qint16(1));
        QCOMPARE(state.quiz.quizFormNumber, qint16(21));
        QCOMPARE(quizItemForm(state), QStringLiteral("lauda:vit"));
        QCOMPARE(quizItemInfinitive(state), QStringLiteral("lauda:re"));
        QCOMPARE(state.lengthMark, lengthMarkAfter);
    }

    void infinitiveOfEsseAndVelle_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("infinitive");
        QTest::newRow("esse") << 6 << 8 << QStringLiteral("era:s") << QStringLiteral("esse");
        QTest::newRow("velle") << 7 << 1 << QStringLiteral("volo:") << QStringLiteral("velle");
    }

    void infinitiveOfEsseAndVelle()
    {
        QFETCH(int, conjugation);
        QFETCH(int, form);
        QFETCH(QString, shown);
        QFETCH(QString, infinitive);
        ProgramState state;
        ScriptedRandom random(quiztest::item(conjugation, form));
        quizNewItem(state, random);
        QCOMPARE(quizItemForm(state), shown);
        QCOMPARE(quizItemInfinitive(state), infinitive);
    }

    // The conjugation draw and its block: a full conjugation is drawn again
    // (without reseeding), and the draw after the 21st starts a new block.
    void conjugationBlock_data()
    {
        QTest::addColumn<QList<int>>("countsBefore");
        QTest::addColumn<int>("itemCountBefore");
        QTest::addColumn<QList<int>>("conjugationDraws");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<QList<int>>("countsAfter");
        QTest::addColumn<int>("itemCountAfter");

        QTest::newRow("first draw of a run")
            << QList<int>{0, 0, 0, 0, 0, 0, 0} << 0 << QList<int>{3}
            << 3 << QList<int>{0, 0, 1, 0, 0, 0, 0} << 1;
        QTest::newRow("third draw of a conjugation is taken")
            << QList<int>{2, 1, 0, 0, 0, 0, 0} << 3 << QList<int>{1}
            << 1 << QList<int>{3, 1, 0, 0, 0, 0, 0} << 4;
        QTest::newRow("a full conjugation is drawn again")
            << QList<int>{3, 0, 0, 0, 0, 0, 0} << 3 << QList<int>{1, 1, 4}
            << 4 << QList<int>{3, 0, 0, 1, 0, 0, 0} << 4;
        // Conjugations 1, 6 and 2 already stand at 3, so their draws are refused and count for
        // nothing; 7 stands at 2, is taken and brings the item count from 20 to 21.
        QTest::newRow("21st draw: only velle has room")
            << QList<int>{3, 3, 3, 3, 3, 3, 2} << 20 << QList<int>{1, 6, 2, 7}
            << 7 << QList<int>{3, 3, 3, 3, 3, 3, 3} << 21;
        // With the item count at 21 all counts are cleared before the draw is judged. Otherwise
        // conjugation 5, standing at 3, would be refused, as would the other six.
        QTest::newRow("22nd draw starts a new block")
            << QList<int>{3, 3, 3, 3, 3, 3, 3} << 21 << QList<int>{5}
            << 5 << QList<int>{0, 0, 0, 0, 1, 0, 0} << 1;
    }

    void conjugationBlock()
    {
        QFETCH(QList<int>, countsBefore);
        QFETCH(int, itemCountBefore);
        QFETCH(QList<int>, conjugationDraws);
        QFETCH(int, drawn);
        QFETCH(QList<int>, countsAfter);
        QFETCH(int, itemCountAfter);

        ProgramState state;
        setCounts(state.quiz, countsBefore);
        state.quiz.quizItemCount = static_cast<qint16>(itemCountBefore);
        QList<double> values = quiztest::firstVerbs();
        for (int c : conjugationDraws)
            values << quiztest::conjugation(c);
        // One form value is enough: the state is fresh, so form 1 does not equal a previous number
        // and no second draw is asked for.
        values << quiztest::form(drawn, 1);
        ScriptedRandom random(values);

        quizNewItem(state, random);

        QCOMPARE(state.quiz.quizConjugation, qint16(drawn));
        QCOMPARE(countsOf(state.quiz), countsAfter);
        QCOMPARE(state.quiz.quizItemCount, qint16(itemCountAfter));
        // The number of values taken proves the number of repeats: with draws 1, 1, 4 it is 5
        // verbs + 3 conjugations + 1 form = 9. Fewer would mean that a full conjugation had been
        // accepted.
        QCOMPARE(random.drawn, values.size());
        // Five verb draws, then one reseed before the conjugation and one
        // before the form number; drawing a full conjugation again adds none.
        QCOMPARE(random.reseeds, 7);
    }

    void equalFormNumberIsDrawnOnceMore_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<QList<int>>("formDraws");
        QTest::addColumn<int>("expected");
        QTest::newRow("different number: one draw") << 10 << QList<int>{20} << 20;
        QTest::newRow("equal number: drawn again") << 10 << QList<int>{10, 20} << 20;
        // The rule is one repeat and not a loop until the number differs. A loop would go past the
        // second 10 and take the 99 that the test adds at the end.
        QTest::newRow("equal twice: the second draw stands") << 10 << QList<int>{10, 10} << 10;
        QTest::newRow("first item of a run") << 0 << QList<int>{1} << 1;
    }

    void equalFormNumberIsDrawnOnceMore()
    {
        QFETCH(int, previous);
        QFETCH(QList<int>, formDraws);
        QFETCH(int, expected);
        ProgramState state;
        state.quiz.quizFormNumber = static_cast<qint16>(previous);
        QList<double> values = quiztest::firstVerbs() << quiztest::conjugation(2);
        for (int n : formDraws)
            values << quiztest::form(2, n);
        values << quiztest::form(2, 99); // never reached
        ScriptedRandom random(values);

        quizNewItem(state, random);

        QCOMPARE(state.quiz.quizFormNumber, qint16(expected));
        // The extra 99 must be left over. In the row 10, 20 the draws taken are 5 + 1 + 2 = 8 of
        // the 9 values.
        QCOMPARE(random.drawn, values.size() - 1);
    }

    // An empty cell starts again at the reseed before the conjugation: its
    // draw stays counted in the block, and the rejected number is the
    // previous one of the next attempt (so 61 again is drawn once more).
    void emptyCellIsDrawnAgain()
    {
        ProgramState state;
        state.quiz.quizFormNumber = 5;
        // Three attempts. Form 61 differs from the previous 5 and is kept, but its cell is empty.
        // Form 66 differs from 61 and is empty too. The third attempt draws 66 again, equal to the
        // one just rejected, so 62 is drawn in its place and gives "es". The five verbs are drawn
        // once, not per attempt.
        const QList<double> values = quiztest::firstVerbs()
                                     << quiztest::conjugation(1) << quiztest::form(1, 61)
                                     << quiztest::conjugation(6) << quiztest::form(6, 66)
                                     << quiztest::conjugation(6) << quiztest::form(6, 66)
                                     << quiztest::form(6, 62);
        ScriptedRandom random(values);

        quizNewItem(state, random);

        QCOMPARE(state.quiz.quizConjugation, qint16(6));
        QCOMPARE(state.quiz.quizFormNumber, qint16(62));
        QCOMPARE(quizItemForm(state), QStringLiteral("es"));
        // Rejected attempts use up room in the block: conjugation 1 keeps its one draw though no
        // item came of it, and conjugation 6 has two for a single item. Hence the item count of 3
        // below.
        QCOMPARE(countsOf(state.quiz), (QList<int>{1, 0, 0, 0, 0, 2, 0}));
        QCOMPARE(state.quiz.quizItemCount, qint16(3));
        QCOMPARE(random.drawn, values.size());
        // Five reseeds for the verbs, then two for each of the three attempts, 11 in all. The
        // repeated form draw adds none, which is why 12 values go with 11 reseeds.
        QCOMPARE(random.reseeds, 5 + 3 * 2);
    }

    // Many items from a uniform source: no item is empty or beyond its
    // conjugation's forms, every block holds each conjugation at most three
    // times, and exactly three times when none of its draws met an empty
    // cell; the draw after a block's 21st starts the next block.
    void blocksOfTwentyOne()
    {
        ProgramState state;
        SeededRandom random(20240611);
        QList<int> block;
        // True while each item of the current block raised the item count by exactly one, that is,
        // while no draw was lost to an empty cell.
        bool clean = true;
        int cleanBlocks = 0;
        int blocks = 0;
        for (int i = 0; i < 21 * 60; ++i) {
            const int before = state.quiz.quizItemCount;
            quizNewItem(state, random);
            const int c = state.quiz.quizConjugation;
            const int n = state.quiz.quizFormNumber;
            const int after = state.quiz.quizItemCount;

            QVERIFY(c >= 1 && c <= 7);
            QVERIFY2(n >= 1 && n <= quizFormLimit(c), qPrintable(QStringLiteral("conjugation %1, form %2").arg(c).arg(n)));
            QVERIFY(!quizItemForm(state).isEmpty());

            // Within a block the count only rises, so a count that has not risen means it was
            // started again. The very first item goes from 0 upwards and takes the other branch,
            // so the first block is not counted in blocks.
            if (after <= before) { // this item opened a new block (perhaps after wasted draws)
                ++blocks;
                // The size matters as well as the flag: if the 21st draw meets an empty cell, the
                // item comes from the next block and the old one ends with 20 items while clean is
                // still true.
                if (clean && block.size() == 21) {
                    ++cleanBlocks;
                    for (int k = 1; k <= 7; ++k)
                        QCOMPARE(block.count(k), 3);
                }
                block.clear();
                // A count of 2 or more at the first item means that the new block has already lost
                // a draw.
                clean = after == 1;
            } else {
                clean = clean && after == before + 1;
            }
            // Only delivered items are collected, not the lost draws, so a conjugation may fall
            // short of three here but must not exceed it.
            block << c;
            for (int k = 1; k <= 7; ++k)
                QVERIFY(block.count(k) <= 3);
        }
        QVERIFY(blocks >= 50);
        // Keeps the exact check above from passing without having run: at least five blocks must
        // have reached it.
        QVERIFY(cleanBlocks >= 5);
    }

    // With the clock-seeded source the form number does not follow the
    // conjugation drawn just before it: every regular conjugation comes up in
    // nearly every tense.
    void clockDrawsSpreadOverTheTenses()
    {
        ProgramState state;
        ClockRandom random;
        // Indexed by conjugation number, so slot 0 stays empty. Six form numbers make one tense: 1
        // to 6 give 0, and 126 gives 20, hence 21 possible values.
        std::array<QSet<int>, 8> tenses;
        for (int i = 0; i < 21 * 40; ++i) {
            quizNewItem(state, random);
            tenses[state.quiz.quizConjugation].insert((state.quiz.quizFormNumber - 1) / 6);
        }
        // 840 items give each conjugation roughly 120 draws. The limits stay below the full number
        // of tenses because the clock makes every run different and a tense may be missed by
        // chance.
        for (int c = 1; c <= 5; ++c)
            QVERIFY2(tenses[c].size() >= 17, qPrintable(QStringLiteral("conjugation %1: %2 tenses").arg(c).arg(tenses[c].size())));
        QVERIFY(tenses[6].size() >= 9); // esse: 11 tenses, velle 10
        QVERIFY(tenses[7].size() >= 8);
    }

    void identification_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("tenseIndex");
        QTest::newRow("1: first singular present") << 1 << 1 << "Sing" << 0;
        QTest::newRow("3: third singular present") << 3 << 3 << "Sing" << 0;
        QTest::newRow("4: first plural present") << 4 << 1 << "Plural" << 0;
        QTest::newRow("6: third plural present") << 6 << 3 << "Plural" << 0;
        QTest::newRow("7: first singular imperfect") << 7 << 1 << "Sing" << 1;
        QTest::newRow("62: imperative singular") << 62 << 2 << "Sing" << 10;
        QTest::newRow("65: imperative plural") << 65 << 2 << "Plural" << 10;
        // The expected values follow from the form number less one: 99 / 6 = 16 is the tense, and
        // the remainder 3 falls in the second half of the six, so it is plural, first person. For
        // 62, 61 gives tense 10 and remainder 1: second person singular.
        QTest::newRow("100: passive future perfect") << 100 << 1 << "Plural" << 16;
        QTest::newRow("126: last form") << 126 << 3 << "Plural" << 20;
    }

    void identification()
    {
        QFETCH(int, form);
        QFETCH(int, person);
        QFETCH(QString, number);
        QFETCH(int, tenseIndex);
        QuizState quiz;
        quiz.quizFormNumber = static_cast<qint16>(form);
        quizAnalyseItem(quiz);
        QCOMPARE(quiz.quizPerson, qint16(person));
        QCOMPARE(quiz.quizNumber, number);
        QCOMPARE(quiz.quizTenseIndex, qint16(tenseIndex));
    }

    // The item is form 65 of the second conjugation: person 2, plural,
    // imperative (tense position 10), conjugation position 1.
    void fourPartCheck_data()
    {
        // A selection is person, number (1 singular, 2 plural), conjugation position and tense
        // position. Person and number use 0 for nothing chosen; the list positions start at 0 and
        // use -1, so conjugation 2 is position 1.
        QTest::addColumn<QuizSelection>("selection");
        QTest::addColumn<QuizVerdict>("verdict");
        QTest::newRow("all four right") << QuizSelection{2, 2, 1, 10} << QuizVerdict::Right;
        QTest::newRow("person wrong") << QuizSelection{3, 2, 1, 10} << QuizVerdict::WrongPerson;
        QTest::newRow("number wrong") << QuizSelection{2, 1, 1, 10} << QuizVerdict::WrongNumber;
        QTest::newRow("conjugation wrong") << QuizSelection{2, 2, 4, 10} << QuizVerdict::WrongConjugation;
        QTest::newRow("tense wrong") << QuizSelection{2, 2, 1, 11} << QuizVerdict::WrongTense;
        QTest::newRow("person and tense wrong: person first") << QuizSelection{1, 2, 1, 0} << QuizVerdict::WrongPerson;
        QTest::newRow("number and conjugation wrong: number first") << QuizSelection{2, 1, 0, 10} << QuizVerdict::WrongNumber;
        QTest::newRow("conjugation and tense wrong: conjugation first") << QuizSelection{2, 2, 0, 0} << QuizVerdict::WrongConjugation;
        QTest::newRow("no person selected") << QuizSelection{0, 2, 1, 10} << QuizVerdict::WrongPerson;
        QTest::newRow("no number selected") << QuizSelection{2, 0, 1, 10} << QuizVerdict::WrongNumber;
        QTest::newRow("no conjugation selected") << QuizSelection{2, 2, -1, 10} << QuizVerdict::WrongConjugation;
        QTest::newRow("no tense selected") << QuizSelection{2, 2, 1, -1} << QuizVerdict::WrongTense;
    }

    void fourPartCheck()
    {
        QFETCH(QuizSelection, selection);
        QFETCH(QuizVerdict, verdict);
        QuizState quiz;
        quiz.quizConjugation = 2;
        quiz.quizFormNumber = 65;
        // Works out person, number and tense from form 65 before the answer is judged; the
        // conjugation is set by hand above.
        quizAnalyseItem(quiz);
        QCOMPARE(quizJudge(quiz, selection), verdict);
    }

    void solutionPauseSteps_data()
    {
        QTest::addColumn<int>("delayFactor");
        QTest::addColumn<qint32>("steps");
        QTest::newRow("no pause") << 0 << qint32(0);
        QTest::newRow("default factor") << 4000 << qint32(12000);
        // Three times the factor: 3 * 32767 = 98301 does not fit the 16 bits of the argument, so
        // the result has to be 32 bits wide.
        QTest::newRow("largest factor, beyond 16 bits") << 32767 << qint32(98301);
        QTest::newRow("negative factor stays no pause") << -100 << qint32(-300);
    }

    void solutionPauseSteps()
    {
        QFETCH(int, delayFactor);
        QFETCH(qint32, steps);
        QCOMPARE(quizSolutionPauseSteps(static_cast<qint16>(delayFactor)), steps);
    }
};

// Starts a QCoreApplication only, so the tests run without a display; a test that creates a widget
// would not work here.
QTEST_GUILESS_MAIN(TestQuizItem)
#include "test_quiz_item.moc"
