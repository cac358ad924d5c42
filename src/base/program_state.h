#pragma once
// Every value the program keeps for the whole run, in one object created in
// main() and handed to the windows by reference. The names are the program's
// own; 16-bit values keep their width (the settings file stores them so).

#include "base/interface_language.h"
#include "base/noun_state.h"
#include "base/pronoun_state.h"
#include "base/quiz_state.h"
#include "base/verb_state.h"
#include "base/word_list_state.h"

#include <QString>
#include <QtGlobal>

struct ProgramState {
    // Options, read from and written to the settings file.
    QString uiLanguage = QStringLiteral("English");
    qint16 vowelLengthFlag = 0; // 1 shows vowel-length marks, 0 hides them
    qint16 soundOn = 0;         // -1 sound effects on, 0 off
    qint16 delayFactor = 4000;  // length of a pause in delay steps

    // Options of the second settings file (quintaro-extra.ini).
    bool macronLetters = false; // long vowels shown as ā rather than a:

    // The language uiLanguage names, which picks the interface texts.
    uilanguage::Language language() const { return uilanguage::fromSetting(uiLanguage); }

    // Forms are shown with macron letters: the option is on and so are the
    // vowel-length marks.
    bool showsMacrons() const { return macronLetters && vowelLengthFlag == 1; }

    // Set when an exercise is opened.
    QString lengthMark;   // ":" or "", put after long vowels when forms are composed

    // The running score of the whole run; the counters are wider than 16 bits
    // so a long session cannot overflow them.
    qint32 answersGiven = 0;
    qint32 rightAnswers = 0;
    qint16 scorePercent = 0;

    // The verb drill's selection and position.
    qint16 chosenConjugation = 0;
    qint16 chosenTense = 0;
    qint16 tenseMode = 0;
    qint16 formOffset = 0;
    qint16 personIndex = 0;

    VerbParadigm paradigm;

    VerbState verbs;
    NounState nouns;
    PronounState pronouns;
    QuizState quiz;

    // A teacher's word list, read on first use.
    WordListState wordList;
};
