#pragma once
// What the adjective exercise offers the record, the review and the tools
// (feedback/exercise_hooks.h): its quintaro-tables command, its forms
// composed afresh for the review, its degrees named for the figures, and
// its window designs.

#include "feedback/exercise_hooks.h"

namespace adjectives {

const exercisehooks::Hooks &hooks();

// quintaro-tables adjectives [--marks [--macrons]]: one row per form, header
// "adjective degree gender slot text".
int printTables(const commandline::Given &options, QTextStream &out);

// Form `form` (30 x degree + box + 1) of adjective `item` (its place in the
// lexicon, 1 and on), for the review.
bool reviewForm(reviewforms::AskedForm &asked, int item, int form, uilanguage::Language uiLanguage,
                const QString &lengthMark);
QString formName(int item, int form, uilanguage::Language uiLanguage);

} // namespace adjectives
