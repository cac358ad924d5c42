// The random source: reseeding in quick succession never repeats a sequence,
// draws are uniform and within range, and the scripted source draws what it
// is told.

#include "base/random_source.h"

#include <QSet>
#include <QTest>
#include <array>

// Checks that ClockRandom gives a new sequence after every reseed() and spreads its draws evenly
// from 1 to the count, and that ScriptedRandom turns prepared values back into the indexes they
// were made for.
class TestRandomSource : public QObject {
    Q_OBJECT
private slots:
    void reseedsWithinOneClockTickDoNotRepeat()
    {
        ClockRandom random;
        QSet<QString> sequences;
        for (int i = 0; i < 2000; ++i) {
            random.reseed();
            QString sequence;
            for (int k = 0; k < 6; ++k)
                sequence += QString::number(random.draw(8));
            // Six draws from 8 allow only 262144 sequences, so some of 2000 would match by chance.
            // The next value, with all 17 digits, keeps them apart.
            sequences.insert(sequence + QString::number(random.next(), 'g', 17));
        }
        QCOMPARE(sequences.size(), 2000);
    }

    void drawsAreUniformAndInRange()
    {
        ClockRandom random;
        std::array<int, 7> counts{};
        const int n = 70000;
        for (int i = 0; i < n; ++i) {
            // Reseeding every time tests the first draw after a reseed, not one long sequence.
            random.reseed();
            const int d = random.draw(7);
            QVERIFY(d >= 1 && d <= 7);
            ++counts[d - 1];
        }
        double chiSquare = 0;
        // Each of the 7 values is expected 10000 times; the squared differences are weighed
        // against that.
        for (int c : counts)
            chiSquare += (c - n / 7.0) * (c - n / 7.0) / (n / 7.0);
        QVERIFY2(chiSquare < 30, qPrintable(QString::number(chiSquare))); // 6 degrees of freedom; p < 1e-4
    }

    void scriptedValuesDrawTheirIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        QTest::newRow("first of five") << 1 << 5;
        QTest::newRow("last of eight") << 8 << 8;
        QTest::newRow("third of seven") << 3 << 7;
    }

    void scriptedValuesDrawTheirIndex()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        // The second value, 0.0, is the lowest and must draw index 1 for any count.
        ScriptedRandom random({ScriptedRandom::forIndex(index, count), 0.0});
        QCOMPARE(random.draw(count), index);
        QCOMPARE(random.draw(count), 1);
        QCOMPARE(random.draw(count), index); // starts again at the front
    }
};

QTEST_GUILESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
