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
const SheetTexts German{
    .name = QStringLiteral("Name:"),   .date = QStringLiteral("Datum:"),
    .page = QStringLiteral("Seite %1 von %2"), .seed = QStringLiteral("Startwert %1"),
    .key = QStringLiteral("Lösungen"),
    .nouns = QStringLiteral("Deklinationen"), .mixed = QStringLiteral("Gemischte Formen"),
    .word = QStringLiteral("Wort"), .form = QStringLiteral("Form"), .answer = QStringLiteral("Antwort"),
};
const SheetTexts Latin{
    .name = QStringLiteral("Nomen:"),  .date = QStringLiteral("Dies:"),
    .page = QStringLiteral("Pagina %1 ex %2"), .seed = QStringLiteral("Semen %1"),
    .key = QStringLiteral("Solutiones"),
    .nouns = QStringLiteral("Declinationes"), .mixed = QStringLiteral("Formae mixtae"),
    .word = QStringLiteral("Verbum"), .form = QStringLiteral("Forma"), .answer = QStringLiteral("Responsum"),
};
// clang-format on

} // namespace

SheetTexts sheetTexts(const QString &language)
{
    if (language == QLatin1String("German"))
        return German;
    if (language == QLatin1String("Latin"))
        return Latin;
    return English;
}

} // namespace worksheets
