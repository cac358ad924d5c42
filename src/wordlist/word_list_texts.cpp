/*
 * Holds the word list's wording in English, German and Latin and picks a column by interface
 * language, falling back to English. Short labels are ready QStrings handed out together; the
 * sentences with counts are kept as UTF-8 and filled in on each call.
 */
#include "wordlist/word_list_texts.h"

#include <QFileInfo>

namespace wordlisttexts {

namespace {

// Plain character pointers let the table below be constexpr; the text becomes a QString only when
// used.
struct Sentences {
    const char *summary;    // %1 the file, %2 verbs, %3 nouns, %4 lines not read
    const char *passedOver; // %1 forms
};

// clang-format off
const uilanguage::Columns<Texts> Table{
    {QStringLiteral("Word List…"), QStringLiteral("Use Word List"),
     QStringLiteral("Word List"), QStringLiteral("&Copy"),
     QStringLiteral("&Close"), QStringLiteral("Choose a Word List"),
     QStringLiteral("Text files (*.txt);;All files (*)"), QStringLiteral("Line %1: %2")},
    {QStringLiteral("Wortliste…"), QStringLiteral("Wortliste verwenden"),
     QStringLiteral("Wortliste"), QStringLiteral("&Kopieren"),
     QStringLiteral("&Schließen"), QStringLiteral("Wortliste wählen"),
     QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)"), QStringLiteral("Zeile %1: %2")},
    {QStringLiteral("Index verborum…"), QStringLiteral("Indice verborum utere"),
     QStringLiteral("Index verborum"), QStringLiteral("&Exscribe"),
     QStringLiteral("&Claude"), QStringLiteral("Indicem verborum elige"),
     QStringLiteral("Tabulae textus (*.txt);;Omnes tabulae (*)"), QStringLiteral("Versus %1: %2")},
};

// Columns go by position and must keep the language order of Table above. Each translation needs
// the same markers, though they may stand in another order.
constexpr uilanguage::Columns<Sentences> SentenceTable{
    {"%1: %2 verbs and %3 nouns read, %4 lines not read.",
     "%1 due forms passed over: their words are no longer in the word list."},
    {"%1: %2 Verben und %3 Substantive gelesen, %4 Zeilen nicht gelesen.",
     "%1 fällige Formen übergangen: ihre Wörter stehen nicht mehr in der Wortliste."},
    {"%1: %2 verba et %3 nomina lecta, %4 versus non lecti.",
     "%1 formae omissae: earum verba iam non sunt in indice verborum."},
};
// clang-format on

} // namespace

Texts texts(uilanguage::Language language)
{
    return Table.orEnglish(language);
}

// Each arg() fills the lowest marker left, so the calls follow the numbering: "/tmp/lesson.txt",
// 10, 8 and 2 give "lesson.txt: 10 verbs and 8 nouns read, 2 lines not read."
QString summary(uilanguage::Language language, const QString &path, int verbs, int nouns, int refused)
{
    return QString::fromUtf8(SentenceTable.orEnglish(language).summary)
        .arg(QFileInfo(path).fileName())
        .arg(verbs)
        .arg(nouns)
        .arg(refused);
}

QString passedOver(uilanguage::Language language, int forms)
{
    return QString::fromUtf8(SentenceTable.orEnglish(language).passedOver).arg(forms);
}

} // namespace wordlisttexts
