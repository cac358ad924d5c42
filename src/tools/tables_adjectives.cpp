// quintaro-tables adjectives [--marks [--macrons]]: every adjective of the
// lexicon in the three degrees and genders, one row per form.

#include "tools/tables.h"

#include "adjectives/adjective_lexicon.h"

namespace tables {

int adjectives(const Options &options, QTextStream &out)
{
    using namespace ::adjectives;
    const QString mark = lengthMark(options);
    out << "adjective\tdegree\tgender\tslot\ttext\n";
    for (int i = 0; i < adjectiveCount(); ++i) {
        const Adjective &a = adjective(i);
        for (int d = 0; d < DegreeCount; ++d) {
            for (int g = 0; g < GenderCount; ++g) {
                const Forms f = forms(a, Degree(d), Gender(g), mark);
                for (int slot = 0; slot < SlotCount; ++slot)
                    out << a.lemma << '\t' << degreeName(Degree(d)) << '\t' << genderName(Gender(g)) << '\t'
                        << (slot + 1) << '\t' << shown(options, f[slot]) << '\n';
            }
        }
    }
    return 0;
}

} // namespace tables
