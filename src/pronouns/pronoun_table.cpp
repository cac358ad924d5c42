#include "pronouns/pronoun_table.h"

#include "base/colon_notation.h"

namespace {

using Row = const char *const[PronounCells<QString>::Forms];

// clang-format off

// A colon follows a long vowel and becomes the lengthMark; a mark stands only
// where it is written (mihi, eius, cuius have none; tu:, ei:, illi:us have
// one). "" is a form the pronoun does not have.
const Row Pronouns[PronounCells<QString>::Rows] = {
    //                   nom. sg.  gen. sg.   dat. sg.  acc. sg.  abl. sg.  nom. pl.  gen. pl.    dat. pl.   acc. pl.  abl. pl.
    /*  1 ego      */ {"ego",    "mei:",    "mihi",   "me:",    "me:",    "no:s",   "nostri:",  "no:bi:s", "no:s",   "no:bi:s"},
    /*  2 tu       */ {"tu:",    "tui:",    "tibi",   "te:",    "te:",    "vo:s",   "vestri:",  "vo:bi:s", "vo:s",   "vo:bi:s"},
    /*  3 reflexive*/ {"",       "sui:",    "sibi",   "se:",    "se:",    "",       "sui:",     "sibi",    "se:",    "se:"},
    /*  4 is       */ {"is",     "eius",    "ei:",    "eum",    "eo:",    "ii:",    "eo:rum",   "ii:s",    "eo:s",   "ii:s"},
    /*  5 ea       */ {"ea",     "eius",    "ei:",    "eam",    "ea:",    "eae",    "ea:rum",   "ii:s",    "ea:s",   "ii:s"},
    /*  6 id       */ {"id",     "eius",    "ei:",    "id",     "eo:",    "ea",     "eo:rum",   "ii:s",    "ea",     "ii:s"},
    /*  7 hic      */ {"hic",    "huius",   "huic",   "hunc",   "ho:c",   "hi:",    "ho:rum",   "hi:s",    "ho:s",   "hi:s"},
    /*  8 haec     */ {"haec",   "huius",   "huic",   "hanc",   "ha:c",   "hae",    "ha:rum",   "hi:s",    "ha:s",   "hi:s"},
    /*  9 hoc      */ {"hoc",    "huius",   "huic",   "hoc",    "ho:c",   "haec",   "ho:rum",   "hi:s",    "haec",   "hi:s"},
    /* 10 ille     */ {"ille",   "illi:us", "illi:",  "illum",  "illo:",  "illi:",  "illo:rum", "illi:s",  "illo:s", "illi:s"},
    /* 11 illa     */ {"illa",   "illi:us", "illi:",  "illam",  "illa:",  "illae",  "illa:rum", "illi:s",  "illa:s", "illi:s"},
    /* 12 illud    */ {"illud",  "illi:us", "illi:",  "illud",  "illo:",  "illa",   "illo:rum", "illi:s",  "illa",   "illi:s"},
    /* 13 qui      */ {"qui:",   "cuius",   "cui",    "quem",   "quo:",   "qui:",   "quo:rum",  "quibus",  "quo:s",  "quibus"},
    /* 14 quae     */ {"quae",   "cuius",   "cui",    "quam",   "qua:",   "quae",   "qua:rum",  "quibus",  "qua:s",  "quibus"},
    /* 15 quod     */ {"quod",   "cuius",   "cui",    "quod",   "quo:",   "quae",   "quo:rum",  "quibus",  "quae",   "quibus"},
};

// clang-format on

} // namespace

void fillPronounTable(PronounState &pronouns, const QString &lengthMark)
{
    for (int row = 1; row <= PronounCells<QString>::Rows; ++row) {
        for (int form = 1; form <= PronounCells<QString>::Forms; ++form) {
            const char *colonText = Pronouns[row - 1][form - 1];
            pronouns.pronounTable(row, form) = colon::marked(colonText, lengthMark);
            if (*colonText == '\0')
                pronouns.pronounMissing(row, form) = 1;
        }
    }
    for (int group = 0; group < int(pronouns.namedForms.size()); ++group) {
        answers::FormIndex &index = pronouns.namedForms[group];
        index.reset(3 * PronounCells<QString>::Forms);
        for (int form = 1; form <= PronounCells<QString>::Forms; ++form)
            for (int column = 0; column < 3; ++column)
                index.add(pronouns.pronounTable(3 * group + 1 + column, form), 3 * (form - 1) + column);
    }
}
