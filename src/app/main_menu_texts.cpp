#include "app/main_menu_texts.h"

namespace mainmenutexts {

namespace {

struct Row {
    const char *control;
    const char *english;
    const char *latin;
    const char *german; // nullptr: German leaves this caption unchanged
    const char *designed;
};

// clang-format off
const Row Table[] = {
    // as-designed: the declension drill's button and menu entry read "&Nouns".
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
    {"FileAdj",            "&Adjectives",            "&Adiectiva",                             "Ad&jektive",                            "&Adjectives"},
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

struct MessageTexts {
    const char *sentence;    // %1 the file, %2 why
    const char *systemWords; // the same with the system's own (English) words: %1 the file, %2 those words
    const char *unchanged;   // the old file is as it was
    const char *mayBeDamaged; // a rewrite in place stopped half-way
    const char *notRegular;
    const char *foreignLink;
    const char *noPermission;
    const char *noSpace;
    const char *noFolder;
};

// clang-format off
const MessageTexts EnglishMessage{
    "The settings could not be saved to %1: %2.",
    "The settings could not be saved to %1: %2.",
    "The options of this session are lost; the previous file is unchanged.",
    "The options of this session are lost; the file may be incomplete.",
    "it is not a regular file",
    "it is a symbolic link that belongs to another user",
    "writing is not permitted",
    "no space is left on the disk",
    "the folder does not exist",
};
const MessageTexts GermanMessage{
    "Die Einstellungen konnten nicht in %1 gespeichert werden: %2.",
    "Die Einstellungen konnten nicht in %1 gespeichert werden (%2).",
    "Die in dieser Sitzung geänderten Optionen gehen verloren; die bisherige Datei ist unverändert.",
    "Die in dieser Sitzung geänderten Optionen gehen verloren; die Datei ist möglicherweise unvollständig.",
    "Es ist keine gewöhnliche Datei",
    "Es ist eine symbolische Verknüpfung, die einem anderen Benutzer gehört",
    "Schreiben ist nicht erlaubt",
    "Auf dem Datenträger ist kein Platz mehr",
    "Der Ordner existiert nicht",
};
const MessageTexts LatinMessage{
    "Optiones in fasciculo %1 servari non potuerunt: %2.",
    "Optiones in fasciculo %1 servari non potuerunt (%2).",
    "Optiones huius sessionis amissae sunt; fasciculus prior non mutatus est.",
    "Optiones huius sessionis amissae sunt; fasciculus fortasse mancus est.",
    "non est fasciculus usitatus",
    "est nexus symbolicus alterius usoris",
    "scribere non licet",
    "in disco spatium non iam est",
    "directorium non exstat",
};
// clang-format on

} // namespace

std::vector<Caption> captionsFor(const QString &language)
{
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
    for (const Row &row : Table)
        if (row.*column)
            out.push_back({row.control, QString::fromUtf8(row.*column)});
    return out;
}

QString saveFailureMessage(const QString &language, const QString &path, const safefile::Result &result)
{
    const MessageTexts &t = language == QLatin1String("German")  ? GermanMessage
                            : language == QLatin1String("Latin") ? LatinMessage
                                                                 : EnglishMessage;
    QString why;
    const char *sentence = t.sentence;
    switch (result.failure) {
    case safefile::Failure::NotRegular: why = QString::fromUtf8(t.notRegular); break;
    case safefile::Failure::ForeignLink: why = QString::fromUtf8(t.foreignLink); break;
    case safefile::Failure::NoPermission: why = QString::fromUtf8(t.noPermission); break;
    case safefile::Failure::NoSpace: why = QString::fromUtf8(t.noSpace); break;
    case safefile::Failure::Missing: why = QString::fromUtf8(t.noFolder); break;
    case safefile::Failure::None:
    case safefile::Failure::ForeignFile: // not among the rules of the settings files
    case safefile::Failure::Other:
        why = result.error; // the system's own words
        sentence = t.systemWords;
        break;
    }
    return QString::fromUtf8(sentence).arg(path, why) + QLatin1Char('\n')
           + QString::fromUtf8(result.fileUnchanged ? t.unchanged : t.mayBeDamaged);
}

std::vector<Caption> designed()
{
    std::vector<Caption> out;
    for (const Row &row : Table)
        out.push_back({row.control, QString::fromUtf8(row.designed)});
    return out;
}

QString macronEntryDesigned()
{
    return QStringLiteral("long vowels as \u0101");
}

// The designed captions underline the r of P&robatio, hence the g here.
QString progressEntryDesigned()
{
    return QStringLiteral("Pro&gress");
}

std::optional<QString> progressEntryText(const QString &language)
{
    if (language == QLatin1String("English"))
        return QStringLiteral("P&rogress");
    if (language == QLatin1String("German"))
        return QStringLiteral("&Fortschritt");
    if (language == QLatin1String("Latin"))
        return QStringLiteral("Pro&gressus");
    return std::nullopt;
}

std::optional<QString> macronEntryText(const QString &language)
{
    if (language == QLatin1String("English"))
        return macronEntryDesigned();
    if (language == QLatin1String("German"))
        return QStringLiteral("Lange Vokale als \u0101 anzeigen");
    if (language == QLatin1String("Latin"))
        return QStringLiteral("Vocales longas ut \u0101 ostende!");
    return std::nullopt;
}

} // namespace mainmenutexts
