#pragma once
// What the three drills' answer boxes share: their text colours and the two
// keys that ask for the expected form instead of being typed.

#include "base/interface_language.h"

#include <QString>
#include <QtGlobal>

class QKeyEvent;
class QLineEdit;

namespace answerbox {

// &H00BBGGRR& colours of the answer text.
inline constexpr qint64 Black = 0x00000000; // typing
inline constexpr qint64 Red = 0x000000FF;   // the expected form, shown for a moment
inline constexpr qint64 Blue = 0x00FF0000;  // a right answer, left in its box

void setTextColour(QLineEdit *box, qint64 bbggrr);

// The parking box of a drill holds the focus while an answer is shown; it is
// never reached by Tab or a click and takes no text.
void makeParkingBox(QLineEdit *box, const QString &accessibleName);

// "?" and "/" show the expected form; they are never typed.
bool asksForAnswer(const QKeyEvent *key);

// What a screen reader reads out for a drill's question mark, which shows
// the expected form: German and Latin have their own, every other language
// the English words.
QString questionMarkName(uilanguage::Language language);

} // namespace answerbox
