#pragma once
// The translation line of the conjugation drill: an English or German
// rendering of the asked form, from the person pronoun, the glosses of the
// current verb and fixed auxiliaries.

#include "base/interface_language.h"

#include <QString>
#include <array>
#include <optional>

struct ProgramState;

// Person pronoun 1..6: the German set for German, the English set for every
// other language. Empty outside 1..6.
QString personPronoun(uilanguage::Language language, int person);

// Loads the six person pronouns of uiLanguage into state.verbs.personPronoun.
void loadPersonPronouns(ProgramState &state);

// The translation of the form asked by chosenConjugation, chosenTense and
// personIndex (person = personIndex + 1), with the loaded personPronoun and
// the glosses of the current verb. Only English and German have rules;
// every other language gives nothing (std::nullopt), and the line keeps its
// text. A tense, person or conjugation outside its range reads its missing
// inputs as empty texts. A verb of the teacher's word list gives its meaning
// line in every language.
std::optional<QString> buildTranslation(const ProgramState &state);
