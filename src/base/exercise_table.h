#pragma once
// The exercises: one entry each, in the order the record, the progress
// window and the class report list them. Whatever reads the exercises (the
// record's figures, the class report, the progress window, the review, the
// drill windows' help) goes through this table; an exercise added here and
// not taught to one of them fails to compile there (the switches over its
// Areas and Forms, the texts tables sized by Count).

#include "base/judged_answer.h"

#include <array>

namespace exercises {

// How an exercise's answers are grouped in the figures.
enum class Areas {
    Tenses,        // area = tense (form number 1..126, six to a tense)
    NounClasses,   // area = noun class (the item's first number), part = case
    PronounGroups, // area = pronoun group (the item)
    Degrees,       // area = degree 1..3 (form number 1..90, thirty to a degree)
    None,          // one figure for the whole exercise
};

// How the review names one of its forms and composes it afresh.
enum class Forms {
    VerbForms,    // form number 1..126 of a verb of the lexicon
    NounForms,    // slot 1..10 of a noun of the lexicon
    PronounCells, // 10 x (row - 1) + form number of a pronoun group
    AdjectiveForms, // 30 x degree + box + 1 of an adjective of the lexicon
    None,
};

struct Entry {
    const QString &name;       // as the record keeps it (record::Conjugation ...)
    Areas areas;
    Forms forms;
    bool reviewed;             // its missed forms are asked again in the review
    int helpTopic;             // the help page of its drill or quiz window
    const char *tablesCommand; // the quintaro-tables command of its forms ("" for none)
    const char *firstWindow;   // the design name of the window it opens with
};

inline constexpr int Count = 6;

// clang-format off
// as-designed: the record names, table commands and window names are the
// ones users and records already know ("Declination", "nouns").
inline const std::array<Entry, Count> &all()
{
    static const std::array<Entry, Count> table{{
        {record::Conjugation, Areas::Tenses,        Forms::VerbForms,    true,  5,  "verbs",    "ConjugationChoose"},
        {record::Declension,  Areas::NounClasses,   Forms::NounForms,    true,  2,  "nouns",    "DeclinationChoose"},
        {record::Pronouns,    Areas::PronounGroups, Forms::PronounCells, true,  8,  "pronouns", "PronounChooser"},
        {record::Adjectives,  Areas::Degrees,       Forms::AdjectiveForms, true, 18, "adjectives", "AdjectiveChooser"},
        {record::Quiz,        Areas::Tenses,        Forms::VerbForms,    false, 15, "",         "Probatio"},
        {record::Review,      Areas::None,          Forms::None,         false, 17, "",         "Progress"},
    }};
    return table;
}
// clang-format on

// The entry's place in all(), or -1 for a name that is no exercise's.
inline int indexOf(const QString &name)
{
    for (int i = 0; i < Count; ++i)
        if (all()[size_t(i)].name == name)
            return i;
    return -1;
}

// The entry of that name, or nullptr.
inline const Entry *find(const QString &name)
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &all()[size_t(i)];
}

} // namespace exercises
