#pragma once
// The delay dialog's arithmetic and texts. The scroll bar shows the delay
// factor divided by 100; the factor is a 16-bit value (the settings file
// keeps it so), so the bar stops at 327: 327 x 100 = 32700 still fits, while
// 328 x 100 would not and would make the next start fall back to the
// default settings.

#include "base/interface_language.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace delayfactor {

constexpr int MinPosition = 0;
constexpr int MaxPosition = 327;
constexpr int ArrowStep = 1;
constexpr int PageStep = 20;

// The scroll bar position for a factor: factor / 100 rounded to the nearest
// integer, halves to the even neighbour (4050 -> 40), kept within the bar.
int positionFor(qint16 factor);
// The number shown above the bar when the dialog is first loaded: factor / 100
// as a decimal number ("40" for 4000, "40.5" for 4050).
QString displayFor(qint16 factor);
// The factor that OK stores for a position.
qint16 factorFor(int position);

struct Texts {
    QString title;
    QString test;
    QString ok;
    QString cancel;
    QString testWord; // Label1 of the test window
};

// The texts of the dialog and its test window: French, Italian and Spanish
// read the English ones; none for any other language without texts (the
// windows keep what they show).
std::optional<Texts> textsFor(uilanguage::Language language);

// What a screen reader says for the scroll bar: German and Latin have
// their own words, every other language the English ones.
QString scrollBarName(uilanguage::Language language);

} // namespace delayfactor
