#pragma once
// Paradigms of the declension drill: one noun drawn from every class, its ten
// forms, its gloss line and the heading of its declension, all composed with
// the lengthMark current at the build.

#include "base/noun_state.h"
#include "base/word_list_state.h"
#include "nouns/noun_lexicon.h"
#include "base/answer_comparison.h"
#include "base/interface_language.h"

#include <QString>
#include <array>

class RandomSource;

namespace nouns {

// The order in which the classes draw their nouns (it decides which random
// number goes to which class).
inline constexpr std::array<int, ClassCount> DrawOrder{1, 2, 3, 4, 8, 9, 5, 6, 7};

// Everything the drill shows of one noun.
struct ComposedNoun {
    QString stem;        // classes 1-7 the stem, classes 8 and 9 the nominative
    QString obliqueStem; // classes 8 and 9 only
    std::array<QString, SlotCount + 1> endings{}; // slot 1..10 (0 unused), after the noun's own changes
    std::array<QString, BoxCount> forms{};        // box 0..9
    QString glossLine;   // e.g. "fortu:na (f) = luck"; empty outside the known languages
    QString heading;     // e.g. "First Declension:"; empty outside the known languages
};

// Composes noun `number` of `nounClass` (the drill does this for the drawn
// noun; the table printer for every noun). Outside the lists: all empty.
// `language` picks the texts: English, French, Spanish and Italian the
// English ones, German the German, Latin the Latin ones (dictionary form and
// gender only); any other language leaves heading and gloss line empty, but
// fru:ctus keeps its English gloss line.
ComposedNoun composeNoun(int nounClass, int number, uilanguage::Language language, const QString &lengthMark);

// A noun of the teacher's word list, by the same rules as the lexicon's
// nouns of its class; an i-stem of the third declension takes -ium (a
// neuter in -e, -al, -ar also -i: and -ia) and the i-stem heading, a fifth-
// declension noun -ei: after a consonant, and the gloss line shows the
// English meaning where its language has none.
ComposedNoun composeListNoun(const ListNoun &noun, uilanguage::Language language, const QString &lengthMark);

} // namespace nouns

// Reseeds `random`, then draws one noun per class in nouns::DrawOrder (one
// draw each, every noun of a list equally likely) and fills every table for
// all nine classes, the index of the forms by their text included. A class
// the word list `list` draws for (WordListState::drawsNouns) draws among the
// list's nouns instead.
void buildNounParadigms(NounParadigms &tables, uilanguage::Language language, const QString &lengthMark,
                        RandomSource &random, const WordListState *list = nullptr);
