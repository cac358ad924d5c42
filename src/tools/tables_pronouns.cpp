// quintaro-tables pronouns [--marks]: every cell of the pronoun table and
// whether the pronoun lacks that form.

#include "tools/tables.h"

#include "pronouns/pronoun_table.h"

#include <memory>

namespace tables {

int pronouns(const Options &options, QTextStream &out)
{
    auto state = std::make_unique<PronounState>();
    fillPronounTable(*state, lengthMark(options));

    out << "row\tform\ttext\tmissing\n";
    for (int row = 1; row <= PronounCells<QString>::Rows; ++row)
        for (int form = 1; form <= PronounCells<QString>::Forms; ++form)
            out << row << '\t' << form << '\t' << shown(options, state->pronounTable(row, form)) << '\t'
                << state->pronounMissing(row, form) << '\n';
    return 0;
}

} // namespace tables
