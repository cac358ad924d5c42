#pragma once
// The built-in verb lexicon: the model verbs of the five regular classes with
// their stems and glosses, and esse and velle. Every paradigm build draws one
// verb per regular class and copies it into currentVerb.
//
// Conjugation numbers: 1 first, 2 second, 3 third, 4 fourth, 5 third -io,
// 6 esse, 7 velle.

#include <QString>
#include <array>

struct ProgramState;
struct WordListState;
class RandomSource;

namespace verbs {

// Glosses of one verb in one language; an absent slot is the empty text.
struct GlossRow {
    const char16_t *base = nullptr;
    const char16_t *past = nullptr;
    const char16_t *participle = nullptr;
    const char16_t *fourth = nullptr;
    const char16_t *fifth = nullptr;
    // German only: the perfect tenses take "sein" (ich bin gewachsen), not "haben".
    bool perfectWithSein = false;
};

// One verb of classes 1-5. Stems are in colon notation (a colon is the
// vowel-length mark); the first conjugation has no perfect stem.
struct VerbEntry {
    const char *presentStem;
    const char *perfectStem;
    const char *participleStem;
    GlossRow englishGloss;
    GlossRow germanGloss;
    // The singular imperative is the bare present stem (du:c, as di:c, fac,
    // fer) rather than stem + the class's ending.
    bool shortImperative = false;
};

// Verbs the lexicon holds for a conjugation number: 5, 5, 7, 8, 6 for the
// classes 1-5, 1 for esse and velle, 0 for any other number.
int verbCount(int conjugation);

// Entry 1..verbCount(conjugation) of class 1..5.
const VerbEntry &LexiconEntry(int conjugation, int entry);

// The verb number chosen for each regular class; a class may take its verb
// from the teacher's word list (ProgramState::wordList) instead.
struct VerbChoice {
    std::array<int, 5> entries{1, 1, 1, 1, 1};
    std::array<bool, 5> fromList{};

    int entryOf(int conjugation) const { return entries[conjugation - 1]; }
    void setEntry(int conjugation, int entry)
    {
        entries[conjugation - 1] = entry;
        fromList[conjugation - 1] = false;
    }
    // Verb `entry` of the class among the word list's verbs.
    void setListEntry(int conjugation, int entry)
    {
        entries[conjugation - 1] = entry;
        fromList[conjugation - 1] = true;
    }
    bool isFromList(int conjugation) const { return fromList[conjugation - 1]; }
};

// Draws classes 1, 2, 3, 4, 5 in turn, reseeding before each draw:
// floor(r * N) + 1 with N the class's verb count; a class the word list
// `list` draws for (WordListState::drawsVerbs) counts the list's verbs.
VerbChoice drawVerbChoice(RandomSource &random, const WordListState *list = nullptr);

// Fills currentVerb 1..7: stems and infinitive composed with the current
// lengthMark, and every gloss slot from the German glosses when the interface
// language is German, from the English ones otherwise. An entry outside its class's
// range is taken as the nearest one. A list verb has no gloss slots: its
// meaning is shown instead (CurrentVerbSlot::listMeaning).
void setCurrentVerbs(ProgramState &state, const VerbChoice &choice);

} // namespace verbs

// Draws one verb per regular class and fills currentVerb 1..7
// (verbs::drawVerbChoice followed by verbs::setCurrentVerbs).
void drawCurrentVerbs(ProgramState &state, RandomSource &random);
