#pragma once
// Helpers for the record tests: answers as the drills hand them over, and a
// second, plain SQLite connection to look into the file as a teacher's tool
// would.

#include "record/record_types.h"

#include <QAtomicInt>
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

} // namespace fixture
