/*
 * Composes every form of every adjective from a short word list, a stem and a table of endings.
 * forms() chooses by degree; each degree finds its stem and its special nominatives and hands them
 * to decline(), which fills the ten slots. Words stay in colon notation, a colon after a long
 * vowel, until decline() puts the wanted mark in at the very end. Irregular comparisons are looked
 * up by lemma before the regular rules apply.
 */
#include "adjectives/adjective_lexicon.h"

#include "base/colon_notation.h"

#include <cstring>
#include <iterator>

namespace adjectives {

namespace {

// clang-format off
const Adjective Lexicon[] = {
    {"bonus",      nullptr,      Kind::UsAUm,        "good",       "gut"},
    {"malus",      nullptr,      Kind::UsAUm,        "bad",        "schlecht"},
    {"parvus",     nullptr,      Kind::UsAUm,        "small",      "klein"},
    {"magnus",     nullptr,      Kind::UsAUm,        "great",      "groß"},
    {"longus",     nullptr,      Kind::UsAUm,        "long",       "lang"},
    {"altus",      nullptr,      Kind::UsAUm,        "high, deep", "hoch, tief"},
    {"novus",      nullptr,      Kind::UsAUm,        "new",        "neu"},
    {"li:ber",     nullptr,      Kind::ErKeepsE,     "free",       "frei"},
    {"miser",      nullptr,      Kind::ErKeepsE,     "wretched",   "elend"},
    {"pulcher",    nullptr,      Kind::ErDropsE,     "beautiful",  "schön"},
    {"niger",      nullptr,      Kind::ErDropsE,     "black",      "schwarz"},
    {"a:cer",      nullptr,      Kind::ThreeEndings, "sharp",      "scharf"},
    {"celer",      nullptr,      Kind::ThreeEndings, "swift",      "schnell"},
    {"fortis",     nullptr,      Kind::TwoEndings,   "brave",      "tapfer"},
    {"facilis",    nullptr,      Kind::TwoEndings,   "easy",       "leicht"},
    {"difficilis", nullptr,      Kind::TwoEndings,   "difficult",  "schwierig"},
    {"similis",    nullptr,      Kind::TwoEndings,   "like",       "ähnlich"},
    {"brevis",     nullptr,      Kind::TwoEndings,   "short",      "kurz"},
    {"fe:li:x",    "fe:li:cis",  Kind::OneEnding,    "happy",      "glücklich"},
    {"ingens",     "ingentis",   Kind::OneEnding,    "huge",       "gewaltig"},
    {"auda:x",     "auda:cis",   Kind::OneEnding,    "bold",       "kühn"},
};

// The irregular comparisons: the comparative's masculine and neuter
// nominative, its stem before the endings, and the superlative.
struct Irregular {
    // The lemma is the key and must be spelt exactly as in Lexicon. The stem is kept apart from
    // the nominative because its o is long: melior, but melio:r-is.
    const char *lemma, *comparative, *comparativeNeuter, *comparativeStem, *superlative;
};
const Irregular Irregulars[] = {
    {"bonus",  "melior", "melius", "melio:r", "optimus"},
    {"malus",  "peior",  "peius",  "peio:r",  "pessimus"},
    {"parvus", "minor",  "minus",  "mino:r",  "minimus"},
    {"magnus", "maior",  "maius",  "maio:r",  "maximus"},
};

// The third-declension adjectives in -ilis whose superlative is -illimus.
const char *const IllimusLemmas[] = {"facilis", "difficilis", "similis", "dissimilis", "gracilis", "humilis"};

// Endings by slot 1..10 (index 0..9). A leading nominative of "" stands
// for the nominative the adjective brings itself.
using Endings = std::array<const char *, SlotCount>;
// The order is nominative, genitive, dative, accusative, ablative, first singular and then plural.
// The -us is used only where decline() is given no nominative, as in the superlative.
const Endings SecondMasculine{"us", "i:", "o:", "um", "o:", "i:", "o:rum", "i:s", "o:s", "i:s"};
const Endings FirstFeminine{"a", "ae", "ae", "am", "a:", "ae", "a:rum", "i:s", "a:s", "i:s"};
const Endings SecondNeuter{"um", "i:", "o:", "um", "o:", "a", "o:rum", "i:s", "a", "i:s"};
// The third declension's i-stems: ablative singular -i:, genitive plural
// -ium, neuter plural -ia.
const Endings ThirdCommon{"", "is", "i:", "em", "i:", "e:s", "ium", "ibus", "e:s", "ibus"};
// The accusative (index 3) is empty as well, because a neuter accusative equals its nominative;
// callers must pass decline() both, or the bare stem would appear.
const Endings ThirdNeuter{"", "is", "i:", "", "i:", "ia", "ium", "ibus", "ia", "ibus"};
// The comparative: a consonant stem (-io:ris, -io:re, -io:ra, -io:rum).
const Endings ComparativeCommon{"", "is", "i:", "em", "e", "e:s", "um", "ibus", "e:s", "ibus"};
// Differs from the positive in three endings: ablative -e, plural -a and genitive plural -um,
// giving melio:re, melio:ra and melio:rum.
const Endings ComparativeNeuter{"", "is", "i:", "", "e", "a", "um", "ibus", "a", "ibus"};
// clang-format on

const Irregular *irregular(const Adjective &a)
{
    // strcmp compares the letters, as the two tables hold separate pointers. A null result means
    // that the comparison is regular.
    for (const Irregular &i : Irregulars)
        if (std::strcmp(i.lemma, a.lemma) == 0)
            return &i;
    return nullptr;
}

bool endsWith(const QString &text, const char *ending)
{
    return text.endsWith(QLatin1String(ending));
}

// The stem the oblique cases are built on, in colon notation.
QString stem(const Adjective &a)
{
    // Lemma and genitive are plain ASCII, so Latin-1 reads them correctly. The German meanings are
    // not, and would need another conversion.
    const QString lemma = QString::fromLatin1(a.lemma);
    switch (a.kind) {
    case Kind::UsAUm: return lemma.chopped(2);          // bon-us
    case Kind::ErKeepsE: return lemma;                  // li:ber-
    case Kind::ErDropsE: return lemma.chopped(2) + u'r'; // pulch-er -> pulchr-
    case Kind::ThreeEndings:
        // a:cer -> a:cr-, but celer keeps its e (celeris).
        return lemma == QLatin1String("celer") ? lemma : lemma.chopped(2) + u'r';
    case Kind::TwoEndings: return lemma.chopped(2);                       // fort-is
    // The nominative fe:li:x does not show the stem, so an adjective of this kind must have its
    // genitive in Lexicon; the other kinds leave it null.
    case Kind::OneEnding: return QString::fromLatin1(a.genitive).chopped(2); // fe:li:c-is
    }
    return lemma;
}

Forms decline(const QString &stemText, const Endings &endings, const QString &nominative, const QString &accusative,
              const QString &mark)
{
    Forms out;
    for (int slot = 0; slot < SlotCount; ++slot) {
        QString form;
        // A nominative or accusative that is passed in wins over stem and ending; an empty one
        // means the regular form. So li:ber stays li:ber and does not become li:berus, while its
        // accusative is still li:ber + um.
        if (slot == 0 && !nominative.isEmpty())
            form = nominative;
        else if (slot == 3 && !accusative.isEmpty())
            form = accusative;
        else
            form = stemText + QLatin1String(endings[slot]);
        // Marking comes last and covers the whole form, because both stem and ending can hold
        // colons, as in li:bero:rum.
        out[slot] = colon::marked(QStringView(form), mark);
    }
    return out;
}

Forms positive(const Adjective &a, Gender gender, const QString &mark)
{
    const QString lemma = QString::fromLatin1(a.lemma);
    const QString s = stem(a);
    switch (a.kind) {
    case Kind::UsAUm:
    case Kind::ErKeepsE:
    case Kind::ErDropsE:
        switch (gender) {
        case Gender::Masculine: return decline(s, SecondMasculine, lemma, QString(), mark);
        // Feminine and neuter are regular even for the -er adjectives, pulchr-a and pulchr-um, so
        // only the masculine brings its lemma along.
        case Gender::Feminine: return decline(s, FirstFeminine, QString(), QString(), mark);
        case Gender::Neuter: return decline(s, SecondNeuter, QString(), QString(), mark);
        }
        break;
    case Kind::ThreeEndings:
    case Kind::TwoEndings:
    case Kind::OneEnding: {
        // The kinds differ only in the nominative: a:cer, a:cris, a:cre; fortis for two genders
        // and forte; fe:li:x for all three.
        QString masculine = lemma, feminine = lemma, neuter = lemma;
        if (a.kind == Kind::ThreeEndings) {
            feminine = s + QStringLiteral("is");
            neuter = s + u'e';
        } else if (a.kind == Kind::TwoEndings) {
            neuter = s + u'e';
        }
        switch (gender) {
        case Gender::Masculine: return decline(s, ThirdCommon, masculine, QString(), mark);
        case Gender::Feminine: return decline(s, ThirdCommon, feminine, QString(), mark);
        // Passed twice, as nominative and as accusative, to fill the two empty endings of
        // ThirdNeuter.
        case Gender::Neuter: return decline(s, ThirdNeuter, neuter, neuter, mark);
        }
        break;
    }
    }
    return {};
}

Forms comparative(const Adjective &a, Gender gender, const QString &mark)
{
    QString common, neuter, s;
    // For bonus this gives melior, melius and melio:r-; fortis takes the regular way from fort- to
    // fortior, fortius and fortio:r-.
    if (const Irregular *i = irregular(a)) {
        common = QString::fromLatin1(i->comparative);
        neuter = QString::fromLatin1(i->comparativeNeuter);
        s = QString::fromLatin1(i->comparativeStem);
    } else {
        const QString base = stem(a);
        common = base + QStringLiteral("ior");
        neuter = base + QStringLiteral("ius");
        s = base + QStringLiteral("io:r");
    }
    if (gender == Gender::Neuter)
        return decline(s, ComparativeNeuter, neuter, neuter, mark);
    // Masculine and feminine share all their comparative forms, so the gender no longer matters
    // here.
    return decline(s, ComparativeCommon, common, QString(), mark);
}

// The superlative's stem before -us, -a, -um.
QString superlativeStem(const Adjective &a)
{
    // optimus less its last two letters is optim-, to which the endings of bonus are added again.
    if (const Irregular *i = irregular(a))
        return QString::fromLatin1(i->superlative).chopped(2);
    const QString lemma = QString::fromLatin1(a.lemma);
    // Builds on the lemma and not on the stem: pulchr- has lost the e that pulcherrimus needs.
    if (endsWith(lemma, "er"))
        return lemma + QStringLiteral("rim"); // pulcher-rimus, a:cer-rimus
    // Must be tried before the general rule, which would turn facilis into facilissimus. The lemma
    // is compared whole, because other words in -ilis do not double the l.
    for (const char *l : IllimusLemmas)
        if (lemma == QLatin1String(l))
            return stem(a) + QStringLiteral("lim"); // facil-limus
    return stem(a) + QStringLiteral("issim");
}

Forms superlative(const Adjective &a, Gender gender, const QString &mark)
{
    // Every superlative declines like bonus, so no nominative is passed and all ten forms come
    // from the endings: facillim-us, facillim-a, facillim-um.
    const QString s = superlativeStem(a);
    switch (gender) {
    case Gender::Masculine: return decline(s, SecondMasculine, QString(), QString(), mark);
    case Gender::Feminine: return decline(s, FirstFeminine, QString(), QString(), mark);
    case Gender::Neuter: return decline(s, SecondNeuter, QString(), QString(), mark);
    }
    return {};
}

} // namespace

int adjectiveCount()
{
    // Follows the table by itself when a row is added. The record keeps index + 1 as the item, so
    // new adjectives belong at the end: a row put in earlier would shift the numbers of all that
    // follow.
    return int(std::size(Lexicon));
}

const Adjective &adjective(int index)
{
    // The index is not checked and must lie in 0..adjectiveCount() - 1. The reference points into
    // the constant table and stays valid.
    return Lexicon[index];
}

Forms forms(const Adjective &a, Degree degree, Gender gender, const QString &mark)
{
    // The mark goes through unchanged to decline(). A value outside the enum falls out of the
    // switch and yields default-constructed forms.
    switch (degree) {
    case Degree::Positive: return positive(a, gender, mark);
    case Degree::Comparative: return comparative(a, gender, mark);
    case Degree::Superlative: return superlative(a, gender, mark);
    }
    return {};
}

// Fixed English words for the printed tables, independent of the interface language; the windows
// take theirs from degreeTitle().
const char *degreeName(Degree degree)
{
    switch (degree) {
    case Degree::Positive: return "positive";
    case Degree::Comparative: return "comparative";
    case Degree::Superlative: return "superlative";
    }
    return "";
}

const char *genderName(Gender gender)
{
    switch (gender) {
    case Gender::Masculine: return "m";
    case Gender::Feminine: return "f";
    case Gender::Neuter: return "n";
    }
    return "";
}

} // namespace adjectives
