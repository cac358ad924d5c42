/*
 * Supplies the captions, list rows and spoken names of the verb windows from constant tables with
 * one column for each of English, German and Latin. A query turns the language into a column and
 * then reads fixed row positions, so the rows of a table and the struct members they fill have to
 * change together. The column lookup also settles what happens to other languages: an empty
 * optional tells the caller to keep its texts, while columnOrEnglish gives a usable column
 * straight away. Nothing is stored between calls, so the queries can be made in any order.
 */
#include "verbs/verb_window_texts.h"

#include <iterator>

namespace verbs {
namespace {

using uilanguage::Column;
using uilanguage::Fallback;
using TextRow = uilanguage::Columns<const char16_t *>;

// ---- the drill window ------------------------------------------------------

// clang-format off
constexpr TextRow DrillCaptionRows[] = {
    // English      German        Latin
    {u"&OK",       u"&OK",       u"&Ita"},               // Ccontinue
    {u"&Quit",     u"&Abbrechen", u"&Reverte!"},         // Cquit
    {u"1st",       u"1.",        u"i"},                  // FirstPerson
    {u"2nd",       u"2.",        u"ii"},                 // SecondPerson
    {u"3rd",       u"3.",        u"iii"},                // ThirdPerson
    {u"Singular",  u"Einzahl",   u"Numerus Singularis"}, // Singular
    {u"Plural",    u"Mehrzahl",  u"Numerus Pluralis"},   // Plural
    {u"Help=F1",   u"Hilfe=F1",  u"Auxilium=F1"},        // HelpLabel
};
// clang-format on

// ---- what a screen reader says ---------------------------------------------

// clang-format off
constexpr TextRow AnswerBoxNames[] = {
    // English                German                  Latin
    {u"1st person singular", u"1. Person Singular",  u"persona prima singularis"},  // ConjText_0
    {u"2nd person singular", u"2. Person Singular",  u"persona secunda singularis"}, // ConjText_1
    {u"3rd person singular", u"3. Person Singular",  u"persona tertia singularis"},  // ConjText_2
    {u"1st person plural",   u"1. Person Plural",    u"persona prima pluralis"},     // ConjText_3
    {u"2nd person plural",   u"2. Person Plural",    u"persona secunda pluralis"},   // ConjText_4
    {u"3rd person plural",   u"3. Person Plural",    u"persona tertia pluralis"},    // ConjText_5
};

// Single rows instead of tables, because each of these three controls has one fixed name and needs
// no index.
constexpr TextRow ParkingBoxName      = {u"answer shown",     u"gezeigte Antwort",    u"responsum monstratum"};
constexpr TextRow ConjugationListName = {u"conjugations",     u"Konjugationen",       u"conjugationes"};
constexpr TextRow TenseMoodListName   = {u"tenses and moods", u"Zeitformen und Modi", u"tempora et modi"};
// clang-format on

// ---- the conjugation chooser -----------------------------------------------

// clang-format off
constexpr TextRow ConjugationChooserCaptions[] = {
    // English                 German                          Latin
    {u"Choose a Conjugation", u"Eine Konjugation Auswählen",  u"Conjugationem elige!"}, // window title
    {u"&OK",                  u"&OK",                         u"&Ita"},                 // cchok
    {u"&Cancel",              u"&Abbrechen",                  u"&Reverte!"},            // Command2
};
// clang-format on

// The colons are part of these texts; they do not follow the vowel-length option.
// clang-format off
constexpr TextRow ConjugationChooserRows[ConjugationRows] = {
    // English                                 German                                  Latin
    {u"1st Conjugation (amo - ama:re)",       u"1. Konjugation (amo - ama:re)",       u"Prima Conjugatio (amo - ama:re)"},        // 0
    {u"2nd Conjugation (moneo - mone:re)",    u"2. Konjugation (moneo - mone:re)",    u"Secunda Conjugatio (moneo - mone:re)"},   // 1
    {u"3rd Conjugation (tendo -tendere)",     u"3. Konjugation (tendo -tendere)",     u"Tertia Conjugatio (tendo -tendere)"},     // 2
    {u"4th Conjugation (audio - audi:re)",    u"4. Konjugation (audio - audi:re)",    u"Quarta Conjugatio (audio - audi:re)"},    // 3
    {u"3rd Conjugation -io (jacio - jacere)", u"3. Konjugation -io (jacio - jacere)", u"Tertia Conjugatio -io (jacio - jacere)"}, // 4
    {u"Esse (to be)",                         u"Esse (sein)",                         u"Esse"},                                   // 5
    {u"Velle (wish, want)",                   u"Velle (wollen)",                      u"Velle"},                                  // 6
    {u"A PARTICULAR TENSE or MOOD",           u"EINE BESONDERE ZEITFORM",             u"Tempus et Modum elige!"},                 // 7
};
// clang-format on

// ---- the tense/mood chooser ------------------------------------------------

// clang-format off
constexpr TextRow TenseMoodChooserCaptions[] = {
    // English                German                      Latin
    {u"Select a Tense/Mood", u"Eine Zeitform Auswählen", u"Tempus et Modum elige!"}, // TenseMoodLabel
    {u"&OK",                 u"&OK",                     u"&Ita"},                   // TenseMoodOK
    {u"&Cancel",             u"&Abbrechen",              u"&Reverte!"},              // TenseMoodCancel
};
// clang-format on

// clang-format off
constexpr TextRow TenseMoodChooserRows[TenseMoodRows] = {
    // English                            German                                Latin
    {u"Present Indicative",              u"Präsens Indikativ",                 u"Tempus Praesens Indicativum"},                    //  0
    {u"Imperfect Indicative",            u"Imperfekt Indikativ",               u"Tempus Imperfectum Indicativum"},                 //  1
    {u"Future Indicative",               u"Futur Indikativ",                   u"Tempus Futurum Indicativum"},                     //  2
    {u"Perfect Indicative",              u"Perfekt Indikativ",                 u"Tempus Praeteritum Perfectum Indicativum"},       //  3
    {u"Pluperfect Indicative",           u"Plusquamperfekt Indikativ",         u"Tempus Plusquam Perfectum Indicativum"},          //  4
    {u"Future Perfect Indicative",       u"Futur Perfekt Indikativ",           u"Tempus Futurum Perfectum Indicativum"},           //  5
    {u"Present Subjunctive",             u"Präsens Konjunktiv",                u"Tempus Praesens Subjunctivum"},                   //  6
    {u"Imperfect Subjunctive",           u"Imperfekt Konjunktiv",              u"Tempus Imperfectum Subjunctivum"},                //  7
    {u"Perfect Subjunctive",             u"Perfekt Konjunktiv",                u"Tempus Perfectum Subjunctivum"},                  //  8
    {u"Pluperfect Subjunctive",          u"Plusquamperfekt Konjunktiv",        u"Tempus Plusquam Perfectum Subjunctivum"},         //  9
    {u"Imperative",                      u"Imperativ",                         u"Imperativus Modus"},                              // 10
    {u"Passive Present Indicative",      u"Passiv Präsens Indikativ",          u"Tempus Passivum Praesens"},                       // 11
    {u"Passive Imperfect Indicative",    u"Passiv Imperfekt Indikativ",        u"Tempus Passivum Imperfectum"},                    // 12
    {u"Passive Future Indicative",       u"Passiv Futur Indikativ",            u"Tempus Passivum Futurum"},                        // 13
    {u"Passive Perfect Indicative",      u"Passiv Perfekt Indikativ",          u"Tempus Passivum Perfectum Indicativum"},          // 14
    {u"Passive Pluperfect Indicative",   u"Passiv Plusquamperfekt Indikativ",  u"Tempus Passivum Plusquamperfectum Indicativum"},  // 15
    {u"Passive Future Perfect",          u"Passiv Futur Perfekt",              u"Tempus Passivum Futurum Perfectum"},              // 16
    {u"Passive Present Subjunctive",     u"Passiv Präsens Konjunktiv",         u"Tempus Passivum Praesens Subjunctivum"},          // 17
    {u"Passive Imperfect Subjunctive",   u"Passiv Imperfekt Konjunktiv",       u"Tempus Passivum Imperfectum Subjunctivum"},       // 18
    {u"Passive Perfect Subjunctive",     u"Passiv Perfekt Konjunktiv",         u"Tempus Passivum Perfectum Subjunctivum"},         // 19
    {u"Passive Pluperfect Subjunctive",  u"Passiv Plusquamperfekt Konjunktiv", u"Tempus Passivum Plusquamperfectum Subjunctivum"}, // 20
};
// clang-format on

template <size_t N>
QStringList column(const TextRow (&rows)[N], Column c)
{
    // N is taken from the array passed in, so a chooser list has exactly as many entries as its
    // table has rows: 8 for the conjugations, 21 for the tenses and moods.
    QStringList out;
    out.reserve(N);
    // Table order becomes list order. Code that acts on a selected row number depends on it, as
    // TenseMoodRow = 7 does for the last conjugation row.
    for (const TextRow &row : rows)
        out << row.text(c);
    return out;
}

} // namespace

std::optional<DrillCaptions> drillCaptions(uilanguage::Language language)
{
    // Fallback::None means that a language without its own column gets no substitute, not even
    // English.
    const std::optional<Column> c = uilanguage::column(language, Fallback::None);
    if (!c)
        return std::nullopt;
    // The rows are read by position, and the initialiser below fills DrillCaptions in member
    // order: r[0] is okButton, r[2] firstPerson, r[7] helpLabel. Moving a table row or a struct
    // member on its own would put captions on the wrong controls without a compile error, as they
    // are all strings.
    const TextRow *r = DrillCaptionRows;
    return DrillCaptions{r[0].text(*c), r[1].text(*c), r[2].text(*c), r[3].text(*c),
                         r[4].text(*c), r[5].text(*c), r[6].text(*c), r[7].text(*c)};
}

QString answerBoxDescription(int box, uilanguage::Language language)
{
    // The limit comes from the table, so it follows the number of rows. Box 3 gives "1st person
    // plural"; -1 and 6 give an empty string instead of reading outside the array.
    if (box < 0 || box >= int(std::size(AnswerBoxNames)))
        return {};
    // A description is wanted in every language, so this lookup has no empty case to test, unlike
    // the one in drillCaptions.
    return AnswerBoxNames[box].text(uilanguage::columnOrEnglish(language));
}

QString parkingBoxName(uilanguage::Language language)
{
    // Uses the same English fallback as the answer boxes, so that a screen reader does not switch
    // languages between controls of one window.
    return ParkingBoxName.text(uilanguage::columnOrEnglish(language));
}

QString conjugationListName(uilanguage::Language language)
{
    // This name follows the same column rule as the rows of the conjugation chooser, so the list
    // and its entries agree in language.
    return ConjugationListName.text(uilanguage::columnOrEnglish(language));
}

QString tenseMoodListName(uilanguage::Language language)
{
    // For a language that is neither German nor Latin this still gives the English name, even
    // where tenseMoodChooserTexts returns nothing for the rows.
    return TenseMoodListName.text(uilanguage::columnOrEnglish(language));
}

ChooserTexts conjugationChooserTexts(uilanguage::Language language)
{
    // Not an optional: the chooser gets a full set of texts for any language, which is why the
    // function can return ChooserTexts directly.
    const Column c = uilanguage::columnOrEnglish(language);
    const TextRow *r = ConjugationChooserCaptions;
    // Caption row 0 is the window title here, and the empty second member is the heading this
    // chooser does without. The last list entry, index 7, is the way to the tense/mood chooser and
    // not a conjugation.
    return ChooserTexts{r[0].text(c), QString(), r[1].text(c), r[2].text(c), column(ConjugationChooserRows, c)};
}

std::optional<ChooserTexts> tenseMoodChooserTexts(uilanguage::Language language)
{
    // The fallback covers the Romance languages only, so French gets the English column while a
    // language outside that group with no column ends in the empty result below.
    const std::optional<Column> c = uilanguage::column(language, Fallback::RomanceToEnglish);
    // Returning here, before anything is filled, gives the caller either a complete set of texts
    // or none, not a mixture.
    if (!c)
        return std::nullopt;
    const TextRow *r = TenseMoodChooserCaptions;
    // Title and heading swap roles compared with the conjugation chooser: the title stays empty
    // and caption row 0 becomes the heading. The rows use the same column as the captions, so the
    // two cannot differ in language.
    return ChooserTexts{QString(), r[0].text(*c), r[1].text(*c), r[2].text(*c), column(TenseMoodChooserRows, *c)};
}

} // namespace verbs
