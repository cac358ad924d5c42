#pragma once
// The pronoun forms the drill asks, composed with the current lengthMark.

#include "base/pronoun_state.h"

#include <QString>

// Writes all 150 cells of pronouns.pronounTable, putting lengthMark after each
// long vowel, and flags the two cells without a form (the reflexive has no
// nominative: row 3, forms 1 and 6) in pronouns.pronounMissing. Those cells
// hold the empty text. Every other flag stays as it is (0 from the start).
// Indexes each group's cells by their text (pronouns.namedForms).
void fillPronounTable(PronounState &pronouns, const QString &lengthMark);
