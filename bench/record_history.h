#pragma once
// A pupil's long history for the record benchmarks: answers mixed over the
// exercises and the last year, one in five wrong, a quarter of those shown.

#include "record/record_types.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdlib>

// A row count as typed, with or without separators: 100000, 100,000, 1_000_000.
inline int rowsArgument(int argc, char *argv[], int fallback)
{
    if (argc < 2)
        return fallback;
    QByteArray digits(argv[1]);
    digits.replace(',', "").replace('_', "").replace('.', "").replace('\'', "");
    bool ok = false;
    const int rows = digits.toInt(&ok);
    return ok && rows > 0 ? rows : fallback;
}

// Answer n of `rows`, dated between a year ago and now, in order.
inline record::JudgedAnswer drawn(QRandomGenerator &random, const QDateTime &now, qint64 n, qint64 rows)
{
    using namespace record;
    static const QString exercises[] = {Conjugation, Conjugation, Declension, Pronouns, Quiz, Review};
    JudgedAnswer a;
    a.exercise = exercises[random.bounded(6)];
    a.origin = a.exercise == Review ? Conjugation : QString();
    const bool pronoun = a.exercise == Pronouns;
    a.lemma = pronoun ? QStringLiteral("hic haec hoc") : QStringLiteral("lauda:re");
    a.item = pronoun ? itemKey(1 + random.bounded(5)) : itemKey(1 + random.bounded(7), 1 + random.bounded(40));
    a.form = 1 + random.bounded(a.exercise == Declension ? 10 : pronoun ? 150
                                                                        : 126);
    a.expected = QStringLiteral("lauda:vera:mus");
    a.correct = random.bounded(5) != 0;
    a.shown = !a.correct && random.bounded(4) == 0;
    a.typed = a.shown ? QString() : a.correct ? a.expected
                                              : QStringLiteral("laudaveramus");
    a.marks = true;
    a.language = QStringLiteral("English");
    // Oldest first, one year back to now.
    a.at = now.addMSecs(-qint64(365) * 86400 * 1000 * (rows - n) / std::max<qint64>(rows, 1));
    return a;
}
