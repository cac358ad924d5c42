/*
 * Holds the built-in verbs and turns a choice of one verb per class into the current verb slots
 * that the paradigm and the translation read. Drawing and setting are separate steps joined by
 * VerbChoice: drawVerbChoice only picks numbers, and setCurrentVerbs resolves them to stems,
 * infinitive and glosses, so a given choice can be set without a draw. Classes 1 to 5 take their
 * verb from the tables here or from the word list in the program state, while esse and velle are
 * fixed. Slots are filled for the language and length mark in force at the call, so a change of
 * either shows only after another run.
 */
#include "verbs/verb_lexicon.h"

#include "base/program_state.h"
#include "base/random_source.h"
#include "base/colon_notation.h"

#include <algorithm>
#include <iterator>

namespace verbs {
namespace {

// Names the last flag of a gloss row. It makes the German perfect use sein instead of haben:
// cre:sc in tense 4, first person, gives "ich bin gewachsen", where laud gives "ich habe gelobt".
constexpr bool WithSein = true;

// One row per verb, numbered as drawn: present stem, perfect stem,
// participle stem (as they read with the vowel-length option on; a colon is
// the mark), then the English glosses: base / past / participle / -ing form
// (the fifth slot is always empty), and the German glosses: stem / past /
// participle / subjunctive II where it differs from the past / vowel-changed
// stem of the 2nd and 3rd person singular and the imperative.

// First conjugation: no perfect stem, the perfect forms come from the present stem.
// clang-format off
constexpr VerbEntry FirstConjugation[] = {
    {"laud",   "", "lauda:t",   {u"praise", u"praised", u"praised", u"praising"},       {u"lob", u"lobte", u"gelobt", u"", u""}},        // 1
    {"am",     "", "ama:t",     {u"love", u"loved", u"loved", u"loving"},               {u"lieb", u"liebte", u"geliebt", u"", u""}},     // 2
    {"li:ber", "", "li:bera:t", {u"free", u"freed", u"freed", u"freeing"},              {u"befrei", u"befreite", u"befreit", u"", u""}}, // 3
    {"super",  "", "supera:t",  {u"overcome", u"overcame", u"overcome", u"overcoming"}, {u"erober", u"eroberte", u"erobert", u"", u""}}, // 4
    {"voc",    "", "voca:t",    {u"call", u"called", u"called", u"calling"},            {u"ruf", u"rief", u"gerufen", u"riefe", u""}},   // 5
};
// clang-format on

// clang-format off
constexpr VerbEntry SecondConjugation[] = {
    {"mon",  "monu",  "monit",  {u"warn", u"warned", u"warned", u"warning"},   {u"warn", u"warnte", u"gewarnt", u"", u""}},        // 1
    {"vid",  "vi:d",  "vi:s",   {u"see", u"saw", u"seen", u"seeing"},          {u"seh", u"sah", u"gesehen", u"sähe", u"sieh"}},    // 2
    {"doc",  "docu",  "doct",   {u"teach", u"taught", u"taught", u"teaching"}, {u"lehr", u"lehrte", u"gelehrt", u"", u""}},        // 3
    {"mov",  "mo:v",  "mo:t",   {u"move", u"moved", u"moved", u"moving"},      {u"beweg", u"bewegte", u"bewegt", u"", u""}},       // 4
    {"pa:r", "pa:ru", "pa:rit", {u"obey", u"obeyed", u"obeyed", u"obeying"},   {u"gehorch", u"gehorchte", u"gehorcht", u"", u""}}, // 5
};
// clang-format on

// clang-format off
constexpr VerbEntry ThirdConjugation[] = {
    {"du:c",   "du:x",  "duct",  {u"lead", u"led", u"led", u"leading"},           {u"leit", u"leitete", u"geleitet", u"", u""}, true},                // 1 (imperative du:c)
    {"ag",     "e:g",   "a:ct",  {u"drive", u"drove", u"driven", u"driving"},     {u"treib", u"trieb", u"getrieben", u"triebe", u""}},                // 2
    {"teg",    "te:x",  "te:ct", {u"cover", u"covered", u"covered", u"covering"}, {u"deck", u"deckte", u"gedeckt", u"", u""}},                        // 3
    {"trah",   "tra:x", "tract", {u"drag", u"dragged", u"dragged", u"dragging"},  {u"zieh", u"zog", u"gezogen", u"zöge", u""}},                       // 4
    {"flect",  "flex",  "flex",  {u"bend", u"bent", u"bent", u"bending"},         {u"bieg", u"bog", u"gebogen", u"böge", u""}},                       // 5
    {"leg",    "le:g",  "le:ct", {u"read", u"read", u"read", u"reading"},         {u"les", u"las", u"gelesen", u"läse", u"lies"}},                    // 6
    {"cre:sc", "cre:v", "cre:t", {u"grow", u"grew", u"grown", u"growing"},        {u"wachs", u"wuchs", u"gewachsen", u"wüchse", u"wächs", WithSein}}, // 7
};
// clang-format on

// clang-format off
constexpr VerbEntry FourthConjugation[] = {
    {"aud",       "audi:v",     "audi:t",     {u"hear", u"heard", u"heard", u"hearing"},                   {u"hör", u"hörte", u"gehört", u"", u""}},                    // 1
    {"inven",     "inve:n",     "invent",     {u"find", u"found", u"found", u"finding"},                   {u"find", u"fand", u"gefunden", u"fände", u""}},             // 2
    {"moll",      "molli:v",    "molli:t",    {u"soften", u"softened", u"softened", u"softening"},         {u"besänftig", u"besänftigte", u"besänftigt", u"", u""}},    // 3
    {"sepel",     "sepeli:v",   "sepult",     {u"bury", u"buried", u"buried", u"burying"},                 {u"begrab", u"begrub", u"begraben", u"begrübe", u"begräb"}}, // 4
    {"oper",      "operu",      "opert",      {u"cover", u"covered", u"covered", u"covering"},             {u"verdeck", u"verdeckte", u"verdeckt", u"", u""}},          // 5
    {"vinc",      "vi:nx",      "vi:nct",     {u"bind", u"bound", u"bound", u"binding"},                   {u"bind", u"band", u"gebunden", u"bände", u""}},             // 6
    {"circumven", "circumve:n", "circumvent", {u"surround", u"surrounded", u"surrounded", u"surrounding"}, {u"umgeb", u"umgab", u"umgeben", u"umgäbe", u"umgib"}},      // 7
    {"sanc",      "sa:nx",      "sa:nct",     {u"bless", u"blessed", u"blessed", u"blessing"},             {u"segn", u"segnete", u"gesegnet", u"", u""}},               // 8
};
// clang-format on

// Third conjugation, -io verbs.
// clang-format off
constexpr VerbEntry ThirdIoConjugation[] = {
    {"fod",     "fo:d",    "foss",     {u"dig up", u"dug up", u"dug up", u"digging up"},     {u"grab", u"grub", u"gegraben", u"grübe", u"gräb"}},  // 1
    {"de:spic", "de:spex", "de:spect", {u"despise", u"despised", u"despised", u"despising"}, {u"veracht", u"verachtete", u"verachtet", u"", u""}}, // 2
    {"cup",     "cupi:v",  "cupi:t",   {u"desire", u"desired", u"desired", u"desiring"},     {u"begehr", u"begehrte", u"begehrt", u"", u""}},      // 3
    {"cap",     "ce:p",    "capt",     {u"take", u"took", u"taken", u"taking"},              {u"nehm", u"nahm", u"genommen", u"nähme", u"nimm"}},  // 4
    {"jac",     "je:c",    "jact",     {u"throw", u"threw", u"thrown", u"throwing"},         {u"werf", u"warf", u"geworfen", u"würfe", u"wirf"}},  // 5
    {"rap",     "rapu",    "rapt",     {u"rob", u"robbed", u"robbed", u"robbing"},           {u"raub", u"raubte", u"geraubt", u"", u""}},          // 6
};
// clang-format on

struct RegularClass {
    const VerbEntry *entries;
    // Taken from the table's size, so a new row joins the range of the draw by itself. Entry
    // numbers run from 1 to this count.
    int count;
    // Written in colon notation like the stems, so it must pass through the same marking: li:ber
    // and a:re join to li:bera:re before the colons are replaced.
    const char *infinitiveEnding; // appended to the present stem
};

// The position is the conjugation number minus 1, so the order must stay. The -io verbs come last
// as number 5 and share the ending "ere" with number 3.
constexpr RegularClass RegularClasses[] = {
    {FirstConjugation, int(std::size(FirstConjugation)), "a:re"},
    {SecondConjugation, int(std::size(SecondConjugation)), "e:re"},
    {ThirdConjugation, int(std::size(ThirdConjugation)), "ere"},
    {FourthConjugation, int(std::size(FourthConjugation)), "i:re"},
    {ThirdIoConjugation, int(std::size(ThirdIoConjugation)), "ere"},
};

// Esse and velle: no stems, their forms are fixed.
struct IrregularVerb {
    // Copied as it stands, without the colon marking the regular verbs go through.
    const char *infinitive;
    GlossRow englishGloss;
    // Velle's stem "woll" serves the plural of the present ("wir wollen"); the translation writes
    // the singular will and willst itself, as it does all of esse's present.
    GlossRow germanGloss;
};

// The position is the conjugation number minus 6: esse is 6, velle 7.
constexpr IrregularVerb IrregularVerbs[] = {
    {"esse", {u"be", u"was", u"been", u"being"}, {u"bin", u"war", u"gewesen", u"", u"", WithSein}},     // 6
    {"velle", {u"want", u"wanted", u"wanted", u"wanting"}, {u"woll", u"wollte", u"gewollt", u"", u""}}, // 7
};

// A null slot becomes an empty text, which the translation tests for: an empty fifth slot means no
// vowel change, an empty German fourth slot means the past form is used.
QString glossText(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// Every slot is assigned, so nothing of an earlier build or language survives.
void copyGloss(VerbGloss &gloss, const GlossRow &row)
{
    gloss.base = glossText(row.base);
    gloss.past = glossText(row.past);
    gloss.participle = glossText(row.participle);
    gloss.fourth = glossText(row.fourth);
    gloss.fifth = glossText(row.fifth);
    gloss.perfectWithSein = row.perfectWithSein;
}

// Only 1 to 5 is valid. The assertion is absent from release builds, so callers must keep the
// range themselves; 6 and 7 have no row here.
const RegularClass &regularClass(int conjugation)
{
    Q_ASSERT(conjugation >= 1 && conjugation <= 5);
    return RegularClasses[conjugation - 1];
}

} // namespace

// The number of verbs to choose from: 8 for conjugation 4, 1 each for esse and velle, 0 for a
// number outside 1 to 7.
int verbCount(int conjugation)
{
    if (conjugation >= 1 && conjugation <= 5)
        return regularClass(conjugation).count;
    if (conjugation == 6 || conjugation == 7)
        return 1;
    return 0;
}

// The entry counts from 1 and is pulled into range instead of failing: in conjugation 4, with 8
// rows, entry 0 gives aud and entry 9 gives sanc. The conjugation is not adjusted and must be 1 to
// 5.
const VerbEntry &LexiconEntry(int conjugation, int entry)
{
    const RegularClass &c = regularClass(conjugation);
    return c.entries[std::clamp(entry, 1, c.count) - 1];
}

// Picks one number for each of the classes 1 to 5 and changes no program state. Esse and velle
// need no draw, having one verb each. Without a list, each class uses its built-in table.
VerbChoice drawVerbChoice(RandomSource &random, const WordListState *list)
{
    VerbChoice choice;
    for (int conjugation = 1; conjugation <= 5; ++conjugation) {
        random.reseed();
        // Decided class by class: a class that draws from the list uses only list verbs, another
        // class in the same choice may still use its table. The choice records the source with the
        // number, because the same number means a different verb in each.
        if (list && list->drawsVerbs(conjugation))
            choice.setListEntry(conjugation, random.draw(list->verbCount(conjugation)));
        else
            choice.setEntry(conjugation, random.draw(verbCount(conjugation)));
    }
    return choice;
}

// Overwrites the slots of all seven conjugations. Each branch assigns every field it shares with
// the other, so a slot that held a list verb in the last build carries nothing of it into a
// built-in verb, or the other way round.
void setCurrentVerbs(ProgramState &state, const VerbChoice &choice)
{
    // Every language other than German gets the English glosses.
    const bool german = state.language() == uilanguage::Language::German;
    const QStringView mark = state.lengthMark;

    for (int conjugation = 1; conjugation <= 5; ++conjugation) {
        const RegularClass &c = regularClass(conjugation);
        CurrentVerbSlot &slot = state.verbs.currentVerb[conjugation];
        const WordListState &list = state.wordList;
        // A choice made from the list falls through to the built-in table when the list has no
        // verbs for this class. The test also keeps the clamp below valid, since its upper bound
        // must not be less than 1.
        if (choice.isFromList(conjugation) && list.verbCount(conjugation) > 0) {
            const ListVerb &verb =
                *list.verb(conjugation, std::clamp(choice.entryOf(conjugation), 1, list.verbCount(conjugation)));
            // For a list verb this is its line, for a built-in verb its row number, so the entry
            // identifies a verb only together with listKey.
            slot.entry = verb.line;
            slot.presentStem = colon::marked(verb.presentStem, mark);
            slot.perfectStem = colon::marked(verb.perfectStem, mark);
            slot.participleStem = colon::marked(verb.participleStem, mark);
            // Starts as a copy of the stem that already carries the mark; the ending is then
            // appended with the same mark, leaving presentStem itself unchanged.
            slot.infinitive = slot.presentStem;
            colon::appendMarked(slot.infinitive, c.infinitiveEnding, mark);
            // A list verb has no gloss slots. Its key, when not empty, makes buildTranslation
            // return the infinitive with listMeaning before any gloss is read.
            slot.gloss = VerbGloss{};
            slot.shortImperative = verb.shortImperative;
            slot.listKey = verb.key;
            // With both meanings the text reads "carry / tragen"; without a German one it is
            // "carry" alone, with no trailing slash.
            slot.listMeaning = verb.german.isEmpty() ? verb.english : verb.english + QStringLiteral(" / ") + verb.german;
            continue;
        }
        // A number beyond the table takes the last row: 7 in conjugation 1, which has five verbs,
        // becomes 5, voc. This also covers a number that was drawn for a longer list.
        const int entry = std::clamp(choice.entryOf(conjugation), 1, c.count);
        const VerbEntry &verb = c.entries[entry - 1];
        slot.entry = entry;
        slot.shortImperative = verb.shortImperative;
        // Must be emptied for a built-in verb: a key left from an earlier list verb would make the
        // translation show that verb's meaning line.
        slot.listKey.clear();
        slot.listMeaning.clear();
        slot.presentStem = colon::marked(verb.presentStem, mark);
        slot.perfectStem = colon::marked(verb.perfectStem, mark);
        slot.participleStem = colon::marked(verb.participleStem, mark);
        slot.infinitive = slot.presentStem;
        colon::appendMarked(slot.infinitive, c.infinitiveEnding, mark);
        copyGloss(slot.gloss, german ? verb.germanGloss : verb.englishGloss);
    }

    // These two ignore the choice. Their stems are cleared because their forms are fixed, not
    // composed from stem and ending.
    for (int conjugation = 6; conjugation <= 7; ++conjugation) {
        const IrregularVerb &verb = IrregularVerbs[conjugation - 6];
        CurrentVerbSlot &slot = state.verbs.currentVerb[conjugation];
        slot.entry = 1;
        slot.shortImperative = false;
        slot.listKey.clear();
        slot.listMeaning.clear();
        slot.presentStem.clear();
        slot.perfectStem.clear();
        slot.participleStem.clear();
        slot.infinitive = QLatin1String(verb.infinitive);
        copyGloss(slot.gloss, german ? verb.germanGloss : verb.englishGloss);
    }
}

} // namespace verbs

// Draws with the word list of the state, so classes that use the list take their verbs from it,
// and fills the slots at once. The forms are not composed here; that is a later step of the build.
void drawCurrentVerbs(ProgramState &state, RandomSource &random)
{
    verbs::setCurrentVerbs(state, verbs::drawVerbChoice(random, &state.wordList));
}
