// The running score: the percentage and its rounding, the label text, and
// the counting of right and wrong answers.

#include "feedback/score.h"
#include "base/program_state.h"

#include <QTest>

// Checks the score from the bare percentage up to the running counters. The percentage and the
// label text are tested from tables, without any state; the last test feeds answers one by one
// into a ProgramState and compares the counters and the percentage kept there. Nothing here needs
// an application object, so the appless main is enough.
class TestScore : public QObject {
    Q_OBJECT
private slots:
    void percent_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("expected");
        QTest::newRow("first answer right") << 1 << 1 << 100;
        QTest::newRow("first answer wrong") << 0 << 1 << 0;
        QTest::newRow("1 of 8: 12.5 goes down to the even 12") << 1 << 8 << 12;
        QTest::newRow("3 of 8: 37.5 goes up to the even 38") << 3 << 8 << 38;
        // An exact half goes to the even neighbour: 62.5 lies between 62 and 63 and gives 62,
        // where rounding halves up would give 63.
        QTest::newRow("5 of 8: 62.5 goes down to 62") << 5 << 8 << 62;
        QTest::newRow("7 of 8: 87.5 goes up to 88") << 7 << 8 << 88;
        QTest::newRow("2 of 3") << 2 << 3 << 67;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("10 of 11") << 10 << 11 << 91;
        QTest::newRow("1 of 2: 50 exactly") << 1 << 2 << 50;
        // Both counts exceed 32767, the largest qint16, though the resulting percentage fits in
        // one.
        QTest::newRow("past 16-bit counters") << 40000 << 80000 << 50;
        // 99.9995 rounds to 100, so a score of 100 does not prove that every answer was right.
        QTest::newRow("nearly all right") << 199999 << 200000 << 100;
    }
    void percent()
    {
        QFETCH(int, right);
        QFETCH(int, given);
        QFETCH(int, expected);
        QCOMPARE(score::percent(right, given), qint16(expected));
    }

    void text_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << QStringLiteral(" 0% ");
        QTest::newRow("67") << 67 << QStringLiteral(" 67% ");
        QTest::newRow("100") << 100 << QStringLiteral(" 100% ");
    }
    void text()
    {
        QFETCH(int, percent);
        QFETCH(QString, expected);
        QCOMPARE(score::text(qint16(percent)), expected);
    }

    // Ten right answers, then one wrong: 10 of 11.
    void recordCountsEveryAnswer()
    {
        // The exact totals below rely on a new state starting with both counters at zero.
        ProgramState state;
        for (int i = 0; i < 10; ++i)
            score::record(state, true);
        QCOMPARE(state.scorePercent, qint16(100));
        // 10 of 11 is 90.9, which rounds to 91.
        score::record(state, false);
        QCOMPARE(state.answersGiven, 11);
        QCOMPARE(state.rightAnswers, 10);
        QCOMPARE(state.scorePercent, qint16(91));
    }
};

QTEST_APPLESS_MAIN(TestScore)
#include "test_score.moc"
