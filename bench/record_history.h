#pragma once
// A pupil's long history for the record benchmarks: answers mixed over the
// exercises and the last year, one in five wrong, a quarter of those shown.

#include "record/record_types.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

// A row count as typed, with or without separators: 100000, 100,000,
// 1_000_000; none gives `fallback`. --help (or -h) prints `usage` and ends
// the program; anything else that is not a count ends it with the usage on
// standard error, rather than running the whole benchmark with the default.
inline int rowsArgument(int argc, char *argv[], int fallback, const char *usage)
{
    if (argc < 2)
        return fallback;
    const QByteArray argument(argv[1]);
    if (argument == "--help" || argument == "-h") {
        std::fputs(usage, stdout);
        std::exit(0);
    }
    QByteArray digits = argument;
    digits.replace(',', "").replace('_', "").replace('.', "").replace('\'', "");
    bool ok = false;
    const int rows = digits.toInt(&ok);
    if (!ok || rows <= 0 || argc > 2) {
        std::fprintf(stderr, "%s: not a count of answers: %s\n%s", argv[0], argv[argc > 2 && ok ? 2 : 1], usage);
        std::exit(2);
    }
    return rows;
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
