#pragma once
// What an exercise's folder offers, beyond its entry in the exercise table
// (base/exercise_table.h), to the layers above the exercises: its
// quintaro-tables command, how the review composes one of its forms afresh,
// how the figures name its areas, and its window designs. The folder fills
// it in (adjectives::hooks()); exercises/all_exercises lists them. An
// exercise with hooks needs nothing of its own in the record or the tools;
// the conjugation and declension exercises still have their figures and
// review code there and no hooks, and offer only their quintaro-tables
// commands (TablesCommand: verbtables::commands(), nountables::commands()).

#include "base/answer_comparison.h"
#include "base/command_line.h"
#include "base/interface_language.h"
#include "base/layout_design.h"
#include "base/word_list_state.h"
#include "feedback/asked_form.h"

#include <QString>
#include <QTextStream>

#include <string>
#include <vector>

namespace exercisehooks {

// A quintaro-tables command that an exercise's folder prints.
struct TablesCommand {
    const char *name; // what users type
    std::vector<commandline::Option> options;
    const char *usage; // its lines in the usage text
    int (*print)(const commandline::Given &options, QTextStream &out);
    // Why the options given do not do (one the command needs is missing),
    // checked before anything is printed; empty when they do. nullptr: any
    // of its options do.
    std::string (*problem)(const commandline::Given &options) = nullptr;
    // With --words FILE: the words of the teacher's list in FILE, read by
    // the tool, in place of the lexicon's; nullptr for a command without
    // --words.
    int (*printWordList)(const commandline::Given &options, const WordListState &list, QTextStream &out) = nullptr;
};

// What the table commands' common options ask for: the length mark ":"
// with --marks, the forms as macron letters with --macrons, the texts in
// the language --language names (English without it).
inline QString tablesLengthMark(const commandline::Given &options)
{
    return options.has("--marks") ? QStringLiteral(":") : QString();
}
inline QString tablesShown(const commandline::Given &options, const QString &form)
{
    return answers::shown(form, options.has("--macrons"));
}
inline uilanguage::Language tablesLanguage(const commandline::Given &options)
{
    return options.has("--language") ? uilanguage::fromSetting(QString::fromStdString(options.value("--language")))
                                     : uilanguage::Language::English;
}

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

    // What its record may hold, for reading a record that may come from
    // elsewhere (the class report): its areas 1..areaCount, each of one part;
    // its form numbers 1..formCount; its items 1..itemCount(), each a single
    // number. A form counts in area (form - 1) / formsPerArea + 1, or with
    // formsPerArea 0 in the area its item's number names.
    int areaCount;
    int formCount;
    int (*itemCount)();
    int formsPerArea;
};

} // namespace exercisehooks
