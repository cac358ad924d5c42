/*
 * Looks up the result word of a feedback window in one table with a row per language. Both public
 * functions go through caption() and differ only in the column they ask for.
 */
#include "feedback/feedback_texts.h"

namespace feedbacktexts {

namespace {

struct Captions {
    const char *right; // RightCaption of Bravo
    const char *wrong; // WrongCaption of Wrong
};

// clang-format off
constexpr uilanguage::Columns<Captions> Table{
    {"Right!",   "Wrong!"},  // English
    {"Richtig!", "Falsch!"}, // German
    {"Verum",    "Falsum"},  // Latin
};
// clang-format on

std::optional<QString> caption(uilanguage::Language language, const char *Captions::*which)
{
    // The member pointer picks the column; a language for which find() gives no row yields
    // nullopt, not an empty string.
    if (const Captions *row = Table.find(language, uilanguage::Fallback::RomanceToEnglish))
        return QString::fromUtf8(row->*which);
    return std::nullopt;
}

} // namespace

std::optional<QString> rightCaption(uilanguage::Language language)
{
    return caption(language, &Captions::right);
}

std::optional<QString> wrongCaption(uilanguage::Language language)
{
    return caption(language, &Captions::wrong);
}

} // namespace feedbacktexts
