/*
 * Turns a language into the main window's wording, from constant tables that hold English, German
 * and Latin side by side. The caption functions walk one table of controls and hand back pairs of
 * control name and text, and the functions for the two extra menu entries each look up a single
 * text in the same three columns. For captions, a language outside the three yields nothing, so
 * that the caller leaves what is on screen, whereas the report of a failed save falls back to
 * English. Nothing here touches a window or keeps changing state, so the functions can be called
 * in any order.
 */
#include "app/main_menu_texts.h"

namespace mainmenutexts {

namespace {

// One control's captions. The three texts are filled by position as English, German, Latin; all
// are plain strings, so a swapped pair would compile and simply show the wrong language.
struct Row {
    const char *control;
    uilanguage::Columns<const char *> text; // nullptr: that language leaves this caption unchanged
    // Not tested for nullptr, unlike the language texts, so each row has to give one. For the
    // buttons and labels it repeats the text in mainMenuDesign(), and a change has to be made in
    // both places.
    const char *designed;
};

// clang-format off
const Row Table[] = {
    // as-designed: the declension drill's button and menu entry read "&Nouns".
    // control                English                           German                                  Latin                                as designed
    {"DeclensionButton",   {"&Nouns",                          "&Substantive",                          "&Declensiones"},                     "&Declensiones"},
    {"ConjugationButton",  {"&Verbs",                          "&Verben",                               "&Conjugationes"},                    "&Conjugationes"},
    {"PronounButton",      {"&Pronouns",                       "&Pronomen",                             "&Pronomina"},                        "&Pronomina"},
    {"ExitButton",         {"E&xit",                           "Be&enden",                              "E&xitus"},                           "E&xitus"},
    {"QuizButton",         {"&Quiz",                           "Ü&bung",                                "Pro&batio"},                         "P&robatio"},
    {"VersionLabel",       {"Version IV.i",                    "Version IV.i",                          "Versio IV.i"},                       "Versio IV.i a"},
    {"CopyrightLabel",     {"© 1994 by the Quintaro Authors",  "© 1994 von den Quintaro-Autoren",       "© 1994 ab Auctoribus Quintaronis"},  "© 1994 Auctores Quintaronis"},
    {"FileChoices",        {"&File",                           "&Datei",                                "&Actiones"},                         "&File"},
    {"FileDecl",           {"&Nouns",                          "&Substantive",                          "&Declensiones"},                     "&Declensions"},
    {"FileConj",           {"&Verbs",                          "&Verben",                               "&Conjugationes"},                    "&Conjugations"},
    {"FilePron",           {"&Pronouns",                       "&Pronomen",                             "&Pronomina"},                        "&Pronouns"},
    {"FileAdj",            {"&Adjectives",                     "Ad&jektive",                            "&Adiectiva"},                        "&Adjectives"},
    {"FileExit",           {"Ex&it",                           "Be&enden",                              "E&xitus"},                           "E&xit"},
    {"MainOptions",        {"&Options",                        "&Optionen",                             "&Optiones"},                         "&Options"},
    {"VowelLengthVal",     {"Show &Vowel Length",              "&Vokallänge anzeigen",                  "&Quantitatem vocalium ostende!"},    "Show &Vowel Length"},
    {"SoundStatus",        {"&Sound Effects",                  "&Lauteffekte",                          "&Sonus"},                            "&Sound Effects"},
    {"SetDelay",           {"Set &Delay Factor...",            "Verzögerungsintervall &einstellen...",  "&Moram electronicam ordina!..."},    "Set &Delay Interval"},
    {"LangSelection",      {"&Language...",                    "&Sprache...",                           "&Lingua..."},                        "&Language"},
    {"EnglishLang",        {"&English",                        "&Englisch",                             "Lingua Anglorum et &Saxonum"},       "&English"},
    {"FrenchLang",         {"&French",                         "&Französisch",                          "Lingua &Francorum"},                 "&French"},
    {"GermanLang",         {"&German",                         "&Deutsch",                              "Lingua &Germanorum"},                "&German"},
    {"ItalianLang",        {"&Italian",                        "&Italienisch",                          "Lingua Romanorum &modernorum"},      "&Italian"},
    {"LatinLang",          {"&Latin",                          "&Latein",                               "Lingua &Latina"},                    "&Latin"},
    {"NorwegianLang",      {"&Norwegian",                      nullptr,                                 "Lingua &Danorum"},                   "&Norwegian"},
    {"SpanishLang",        {"&Spanish",                        "&Spanish",                              "&Lingua Hispanorum"},                "&Spanish"},
    {"MainHelp",           {"&Help = F1",                      "&Hilfe = F1",                           "&Auxilium = F1"},                    "&Help = F1"},
    {"HELPME",             {"&Help = F1",                      "&Hilfe = F1",                           "&Auxilium = F1"},                    "&Help = F1"},
    {"MainABout",          {"&About...",                       "&Programminformationen",                "&De hoc miraculo electronico..."},   "&About"},
};
// clang-format on

struct MessageTexts {
    // Used when the reason is one of the phrases below. It supplies the final full stop, so those
    // phrases end without one.
    const char *sentence;    // %1 the file, %2 why
    // German and Latin set the system's words in brackets, because they come in a foreign
    // language; in English they follow the colon like any other reason.
    const char *systemWords; // the same with the system's own (English) words: %1 the file, %2 those words
    const char *unchanged;   // the old file is as it was
    const char *mayBeDamaged; // a rewrite in place stopped half-way
    // This phrase and the four after it are the reasons put in place of %2 in `sentence`.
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
// The strings are matched to the fields by position, so all nine must keep the order of
// MessageTexts. The reasons begin with a capital because each is a full sentence after the colon.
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

// Picks the language's column once, then collects that column's text from each row that has one.
std::vector<Caption> captionsFor(uilanguage::Language language)
{
    // Without a fallback, a language that has no column gives an empty optional here instead of
    // the English column.
    const std::optional<uilanguage::Column> column = uilanguage::column(language, uilanguage::Fallback::None);
    if (!column)
        return {};
    std::vector<Caption> out;
    // A nullptr text drops the row altogether, since an entry with an empty text would tell the
    // caller to blank the caption. German therefore gives 27 captions from the 28 rows, English
    // and Latin all 28.
    for (const Row &row : Table)
        if (const char *text = row.text[*column])
            out.push_back({row.control, QString::fromUtf8(text)});
    return out;
}

// Builds two lines: what failed and why, then what became of the old file. The second line depends
// only on fileUnchanged, not on the kind of failure.
QString saveFailureMessage(uilanguage::Language language, const QString &path, const safefile::Result &result)
{
    static const uilanguage::Columns<const MessageTexts *> Messages{&EnglishMessage, &GermanMessage, &LatinMessage};
    const MessageTexts &t = *Messages.orEnglish(language);
    QString why;
    const char *sentence = t.sentence;
    // A failure kind without a case would leave `why` empty and the English report would end in ":
    // .", so a new kind needs a case here.
    switch (result.failure) {
    case safefile::Failure::NotRegular: why = QString::fromUtf8(t.notRegular); break;
    case safefile::Failure::ForeignLink: why = QString::fromUtf8(t.foreignLink); break;
    case safefile::Failure::NoPermission: why = QString::fromUtf8(t.noPermission); break;
    case safefile::Failure::NoSpace: why = QString::fromUtf8(t.noSpace); break;
    case safefile::Failure::Missing: why = QString::fromUtf8(t.noFolder); break;
    // These kinds have no translated phrase, so the sentence is changed together with the reason.
    case safefile::Failure::None:
    case safefile::Failure::ForeignFile: // not among the rules of the settings files
    case safefile::Failure::Other:
        why = result.error; // the system's own words
        sentence = t.systemWords;
        break;
    }
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a path containing "%2" would have that part replaced by the reason.
    return QString::fromUtf8(sentence).arg(path, why) + QLatin1Char('\n')
           + QString::fromUtf8(result.fileUnchanged ? t.unchanged : t.mayBeDamaged);
}

// Takes every row, also the one German leaves out. This is not the English set: DeclensionButton
// gives "&Declensiones" here but "&Nouns" in English.
std::vector<Caption> designed()
{
    std::vector<Caption> out;
    for (const Row &row : Table)
        out.push_back({row.control, QString::fromUtf8(row.designed)});
    return out;
}

// The designed text is the English one.
constexpr uilanguage::Columns<const char16_t *> MacronEntries{u"long vowels as \u0101",
                                                              u"Lange Vokale als \u0101 anzeigen",
                                                              u"Vocales longas ut \u0101 ostende!"};

// Reads the English column directly, so there is always a text and no optional is needed.
QString macronEntryDesigned()
{
    return MacronEntries.text(uilanguage::Column::English);
}

// The designed captions underline the r of P&robatio, hence the g here.
QString progressEntryDesigned()
{
    return QStringLiteral("Pro&gress");
}

// English can underline the r here because its quiz button reads "&Quiz"; the designed text has to
// avoid that letter.
std::optional<QString> progressEntryText(uilanguage::Language language)
{
    static constexpr uilanguage::Columns<const char *> Entries{"P&rogress", "&Fortschritt", "Pro&gressus"};
    // find() gives a pointer to the table's entry, null when the language has no column. Only that
    // outer pointer is tested, so the entries themselves must not be nullptr.
    if (const char *const *text = Entries.find(language, uilanguage::Fallback::None))
        return QString::fromUtf8(*text);
    // No value, rather than an empty string, tells the caller to keep the present text.
    return std::nullopt;
}

std::optional<QString> macronEntryText(uilanguage::Language language)
{
    // The entries are UTF-16 literals, unlike the other tables, and so need fromUtf16 rather than
    // fromUtf8.
    if (const char16_t *const *text = MacronEntries.find(language, uilanguage::Fallback::None))
        return QString::fromUtf16(*text);
    return std::nullopt;
}

} // namespace mainmenutexts
