/*
 * Holds the wording of the pronoun chooser and the drill window in English, German and Latin, and
 * hands it out for one language at a time. Each function first turns the language into a column,
 * with English standing in for languages that have none, and then reads its texts from that
 * column. The two group tables share one order, so a list position means the same group in both.
 */
#include "pronouns/pronoun_texts.h"

#include "pronouns/pronoun_drill.h"

namespace pronountexts {

namespace {

using Text = uilanguage::Columns<const char *>;

// clang-format off
const Text ChooserTitle  = {"Select a Pronoun:", "Ein Pronomen auswählen:", "Pronomen elige!"};
const Text ChooserCancel = {"&Cancel",           "&Abbrechen",              "&Reverte!"};
const Text ChooserOK     = {"&OK",               "&OK",                     "&Ita"};

// Entries of the chooser's list, in list order.
const Text Groups[PronounGroupCount] = {
    //  English                                   German                               Latin
    {"ego-tu-* (he, she, [it])",               "ego-tu-* (ich, du, sich)",            "ego-tu-*"},
    {"is-ea-id (this/that [person/thing])",    "is-ea-id (dieser/jener)",             "is-ea-id"},
    {"hic-haec-hoc (this [person/thing])",     "hic-haec-hoc (dieser)",               "hic-haec-hoc"},
    {"ille-illa-illud (that [person/thing])",  "ille-illa-illud (jener)",             "ille-illa-illud"},
    {"qui-quae-quod (who/which)",              "qui-quae-quod (Relativpronomen)",     "qui-quae-quod"},
};

// Titles of the groups over the drill's fields, in list order.
const Text GroupTitles[PronounGroupCount] = {
    //  English                                   German                                              Latin
    {"Personal Pronouns: ego, tu, ***",        "Persönliche Pronomen: ego, tu, ***",                 "Pronomina Personalia: ego, tu, ***"},
    {"Demonstratives: is-ea-id (this/that)",   "Demonstrative Pronomen: is-ea-id (dieser/jener)",    "Pronomina Demonstrativa: is-ea-id"},
    {"Demonstratives: hic-haec-hoc (this)",    "Demonstrative Pronomen: hic-haec-hoc (dieser)",      "Pronomina Demonstrativa: hic-haec-hoc"},
    {"Demonstratives: ille-illa-illud (that)", "Demonstrative Pronomen: ille-illa-illud (jener)",    "Pronomina Demonstrativa: ille-illa-illud"},
    {"Relatives: qui-quae-quod (who/which)",   "Relative Pronomen: qui-quae-quod (derjenige)",       "Pronomina Relativa: qui-quae-quod"},
};

const Text DrillTitle = {"Pronouns", "Pronomen", "Pronomina"};
const Text DrillOK    = {"&OK",      "&OK",      "&Ita"};
const Text DrillQuit  = {"&Quit",    "&Abbrechen", "&Reverte!"};
const Text DrillHelp  = {"Help = F1", "Hilfe = F1", "Auxilium=F1"};

// These two are spoken by screen readers: the name of the parking box and the description of the
// question mark.
const Text DrillParkingBox = {"expected form shown",     "gezeigte Form",            "forma monstrata"};
const Text DrillQuestion   = {"shows the expected form", "zeigt die erwartete Form", "formam exspectatam monstrat"};
// clang-format on

} // namespace

ChooserTexts chooser(uilanguage::Language language)
{
    const uilanguage::Column c = uilanguage::columnOrEnglish(language);
    ChooserTexts texts{ChooserTitle.text(c), ChooserCancel.text(c), ChooserOK.text(c), {}};
    // Keeps the order of Groups, since callers find a group by its position: group 2 of the review
    // reads entry 1, is-ea-id.
    for (const Text &group : Groups)
        texts.groups << group.text(c);
    return texts;
}

DrillTexts drill(uilanguage::Language language)
{
    const uilanguage::Column c = uilanguage::columnOrEnglish(language);
    // Filled by position, and all members are texts, so a swapped pair would still compile and
    // show the wrong wording.
    return {DrillTitle.text(c), DrillOK.text(c), DrillQuit.text(c),
            DrillParkingBox.text(c), DrillQuestion.text(c), DrillHelp.text(c)};
}

QString groupTitle(int group, uilanguage::Language language)
{
    // Here group counts from 0, as in the chooser's list; a position outside 0..4 gets the first
    // title, matching the fallback of pronounGroupFirstRow.
    if (group < 0 || group >= PronounGroupCount)
        group = 0;
    return GroupTitles[group].text(uilanguage::columnOrEnglish(language));
}

} // namespace pronountexts
