#pragma once
// Helpers for the record tests: answers as the drills hand them over, and a
// second, plain SQLite connection to look into the file as a teacher's tool
// would.

#include "record/record_types.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace fixture {

inline QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

inline record::JudgedAnswer answer(const QString &exercise, const QString &item, int form, bool correct,
                                   const char *at = "2026-12-20T10:00:00Z")
{
    record::JudgedAnswer a;
    a.exercise = exercise;
    a.lemma = exercise == record::Pronouns ? QStringLiteral("hic haec hoc") : QStringLiteral("lauda:re");
    a.item = item;
    a.form = form;
    a.expected = QStringLiteral("lauda:s");
    a.typed = correct ? a.expected : QStringLiteral("laudas");
    a.correct = correct;
    a.marks = true;
    a.language = QStringLiteral("English");
    a.at = utc(at);
    return a;
}

inline record::JudgedAnswer shown(record::JudgedAnswer a)
{
    a.shown = true;
    a.correct = false;
    a.typed.clear();
    return a;
}

inline record::JudgedAnswer reviewed(record::JudgedAnswer a)
{
    a.origin = a.exercise;
    a.exercise = record::Review;
    return a;
}

// A plain connection to the record file of `folder`, closed at the end.
class Peek {
public:
    explicit Peek(const QString &folder)
    {
        static QAtomicInt counter;
        name_ = QStringLiteral("peek-%1").arg(counter.fetchAndAddRelaxed(1));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(QDir(folder).filePath(record::FileName));
        db.open();
    }
    ~Peek()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

    // The rows of `sql`, each as its values joined by "|".
    QStringList rows(const QString &sql) const
    {
        QStringList result;
        QSqlQuery query(db());
        if (!query.exec(sql))
            return {QStringLiteral("error: ") + query.lastError().text()};
        while (query.next()) {
            QStringList values;
            for (int c = 0; c < query.record().count(); ++c)
                values << query.value(c).toString();
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }
    QString value(const QString &sql) const { return rows(sql).value(0); }

private:
    QString name_;
};

// A random mix of what the drills hand over: the five exercises, right,
// wrong and revealed answers, second tries, and reviews of forms missed
// before, on days spread over some weeks.
inline record::JudgedAnswer mixed(QRandomGenerator &random, int n)
{
    static const QString exercises[] = {record::Conjugation, record::Declension, record::Pronouns, record::Quiz, record::Review, record::Review};
    record::JudgedAnswer a;
    a.exercise = exercises[random.bounded(6)];
    a.origin = a.exercise == record::Review ? (random.bounded(2) ? record::Conjugation : record::Declension) : QString();
    const QString &kind = a.origin.isEmpty() ? a.exercise : a.origin;
    const bool pronoun = kind == record::Pronouns;
    a.lemma = pronoun ? QStringLiteral("hic haec hoc") : QStringLiteral("lauda:re");
    // A small pool of forms, so that the review meets forms missed before.
    a.item = pronoun ? record::itemKey(1 + random.bounded(5)) : record::itemKey(1 + random.bounded(3), 1 + random.bounded(4));
    a.form = 1 + random.bounded(kind == record::Declension ? 10 : pronoun ? 150
                                                                          : 126);
    a.expected = QStringLiteral("lauda:s") + QString::number(n % 7);
    a.correct = random.bounded(3) != 0;
    a.shown = !a.correct && random.bounded(4) == 0;
    a.typed = a.shown ? QString() : a.correct ? a.expected
                                              : QStringLiteral("laudas");
    a.newQuestion = random.bounded(3) != 0;
    a.marks = true;
    a.language = QStringLiteral("English");
    a.at = QDateTime(QDate(2026, 11, 1), QTime(8, 0)).addSecs(qint64(n) * 4000);
    return a;
}

// The record's tallies against a count of its rows made here, one line per
// difference ("forms: <tally> | <count>"); empty when they agree.
inline QStringList tallyDifferences(const class Peek &peek);

// Years of answers: the record's rows copied over `doublings` times (a
// record of 2^doublings times the rows), for the cases that need a long file.
inline bool doubleRows(const QString &folder, int doublings)
{
    Peek peek(folder);
    QSqlQuery grow(peek.db());
    for (int i = 0; i < doublings; ++i) {
        if (!grow.exec(QStringLiteral(
                "INSERT INTO answers (at, exercise, origin, lemma, item, form, expected, typed, correct, shown,"
                " marks, language, attempt) SELECT at, exercise, origin, lemma, item, form, expected, typed,"
                " correct, shown, marks, language, attempt FROM answers")))
            return false;
    }
    return true;
}

// The record of `folder` as the program of schema version 2 left it: its
// rows and tallies, without the persons per day; what went wrong, empty when
// it went.
inline QString toVersion2(const QString &folder)
{
    Peek peek(folder);
    QSqlQuery strip(peek.db());
    for (const char *sql : {"DROP TABLE person_days", "PRAGMA user_version = 2", "VACUUM"})
        if (!strip.exec(QString::fromLatin1(sql)))
            return QString::fromLatin1(sql) + QStringLiteral(": ") + strip.lastError().text();
    return {};
}

// The record of `folder` as the program of schema version 1 left it: its
// rows, without the tallies of the later versions.
inline QString toVersion1(const QString &folder)
{
    if (const QString failed = toVersion2(folder); !failed.isEmpty())
        return failed;
    Peek peek(folder);
    QSqlQuery strip(peek.db());
    for (const char *sql : {"DROP TABLE areas", "DROP INDEX daily_day", "DROP TABLE forms", "DROP TABLE due_days",
                            "DROP INDEX review_order", "PRAGMA user_version = 1", "VACUUM"})
        if (!strip.exec(QString::fromLatin1(sql)))
            return QString::fromLatin1(sql) + QStringLiteral(": ") + strip.lastError().text();
    return {};
}

inline QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes the process act as an ordinary user for a while when it runs as
// root, to whom every folder is writable.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
#if defined(Q_OS_UNIX)
        if (geteuid() == 0)
            switched_ = setegid(65534) == 0 && seteuid(65534) == 0;
#endif
    }
    ~AsOrdinaryUser()
    {
#if defined(Q_OS_UNIX)
        if (switched_) {
            [[maybe_unused]] const int u = seteuid(0);
            [[maybe_unused]] const int g = setegid(0);
        }
#endif
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool switched_ = false;
};

inline QStringList tallyDifferences(const Peek &peek)
{
    const char *const pairs[][3] = {
        {"daily",
         "SELECT exercise, day, SUM(answers), SUM(questions), SUM(right_first), MAX(last_at) FROM daily"
         " GROUP BY exercise, day HAVING SUM(answers) + SUM(questions) > 0 ORDER BY 1, 2",
         "SELECT exercise, date(at, 'localtime') AS day, SUM(shown = 0), SUM(attempt = 1),"
         " SUM(attempt = 1 AND correct = 1), MAX(iif(shown = 0, at, NULL)) FROM answers"
         " GROUP BY exercise, day ORDER BY 1, 2"},
        {"areas",
         "SELECT exercise, SUM(answers), SUM(questions), SUM(right_first), MAX(last_at) FROM areas"
         " GROUP BY exercise HAVING SUM(answers) + SUM(questions) > 0 ORDER BY 1",
         "SELECT exercise, SUM(shown = 0), SUM(attempt = 1), SUM(attempt = 1 AND correct = 1),"
         " MAX(iif(shown = 0, at, NULL)) FROM answers GROUP BY exercise ORDER BY 1"},
        {"forms",
         "SELECT origin, item, form, answers, right_first, wrong, last_at, ifnull(wrong_at, '') FROM forms"
         " ORDER BY 1, 2, 3",
         "SELECT origin, item, form, COUNT(*), SUM(attempt = 1 AND correct = 1), SUM(correct = 0), MAX(at),"
         " ifnull(MAX(iif(correct = 0, at, NULL)), '') FROM answers WHERE shown = 0 GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"},
        {"forms (latest wrong answer)",
         "SELECT origin, item, form, lemma, expected FROM forms WHERE wrong > 0 ORDER BY 1, 2, 3",
         "SELECT origin, item, form, lemma, expected FROM answers AS a WHERE correct = 0 AND shown = 0"
         " AND id = (SELECT id FROM answers AS b WHERE b.origin = a.origin AND b.item = a.item"
         " AND b.form = a.form AND correct = 0 AND shown = 0 ORDER BY at DESC, id DESC LIMIT 1) ORDER BY 1, 2, 3"},
        {"due_days",
         "SELECT origin, due, SUM(forms) FROM due_days GROUP BY 1, 2 HAVING SUM(forms) > 0 ORDER BY 1, 2",
         "SELECT origin, due, COUNT(*) FROM review WHERE box <= 5 GROUP BY 1, 2 ORDER BY 1, 2"},
        {"person_days",
         "SELECT exercise, person, day, answers, questions, right_first, ifnull(last_at, '') FROM person_days"
         " ORDER BY 1, 2, 3",
         "SELECT exercise, (form - 1) % 6 + 1 AS person, date(at, 'localtime') AS day, SUM(shown = 0),"
         " SUM(attempt = 1), SUM(attempt = 1 AND correct = 1), ifnull(MAX(iif(shown = 0, at, NULL)), '')"
         " FROM answers WHERE exercise IN ('Conjugation', 'Quiz') GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"},
    };
    QStringList differences;
    for (const auto &pair : pairs) {
        const QStringList tallies = peek.rows(QString::fromLatin1(pair[1]));
        const QStringList counted = peek.rows(QString::fromLatin1(pair[2]));
        for (qsizetype i = 0; i < std::max(tallies.size(), counted.size()); ++i) {
            if (tallies.value(i) != counted.value(i))
                differences << QStringLiteral("%1: %2 | %3").arg(QString::fromLatin1(pair[0]), tallies.value(i), counted.value(i));
        }
        if (tallies.isEmpty())
            differences << QStringLiteral("%1: empty").arg(QString::fromLatin1(pair[0]));
    }
    return differences;
}

} // namespace fixture
