#pragma once
// Names of the conjugation classes and of the 21 tenses and moods shown by the
// conjugation drill, and the texts its title, tense label and base-form label
// get from them.

#include "feedback/wrong_answer_note.h"

#include <QString>

struct ProgramState;

// English, Spanish, French and Italian share the English titles; every
// other language but German and Latin has no titles of its own.
// Title of conjugation 1..5 in `language`; empty for esse,
// velle, any other number and a language without texts.
QString conjugationTitle(uilanguage::Language language, int conjugation);

// Title of tense 1..21 in `language`; numbers outside 1..21
// and a language without texts read as empty.
QString tenseTitle(uilanguage::Language language, int tense);

// Tense, mood and voice as they follow the person in a form's name (the
// wrong-answer line, the review, the record's lists): English the drill's
// title ("Present Indicative"), German the school names ("Futur I Passiv",
// "Futur II"), Latin in the genitive ("praesentis indicativi activi",
// "imperativi"; without the voice when `hasVoice` is false, for esse and
// velle). Empty outside 1..21.
QString tenseOfFormName(uilanguage::Column language, int tense, bool hasVoice = true);

// What the drill window shows: its window title, the TenseName label and the
// BaseForm label.
struct GrammarLabels {
    QString windowTitle;
    QString tenseName;
    // "Esse" or "Velle" for conjugations 6 and 7; otherwise the infinitive of
    // the current verb of chosenConjugation (empty outside 1..7).
    QString baseForm;

    bool operator==(const GrammarLabels &) const = default;
};

// Stores the title of chosenConjugation (1..5) and all 21 tense titles of the
// language group in state.verbs (a language without texts stores nothing, so
// the previous titles stay), and returns the labels for chosenConjugation and
// chosenTense.
GrammarLabels applyGrammarLabels(ProgramState &state);
