#include "options/delay_factor.h"

#include "feedback/half_even.h"

#include <algorithm>

namespace delayfactor {

namespace {

struct Row {
    const char *language;
    const char *title;
    const char *test;
    const char *ok;
    const char *cancel;
    const char *testWord;
};

// clang-format off
constexpr Row Table[] = {
    {"English", "Set Delay Factor",           "&Test",     "&OK",  "&Cancel",   "Delay"},
    {"French",  "Set Delay Factor",           "&Test",     "&OK",  "&Cancel",   "Delay"},
    {"Spanish", "Set Delay Factor",           "&Test",     "&OK",  "&Cancel",   "Delay"},
    {"Italian", "Set Delay Factor",           "&Test",     "&OK",  "&Cancel",   "Delay"},
    {"German",  "Verzögerungsintervall",      "&Probe",    "&OK",  "&Abbrechen", "Verzögerung"},
    {"Latin",   "Moram electronicam ordina!", "&Probatio", "&Ita", "&Reverte!", "Mora"},
};
// clang-format on

} // namespace

int positionFor(qint16 factor)
{
    const double rounded = roundHalfEven(factor / 100.0);
    return std::clamp(static_cast<int>(rounded), MinPosition, MaxPosition);
}

QString displayFor(qint16 factor)
{
    return QString::number(factor / 100.0);
}

qint16 factorFor(int position)
{
    return static_cast<qint16>(std::clamp(position, MinPosition, MaxPosition) * 100);
}

std::optional<Texts> textsFor(const QString &language)
{
    for (const Row &row : Table) {
        if (language == QLatin1String(row.language))
            return Texts{QString::fromUtf8(row.title), QString::fromUtf8(row.test), QString::fromUtf8(row.ok),
                         QString::fromUtf8(row.cancel), QString::fromUtf8(row.testWord)};
    }
    return std::nullopt;
}

QString scrollBarName(const QString &language)
{
    if (language == QLatin1String("German"))
        return QStringLiteral("Verzögerungsfaktor / 100");
    if (language == QLatin1String("Latin"))
        return QStringLiteral("mora / 100");
    return QStringLiteral("Delay factor / 100");
}

} // namespace delayfactor
