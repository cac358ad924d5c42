#include "nouns/declension_texts.h"

#include "feedback/wrong_answer_note.h"
#include "base/noun_state.h"

namespace nouns {

namespace {

enum class Group {
    English,
    German,
    Latin,
    Other
};

Group groupOf(const QString &language)
{
    if (language == QLatin1String("English") || language == QLatin1String("French")
        || language == QLatin1String("Spanish") || language == QLatin1String("Italian"))
        return Group::English;
    if (language == QLatin1String("German"))
        return Group::German;
    if (language == QLatin1String("Latin"))
        return Group::Latin;
    return Group::Other;
}

struct DrillRow {
    const char *helpLabel, *okButton, *quitButton, *windowTitle, *singular, *plural;
};

// English group, German, Latin, any other language.
// clang-format off
// as-designed: the drill window's English title is "Nouns".
constexpr DrillRow DrillRows[] = {
    {"Help = F1",   "&OK",  "&Quit",     "Nouns",           "Singular",           "Plural"},
    {"Hilfe = F1",  "&OK",  "&Abbrechen", "Substantive",    "Einzahl",            "Mehrzahl"},
    {"Auxilium=F1", "&Ita", "&Reverte!", "Nomina",          "numerus singularis", "numerus pluralis"},
    {"Help = F1",   "&Ok",  "&Quit",     "Noun Declension", "Singular",           "Plural"},
};
// clang-format on

struct ChooserButtons {
    const char *windowTitle, *okButton, *cancelButton;
};

// English group, German, Latin.
// clang-format off
constexpr ChooserButtons ChooserRows[] = {
    {"Choose a Declension",        "&OK",  "&Cancel"},
    {"Eine Deklination auswählen", "&OK",  "&Abbrechen"},
    {"Declinationem elige!",       "&Ita", "&Reverte!"},
};
// clang-format on

struct ChooserEntry {
    int nounClass;
    const char *english, *german, *latin;
};

// In list order.
// clang-format off
constexpr ChooserEntry ChooserEntries[ChooserEntryCount] = {
    {1, "1st Declension (fem., puella -ae)",         "1. Deklination (f., puella -ae)",        "Prima Declensio (fem., puella -ae)"},
    {2, "2nd Declension (masc., hortus -i)",         "2. Deklination (m., hortus -i)",         "Secunda Declensio (masc., hortus -i)"},
    {3, "2nd Declension (masc., puer -i)",           "2. Deklination (m., puer -i)",           "Secunda Declensio (masc., puer -i)"},
    {4, "2nd Declension (neut. donum -i)",           "2. Deklination (n. donum -i)",           "Secunda Declensio (neut. donum -i)"},
    {8, "3rd Declension (fem./masc., sermo -onis)",  "3. Deklination (f./m., sermo -onis)",    "Tertia Declensio (fem./masc., sermo -onis)"},
    {9, "3rd Declension (neut., corpus-corporis)",   "3. Deklination (n., corpus- corporis)",  "Tertia Declensio (neut., corpus- corporis)"},
    {5, "4th Declension (fem./masc., fructus -us)",  "4. Deklination (f./masc., fructus -us)", "Quarta Declensio (fem./masc., fructus -us)"},
    {6, "4th Declension (neut., cornu -us)",         "4. Deklination (n., cornu -us)",         "Quarta Declensio (neut., cornu -us)"},
    {7, "5th Declension (fem., res-rei)",            "5. Deklination (f., res-rei)",           "Quinta Declensio (fem., res-rei)"},
};
// clang-format on

struct AccessibleNames {
    const char *parkingBox, *chooserList;
};

// English, German, Latin.
// clang-format off
constexpr AccessibleNames NameRows[] = {
    {"answer shown",         "declensions"},
    {"gezeigte Antwort",     "Deklinationen"},
    {"responsum monstratum", "declinationes"},
};
// clang-format on

const AccessibleNames &names(const QString &uiLanguage)
{
    switch (groupOf(uiLanguage)) {
    case Group::German: return NameRows[1];
    case Group::Latin: return NameRows[2];
    case Group::English:
    case Group::Other: break;
    }
    return NameRows[0];
}

QString utf8(const char *text) { return QString::fromUtf8(text); }

} // namespace

DrillCaptions drillCaptions(const QString &uiLanguage)
{
    const DrillRow &r = DrillRows[static_cast<int>(groupOf(uiLanguage))];
    return {utf8(r.helpLabel), utf8(r.okButton), utf8(r.quitButton),
            utf8(r.windowTitle), utf8(r.singular), utf8(r.plural)};
}

ChooserTexts chooserTexts(const QString &uiLanguage)
{
    Group group = groupOf(uiLanguage);
    if (group == Group::Other)
        group = Group::English;
    const ChooserButtons &b = ChooserRows[static_cast<int>(group)];
    ChooserTexts texts{utf8(b.windowTitle), utf8(b.okButton), utf8(b.cancelButton), {}};
    for (int i = 0; i < ChooserEntryCount; ++i) {
        const ChooserEntry &e = ChooserEntries[i];
        texts.entries[i] = utf8(group == Group::German ? e.german : group == Group::Latin ? e.latin
                                                                                          : e.english);
    }
    return texts;
}

int classAtPosition(int position)
{
    if (position < 0 || position >= ChooserEntryCount)
        return 0;
    return ChooserEntries[position].nounClass;
}

QString boxDescription(int box, const QString &uiLanguage)
{
    if (box < 0 || box >= BoxCount)
        return QString();
    return wrongnote::bareCaseAndNumber(uilanguage::columnOrEnglish(uilanguage::fromSetting(uiLanguage)), box % 5 + 1, box >= 5);
}

QString parkingBoxName(const QString &uiLanguage)
{
    return utf8(names(uiLanguage).parkingBox);
}

QString chooserListName(const QString &uiLanguage)
{
    return utf8(names(uiLanguage).chooserList);
}

} // namespace nouns
