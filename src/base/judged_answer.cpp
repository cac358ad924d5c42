/*
 * Writes item keys as decimal numbers and parses them back, turning malformed keys into {0, 0}.
 */
#include "base/judged_answer.h"

#include <QStringList>

namespace record {

QString itemKey(int classNumber, int entry)
{
    return QString::number(classNumber) + QLatin1Char(' ') + QString::number(entry);
}

QString itemKey(int group)
{
    return QString::number(group);
}

std::pair<int, int> itemNumbers(const QString &item)
{
    // Empty parts are kept: "" still gives a parts[0], and "3 " gives "3" and "", whose toInt
    // fails.
    const QStringList parts = item.split(QLatin1Char(' '));
    if (parts.size() > 2)
        return {0, 0};
    bool ok = false;
    const int first = parts[0].toInt(&ok);
    if (!ok || first <= 0)
        return {0, 0};
    if (parts.size() == 1)
        return {first, 0};
    const int second = parts[1].toInt(&ok);
    return ok && second > 0 ? std::pair{first, second} : std::pair{0, 0};
}

} // namespace record
