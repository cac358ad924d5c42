#pragma once
// What the pronoun exercise offers the record, the review and the tools
// (feedback/exercise_hooks.h): its quintaro-tables command, its cells
// composed afresh for the review, and its groups named for the figures. Its
// designs stay in the designer's list (tools/all_designs.h), in the
// designer's order.

#include "feedback/exercise_hooks.h"

namespace pronounexercise {

const exercisehooks::Hooks &hooks();

// quintaro-tables pronouns [--marks [--macrons]]: every cell of the pronoun
// table and whether the pronoun lacks that form.
int printTables(const commandline::Given &options, QTextStream &out);

// Cell `form` (10 x (row - 1) + form number) of pronoun group `group`
// (1..5), for the review.
bool reviewForm(reviewforms::AskedForm &asked, int group, int form, uilanguage::Language uiLanguage,
                const QString &lengthMark);
QString formName(int group, int form, uilanguage::Language uiLanguage);

} // namespace pronounexercise
