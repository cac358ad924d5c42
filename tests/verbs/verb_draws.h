#pragma once
// Scripted draws for the verb tests: a random source that makes a paradigm
// build pick a known verb of each class.

#include "base/random_source.h"
#include "verbs/verb_lexicon.h"

#include <array>

namespace verbtest {

// Draws entries[0] of class 1, entries[1] of class 2, ... entries[4] of class 5.
inline ScriptedRandom drawing(std::array<int, 5> entries)
{
    QList<double> values;
    for (int conjugation = 1; conjugation <= 5; ++conjugation)
        values << ScriptedRandom::forIndex(entries[conjugation - 1], verbs::verbCount(conjugation));
    return ScriptedRandom(values);
}

// Draws `entry` of `conjugation` and entry 1 of every other class.
inline ScriptedRandom drawingEntry(int conjugation, int entry)
{
    std::array<int, 5> entries{1, 1, 1, 1, 1};
    if (conjugation >= 1 && conjugation <= 5)
        entries[conjugation - 1] = entry;
    return drawing(entries);
}

} // namespace verbtest
