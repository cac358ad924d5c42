#include "nouns/noun_paradigms.h"

#include "base/colon_notation.h"

#include "base/random_source.h"

#include <algorithm>

namespace nouns {

namespace {

// clang-format off

// Case endings by slot (rows) and class (columns), colon notation; "" where a
// class adds nothing (the third declension's nominative, the neuter
// accusative). In class 3 the drawn noun's er infix goes before the endings of
// slots 2 to 10 (pu + e + ri: = pueri:, ag + ri: = agri:).
const char *const BaseEndings[SlotCount][ClassCount] = {
    //                 1         2         3          4         5        6        7         8        9
    /* nom. sg.  */ {"a",      "us",     "er",      "um",     "us",    "u:",    "e:s",    "",      ""},
    /* gen. sg.  */ {"ae",     "i:",     "ri:",     "i:",     "u:s",   "u:s",   "e:i:",   "is",    "is"},
    /* dat. sg.  */ {"ae",     "o:",     "ro:",     "o:",     "ui:",   "u:",    "e:i:",   "i:",    "i:"},
    /* acc. sg.  */ {"am",     "um",     "rum",     "um",     "um",    "u:",    "em",     "em",    ""},
    /* abl. sg.  */ {"a:",     "o:",     "ro:",     "o:",     "u:",    "u:",    "e:",     "e",     "e"},
    /* nom. pl.  */ {"ae",     "i:",     "ri:",     "a",      "u:s",   "ua",    "e:s",    "e:s",   "a"},
    /* gen. pl.  */ {"a:rum",  "o:rum",  "ro:rum",  "o:rum",  "uum",   "uum",   "e:rum",  "um",    "um"},
    /* dat. pl.  */ {"i:s",    "i:s",    "ri:s",    "i:s",    "ibus",  "ibus",  "e:bus",  "ibus",  "ibus"},
    /* acc. pl.  */ {"a:s",    "o:s",    "ro:s",    "a",      "u:s",   "ua",    "e:s",    "e:s",   "a"},
    /* abl. pl.  */ {"i:s",    "i:s",    "ri:s",    "i:s",    "ibus",  "ibus",  "e:bus",  "ibus",  "ibus"},
};

// A replacement for a single cell of BaseEndings; slot counts from 1, as in endingPattern.
struct SlotEnding {
    int slot;
    const char *ending;
};

// dea keeps deabus apart from deis (of deus).
const SlotEnding DeaEndings[] = {{8, "a:bus"}, {10, "a:bus"}};

// The neuter i-stems of the third declension (mare, animal).
const SlotEnding IStemEndings[] = {{5, "i:"}, {6, "ia"}, {7, "ium"}, {9, "ia"}};

// In the fifth declension the e of -ei: is long only after a vowel (die:i:,
// facie:i:), short after a consonant (rei:, spei:, fidei:).
const SlotEnding FifthAfterConsonantEndings[] = {{2, "ei:"}, {3, "ei:"}};

// The other i-stems of the third declension (ci:vis, urbs, a word list's
// cor) differ only in the genitive plural.
const SlotEnding MixedIStemEndings[] = {{7, "ium"}};

using Heading = uilanguage::Columns<const char *>;

// Indexed by class - 1. The three second-declension classes repeat one text, as do the fourth- and
// third-declension pairs, so that no mapping from class to declension is needed.
const Heading Headings[ClassCount] = {
    /* 1 */ {"First Declension:",   "1. Deklination:", "Declinatio Prima:"},
    /* 2 */ {"Second Declension:",  "2. Deklination:", "Declinatio Secunda:"},
    /* 3 */ {"Second Declension:",  "2. Deklination:", "Declinatio Secunda:"},
    /* 4 */ {"Second Declension:",  "2. Deklination:", "Declinatio Secunda:"},
    /* 5 */ {"Fourth Declension:",  "4. Deklination:", "Declinatio Quarta:"},
    /* 6 */ {"Fourth Declension:",  "4. Deklination:", "Declinatio Quarta:"},
    /* 7 */ {"Fifth Declension:",   "5. Deklination:", "Declinatio Quinta:"},
    /* 8 */ {"Third Declension:",   "3. Deklination:", "Declinatio Tertia:"},
    /* 9 */ {"Third Declension:",   "3. Deklination:", "Declinatio Tertia:"},
};

// Replaces the class 9 heading for mare, whose endings also depart from that column.
const Heading IStemHeading = {"Third Declension (i-stem):", "3. Deklination (i-Stamm):", "Tertia Declinatio (i-radix):"};

// clang-format on

// The heading and gloss line of a language without texts of its own: French,
// Italian and Spanish read the English ones, any other language has none.
std::optional<uilanguage::Column> textColumn(uilanguage::Language language)
{
    return uilanguage::column(language, uilanguage::Fallback::RomanceToEnglish);
}

// The class has to be tested as well, since "de" is also the stem of deus in class 2, which keeps
// its regular endings.
bool isDea(int nounClass, const NounEntry &e)
{
    return nounClass == 1 && e.stem == QLatin1String("de");
}

bool isIStem(int nounClass, const NounEntry &e)
{
    return nounClass == 9 && e.iStem;
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiouy").contains(c.toLower());
}

bool fifthAfterConsonant(int nounClass, const NounEntry &e)
{
    return nounClass == 7 && !e.stem.isEmpty() && !isVowel(e.stem.back());
}

// Tells glossLine which noun keeps its line when the language is None.
bool isFructus(int nounClass, const NounEntry &e)
{
    return nounClass == 5 && e.stem == QLatin1String("fru:ct");
}

// What a word-list noun changes in its class's endings.
struct ListChanges {
    bool listed = false; // the noun comes from a word list
    bool iStem = false;
};

// The ending of one slot for this noun, still in colon notation.
QString endingPattern(int nounClass, const NounEntry &e, int slot, const ListChanges &list = {})
{
    QString ending = QString::fromUtf8(BaseEndings[slot - 1][nounClass - 1]);
    const auto apply = [&](const auto &changes) {
        for (const SlotEnding &c : changes)
            if (c.slot == slot)
                ending = QString::fromUtf8(c.ending);
    };
    if (isDea(nounClass, e))
        apply(DeaEndings);
    if (isIStem(nounClass, e))
        apply(IStemEndings);
    else if (list.iStem)
        apply(MixedIStemEndings);
    if (fifthAfterConsonant(nounClass, e))
        apply(FifthAfterConsonantEndings);
    if (nounClass == 3 && slot >= 2)
        ending.prepend(e.erInfix);
    return ending;
}

// The third declension keeps the nominative in slot 1, and the neuter in the
// accusative singular too; every other form is built on the oblique stem.
bool usesObliqueStem(int nounClass, int slot)
{
    // Slot 4 is on the oblique stem here, homin + em = hominem, whereas the neuters of class 9
    // repeat the nominative there.
    if (nounClass == 8)
        return slot > 1;
    if (nounClass == 9)
        return slot != 1 && slot != 4;
    // The other classes have a single stem, and composeNoun leaves obliqueStem empty for them.
    return false;
}

// The mark goes into the stems alone; the endings written here have no colon to replace. For
// classes 8 and 9 the stem is empty and the default branch uses the other two fields.
QString dictionaryForm(int nounClass, const NounEntry &e, const QString &mark)
{
    const QString stem = colon::marked(e.stem, mark);
    switch (nounClass) {
    case 1: return stem + QLatin1String("a");
    case 2: return stem + QLatin1String("us");
    case 3: return stem + QLatin1String("er");
    case 4: return stem + QLatin1String("um");
    case 5: return stem + QLatin1String("us -us");
    case 6: return stem + QLatin1String("u -us");
    case 7: return stem + QLatin1String("es"); // the form itself is re:s; the dictionary form carries no mark
    default:
        // Gives the nominative and the full genitive, so homo: and homin become "homo:-hominis"
        // when the mark is a colon.
        return colon::marked(e.nominative, mark) + QLatin1Char('-') + colon::marked(e.obliqueStem, mark)
               + QLatin1String("is");
    }
}

QString glossLine(int nounClass, const NounEntry &e, std::optional<uilanguage::Column> column, const QString &mark,
                  const ListChanges &list = {})
{
    // A list word shows its English meaning in the other languages.
    if (!column) {
        if (!isFructus(nounClass, e) && !list.listed)
            return {};
        column = uilanguage::Column::English;
    }
    QString line = dictionaryForm(nounClass, e, mark) + QLatin1String(" (") + e.gender + QLatin1Char(')');
    switch (*column) {
    case uilanguage::Column::English: line += QLatin1String(" = ") + e.english; break;
    case uilanguage::Column::German: line += QLatin1String(" = ") + (e.german.isEmpty() ? e.english : e.german); break;
    case uilanguage::Column::Latin: break; // the glosses are English and German only
    }
    return line;
}

QString heading(int nounClass, const NounEntry &e, std::optional<uilanguage::Column> column,
                const ListChanges &list = {})
{
    const Heading &h = isIStem(nounClass, e) || list.iStem ? IStemHeading : Headings[nounClass - 1];
    return column ? h.text(*column) : QString();
}

} // namespace

namespace {

ComposedNoun compose(int nounClass, const NounEntry &e, const ListChanges &list, uilanguage::Language language,
                     const QString &lengthMark)
{
    ComposedNoun noun;
    const bool third = nounClass >= 8;
    noun.stem = colon::marked(third ? e.nominative : e.stem, lengthMark);
    if (third)
        noun.obliqueStem = colon::marked(e.obliqueStem, lengthMark);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        noun.endings[slot] = colon::marked(endingPattern(nounClass, e, slot, list), lengthMark);
        const QString &base = usesObliqueStem(nounClass, slot) ? noun.obliqueStem : noun.stem;
        noun.forms[slot - 1] = base + noun.endings[slot];
    }
    const std::optional<uilanguage::Column> column = textColumn(language);
    noun.glossLine = glossLine(nounClass, e, column, lengthMark, list);
    noun.heading = heading(nounClass, e, column, list);
    return noun;
}

} // namespace

ComposedNoun composeNoun(int nounClass, int number, uilanguage::Language language, const QString &lengthMark)
{
    if (nounClass < 1 || nounClass > ClassCount || number < 1 || number > nounCount(nounClass))
        return {};
    return compose(nounClass, nounEntry(nounClass, number), {}, language, lengthMark);
}

ComposedNoun composeListNoun(const ListNoun &listed, uilanguage::Language language, const QString &lengthMark)
{
    if (listed.nounClass < 1 || listed.nounClass > ClassCount)
        return {};
    const NounEntry e{listed.stem, listed.erInfix, listed.nominative, listed.obliqueStem,
                      listed.gender, listed.neuterIStem, listed.english, listed.german};
    return compose(listed.nounClass, e, {true, listed.iStem}, language, lengthMark);
}

} // namespace nouns

void buildNounParadigms(NounParadigms &tables, uilanguage::Language language, const QString &lengthMark,
                        RandomSource &random, const WordListState *list)
{
    random.reseed();
    for (const int nounClass : nouns::DrawOrder) {
        const bool listed = list && list->drawsNouns(nounClass);
        const int count = listed ? list->nounCount(nounClass) : nouns::nounCount(nounClass);
        // A source that breaks its [0, 1) promise still picks a noun of the list.
        const int number = std::clamp(random.draw(count), 1, count);
        const ListNoun *word = listed ? list->noun(nounClass, number) : nullptr;
        nouns::ComposedNoun noun = word ? nouns::composeListNoun(*word, language, lengthMark)
                                        : nouns::composeNoun(nounClass, number, language, lengthMark);
        tables.drawnEntry[nounClass] = word ? word->line : number;
        tables.listKey[nounClass] = word ? word->key : QString();
        tables.nounEndings[nounClass] = std::move(noun.endings);
        tables.drawnStem[nounClass] = std::move(noun.stem);
        tables.drawnObliqueStem[nounClass] = std::move(noun.obliqueStem);
        tables.glossLine[nounClass] = std::move(noun.glossLine);
        tables.declensionTitle[nounClass] = std::move(noun.heading);
        tables.nounForms[nounClass] = std::move(noun.forms);
        answers::FormIndex &index = tables.namedForms[nounClass];
        index.reset(nouns::BoxCount);
        for (int box = 0; box < nouns::BoxCount; ++box)
            index.add(tables.nounForms[nounClass][box], box);
    }
}
