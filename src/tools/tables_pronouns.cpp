// quintaro-tables pronouns [--marks [--macrons]]: every cell of the pronoun table and
// whether the pronoun lacks that form.

#include "tools/tables.h"

#include "pronouns/pronoun_table.h"

#include <memory>

namespace tables {

int pronouns(const QStringList &args, QTextStream &out, QTextStream &err)
{
    FormStyle style;
    for (const QString &arg : args) {
        if (arg == QLatin1String("--marks") && !style.marks)
            style.marks = true;
        else if (arg == QLatin1String("--macrons") && !style.macrons)
            style.macrons = true;
        else
            return usage(err);
    }
    if (style.macrons && !style.marks)
        return usage(err);
    auto state = std::make_unique<PronounState>();
    FillPronounTable(*state, style.lengthMark());

    out << "row\tform\ttext\tmissing\n";
    for (int row = 1; row <= PronounCells<QString>::Rows; ++row)
        for (int form = 1; form <= PronounCells<QString>::Forms; ++form)
            out << row << '\t' << form << '\t' << style.shown(state->PronounTable(row, form)) << '\t'
                << state->PronounMissing(row, form) << '\n';
    return 0;
}

} // namespace tables
