/*
 * Holds the wording of worksheets and their dialog in English, German and Latin, with English for
 * a language that has no column of its own. The sheet's words are constants picked through a
 * table, the dialog's are built in a switch, and the menu entry comes from a small table of its
 * own. Several lists are read by position in the dialog, so their entries must stay in the same
 * order in each language.
 */
#include "worksheets/worksheet_texts.h"

namespace worksheets {

namespace {

// clang-format off
const SheetTexts English{
    .name = QStringLiteral("Name:"),   .date = QStringLiteral("Date:"),
    .page = QStringLiteral("Page %1 of %2"), .seed = QStringLiteral("Seed %1"),
    .key = QStringLiteral("Answer key"),
    .nouns = QStringLiteral("Noun Declensions"), .mixed = QStringLiteral("Mixed Forms"),
    .word = QStringLiteral("Word"), .form = QStringLiteral("Form"), .answer = QStringLiteral("Answer"),
};
// The initialisers have to follow the order of the struct's members. A member left out here
// compiles and simply stays at its default, so a new text must be added to each of the three
// constants by hand.
const SheetTexts German{
    .name = QStringLiteral("Name:"),   .date = QStringLiteral("Datum:"),
    .page = QStringLiteral("Seite %1 von %2"), .seed = QStringLiteral("Startwert %1"),
    .key = QStringLiteral("Lösungen"),
    .nouns = QStringLiteral("Deklinationen"), .mixed = QStringLiteral("Gemischte Formen"),
    .word = QStringLiteral("Wort"), .form = QStringLiteral("Form"), .answer = QStringLiteral("Antwort"),
};
// The places %1 and %2 must survive translation: the page line takes two values, the seed line
// one. Their order in the sentence is free, since they are filled by number.
const SheetTexts Latin{
    .name = QStringLiteral("Nomen:"),  .date = QStringLiteral("Dies:"),
    .page = QStringLiteral("Pagina %1 ex %2"), .seed = QStringLiteral("Semen %1"),
    .key = QStringLiteral("Solutiones"),
    .nouns = QStringLiteral("Declinationes"), .mixed = QStringLiteral("Formae mixtae"),
    .word = QStringLiteral("Verbum"), .form = QStringLiteral("Forma"), .answer = QStringLiteral("Responsum"),
};
// clang-format on

} // namespace

SheetTexts sheetTexts(uilanguage::Language language)
{
    // The columns stand in the order English, German, Latin. The table holds pointers to the
    // constants above, which live as long as the program, and the caller gets a copy.
    static const uilanguage::Columns<const SheetTexts *> Table{&English, &German, &Latin};
    return *Table.orEnglish(language);
}

// The ampersand marks the letter that reaches a control from the keyboard. Within each language
// the ten letters of captions and buttons differ, which is why German has "A&nteil": A already
// belongs to "&Art". A changed caption needs a letter that is still free among the others.
DialogTexts dialogTexts(uilanguage::Language language)
{
    switch (uilanguage::columnOrEnglish(language)) {
    case uilanguage::Column::German:
        // The dialog reads these lists by row. The row in kinds is cast to DialogKind; in
        // blankModes row 1 is every second form and row 2 the random share; in keyModes row 1 puts
        // the key after the sheet and row 2 in a second file; the rows of exercises are all,
        // verbs, nouns, pronouns. Moving an entry in one language would change what it does there.
        return {
            .title = QStringLiteral("Arbeitsblatt drucken"),
            .kind = QStringLiteral("&Art:"),
            .word = QStringLiteral("&Wort oder Klasse:"),
            .blanks = QStringLiteral("&Lücken:"),
            .share = QStringLiteral("A&nteil:"),
            .key = QStringLiteral("Lösun&gen:"),
            .count = QStringLiteral("&Zahl der Formen:"),
            .seed = QStringLiteral("&Startwert:"),
            .print = QStringLiteral("&Drucken…"),
            .save = QStringLiteral("Als &PDF speichern…"),
            .close = QStringLiteral("S&chließen"),
            .kinds = {QStringLiteral("Verb: ganze Konjugation"), QStringLiteral("Tempus: Konjugationen 1 bis 4"),
                      QStringLiteral("Substantiv"), QStringLiteral("Substantive: eines je Deklination"),
                      QStringLiteral("Pronomengruppe"), QStringLiteral("Gemischte Formen"),
                      QStringLiteral("Gemischt: fällige und oft falsche Formen")},
            .blankModes = {QStringLiteral("Jede Form"), QStringLiteral("Jede zweite Form"),
                           QStringLiteral("Ein zufälliger Anteil")},
            .keyModes = {QStringLiteral("Keine Lösungen"), QStringLiteral("Lösungen nach dem Blatt"),
                         QStringLiteral("Lösungen als zweite Datei")},
            .exercises = {QStringLiteral("Alle Übungen"), QStringLiteral("Verben"), QStringLiteral("Substantive"),
                          QStringLiteral("Pronomen")},
            .noRecord = QStringLiteral("Es gibt keine Aufzeichnung der Antworten, aus der das Blatt kommen könnte."),
            .saveFailed = QStringLiteral("%1 konnte nicht gespeichert werden: %2"),
            .keySuffix = QStringLiteral("-loesungen"),
            .pdfFiles = QStringLiteral("PDF-Dateien"),
        };
    case uilanguage::Column::Latin:
        // In saveFailed, %1 is the path and %2 the reason, in each language. The key suffix
        // becomes part of a file name, as in "scheda.pdf" and "scheda-solutiones.pdf", so it
        // starts with its own hyphen and keeps to plain letters.
        return {
            .title = QStringLiteral("Schedam imprime"),
            .kind = QStringLiteral("&Genus:"),
            .word = QStringLiteral("&Verbum vel classis:"),
            .blanks = QStringLiteral("&Lacunae:"),
            .share = QStringLiteral("&Pars:"),
            .key = QStringLiteral("S&olutiones:"),
            .count = QStringLiteral("&Numerus formarum:"),
            .seed = QStringLiteral("S&emen:"),
            .print = QStringLiteral("&Imprime…"),
            .save = QStringLiteral("Ut PDF &serva…"),
            .close = QStringLiteral("&Claude"),
            .kinds = {QStringLiteral("Verbum: conjugatio tota"), QStringLiteral("Tempus: conjugationes I-IV"),
                      QStringLiteral("Nomen unum"), QStringLiteral("Nomina: unum cuiusque declinationis"),
                      QStringLiteral("Pronomina"), QStringLiteral("Formae mixtae"),
                      QStringLiteral("Formae mixtae: debitae et saepe erratae")},
            .blankModes = {QStringLiteral("Omnes formae"), QStringLiteral("Altera quaeque forma"),
                           QStringLiteral("Pars fortuita")},
            .keyModes = {QStringLiteral("Sine solutionibus"), QStringLiteral("Solutiones post schedam"),
                         QStringLiteral("Solutiones in altero documento")},
            .exercises = {QStringLiteral("Omnes exercitationes"), QStringLiteral("Verba"), QStringLiteral("Nomina"),
                          QStringLiteral("Pronomina")},
            .noRecord = QStringLiteral("Nullae responsiones servatae sunt, ex quibus scheda fiat."),
            .saveFailed = QStringLiteral("%1 servari non potuit: %2"),
            .keySuffix = QStringLiteral("-solutiones"),
            .pdfFiles = QStringLiteral("Documenta PDF"),
        };
    // English leaves the switch and takes the return below, which also gives the function a result
    // on every path.
    case uilanguage::Column::English: break;
    }
    // The texts for the file dialog are only names: pdfFiles gets its " (*.pdf)" pattern from the
    // caller, so it must not be written here.
    return {
        .title = QStringLiteral("Print Worksheet"),
        .kind = QStringLiteral("&Kind:"),
        .word = QStringLiteral("&Word or class:"),
        .blanks = QStringLiteral("&Blanks:"),
        .share = QStringLiteral("S&hare:"),
        .key = QStringLiteral("&Answer key:"),
        .count = QStringLiteral("&Number of forms:"),
        .seed = QStringLiteral("S&eed:"),
        .print = QStringLiteral("&Print…"),
        .save = QStringLiteral("&Save as PDF…"),
        .close = QStringLiteral("&Close"),
        .kinds = {QStringLiteral("Verb: whole conjugation"), QStringLiteral("Tense: conjugations 1 to 4"),
                  QStringLiteral("Noun"), QStringLiteral("Nouns: one of every declension"),
                  QStringLiteral("Pronoun group"), QStringLiteral("Mixed forms"),
                  QStringLiteral("Mixed: the pupil's due and most-missed forms")},
        .blankModes = {QStringLiteral("Every form"), QStringLiteral("Every second form"),
                       QStringLiteral("A random share")},
        .keyModes = {QStringLiteral("No answer key"), QStringLiteral("Answer key after the sheet"),
                     QStringLiteral("Answer key as a second file")},
        .exercises = {QStringLiteral("All exercises"), QStringLiteral("Verbs"), QStringLiteral("Nouns"),
                      QStringLiteral("Pronouns")},
        .noRecord = QStringLiteral("There is no record of answers to make the sheet from."),
        .saveFailed = QStringLiteral("%1 could not be saved: %2"),
        .keySuffix = QStringLiteral("-key"),
        .pdfFiles = QStringLiteral("PDF files"),
    };
}

// The ampersand here belongs to the menu, not to the dialog, so its letter has to differ from
// those of the neighbouring menu entries and not from the captions above.
QString menuEntryText(uilanguage::Language language)
{
    // Same column order as the table in sheetTexts(): English, German, Latin.
    static constexpr uilanguage::Columns<const char *> Entries{"Print &Worksheet…", "&Arbeitsblatt drucken…",
                                                               "Schedam &imprime…"};
    return Entries.text(uilanguage::columnOrEnglish(language));
}

} // namespace worksheets
