#pragma once
// What an exercise's folder offers, beyond its entry in the exercise table
// (base/exercise_table.h), to the layers above the exercises: its
// quintaro-tables command, how the review composes one of its forms afresh,
// how the figures name its areas, and its window designs. The folder fills
// it in (adjectives::hooks()); exercises/all_exercises lists them. An
// exercise with hooks needs nothing of its own in the record or the tools;
// the conjugation and declension exercises still have their code there and
// no hooks.

#include "base/command_line.h"
#include "base/interface_language.h"
#include "base/layout_design.h"
#include "feedback/asked_form.h"

#include <QString>
#include <QTextStream>

#include <vector>

namespace exercisehooks {

struct Hooks {
    const QString &exercise; // its record name, as in exercises::all()

    // quintaro-tables: the options of its command (exercises::Entry::
    // tablesCommand), the command's lines in the usage text, and the table.
    std::vector<commandline::Option> tablesOptions;
    const char *tablesUsage;
    int (*printTables)(const commandline::Given &options, QTextStream &out);

    // The review: form `form` of item `item` (the record's numbers) composed
    // with the texts of `uiLanguage` and forms with `lengthMark`; false when
    // the numbers name no form. The review adds the form's name and index.
    bool (*reviewForm)(reviewforms::AskedForm &asked, int item, int form, uilanguage::Language uiLanguage,
                       const QString &lengthMark);
    // The name of that form as a line of a list, without an article; empty
    // when the numbers name no form.
    QString (*formName)(int item, int form, uilanguage::Language uiLanguage);

    // The figures: the name of area `area` in `uiLanguage` (area 0: the
    // exercise itself), empty for an area it does not have.
    QString (*areaName)(int area, uilanguage::Language uiLanguage);

    // Its designed windows, in the designer's order; nullptr for windows the
    // designer's list (tools/all_designs.h) holds in its own order.
    std::vector<const layout::Window *> (*designs)();
};

} // namespace exercisehooks
