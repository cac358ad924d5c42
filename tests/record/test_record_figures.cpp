// The progress window's figures from a small record: per exercise, tense,
// noun class and case, pronoun group; first-try shares that leave revealed
// answers out of the answers but count the question; the last fourteen days
// in the pupil's own days; the forms most often wrong; forms due.

#include "record/record_database.h"
#include "record_fixture.h"

#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

using namespace record;
using fixture::answer;

// One small record, written once by initTestCase before the other slots run, is read back through
// figures(), dueCount() and dueForms() and compared as lines of text. The slots that share it only
// read it, so their order doesn't matter, but a changed or added answer in initTestCase shifts the
// expected numbers in several of them. The upgrade test keeps apart from it with a directory and
// database of its own. The helpers turn tallies into text so that one comparison covers a whole
// list, its order included.
class TestRecordFigures : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after dir_ so that it is destroyed before the directory holding its file is
    // removed.
    std::unique_ptr<RecordDatabase> db_;

    // Puts an area's counts on one line. Tense 2 holds form 8 right at once and form 9 wrong, then
    // right: three answers to two questions, one of them right first, so "Conjugation 2 0: 3
    // answers, 1/2 first".
    static QString line(const AreaTally &row)
    {
        return QStringLiteral("%1 %2 %3: %4 answers, %5/%6 first")
            .arg(row.exercise)
            .arg(row.area)
            .arg(row.part)
            .arg(row.tally.answers)
            .arg(row.tally.rightFirstTry)
            .arg(row.tally.questions);
    }

    // Joins the per-day counts with the oldest day first and the day of the given time last, so a
    // string ending in "1 3" means one answer yesterday and three today.
    static QString days(const Tally &tally)
    {
        QStringList counts;
        for (qint64 n : tally.lastDays)
            counts << QString::number(n);
        return counts.join(QLatin1Char(' '));
    }

private slots:
    // Qt Test runs this before the other slots and runs none of them if a check in here fails, so
    // they can rely on a complete record.
    void initTestCase()
    {
        db_ = std::make_unique<RecordDatabase>(dir_.path());
        QVERIFY(db_->open());
        // The numbers come back in the expected texts as the item, here "1 4". For nouns and
        // pronouns the first number also gives the area: corpus counts under class 9, itemKey(5)
        // under group 5.
        const QString verb = itemKey(1, 4);
        const QString other = itemKey(2, 1);
        const QString corpus = itemKey(9, 2);
        const QString puella = itemKey(1, 3);
        // The list isn't in order of time: answers of the 19th and the 6th follow those of the
        // 20th. Figures such as the last answer must therefore come from the times, not from the
        // order of writing.
        const QList<JudgedAnswer> answers{
            // Conjugation: tense 2 (forms 7-12) and tense 1.
            answer(Conjugation, verb, 8, true, "2026-12-20T09:00:00Z"),
            answer(Conjugation, verb, 9, false, "2026-12-20T09:01:00Z"),
            answer(Conjugation, verb, 9, true, "2026-12-20T09:02:00Z"),
            fixture::shown(answer(Conjugation, other, 1, true, "2026-12-19T09:00:00Z")),
            answer(Conjugation, other, 1, true, "2026-12-19T09:01:00Z"),
            answer(Conjugation, other, 2, true, "2026-12-06T09:00:00Z"), // before the fourteen days
            // Declension: class 9 genitive plural missed twice, class 1
            // nominative singular and plural.
            answer(Declension, corpus, 7, false, "2026-12-18T09:00:00Z"),
            answer(Declension, corpus, 7, false, "2026-12-18T09:01:00Z"),
            answer(Declension, corpus, 7, true, "2026-12-18T09:02:00Z"),
            answer(Declension, puella, 1, true, "2026-12-18T09:03:00Z"),
            answer(Declension, puella, 6, true, "2026-12-18T09:04:00Z"),
            // Pronouns, late in the evening by UTC.
            answer(Pronouns, itemKey(2), 1, true, "2026-12-19T23:30:00Z"),
            answer(Pronouns, itemKey(2), 2, false, "2026-12-19T23:31:00Z"),
            answer(Pronouns, itemKey(2), 2, true, "2026-12-19T23:32:00Z"),
            // An answer given at half past midnight an hour east of UTC
            // counts on the pupil's day, not on UTC's.
            [] {
                JudgedAnswer a = answer(Pronouns, itemKey(5), 1, true);
                // The text keeps its offset of +01:00. In UTC this moment is 23:30 on the 19th, so
                // converting it first would turn the expected "3 1" of the pronouns into "4 0".
                a.at = QDateTime::fromString(QStringLiteral("2026-12-20T00:30:00+01:00"), Qt::ISODate);
                return a;
            }(),
            // The quiz: counted, but never among the forms to review.
            answer(Quiz, verb, 8, false, "2026-12-20T10:00:00Z"),
            // The review of the noun.
            fixture::reviewed(answer(Declension, corpus, 7, true, "2026-12-20T11:00:00Z")),
        };
        for (const JudgedAnswer &a : answers)
            QCOMPARE(db_->record(a), RecordDatabase::Written::Yes);
    }

    void areas()
    {
        // The time is passed in rather than read from the clock, so the fourteen days and the
        // forms due stay the same whenever the test runs.
        const ProgressFigures figures = db_->figures(fixture::utc("2026-12-20T12:00:00Z"));
        QStringList lines;
        for (const AreaTally &row : figures.areas)
            lines << line(row);
        // Area 0 is the exercise's total and part 0 the area's total, so one answer can count in
        // three rows. Noun forms 1 and 6 are the same case in singular and plural and share part
        // 1. The reviewed noun answer counts under Review alone: Declination stays at 5 answers,
        // not 6.
        QCOMPARE(lines, QStringList({
                            "Conjugation 0 0: 5 answers, 2/4 first",
                            "Conjugation 1 0: 2 answers, 1/2 first",
                            "Conjugation 2 0: 3 answers, 1/2 first",
                            "Declination 0 0: 5 answers, 2/3 first",
                            "Declination 1 0: 2 answers, 2/2 first",
                            "Declination 1 1: 2 answers, 2/2 first",
                            "Declination 9 0: 3 answers, 0/1 first",
                            "Declination 9 2: 3 answers, 0/1 first",
                            "Pronouns 0 0: 4 answers, 2/3 first",
                            "Pronouns 2 0: 3 answers, 1/2 first",
                            "Pronouns 5 0: 1 answers, 1/1 first",
                            "Quiz 0 0: 1 answers, 0/1 first",
                            "Quiz 2 0: 1 answers, 0/1 first",
                            "Review 0 0: 1 answers, 1/1 first",
                        }));
        // Four questions, two right at once: verb form 8 and form 2 of the other verb. Form 1 of
        // that verb was revealed before it was answered, so its later right answer doesn't count
        // as a first try.
        QCOMPARE(figures.find(Conjugation)->tally.firstTryShare(), 0.5);
        QCOMPARE(figures.find(Conjugation)->tally.lastAnswer, QStringLiteral("2026-12-20T09:02:00.000Z"));
        // The revealed answer of the 19th is no answer, but it is the latest
        // row of tense 1 only on that day.
        QCOMPARE(figures.find(Conjugation, 1)->tally.lastAnswer, QStringLiteral("2026-12-19T09:01:00.000Z"));
        // With no question asked there is no share to give, and -1 keeps that apart from 0, where
        // every first try was wrong.
        QCOMPARE(Tally{}.firstTryShare(), -1.0);
    }

    void lastFourteenDays_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("conjugation");
        QTest::addColumn<QString>("pronouns");
        // The days run from 7 to 20 December, so the answer of the 6th is just outside. The
        // revealed answer of the 19th isn't counted either, which leaves 1 for that day.
        QTest::newRow("today") << "2026-12-20T12:00:00Z" << "0 0 0 0 0 0 0 0 0 0 0 0 1 3"
                               << "0 0 0 0 0 0 0 0 0 0 0 0 3 1";
        // The window now starts on the 14th, which moves the 20th from the last place to the
        // seventh.
        QTest::newRow("a week later") << "2026-12-27T08:00:00Z" << "0 0 0 0 0 1 3 0 0 0 0 0 0 0"
                                      << "0 0 0 0 0 3 1 0 0 0 0 0 0 0";
        // The window starts on 21 December, a day after the last answer. The exercise rows must
        // still be found, with every day at 0.
        QTest::newRow("two weeks later") << "2027-01-03T08:00:00Z" << "0 0 0 0 0 0 0 0 0 0 0 0 0 0"
                                         << "0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    }

    void lastFourteenDays()
    {
        QFETCH(QString, now);
        QFETCH(QString, conjugation);
        QFETCH(QString, pronouns);
        const ProgressFigures figures =
            db_->figures(QDateTime::fromString(now, Qt::ISODate));
        QCOMPARE(days(figures.find(Conjugation)->tally), conjugation);
        QCOMPARE(days(figures.find(Pronouns)->tally), pronouns);
    }

    void mostWrongAndDue()
    {
        const ProgressFigures figures = db_->figures(fixture::utc("2026-12-20T12:00:00Z"));
        QStringList wrong;
        for (const WrongForm &form : figures.mostWrong)
            wrong << QStringLiteral("%1 %2 %3 %4: %5").arg(form.origin, form.item).arg(form.form).arg(form.lemma).arg(form.wrong);
        // The noun's two misses come before the single ones. The quiz's miss of verb form 8 is
        // absent, though it counts in the Quiz area.
        QCOMPARE(wrong, QStringList({"Declination 9 2 7 lauda:re: 2", "Conjugation 1 4 9 lauda:re: 1",
                                     "Pronouns 2 2 hic haec hoc: 1"}));
        // Due today: the verb missed today and the one revealed yesterday
        // (box 1), the pronoun; the noun went on to box 2 (tomorrow).
        QCOMPARE(figures.due, 3);
        // Forms overdue from earlier days are counted too: the three of the 20th plus the noun,
        // due on the 21st.
        QCOMPARE(db_->dueCount(QDate(2026, 12, 21)), 4);
        QStringList due;
        for (const ReviewForm &form : db_->dueForms(QDate(2026, 12, 21)))
            due << QStringLiteral("%1 %2 %3 box %4").arg(form.origin, form.item).arg(form.form).arg(form.box);
        // A right answer straight after a miss doesn't move a form on: verb form 9 was put right a
        // minute later and is still in box 1. The noun reached box 2 through its reviewed answer.
        QCOMPARE(due, QStringList({"Conjugation 2 1 1 box 1", "Pronouns 2 2 box 1", "Conjugation 1 4 9 box 1",
                                   "Declination 9 2 7 box 2"}));
        // The second argument caps the list, here at two of the four forms due.
        QCOMPARE(db_->dueForms(QDate(2026, 12, 21), 2).size(), 2);
    }

    // A record of schema version 1 (today's program's record without the
    // version 2 tallies) gains them at its first opening for writing, counted
    // from its rows, and every figure stays as version 1 gave it.
    void versionOneRecordGainsItsTallies()
    {
        QTemporaryDir dir;
        {
            // The inner scope closes the database before toVersion1 rewrites its file.
            RecordDatabase db(dir.path());
            QVERIFY(db.open());
            // A fixed seed gives the same 1500 answers on every run, so a failure can be repeated.
            QRandomGenerator random(7);
            for (int n = 0; n < 1500; ++n)
                QCOMPARE(db.record(fixture::mixed(random, n)), RecordDatabase::Written::Yes);
        }
        QCOMPARE(fixture::toVersion1(dir.path()), QString());
        const QDateTime now = fixture::utc("2026-12-20T18:00:00Z");
        // Writes every figure compared here as text, one line each, always for the same time, so
        // the lists taken before and after the upgrade can differ only through the record itself.
        const auto everything = [&](RecordDatabase &db) {
            QStringList lines;
            const ProgressFigures figures = db.figures(now);
            for (const AreaTally &row : figures.areas)
                lines << line(row) + QStringLiteral(", last ") + row.tally.lastAnswer + QStringLiteral(", days ")
                             + days(row.tally);
            for (const WrongForm &form : figures.mostWrong)
                lines << QStringList{form.origin, form.item, QString::number(form.form), form.lemma, form.expected,
                                     QString::number(form.wrong)}
                             .join(QLatin1Char(' '));
            lines << QStringLiteral("due %1").arg(figures.due);
            for (const QDate &day : {QDate(2026, 11, 10), QDate(2026, 12, 1), now.date(), QDate(2027, 3, 1)}) {
                lines << QStringLiteral("due on %1: %2").arg(day.toString(Qt::ISODate)).arg(db.dueCount(day));
                for (const RecordDatabase::AreaCount &count : db.dueByArea(day))
                    lines << QStringLiteral("  %1 %2: %3").arg(count.exercise).arg(count.area).arg(count.count);
                for (const ReviewForm &form : db.dueForms(day))
                    lines << QStringLiteral("  %1 %2 %3 box %4 due %5")
                                 .arg(form.origin, form.item)
                                 .arg(form.form)
                                 .arg(form.box)
                                 .arg(form.due.toString(Qt::ISODate));
            }
            return lines;
        };
        QStringList before;
        {
            RecordDatabase db(dir.path());
            // Opened read-only, the record stays at version 1, so these lines are what the old
            // tables give. Opening it for writing here would upgrade it and leave nothing to
            // compare with.
            QVERIFY(db.open(RecordDatabase::Mode::ReadOnly));
            before = everything(db);
        }
        // These two checks make sure there is something to compare: an empty record, or one with
        // nothing due on that day, could match before and after without proving anything.
        QVERIFY(before.size() > 100);
        QVERIFY(!before.contains(QStringLiteral("due on 2026-12-01: 0")));
        RecordDatabase db(dir.path());
        QVERIFY2(db.open(), qPrintable(db.reason()));
        fixture::Peek peek(dir.path());
        // The upgrade doesn't stop at version 2 but carries the record on to version 3 in the same
        // opening.
        QCOMPARE(peek.value(QStringLiteral("PRAGMA user_version")), QStringLiteral("3"));
        QCOMPARE(fixture::tallyDifferences(peek), QStringList());
        const QStringList after = everything(db);
        // Running to the longer length catches missing and extra lines, since value() gives an
        // empty string past the end of a list. Comparing line by line makes a failure show the
        // figure that changed.
        for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
            QCOMPARE(after.value(i), before.value(i));
    }

    // Closes the database while its directory still exists; dir_ removes that only when the test
    // object is destroyed.
    void cleanupTestCase() { db_.reset(); }
};

// Nothing here opens a window, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestRecordFigures)
#include "test_record_figures.moc"
