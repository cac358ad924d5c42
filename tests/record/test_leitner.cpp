// The review boxes' arithmetic: which answer moves a form where, and when it
// is due again.

#include "record/leitner.h"

#include <QTest>

using leitner::Event;

// The two table-driven tests cover the two halves of one path: eventFor() turns the facts of an
// answer into an Event, and step() applies an Event to a box and looks up the wait of the box
// reached. Box 0 stands for a form not in the boxes, 1 to 5 are the boxes, and Retired lies beyond
// them.
class TestLeitner : public QObject {
    Q_OBJECT
private slots:
    void step_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("dueDays"); // of the box after; -1 outside the boxes

        const auto row = [](const char *name, int box, Event event, int next, int days) {
            // The event goes in as an int to match its column's declared type; step() casts it
            // back.
            QTest::newRow(name) << box << int(event) << next << days;
        };
        // A miss leads to box 1 from anywhere, even for new and retired forms, and a wait of 0
        // days makes the form due the same day.
        row("drill miss, new form", 0, Event::DrillMissed, 1, 0);
        row("drill miss in box 4", 4, Event::DrillMissed, 1, 0);
        row("drill miss of a retired form", leitner::Retired, Event::DrillMissed, 1, 0);
        // The 3 days are simply box 3's wait; a right drill answer moves nothing.
        row("drill right leaves box 3", 3, Event::DrillRight, 3, 3);
        row("drill right, new form", 0, Event::DrillRight, 0, -1);
        row("quiz leaves a new form out", 0, Event::QuizAnswer, 0, -1);
        row("quiz leaves box 2", 2, Event::QuizAnswer, 2, 1);
        // Climbing lengthens the wait from 0 to 1, 3, 7 and 16 days; a right answer in box 5 then
        // takes the form out of the schedule.
        row("review right 1 -> 2", 1, Event::ReviewRight, 2, 1);
        row("review right 2 -> 3", 2, Event::ReviewRight, 3, 3);
        row("review right 3 -> 4", 3, Event::ReviewRight, 4, 7);
        row("review right 4 -> 5", 4, Event::ReviewRight, 5, 16);
        row("review right in 5 retires", 5, Event::ReviewRight, leitner::Retired, -1);
        row("review right, retired stays", leitner::Retired, Event::ReviewRight, leitner::Retired, -1);
        row("review right, not in boxes", 0, Event::ReviewRight, 0, -1);
        // Only a right answer at the first try climbs, so a form missed in the review stays due
        // that day.
        row("review right after a miss stays", 1, Event::ReviewRightAfterMiss, 1, 0);
        row("review miss in box 5", 5, Event::ReviewMissed, 1, 0);
        row("review miss in box 1", 1, Event::ReviewMissed, 1, 0);
    }

    void step()
    {
        QFETCH(int, box);
        QFETCH(int, event);
        QFETCH(int, next);
        QFETCH(int, dueDays);
        QCOMPARE(leitner::nextBox(box, Event(event)), next);
        // Uses the expected box, which the line above has already shown equal to the computed one.
        QCOMPARE(leitner::dueAfterDays(next), dueDays);
    }

    void eventFor_data()
    {
        QTest::addColumn<bool>("review");
        QTest::addColumn<bool>("quiz");
        QTest::addColumn<bool>("knew");
        QTest::addColumn<int>("attempt");
        QTest::addColumn<int>("event");
        QTest::newRow("drill right") << false << false << true << 1 << int(Event::DrillRight);
        // The attempt makes no difference in a drill: a right retry leaves the form in box 1,
        // where the miss put it.
        QTest::newRow("drill right at a retry") << false << false << true << 2 << int(Event::DrillRight);
        QTest::newRow("drill wrong or shown") << false << false << false << 1 << int(Event::DrillMissed);
        QTest::newRow("quiz wrong") << false << true << false << 1 << int(Event::QuizAnswer);
        QTest::newRow("review right") << true << false << true << 1 << int(Event::ReviewRight);
        // Here the attempt decides: 1 gives ReviewRight, 3 gives ReviewRightAfterMiss.
        QTest::newRow("review right at a retry") << true << false << true << 3 << int(Event::ReviewRightAfterMiss);
        QTest::newRow("review wrong") << true << false << false << 2 << int(Event::ReviewMissed);
    }

    void eventFor()
    {
        QFETCH(bool, review);
        QFETCH(bool, quiz);
        QFETCH(bool, knew);
        QFETCH(int, attempt);
        QFETCH(int, event);
        QCOMPARE(int(leitner::eventFor(review, quiz, knew, attempt)), event);
    }
};

QTEST_GUILESS_MAIN(TestLeitner)
#include "test_leitner.moc"
