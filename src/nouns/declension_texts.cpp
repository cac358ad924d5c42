/*
 * Supplies the wording of the declension chooser and drill in English, German and Latin, and ties
 * each chooser row to its noun class. Constant tables hold the texts as UTF-8, one column per
 * language, and the functions pick a column and return QStrings. The drill captions have a
 * separate row for a language the lookup finds nothing for; the other functions fall back to
 * English. The chooser list is filled from the same table that classAtPosition reads, which keeps
 * the row a pupil sees and the class that is drilled in step.
 */
#include "nouns/declension_texts.h"

#include "feedback/wrong_answer_note.h"
#include "base/noun_state.h"

namespace nouns {

namespace {

// The rows are filled by position and all members have the same type, so a changed member order
// would swap captions without a compile error. In the button texts the ampersand marks the
// shortcut letter: "&Ita" answers to Alt+I.
struct DrillRow {
    const char *helpLabel, *okButton, *quitButton, *windowTitle, *singular, *plural;
};

// clang-format off
constexpr uilanguage::Columns<DrillRow> DrillRows{
    {"Help = F1",   "&OK",  "&Quit",      "Nouns",       "Singular",           "Plural"},           // English
    {"Hilfe = F1",  "&OK",  "&Abbrechen", "Substantive", "Einzahl",            "Mehrzahl"},         // German
    {"Auxilium=F1", "&Ita", "&Reverte!",  "Nomina",      "numerus singularis", "numerus pluralis"}, // Latin
};
// What a language without texts of its own (and without the English ones) shows.
constexpr DrillRow WindowsOwnDrillRow{"Help = F1", "&Ok", "&Quit", "Noun Declension", "Singular", "Plural"};
// clang-format on

struct ChooserButtons {
    // Also filled by position: title, OK, Cancel.
    const char *windowTitle, *okButton, *cancelButton;
};

// clang-format off
constexpr uilanguage::Columns<ChooserButtons> ChooserRows{
    {"Choose a Declension",        "&OK",  "&Cancel"},    // English
    {"Eine Deklination auswählen", "&OK",  "&Abbrechen"}, // German
    {"Declinationem elige!",       "&Ita", "&Reverte!"},  // Latin
};
// clang-format on

struct ChooserEntry {
    // The class number that indexes the paradigm tables, not the place in the list. The two part
    // at row 4, which is class 8, because the third declension is listed before the fourth and
    // fifth but has the numbers 8 and 9. Each class from 1 to 9 appears once.
    int nounClass;
    uilanguage::Columns<const char *> text;
};

// In list order.
// clang-format off
constexpr ChooserEntry ChooserEntries[ChooserEntryCount] = {
    {1, {"1st Declension (fem., puella -ae)",         "1. Deklination (f., puella -ae)",        "Prima Declensio (fem., puella -ae)"}},
    {2, {"2nd Declension (masc., hortus -i)",         "2. Deklination (m., hortus -i)",         "Secunda Declensio (masc., hortus -i)"}},
    {3, {"2nd Declension (masc., puer -i)",           "2. Deklination (m., puer -i)",           "Secunda Declensio (masc., puer -i)"}},
    {4, {"2nd Declension (neut. donum -i)",           "2. Deklination (n. donum -i)",           "Secunda Declensio (neut. donum -i)"}},
    {8, {"3rd Declension (fem./masc., sermo -onis)",  "3. Deklination (f./m., sermo -onis)",    "Tertia Declensio (fem./masc., sermo -onis)"}},
    {9, {"3rd Declension (neut., corpus-corporis)",   "3. Deklination (n., corpus- corporis)",  "Tertia Declensio (neut., corpus- corporis)"}},
    {5, {"4th Declension (fem./masc., fructus -us)",  "4. Deklination (f./masc., fructus -us)", "Quarta Declensio (fem./masc., fructus -us)"}},
    {6, {"4th Declension (neut., cornu -us)",         "4. Deklination (n., cornu -us)",         "Quarta Declensio (neut., cornu -us)"}},
    {7, {"5th Declension (fem., res-rei)",            "5. Deklination (f., res-rei)",           "Quinta Declensio (fem., res-rei)"}},
};
// clang-format on

struct AccessibleNames {
    // Names for controls that have no caption of their own; Declension passes the first to
    // setAccessibleName.
    const char *parkingBox, *chooserList;
};

// clang-format off
constexpr uilanguage::Columns<AccessibleNames> NameRows{
    {"answer shown",         "declensions"},   // English
    {"gezeigte Antwort",     "Deklinationen"}, // German
    {"responsum monstratum", "declinationes"}, // Latin
};
// clang-format on

QString utf8(const char *text) { return QString::fromUtf8(text); }

} // namespace

DrillCaptions drillCaptions(uilanguage::Language language)
{
    // The result is null when the table has no row for the language even after the fallback, so it
    // must be tested before use.
    const DrillRow *found = DrillRows.find(language, uilanguage::Fallback::RomanceToEnglish);
    const DrillRow &r = found ? *found : WindowsOwnDrillRow;
    // The order has to match the members of DrillCaptions, which are filled by position from six
    // strings of one type.
    return {utf8(r.helpLabel), utf8(r.okButton), utf8(r.quitButton),
            utf8(r.windowTitle), utf8(r.singular), utf8(r.plural)};
}

ChooserTexts chooserTexts(uilanguage::Language language)
{
    // This always yields a usable column, so unlike drillCaptions no null check is needed.
    const uilanguage::Column c = uilanguage::columnOrEnglish(language);
    const ChooserButtons &b = ChooserRows[c];
    // The entries start empty and are filled by the loop. Decoding as UTF-8 matters here: the
    // German title contains an "ä".
    ChooserTexts texts{utf8(b.windowTitle), utf8(b.okButton), utf8(b.cancelButton), {}};
    // Entry i comes from table row i, so a list row can be given to classAtPosition unchanged.
    // Sorting the texts would start the wrong drill.
    for (int i = 0; i < ChooserEntryCount; ++i)
        texts.entries[i] = ChooserEntries[i].text.text(c);
    return texts;
}

int classAtPosition(int position)
{
    // A list without a current row reports -1, which gives 0 here; acceptDeclension takes 0 as
    // nothing chosen and does nothing.
    if (position < 0 || position >= ChooserEntryCount)
        return 0;
    // Row 3 gives class 4, but row 4 gives 8 and row 6 gives 5.
    return ChooserEntries[position].nounClass;
}

QString boxDescription(int box, uilanguage::Language language)
{
    if (box < 0 || box >= BoxCount)
        return QString();
    // The same split as in boxNames, without an article: box 0 is case 1 singular, the nominative
    // singular, and box 9 is case 5 plural, the ablative plural.
    return wrongnote::bareCaseAndNumber(uilanguage::columnOrEnglish(language), box % 5 + 1, box >= 5);
}

// Declension uses this both when it makes the parking box and when it applies the captions, so the
// two always agree.
QString parkingBoxName(uilanguage::Language language)
{
    return utf8(NameRows.orEnglish(language).parkingBox);
}

QString chooserListName(uilanguage::Language language)
{
    // The chooser asks for this again at each filling of the list, so the name follows the current
    // interface language.
    return utf8(NameRows.orEnglish(language).chooserList);
}

} // namespace nouns
