// quintaro-tables pronouns [--marks]: every cell of the pronoun table and
// whether the pronoun lacks that form.

#include "tools/tables.h"

#include "pronouns/pronoun_table.h"

#include <memory>

namespace tables {

int pronouns(const QStringList &args, QTextStream &out, QTextStream &err)
{
    bool marks = false;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--marks") && !marks)
            marks = true;
        else
            return usage(err);
    }
    auto state = std::make_unique<PronounState>();
    FillPronounTable(*state, marks ? QStringLiteral(":") : QString());

    out << "row\tform\ttext\tmissing\n";
    for (int row = 1; row <= PronounCells<QString>::Rows; ++row)
        for (int form = 1; form <= PronounCells<QString>::Forms; ++form)
            out << row << '\t' << form << '\t' << state->PronounTable(row, form) << '\t'
                << state->PronounMissing(row, form) << '\n';
    return 0;
}

} // namespace tables
