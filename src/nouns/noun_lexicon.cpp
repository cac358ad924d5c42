#include "nouns/noun_lexicon.h"

#include <iterator>

namespace nouns {

namespace {

// Each list keeps the columns of its grammar-book table; a gender the whole
// list shares is given once beside it.

struct GenderedRow {
    // Stops before the ending, which composeNoun adds. The exact spelling matters beyond display:
    // isDea looks for "de" and isFructus for "fru:ct", so respelling those rows would switch off
    // their special handling.
    const char *stem;
    const char *gender;
    const char *english;
    const char *german;
};

// The stem stops before the "er" of the nominative, since that part changes between nouns: lib +
// er gives liber, but lib + ri: gives libri:.
struct ErRow {
    const char *stem;
    // What stands between stem and ending from slot 2 on. It is an empty string, not null, where
    // the noun drops its e, so text() gets a valid pointer in each row.
    const char *erInfix;
    const char *english;
    const char *german;
};

// Used for two lists, class 4 and class 6, so a row alone can't tell which list's gender applies;
// fromRow takes it as an argument.
struct StemRow {
    const char *stem;
    const char *english;
    const char *german;
};

// Both stems are stored because one can't be derived from the other by a rule: homo: goes with
// homin, re:x with re:g.
struct ThirdRow {
    const char *nominative;
    // Has no ending of its own: homin + is gives the genitive hominis.
    const char *obliqueStem;
    const char *gender;
    const char *english;
    const char *german;
};

struct ThirdNeuterRow {
    const char *nominative;
    const char *obliqueStem;
    bool iStem;
    const char *english;
    const char *german;
};

// clang-format off

// Class 1, first declension (dictionary form: stem + "a").
const GenderedRow FirstDeclension[] = {
    //  stem            gender  English          German
    {"puell",           "f",    "girl",          "Mädchen"},
    {"port",            "f",    "door",          "Tür"},
    {"fortu:n",         "f",    "luck",          "Glück"},
    {"luxuri",          "f",    "decadence",     "Dekadenz"},
    {"fo:rm",           "f",    "form, image",   "Form, Bild"},
    {"vi:t",            "f",    "life",          "Leben"},
    {"ava:riti",        "f",    "greed",         "Gier"},
    {"de",              "f",    "goddess",       "Göttin"},
    {"misericordi",     "f",    "mercy",         "Barmherzigkeit"},
    {"poe:t",           "m",    "poet",          "Dichter"},
};

// Class 2, second declension -us (dictionary form: stem + "us").
const GenderedRow SecondDeclensionUs[] = {
    //  stem            gender  English          German
    {"ami:c",           "m",    "friend",        "Freund"},
    {"popul",           "m",    "people",        "Volk"},
    {"fi:li",           "m",    "son",           "Sohn"},
    {"numer",           "m",    "number",        "Zahl"},
    {"ocul",            "m",    "eye",           "Auge"},
    {"domin",           "m",    "lord",          "Herr"},
    {"de",              "m",    "god",           "Gott"},
    {"August",          "m",    "Augustus",      "Augustus"},
    {"hort",            "m",    "garden",        "Garten"},
    {"discipul",        "m",    "pupil",         "Schüler"},
};

// Class 3, second declension -er (dictionary form: stem + "er"); all masculine.
const char *const SecondDeclensionErGender = "m";
const ErRow SecondDeclensionEr[] = {
    //  stem            er infix  English        German
    {"pu",              "e",      "boy",         "Knabe"},
    {"ag",              "",       "field",       "Feld"},
    {"lib",             "",       "book",        "Buch"},
    {"magist",          "",       "teacher",     "Lehrer"},
    {"fab",             "",       "builder",     "Handwerker"},
};

// Class 4, second declension neuter (dictionary form: stem + "um"); all neuter.
const char *const SecondDeclensionNeuterGender = "n";
// The row type carries no gender, so this table and its constant above must be passed to fromRow
// together.
const StemRow SecondDeclensionNeuter[] = {
    //  stem            English          German
    {"do:n",            "gift",          "Geschenk"},
    {"peri:cul",        "danger",        "Gefahr"},
    {"offici",          "duty",          "Pflicht"},
    {"verb",            "word",          "Wort"},
    {"ferr",            "iron",          "Eisen"},
};

// Class 5, fourth declension -us (dictionary form: stem + "us -us").
const GenderedRow FourthDeclensionUs[] = {
    //  stem            gender  English          German
    {"fru:ct",          "m",    "fruit",         "Frucht"},
    {"man",             "f",    "hand",          "Hand"},
    {"met",             "m",    "fear",          "Furcht"},
    {"pass",            "m",    "step",          "Schritt"},
    {"vers",            "m",    "a verse",       "ein Vers"},
};

// Class 6, fourth declension neuter (dictionary form: stem + "u -us"); both neuter.
const char *const FourthDeclensionNeuterGender = "n";
// With two rows, the numbers 1 and 2 are valid and number 3 gives an empty entry.
const StemRow FourthDeclensionNeuter[] = {
    //  stem            English          German
    {"corn",            "horn",          "Horn"},
    {"gen",             "knee",          "Knie"},
};

// Class 7, fifth declension (dictionary form: stem + "es", no length mark);
// feminine but for die:s.
const GenderedRow FifthDeclension[] = {
    //  stem            gender  English          German
    {"r",               "f",    "thing",         "Ding, Sache"},
    {"di",              "m",    "day",           "Tag"},
    {"sp",              "f",    "hope",          "Hoffnung"},
    {"fid",             "f",    "faith",         "Glaube"},
    {"speci",           "f",    "sight; beauty", "Sicht, Schönheit"},
    {"faci",            "f",    "face",          "Gesicht"},
    {"requi",           "f",    "rest",          "Rast"},
};

// Class 8, third declension masculine and feminine
// (dictionary form: nominative + "-" + oblique stem + "is").
const ThirdRow ThirdDeclension[] = {
    //  nominative      oblique stem  gender  English      German
    {"re:x",            "re:g",       "m",    "king",      "König"},
    {"virtu:s",         "virtu:t",    "f",    "courage",   "Mut"},
    {"homo:",           "homin",      "m",    "man",       "Mensch"},
    {"ci:vita:s",       "ci:vita:t",  "f",    "city",      "Stadt"},
    {"mo:s",            "mo:r",       "m",    "custom",    "Sitte"},
    {"flo:s",           "flo:r",      "m",    "flower",    "Blume"},
};

// Class 9, third declension neuter
// (dictionary form: nominative + "-" + oblique stem + "is"); all neuter.
// The i-stems (mare, animal) take -i: in the ablative singular and -ia, -ium
// in the plural.
const char *const ThirdDeclensionNeuterGender = "n";
const ThirdNeuterRow ThirdDeclensionNeuter[] = {
    //  nominative      oblique stem  i-stem  English      German
    {"corpus",          "corpor",     false,  "body",      "Körper"},
    {"tempus",          "tempor",     false,  "time",      "die Zeit"},
    {"genus",           "gener",      false,  "kind",      "Art, Sorte"},
    {"mare",            "mar",        true,   "sea",       "das Meer"},
    {"animal",          "anima:l",    true,   "an animal", "Tier"},
};

// clang-format on

QString text(const char *utf8)
{
    // The German columns hold umlauts as UTF-8, so the conversion has to be this one and not
    // Latin-1.
    return QString::fromUtf8(utf8);
}

// The overload is picked by the row type, so nounEntry can treat the lists alike. Fields the row
// doesn't have, here erInfix, nominative and obliqueStem, stay empty.
NounEntry fromRow(const GenderedRow &row)
{
    NounEntry e;
    e.stem = text(row.stem);
    e.gender = text(row.gender);
    e.english = text(row.english);
    e.german = text(row.german);
    return e;
}

// The only overload that sets erInfix; endingPattern reads it for class 3 alone.
NounEntry fromRow(const ErRow &row)
{
    NounEntry e;
    e.stem = text(row.stem);
    e.erInfix = text(row.erInfix);
    e.gender = text(SecondDeclensionErGender);
    e.english = text(row.english);
    e.german = text(row.german);
    return e;
}

// The caller names the gender, because classes 4 and 6 share this row type.
NounEntry fromRow(const StemRow &row, const char *gender)
{
    NounEntry e;
    e.stem = text(row.stem);
    e.gender = text(gender);
    e.english = text(row.english);
    e.german = text(row.german);
    return e;
}

// stem stays empty for the third declension. composeNoun must therefore read nominative and
// obliqueStem for classes 8 and 9, or the forms would consist of bare endings.
NounEntry fromRow(const ThirdRow &row)
{
    NounEntry e;
    e.nominative = text(row.nominative);
    e.obliqueStem = text(row.obliqueStem);
    e.gender = text(row.gender);
    e.english = text(row.english);
    e.german = text(row.german);
    return e;
}

NounEntry fromRow(const ThirdNeuterRow &row)
{
    NounEntry e;
    e.nominative = text(row.nominative);
    e.obliqueStem = text(row.obliqueStem);
    e.gender = text(ThirdDeclensionNeuterGender);
    e.iStem = row.iStem;
    e.english = text(row.english);
    e.german = text(row.german);
    return e;
}

// The array is taken by reference so that N is deduced from its real length; a pointer would lose
// it. Casting N to int keeps the comparison signed. For the five rows of class 4, numbers 1 to 5
// pass while 0 and 6 fail.
template <typename Row, std::size_t N>
bool inList(const Row (&)[N], int number)
{
    return number >= 1 && number <= static_cast<int>(N);
}

} // namespace

// The result is the upper limit for both the random draw and the check in composeNoun.
// BuildNounParadigms clamps to the range 1 to count, so a list it draws from must hold at least
// one noun.
int nounCount(int nounClass)
{
    switch (nounClass) {
    case 1: return static_cast<int>(std::size(FirstDeclension));
    case 2: return static_cast<int>(std::size(SecondDeclensionUs));
    case 3: return static_cast<int>(std::size(SecondDeclensionEr));
    case 4: return static_cast<int>(std::size(SecondDeclensionNeuter));
    case 5: return static_cast<int>(std::size(FourthDeclensionUs));
    case 6: return static_cast<int>(std::size(FourthDeclensionNeuter));
    case 7: return static_cast<int>(std::size(FifthDeclension));
    case 8: return static_cast<int>(std::size(ThirdDeclension));
    case 9: return static_cast<int>(std::size(ThirdDeclensionNeuter));
    default: return 0;
    }
}

// A switch is needed because the tables have different row types and can't sit in one array. Each
// case tests the number against its own table before reading it, and a failed test leaves the
// switch for the empty entry at the end.
NounEntry nounEntry(int nounClass, int number)
{
    // Turns the 1-based number into an array index. For number 0 this is -1, so it may be used
    // only after inList has accepted the number.
    const int i = number - 1;
    switch (nounClass) {
    case 1:
        if (inList(FirstDeclension, number))
            return fromRow(FirstDeclension[i]);
        break;
    case 2:
        if (inList(SecondDeclensionUs, number))
            return fromRow(SecondDeclensionUs[i]);
        break;
    case 3:
        if (inList(SecondDeclensionEr, number))
            return fromRow(SecondDeclensionEr[i]);
        break;
    case 4:
        // Table and gender constant must belong to the same class, here and in case 6; the
        // compiler can't notice a mix-up, as both use StemRow.
        if (inList(SecondDeclensionNeuter, number))
            return fromRow(SecondDeclensionNeuter[i], SecondDeclensionNeuterGender);
        break;
    case 5:
        if (inList(FourthDeclensionUs, number))
            return fromRow(FourthDeclensionUs[i]);
        break;
    case 6:
        if (inList(FourthDeclensionNeuter, number))
            return fromRow(FourthDeclensionNeuter[i], FourthDeclensionNeuterGender);
        break;
    case 7:
        if (inList(FifthDeclension, number))
            return fromRow(FifthDeclension[i]);
        break;
    case 8:
        if (inList(ThirdDeclension, number))
            return fromRow(ThirdDeclension[i]);
        break;
    case 9:
        if (inList(ThirdDeclensionNeuter, number))
            return fromRow(ThirdDeclensionNeuter[i]);
        break;
    default:
        break;
    }
    // Reached by an unknown class as well as by a number outside the list. The caller sees an
    // entry whose strings are all empty, not an error.
    return {};
}

} // namespace nouns
