/*
 * Keeps main-window captions in one constant table, a row per control and a column per language,
 * and hands out one column at a time as pairs of control name and text. captionsFor picks the
 * column from the language name, while designed reads a column of its own for the state before any
 * language is applied. The macron entry has no row in the table, so a caller must ask for its text
 * separately. No function here touches a widget or changes state, so they can be called in any
 * order.
 */
#include "shell/main_menu_texts.h"

namespace mainmenutexts {

namespace {

// The rows are filled by position and every field has the same type, so swapping two fields, or
// two columns of the table, still compiles but puts the wrong text on the controls. The literals
// hold characters such as © and Ü and are decoded as UTF-8 below, so the source must keep that
// encoding. An ampersand marks the shortcut letter that follows it: "Ü&bung" gives b.
struct Row {
    const char *control;
    const char *english;
    const char *latin;
    const char *german; // nullptr: German leaves this caption unchanged
    const char *designed;
};

// clang-format off
const Row Table[] = {
    // control              English                   Latin                                    German                                   as designed
    {"DeclensionButton",   "&Nouns",                 "&Declensiones",                          "&Substantive",                          "&Declensiones"},
    {"ConjugationButton",  "&Verbs",                 "&Conjugationes",                         "&Verben",                               "&Conjugationes"},
    {"PronounButton",      "&Pronouns",              "&Pronomina",                             "&Pronomen",                             "&Pronomina"},
    {"ExitButton",         "E&xit",                  "E&xitus",                                "Be&enden",                              "E&xitus"},
    {"QuizButton",         "&Quiz",                  "Pro&batio",                              "Ü&bung",                                "P&robatio"},
    {"VersionLabel",       "Version IV.i",           "Versio IV.i",                            "Version IV.i",                          "Versio IV.i a"},
    {"CopyrightLabel",     "© 1994 by the Quintaro Authors", "© 1994 ab Auctoribus Quintaronis", "© 1994 von den Quintaro-Autoren",  "© 1994 Auctores Quintaronis"},
    {"FileChoices",        "&File",                  "&Actiones",                              "&Datei",                                "&File"},
    {"FileDecl",           "&Nouns",                 "&Declensiones",                          "&Substantive",                          "&Declensions"},
    {"FileConj",           "&Verbs",                 "&Conjugationes",                         "&Verben",                               "&Conjugations"},
    {"FilePron",           "&Pronouns",              "&Pronomina",                             "&Pronomen",                             "&Pronouns"},
    {"FileExit",           "Ex&it",                  "E&xitus",                                "Be&enden",                              "E&xit"},
    {"MainOptions",        "&Options",               "&Optiones",                              "&Optionen",                             "&Options"},
    {"VowelLengthVal",     "Show &Vowel Length",     "&Quantitatem vocalium ostende!",         "&Vokallänge anzeigen",                  "Show &Vowel Length"},
    {"SoundStatus",        "&Sound Effects",         "&Sonus",                                 "&Lauteffekte",                          "&Sound Effects"},
    {"SetDelay",           "Set &Delay Factor...",   "&Moram electronicam ordina!...",         "Verzögerungsintervall &einstellen...",  "Set &Delay Interval"},
    {"LangSelection",      "&Language...",           "&Lingua...",                             "&Sprache...",                           "&Language"},
    {"EnglishLang",        "&English",               "Lingua Anglorum et &Saxonum",            "&Englisch",                             "&English"},
    {"FrenchLang",         "&French",                "Lingua &Francorum",                      "&Französisch",                          "&French"},
    {"GermanLang",         "&German",                "Lingua &Germanorum",                     "&Deutsch",                              "&German"},
    {"ItalianLang",        "&Italian",               "Lingua Romanorum &modernorum",           "&Italienisch",                          "&Italian"},
    {"LatinLang",          "&Latin",                 "Lingua &Latina",                         "&Latein",                               "&Latin"},
    {"NorwegianLang",      "&Norwegian",             "Lingua &Danorum",                        nullptr,                                 "&Norwegian"},
    {"SpanishLang",        "&Spanish",               "&Lingua Hispanorum",                     "&Spanish",                              "&Spanish"},
    {"MainHelp",           "&Help = F1",             "&Auxilium = F1",                         "&Hilfe = F1",                           "&Help = F1"},
    {"HELPME",             "&Help = F1",             "&Auxilium = F1",                         "&Hilfe = F1",                           "&Help = F1"},
    {"MainABout",          "&About...",              "&De hoc miraculo electronico...",        "&Programminformationen",                "&About"},
};
// clang-format on

} // namespace

std::vector<Caption> captionsFor(const QString &language)
{
    // Pointer to a member of Row: it names a column without naming a row, so one loop serves all
    // three languages.
    const char *Row::*column = nullptr;
    if (language == QLatin1String("English"))
        column = &Row::english;
    else if (language == QLatin1String("Latin"))
        column = &Row::latin;
    else if (language == QLatin1String("German"))
        column = &Row::german;
    else
        return {};
    std::vector<Caption> out;
    // A null cell yields no entry rather than an empty text, so the result can be shorter than the
    // table. For German the NorwegianLang row is skipped, and a caller must match captions by
    // control name, not by position.
    for (const Row &row : Table)
        if (row.*column)
            out.push_back({row.control, QString::fromUtf8(row.*column)});
    return out;
}

std::vector<Caption> designed()
{
    std::vector<Caption> out;
    // Unlike captionsFor, this takes every row without a null test, so a new row needs a designed
    // text. That text can differ from all the languages: QuizButton starts as "P&robatio", but
    // Latin gives "Pro&batio".
    for (const Row &row : Table)
        out.push_back({row.control, QString::fromUtf8(row.designed)});
    return out;
}

QString macronEntryDesigned()
{
    return QStringLiteral("long vowels as \u0101");
}

std::optional<QString> macronEntryText(const QString &language)
{
    // English shares the designed text, so changing that string changes both.
    if (language == QLatin1String("English"))
        return macronEntryDesigned();
    if (language == QLatin1String("German"))
        return QStringLiteral("Lange Vokale als \u0101 anzeigen");
    if (language == QLatin1String("Latin"))
        return QStringLiteral("Vocales longas ut \u0101 ostende!");
    // No value means the caller should leave the entry alone; an empty string would instead count
    // as a text to show.
    return std::nullopt;
}

} // namespace mainmenutexts
