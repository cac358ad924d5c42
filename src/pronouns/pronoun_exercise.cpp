/*
 * Serves the record, the review and the table tool with the pronoun table through one set of
 * hooks. A cell comes in as a group 1..5 and a form number 1..150; firstRowOf checks that the two
 * fit and gives the row from which cells and names are counted. Tables are filled in a local
 * PronounState, so a running drill is not disturbed.
 */
#include "pronouns/pronoun_exercise.h"

#include "base/judged_answer.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_table.h"
#include "pronouns/pronoun_texts.h"

#include <memory>

namespace pronounexercise {

namespace {

constexpr int Forms = PronounCells<QString>::Forms;

// The first row of `group`'s table when cell `form` lies in it, else 0.
int firstRowOf(int group, int form)
{
    if (group < 1 || group > PronounGroupCount || form < 1 || form > PronounCells<QString>::Rows * Forms)
        return 0;
    const int row = (form - 1) / Forms + 1;
    const int firstRow = pronounGroupFirstRow(group - 1);
    // Form 47 lies in row 46 / 10 + 1 = 5. Group 2 starts at row 4 and covers rows 4..6, so 4 is
    // returned; with group 3, which starts at row 7, the same form gives 0.
    return row >= firstRow && row <= firstRow + 2 ? firstRow : 0;
}

// The cell of a form in its group's table (as AskedForm::cells holds them).
int cellOf(int firstRow, int form)
{
    const int row = (form - 1) / Forms + 1;
    const int number = (form - 1) % Forms + 1;
    // Form 47 in the group from row 4 is row 5, form number 7: 3 x 6 + 1 = 19.
    return 3 * (number - 1) + (row - firstRow);
}

// The groups are named as the chooser names them, in the language of the
// drills' tables (German and Latin their own, every other the English).
QString areaName(int area, uilanguage::Language uiLanguage)
{
    const uilanguage::Language names = uilanguage::languageOf(uilanguage::columnOrEnglish(uiLanguage));
    return pronountexts::chooser(names).groups.value(area - 1);
}

} // namespace

const exercisehooks::Hooks &hooks()
{
    static const exercisehooks::Hooks h{
        .exercise = record::Pronouns,
        .tablesOptions = {{"--marks", {}}, {"--macrons", {}}},
        .tablesUsage = "  pronouns [--marks [--macrons]]  every cell of the pronoun table\n",
        .printTables = &printTables,
        .reviewForm = &reviewForm,
        .formName = &formName,
        .areaName = &areaName,
        .designs = nullptr,
        .areaCount = PronounGroupCount,
        .formCount = 10 * PronounFieldCount,
        .itemCount = [] { return PronounGroupCount; },
        .formsPerArea = 0, // a group is an area
    };
    return h;
}

int printTables(const commandline::Given &options, QTextStream &out)
{
    // A new state, because fillPronounTable sets missing flags but never clears them.
    auto state = std::make_unique<PronounState>();
    fillPronounTable(*state, options.has("--marks") ? QStringLiteral(":") : QString());
    const bool macrons = options.has("--macrons");
    out << "row\tform\ttext\tmissing\n";
    for (int row = 1; row <= PronounCells<QString>::Rows; ++row)
        for (int form = 1; form <= Forms; ++form)
            out << row << '\t' << form << '\t' << answers::shown(state->pronounTable(row, form), macrons) << '\t'
                << state->pronounMissing(row, form) << '\n';
    return 0;
}

bool reviewForm(reviewforms::AskedForm &asked, int group, int form, uilanguage::Language uiLanguage,
                const QString &lengthMark)
{
    const int firstRow = firstRowOf(group, form);
    if (firstRow == 0)
        return false;
    PronounState table;
    fillPronounTable(table, lengthMark);
    asked.expected = table.pronounTable((form - 1) / Forms + 1, (form - 1) % Forms + 1);
    asked.lemma = pronountexts::chooser(uiLanguage).groups.value(group - 1);
    asked.lemmaLine = asked.lemma;
    // Appended in the numbering of cellOf, so the list must arrive empty: cell 19 is column 1,
    // form number 7.
    for (int cell = 0; cell < 3 * Forms; ++cell)
        asked.cells << table.pronounTable(firstRow + cell % 3, cell / 3 + 1);
    // firstRow is captured by value, as the stored function can outlive this call.
    asked.names = [firstRow](const QList<int> &cells, uilanguage::Column language) {
        return pronounCellNames(cells, firstRow, language);
    };
    // False for the reflexive's nominatives, forms 21 and 26 of group 1, although asked is filled
    // by then.
    return !asked.expected.isEmpty();
}

QString formName(int group, int form, uilanguage::Language uiLanguage)
{
    const int firstRow = firstRowOf(group, form);
    if (firstRow == 0)
        return {};
    return pronounCellNames({cellOf(firstRow, form)}, firstRow, uilanguage::columnOrEnglish(uiLanguage),
                            wrongnote::Article::Without)
        .value(0);
}

} // namespace pronounexercise
