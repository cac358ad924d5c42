/*
 * Converts between the stored delay factor and the scroll bar's position, and picks the dialog's
 * texts by language. The dialog sets its bar with positionFor and stores factorFor on OK, so a
 * factor of 4050 accepted untouched comes back as 4000.
 */
#include "options/delay_factor.h"

#include "feedback/half_even.h"

#include <algorithm>

namespace delayfactor {

namespace {

struct Row {
    const char *title;
    const char *test;
    const char *ok;
    const char *cancel;
    const char *testWord;
};

// clang-format off
constexpr uilanguage::Columns<Row> Table{
    {"Set Delay Factor",           "&Test",     "&OK",  "&Cancel",    "Delay"},       // English
    {"Verzögerungsintervall",      "&Probe",    "&OK",  "&Abbrechen", "Verzögerung"}, // German
    {"Moram electronicam ordina!", "&Probatio", "&Ita", "&Reverte!",  "Mora"},        // Latin
};

constexpr uilanguage::Columns<const char *> ScrollBarNames{"Delay factor / 100", "Verzögerungsfaktor / 100",
                                                           "mora / 100"};
// clang-format on

} // namespace

int positionFor(qint16 factor)
{
    // Dividing by 100.0 keeps the fraction for the rounding: 4150 gives 41.5 and so 42. The clamp
    // brings 32767, rounded to 328, down to 327 and lifts negative results to 0.
    const double rounded = roundHalfEven(factor / 100.0);
    return std::clamp(static_cast<int>(rounded), MinPosition, MaxPosition);
}

QString displayFor(qint16 factor)
{
    return QString::number(factor / 100.0);
}

qint16 factorFor(int position)
{
    // Clamping before the multiplication keeps the product within 0 to 32700, so the cast loses
    // nothing.
    return static_cast<qint16>(std::clamp(position, MinPosition, MaxPosition) * 100);
}

std::optional<Texts> textsFor(uilanguage::Language language)
{
    const Row *row = Table.find(language, uilanguage::Fallback::RomanceToEnglish);
    if (!row)
        return std::nullopt;
    return Texts{QString::fromUtf8(row->title), QString::fromUtf8(row->test), QString::fromUtf8(row->ok),
                 QString::fromUtf8(row->cancel), QString::fromUtf8(row->testWord)};
}

QString scrollBarName(uilanguage::Language language)
{
    return ScrollBarNames.text(uilanguage::columnOrEnglish(language));
}

} // namespace delayfactor
