#pragma once
// Texts of the conjugation drill and its two choosers by interface language.
// Each table has its own rule for the languages it has no column for: the
// drill and the tense/mood chooser keep their previous texts, the
// conjugation chooser uses the English column.

#include "base/interface_language.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace verbs {

// Captions the drill window sets each time it becomes active.
struct DrillCaptions {
    QString okButton;     // Ccontinue
    QString quitButton;   // Cquit
    QString firstPerson;  // FirstPerson
    QString secondPerson; // SecondPerson
    QString thirdPerson;  // ThirdPerson
    QString singular;     // Singular
    QString plural;       // Plural
    QString helpLabel;    // HelpLabel
};

// English, German and Latin; nothing for any other language, so the
// window keeps what it shows.
std::optional<DrillCaptions> drillCaptions(uilanguage::Language language);

// What a screen reader says for the controls that show no caption of their
// own: German and Latin have their own words, every other language the
// English ones.
// Answer box 0..5 ("1st person singular" ...); empty outside 0..5.
QString answerBoxDescription(int box, uilanguage::Language language);
// The drill's parking box, which holds the focus while an answer is shown.
QString parkingBoxName(uilanguage::Language language);
// The lists of the conjugation chooser and the tense/mood chooser.
QString conjugationListName(uilanguage::Language language);
QString tenseMoodListName(uilanguage::Language language);

struct ChooserTexts {
    QString title;   // window title (empty for the tense/mood chooser)
    QString heading; // TenseMoodLabel (empty for the conjugation chooser)
    QString okButton;
    QString cancelButton;
    QStringList rows;
};

// The conjugation chooser: the seven verb classes and the way to a single
// tense or mood. German and Latin have their own column; every other
// language, which has no texts of its own, reads the English one so the
// chooser stays usable.
ChooserTexts conjugationChooserTexts(uilanguage::Language language);

// Rows of the conjugation chooser; the last one leads to the tense/mood chooser.
constexpr int ConjugationRows = 8;
constexpr int TenseMoodRow = 7;

// The tense/mood chooser: French, Spanish and Italian read the English
// column; any other language without a column gets nothing (an empty list and
// the captions as they were).
std::optional<ChooserTexts> tenseMoodChooserTexts(uilanguage::Language language);

constexpr int TenseMoodRows = 21;

} // namespace verbs
