// What the start of a pronoun drill costs for its table: one fillPronounTable.

#include "pronouns/pronoun_table.h"

#include <QTest>

class BenchPronounTable : public QObject {
    Q_OBJECT
private slots:
    void fill()
    {
        PronounState state;
        QBENCHMARK
        {
            fillPronounTable(state, QStringLiteral(":"));
        }
        QCOMPARE(state.pronounTable(1, 8), QStringLiteral("no:bi:s"));
    }
};

QTEST_APPLESS_MAIN(BenchPronounTable)
#include "bench_pronoun_table.moc"
