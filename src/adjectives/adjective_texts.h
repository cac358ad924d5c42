#pragma once
// Texts of the adjective drill and its chooser by interface language:
// English, German and Latin have their own, every other language reads the
// English ones.

#include "adjectives/adjective_drill.h"

#include "base/interface_language.h"

#include <QString>
#include <array>

namespace adjectives {

struct DrillTexts {
    QString title;
    QString ok;        // AdjOK
    QString quit;      // AdjQuit
    QString singular;  // AdjFrame1
    QString plural;    // AdjFrame2
    QString helpLabel; // HelpLabel
    QString parkingBox;
    std::array<QString, GenderCount> genders; // the column heads
};
DrillTexts drillTexts(uilanguage::Language language);

struct ChooserTexts {
    QString title;
    QString ok;     // AdjChooseOK
    QString cancel; // AdjChooseCancel
    QString list;   // what a screen reader calls the list
    std::array<QString, ChoiceCount> entries;
};
ChooserTexts chooserTexts(uilanguage::Language language);

// "Positive", "Comparative", "Superlative" in the interface language.
QString degreeTitle(Degree degree, uilanguage::Language language);
// The adjective's three nominatives and its meaning ("bonus, bona, bonum =
// good"; Latin without a meaning), in colon notation.
QString headline(const Question &question, uilanguage::Language language);
// What box 0..29 asks, for a screen reader ("nominative singular masculine").
QString boxDescription(int box, uilanguage::Language language);

} // namespace adjectives
