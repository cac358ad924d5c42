#pragma once
// The adjectives the adjective drill asks, in colon notation (":" after a
// long vowel), with their English and German meanings, and their forms in
// the three degrees and three genders.
//
// The forms of one degree and gender are ten slots, as the nouns' are:
// nominative, genitive, dative, accusative and ablative singular, then the
// same plural (slot 1..10, index 0..9 here).

#include <QString>

#include <array>

namespace adjectives {

// How an adjective is declined in the positive.
enum class Kind {
    UsAUm,        // first and second declension: bonus, bona, bonum
    ErKeepsE,     // first and second declension, -er keeping its e: li:ber, li:bera
    ErDropsE,     // first and second declension, -er dropping its e: pulcher, pulchra
    ThreeEndings, // third declension of three endings: a:cer, a:cris, a:cre
    TwoEndings,   // third declension of two endings: fortis, forte
    OneEnding,    // third declension of one ending: fe:li:x, fe:li:cis
};

enum class Degree {
    Positive,
    Comparative,
    Superlative
};
inline constexpr int DegreeCount = 3;

enum class Gender {
    Masculine,
    Feminine,
    Neuter
};
inline constexpr int GenderCount = 3;
inline constexpr int SlotCount = 10;

struct Adjective {
    const char *lemma;   // the masculine nominative singular (bonus, a:cer, fe:li:x)
    const char *genitive; // one ending: the genitive singular that shows the stem (fe:li:cis); else nullptr
    Kind kind;
    const char *english;
    const char *german;
};

// Every adjective, in the lexicon's order.
int adjectiveCount();
const Adjective &adjective(int index); // 0 .. adjectiveCount() - 1

// The ten forms of one degree and gender, with `mark` for each colon.
using Forms = std::array<QString, SlotCount>;
Forms forms(const Adjective &adjective, Degree degree, Gender gender, const QString &mark);

// "positive", "comparative", "superlative"; "m", "f", "n".
const char *degreeName(Degree degree);
const char *genderName(Gender gender);

} // namespace adjectives
