#pragma once
// The nouns of the declension drill, in nine declension lists. Stems are kept
// in colon notation: a colon follows a long vowel and stands for the current
// lengthMark when a form is composed (fortu:n + a gives fortuna or fortu:na).

#include "base/noun_state.h"

#include <QString>

namespace nouns {

// Classes in the program's own numbering (the chooser shows them in another
// order):
//   1 first declension -a            6 fourth declension neuter -u
//   2 second declension -us          7 fifth declension
//   3 second declension -er          8 third declension masculine and feminine
//   4 second declension neuter -um   9 third declension neuter
//   5 fourth declension -us
// Their count, ClassCount, stands with the drill's state (base/noun_state.h).

// One noun of a list, as the list holds it (colon notation).
struct NounEntry {
    QString stem;        // classes 1-7: what the endings are added to
    QString erInfix;     // class 3: "e" for puer, empty for ager and the rest
    QString nominative;  // classes 8 and 9: the nominative singular, used as it is
    QString obliqueStem; // classes 8 and 9: the stem of every other case
    QString gender;      // "f", "m" or "n"
    bool iStem = false;  // class 9: mare and animal (ablative -i:, plural -ia, -ium)
    QString english;
    QString german;
};

// Number of nouns in a class (0 for a number outside 1..9).
int nounCount(int nounClass);

// Noun `number` (1..nounCount) of a class; an empty entry outside the list.
NounEntry nounEntry(int nounClass, int number);

} // namespace nouns
