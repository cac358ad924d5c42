#pragma once
// The texts of the pronoun chooser and the pronoun drill by interface
// language: German gives the German texts, Latin the Latin ones, every
// other language (Spanish, French, an unknown word) the English ones.

#include "base/interface_language.h"

#include <QString>
#include <QStringList>

namespace pronountexts {

struct ChooserTexts {
    QString title;
    QString cancel; // PronounChooseCancel
    QString ok;     // PronounChooseOK
    QStringList groups; // the five entries of PronounChooseList, in list order
};

struct DrillTexts {
    QString title;
    QString ok;   // Pcontinue
    QString quit; // PronounQuit
    // What a screen reader says for the parking box, which holds the focus
    // while the expected form is shown, and adds for the question mark.
    QString parkingBox;          // Pdummy
    QString questionDescription; // PQuestion
    QString helpLabel;           // Label16
};

ChooserTexts chooser(uilanguage::Language language);
DrillTexts drill(uilanguage::Language language);
// The title of a group (list position 0..4) over the drill's fields; a
// position outside 0..4 gives the first group's title.
QString groupTitle(int group, uilanguage::Language language);

} // namespace pronountexts
