#pragma once
// Every text of the verb-form quiz, by interface language: German gives the
// German texts, Latin the Latin ones, and every other language (English,
// French, Italian, Spanish or anything else) the English ones.
//
// The identification is put together from pieces; the user's own text and the
// correct one differ in English in the number piece ("Sing, " against "Sing., ").

#include "base/interface_language.h"

#include <QString>
#include <QStringList>

struct QuizState;
struct QuizSelection;

namespace quiz {

// Captions set each time the window is drawn, plus the texts of the solution
// display and the names screen readers announce for controls without a caption.
struct WindowTexts {
    QString windowTitle;
    QString yourAnswer;    // YourAnswerLabel
    QString correctAnswer; // YourAnswerLabel while the solution is shown
    QString helpLabel;
    QString identifyLabel;
    QString ok;
    QString cancel;
    QString first;
    QString second;
    QString third;
    QString singular;
    QString plural;

    QString conjListName;
    QString tenseListName;
    QString questionName;
};
WindowTexts windowTexts(uilanguage::Language language);

// The seven entries of QuizConjList (position i = conjugation i + 1) and the
// 21 of QuizTenseList (position i = tense i + 1).
QStringList conjugationEntries(uilanguage::Language language);
QStringList tenseEntries(uilanguage::Language language);

} // namespace quiz

// The identification the selections make up: person piece, number piece, the
// selected tense entry, ", ", the selected conjugation entry (an empty text
// for a list without a selection).
QString quizComposeAnswer(uilanguage::Language language, const QuizSelection &selection,
                          const QString &tenseText, const QString &conjText);

// The correct identification of the analysed item, from the list texts as the
// window has them filled.
QString quizCorrectText(uilanguage::Language language, const QuizState &quiz,
                        const QStringList &tenseEntries, const QStringList &conjEntries);

// The Wrong window's line after a wrong identification of the analysed item:
// a sentence for each part chosen wrong (person, number, tense, conjugation,
// one a line), naming the wrong choice; empty when every part is right.
QString quizWrongParts(uilanguage::Language language, const QuizState &quiz, const QuizSelection &selection,
                       const QStringList &tenseEntries, const QStringList &conjEntries);
