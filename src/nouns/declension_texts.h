#pragma once
// Texts of the declension drill and its chooser by interface language, and
// the chooser's list: its entries in list order and the class each position
// picks (the list is not in the program's class order).

#include "base/interface_language.h"

#include <QString>
#include <array>

namespace nouns {

inline constexpr int ChooserEntryCount = 9;

// Captions the drill window sets when it loads. French, Spanish and Italian
// read the English ones; any other language without texts gets the window's
// own ("&Ok", "Noun Declension").
struct DrillCaptions {
    QString helpLabel;   // HelpLabel
    QString okButton;    // Continue
    QString quitButton;  // DeclQuitButton
    QString windowTitle;
    QString singular;    // Frame1
    QString plural;      // Frame2
};
DrillCaptions drillCaptions(uilanguage::Language language);

// What the chooser shows. English, French, Spanish and Italian take the
// English texts, German and Latin their own; any other language falls
// back to the English texts, so the chooser always has a list to choose from.
struct ChooserTexts {
    QString windowTitle;
    QString okButton;     // SdeclOK
    QString cancelButton; // Command2
    std::array<QString, ChooserEntryCount> entries; // list order, position 0..8
};
ChooserTexts chooserTexts(uilanguage::Language language);

// The class (1..9) picked by list position 0..8; 0 for any other position.
int classAtPosition(int position);

// What a screen reader says for the controls that show no caption of their
// own: German and Latin have their own words, every other language the
// English ones.
// What answer box 0..9 asks ("nominative singular"); empty outside 0..9.
QString boxDescription(int box, uilanguage::Language language);
// The drill's parking box, which holds the focus while an answer is shown.
QString parkingBoxName(uilanguage::Language language);
// The chooser's list.
QString chooserListName(uilanguage::Language language);

} // namespace nouns
