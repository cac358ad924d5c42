/*
 * Turns a request into a worksheet: bands of labelled rows and columns whose cells hold
 * grammatical forms, some of them blanked for the pupil. `build` hands the request to the function
 * for its kind, which fills the bands, and then has `chooseBlanks` settle which forms stay given.
 * They share one random generator seeded from the request, so the order of the draws is part of
 * the result: a draw added or moved changes the sheet that a known seed gives. `build` does not
 * check the request; `problem` does, and the builders count on what it refuses.
 */
#include "worksheets/worksheet.h"

#include "base/judged_answer.h"
#include "base/program_state.h"
#include "feedback/wrong_answer_note.h"
#include "nouns/declension_texts.h"
#include "nouns/noun_paradigms.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_table.h"
#include "pronouns/pronoun_texts.h"
#include "record/review_forms.h"
#include "verbs/conjugation_drill.h"
#include "verbs/grammar_labels.h"
#include "verbs/paradigm.h"
#include "verbs/verb_window_texts.h"
#include "worksheets/worksheet_texts.h"

#include <QRandomGenerator>
#include <QSet>

#include <memory>

namespace worksheets {

namespace {

constexpr int MaxCount = 500;         // forms of a mixed sheet
constexpr int TensesPerBand = 3;      // a whole conjugation, three tenses side by side
constexpr int NounsPerBand = 3;       // one noun of every class, three side by side
constexpr int TenseConjugations = 4;  // a tense sheet: conjugations 1 to 4, as the tense drill

// Passed on by reference, so that all draws come from one sequence; a copy would repeat numbers
// already used. The request is held by reference and must outlive it.
struct Builder {
    const Request &request;
    QRandomGenerator random;

    // Forms pass through here on their way into the sheet, so that request.macrons holds for
    // column headings and cells alike.
    QString shown(const QString &form) const { return answers::shown(form, request.macrons); }
    int draw(int count) { return int(random.bounded(quint32(count))) + 1; } // 1..count

    // The cell starts as given, and `asked` marks it as one that chooseBlanks may blank. An empty
    // form is not asked, so it stays a dash on paper and cannot become a line to fill in.
    Cell form(const QString &text) const { return {shown(text), false, !text.isEmpty()}; }
    // Neither blank nor asked, so it stays printed. The text is taken as it is; a caller that
    // wants macrons treated calls `shown` first.
    static Cell label(const QString &text) { return {text, false, false}; }
};

// What the drill shows of a language without texts of its own: the English.
uilanguage::Language nounLanguage(uilanguage::Language language)
{
    return uilanguage::languageOf(uilanguage::columnOrEnglish(language));
}

QString withoutColon(QString heading)
{
    if (heading.endsWith(QLatin1Char(':')))
        heading.chop(1);
    return heading;
}

// Boxes count from 0 here, while the persons in the loops below count from 1. Both run in the same
// order, so label and row agree.
QStringList personLabels(uilanguage::Language language)
{
    QStringList labels;
    for (int box = 0; box < VerbState::Persons; ++box)
        labels << verbs::answerBoxDescription(box, language);
    return labels;
}

QStringList slotLabels(uilanguage::Language language)
{
    const uilanguage::Column l = uilanguage::columnOrEnglish(language);
    QStringList labels;
    // Slots 1 to 5 are the singular cases and those from 6 the plural ones: slot 7 gives (7 - 1) %
    // 5 + 1 = 2, the second case, in the plural.
    for (int slot = 1; slot <= nouns::SlotCount; ++slot)
        labels << wrongnote::bareCaseAndNumber(l, (slot - 1) % 5 + 1, slot > 5);
    return labels;
}

// For built-in verbs. The caller owns the state and must keep it for as long as it reads forms
// from it.
std::unique_ptr<ProgramState> verbsOf(const Request &request, const verbs::VerbChoice &choice)
{
    auto state = std::make_unique<ProgramState>();
    state->uiLanguage = uilanguage::settingValue(request.language);
    state->lengthMark = request.lengthMark;
    buildParadigm(*state, choice);
    return state;
}

// The list's words of a class, in the list's order.
template <typename Word>
QList<const Word *> listWordsOf(const QList<Word> &words, int wordClass, int Word::*classOf)
{
    // These point into `words`, so they hold while that list lives unchanged. The loop takes each
    // word by reference for the same reason.
    QList<const Word *> of;
    for (const Word &w : words)
        if (w.*classOf == wordClass)
            of << &w;
    return of;
}

// `classOf` names the member to compare, which lets verbs and nouns share this code. The result is
// null when the line is absent or its word is of another class, and `problem` uses that as its
// test.
template <typename Word>
const Word *listWord(const QList<Word> &words, int wordClass, int Word::*classOf, int line)
{
    for (const Word *w : listWordsOf(words, wordClass, classOf))
        if (w->line == line)
            return w;
    return nullptr;
}

// The list word a sheet is of: the one on line `second`, or one drawn.
template <typename Word>
const Word &chosenListWord(Builder &b, const QList<Word> &words, int Word::*classOf)
{
    // Dereferenced without a test, since `problem` refuses a line that is not a word of this
    // class.
    if (b.request.second > 0)
        return *listWord(words, b.request.first, classOf, b.request.second);
    // `problem` also refuses a class without words, so there is at least one to draw from.
    const QList<const Word *> of = listWordsOf(words, b.request.first, classOf);
    return *of.at(b.draw(int(of.size())) - 1);
}

// Sets out the whole conjugation of one verb, from the word list if it is in use and from the
// built-in verbs otherwise. Both ways end in `state` and `lemma`, so the title and the tables
// further down need not know where the verb came from.
void verbSheet(Builder &b, Sheet &sheet)
{
    const int conjugation = b.request.first;
    verbs::VerbChoice choice;
    std::unique_ptr<ProgramState> state;
    reviewforms::AskedForm lemma;
    if (b.request.words.inUse) {
        const ListVerb &verb = chosenListWord(b, b.request.words.verbs, &ListVerb::conjugation);
        state = std::make_unique<ProgramState>();
        state->uiLanguage = uilanguage::settingValue(b.request.language);
        state->lengthMark = b.request.lengthMark;
        // The state gets a list of this one verb, so it is entry 1 whatever its line in the full
        // list. It must be there before buildParadigm runs on the choice that names that entry.
        state->wordList.verbs = {verb};
        choice.setListEntry(conjugation, 1);
        buildParadigm(*state, choice);
        lemma = reviewforms::askedListForm(record::Conjugation, verb.key, state->wordList, 1, b.request.language,
                                           b.request.lengthMark);
    } else {
        // Conjugations 6 and 7 have one verb each, so nothing is chosen or drawn for them and
        // their entry is 1.
        if (conjugation <= 5)
            choice.setEntry(conjugation,
                            b.request.second > 0 ? b.request.second : b.draw(verbs::verbCount(conjugation)));
        state = verbsOf(b.request, choice);
        const int entry = conjugation <= 5 ? choice.entryOf(conjugation) : 1;
        lemma = reviewforms::askedForm(record::Conjugation, conjugation, entry, 1, b.request.language,
                                       b.request.lengthMark);
    }
    const QString infinitive = b.shown(state->verbs.currentVerb[conjugation].infinitive);
    const QString title = conjugationTitle(b.request.language, conjugation);
    sheet.title = title.isEmpty() ? infinitive : title;
    sheet.subtitle = b.shown(lemma.lemmaLine);

    // Rounded up, so that a last tense with some persons lacking still gets its column. With six
    // persons, 100 forms give (100 + 5) / 6 = 17 tenses: five bands of three and a last one of
    // two.
    const int tenses = (verbs::lastForm(conjugation) + VerbState::Persons - 1) / VerbState::Persons;
    for (int firstTense = 1; firstTense <= tenses; firstTense += TensesPerBand) {
        Band band;
        band.rows = personLabels(b.request.language);
        const int last = std::min(tenses, firstTense + TensesPerBand - 1);
        for (int tense = firstTense; tense <= last; ++tense)
            band.columns << tenseTitle(b.request.language, tense);
        // The paradigm numbers its forms tense after tense, so the person is added to the forms of
        // the tenses before. With six persons, person 2 of tense 3 is form 6 * 2 + 2 = 14.
        for (int person = 1; person <= VerbState::Persons; ++person) {
            QList<Cell> row;
            for (int tense = firstTense; tense <= last; ++tense)
                row << b.form(state->paradigm(conjugation, VerbState::Persons * (tense - 1) + person));
            band.cells << row;
        }
        sheet.bands << band;
    }
}

// Shows one tense across four conjugations, with a verb drawn for each. All four go into one
// choice, so a single state holds them. Only built-in verbs are used; a word list or a chosen
// entry in the request has no effect here.
void tenseSheet(Builder &b, Sheet &sheet)
{
    const int tense = b.request.first;
    verbs::VerbChoice choice;
    for (int conjugation = 1; conjugation <= TenseConjugations; ++conjugation)
        choice.setEntry(conjugation, b.draw(verbs::verbCount(conjugation)));
    const auto state = verbsOf(b.request, choice);
    sheet.title = tenseTitle(b.request.language, tense);
    Band band;
    band.rows = personLabels(b.request.language);
    for (int conjugation = 1; conjugation <= TenseConjugations; ++conjugation)
        band.columns << b.shown(state->verbs.currentVerb[conjugation].infinitive);
    for (int person = 1; person <= VerbState::Persons; ++person) {
        QList<Cell> row;
        for (int conjugation = 1; conjugation <= TenseConjugations; ++conjugation)
            row << b.form(state->paradigm(conjugation, VerbState::Persons * (tense - 1) + person));
        band.cells << row;
    }
    sheet.bands << band;
}

// The columns of composed nouns, with the class's heading over the noun.
Band nounBand(Builder &b, const QList<nouns::ComposedNoun> &composed, bool classHeadings)
{
    Band band;
    band.rows = slotLabels(b.request.language);
    for (const nouns::ComposedNoun &noun : composed) {
        // The first form names the noun. With class headings the newline makes a heading of two
        // lines, which the page layout splits and counts for the height of the table's head.
        const QString word = b.shown(noun.forms[0]);
        band.columns << (classHeadings ? withoutColon(noun.heading) + QLatin1Char('\n') + word : word);
    }
    // Slots count from 0 here, as indexes into `forms`, and from 1 in slotLabels. Row and label
    // match because both follow the same order.
    for (int slot = 0; slot < nouns::SlotCount; ++slot) {
        QList<Cell> row;
        for (const nouns::ComposedNoun &noun : composed)
            row << b.form(noun.forms[size_t(slot)]);
        band.cells << row;
    }
    return band;
}

// Shows every form of one noun. `second` picks it, by line in the word list or by entry among the
// built-in nouns, and 0 has one drawn. The class heading becomes the sheet's title, so the column
// carries the word alone.
void nounSheet(Builder &b, Sheet &sheet)
{
    const int nounClass = b.request.first;
    if (b.request.words.inUse) {
        const ListNoun &listed = chosenListWord(b, b.request.words.nouns, &ListNoun::nounClass);
        const nouns::ComposedNoun noun =
            nouns::composeListNoun(listed, nounLanguage(b.request.language), b.request.lengthMark);
        sheet.title = withoutColon(noun.heading);
        sheet.subtitle = b.shown(noun.glossLine);
        sheet.bands << nounBand(b, {noun}, false);
        return;
    }
    const int entry = b.request.second > 0 ? b.request.second : b.draw(nouns::nounCount(nounClass));
    const nouns::ComposedNoun noun =
        nouns::composeNoun(nounClass, entry, nounLanguage(b.request.language), b.request.lengthMark);
    sheet.title = withoutColon(noun.heading);
    sheet.subtitle = b.shown(noun.glossLine);
    sheet.bands << nounBand(b, {noun}, false);
}

// Draws a noun for each position of the chooser, in its order, and cuts the result into bands
// afterwards. The nouns are built-in ones even when the request has a word list.
void nounsSheet(Builder &b, Sheet &sheet)
{
    sheet.title = sheetTexts(b.request.language).nouns;
    QList<nouns::ComposedNoun> all;
    for (int position = 0; position < nouns::ChooserEntryCount; ++position) {
        const int nounClass = nouns::classAtPosition(position);
        all << nouns::composeNoun(nounClass, b.draw(nouns::nounCount(nounClass)), nounLanguage(b.request.language),
                                  b.request.lengthMark);
    }
    // `mid` gives what is left when fewer than three remain: nine nouns make bands from 0, 3 and
    // 6, and a tenth would stand in a band of its own.
    for (qsizetype at = 0; at < all.size(); at += NounsPerBand)
        sheet.bands << nounBand(b, all.mid(at, NounsPerBand), true);
}

void pronounSheet(Builder &b, Sheet &sheet)
{
    const int group = b.request.first;
    // The request counts groups from 1, while pronounGroupFirstRow and groupTitle take them from
    // 0. A group is three rows of the table, which become the three columns of the sheet.
    const int firstRow = pronounGroupFirstRow(group - 1);
    PronounState table;
    fillPronounTable(table, b.request.lengthMark);
    sheet.title = pronountexts::groupTitle(group - 1, b.request.language);
    Band band;
    band.rows = slotLabels(b.request.language);
    for (int row = firstRow; row < firstRow + 3; ++row) {
        // The reflexive has no nominative: its genitive names it.
        int form = 1;
        // Stops at the last form even if that is empty too, so the index stays within the table.
        while (form < PronounCells<QString>::Forms && table.pronounTable(row, form).isEmpty())
            ++form;
        band.columns << b.shown(table.pronounTable(row, form));
    }
    for (int form = 1; form <= PronounCells<QString>::Forms; ++form) {
        QList<Cell> cells;
        for (int row = firstRow; row < firstRow + 3; ++row)
            cells << b.form(table.pronounTable(row, form));
        band.cells << cells;
    }
    sheet.bands << band;
}

// Draws the exercise first and a form within it afterwards, so that an exercise's chance does not
// depend on how many words it has. The later draws follow the earlier ones because their ranges
// depend on them, as the number of nouns does on the class.
FormRef drawForm(Builder &b, const QStringList &exercises)
{
    const QString exercise = exercises.at(b.draw(int(exercises.size())) - 1);
    if (exercise == record::Declension) {
        const int nounClass = b.draw(nouns::ClassCount);
        const int entry = b.draw(nouns::nounCount(nounClass));
        return {exercise, nounClass, entry, b.draw(nouns::SlotCount)};
    }
    if (exercise == record::Pronouns) {
        const int group = b.draw(PronounGroupCount);
        const int row = pronounGroupFirstRow(group - 1) + b.draw(3) - 1;
        const int form = b.draw(PronounCells<QString>::Forms);
        // One number counts the pronoun forms through all rows: with ten forms to a row, form 3 of
        // row 5 is 10 * 4 + 3 = 43. There is no entry to name, hence the 0.
        return {exercise, group, 0, PronounCells<QString>::Forms * (row - 1) + form};
    }
    const int conjugation = b.draw(VerbParadigm::Conjugations);
    const int entry = conjugation <= 5 ? b.draw(verbs::verbCount(conjugation)) : 1;
    return {record::Conjugation, conjugation, entry, b.draw(verbs::lastForm(conjugation))};
}

// Serves both as the choice when a request names no exercise and as the list of names that
// `problem` accepts.
const QStringList &allExercises()
{
    static const QStringList all{record::Conjugation, record::Declension, record::Pronouns};
    return all;
}

// Makes numbered lines of word, form name and answer. The forms that come with the request go
// first, in their order, and draws fill up to `count`. At most 50 draws are made for each line
// wanted, 1000 for 20 lines, so a small word list ends in a shorter sheet and not in an endless
// loop.
void mixedSheet(Builder &b, Sheet &sheet)
{
    const SheetTexts texts = sheetTexts(b.request.language);
    sheet.title = texts.mixed;
    Band band;
    band.columns = QStringList{texts.word, texts.form, texts.answer};
    QSet<QString> taken;
    const auto addAsked = [&](reviewforms::AskedForm asked) {
        // One line per form, however the record came to it (a drill, the
        // quiz, the review).
        const QString key = asked.lemma + QLatin1Char('\n') + asked.formName;
        // Forms dropped here use up no number, so the lines stay numbered without gaps.
        if (!asked.known || asked.expected.isEmpty() || taken.contains(key))
            return;
        taken.insert(key);
        // Taken before the cells are added, so the first line is 1. Rows and cells must grow
        // together, since the page reads both by the same index.
        band.rows << QString::number(band.cells.size() + 1) + QLatin1Char('.');
        // The answer is blank from the start and not `asked`, so chooseBlanks passes it over: a
        // mixed sheet has all its answers blank, whatever the request says about blanks.
        band.cells << QList<Cell>{Builder::label(b.shown(asked.lemma)), Builder::label(asked.formName), {b.shown(asked.expected), true, false}};
    };
    // Tests the count itself because the request may bring more forms than the sheet has lines
    // for.
    const auto add = [&](const FormRef &ref) {
        if (band.cells.size() < b.request.count)
            addAsked(reviewforms::askedForm(ref.origin, ref.first, ref.second, ref.form, b.request.language,
                                            b.request.lengthMark));
    };
    for (const FormRef &ref : b.request.firstForms)
        add(ref);
    const WordListState &list = b.request.words;
    const int listWords = int(list.verbs.size() + list.nouns.size());
    const QStringList &exercises = b.request.exercises.isEmpty() ? allExercises() : b.request.exercises;
    // A few draws land on a form the word lacks or one already taken.
    for (int attempt = 0; band.cells.size() < b.request.count && attempt < 50 * b.request.count; ++attempt) {
        // The chosen exercises count only without a word list; with one, its own verbs and nouns
        // decide what is asked.
        if (!list.inUse) {
            add(drawForm(b, exercises));
            continue;
        }
        // Every word of the list as likely, then one of its forms.
        const int word = b.draw(listWords) - 1;
        // The number runs through the verbs and then the nouns: with 3 verbs and 5 nouns, word 4
        // is the noun at index 4 - 3 = 1.
        const bool verb = word < list.verbs.size();
        const QString origin = verb ? record::Conjugation : record::Declension;
        const int wordClass = verb ? list.verbs.at(word).conjugation : list.nouns.at(word - list.verbs.size()).nounClass;
        const int form = b.draw(verb ? verbs::lastForm(wordClass) : nouns::SlotCount);
        reviewforms::AskedForm asked = reviewforms::askedListForm(
            origin, verb ? list.verbs.at(word).key : list.nouns.at(word - list.verbs.size()).key, list, form,
            b.request.language, b.request.lengthMark);
        // The form's name as the built-in words' lines have it, without an article.
        asked.formName = reviewforms::formName(origin, wordClass, form, b.request.language);
        // Must happen before addAsked, because the name is part of the key that catches repeats.
        // The test keeps an empty name from being indexed.
        if (!asked.formName.isEmpty())
            asked.formName[0] = asked.formName[0].toUpper();
        addAsked(asked);
    }
    sheet.bands << band;
}

// The first form of each column stays given, so that the pupil knows the
// word; of the others, every one, every second or a random share is blank.
void chooseBlanks(Builder &b, Sheet &sheet)
{
    // Points at the cells within the sheet, so no row or band may be added or removed until the
    // last loop has marked them.
    QList<Cell *> open;
    for (Band &band : sheet.bands) {
        const qsizetype columns = band.columns.size();
        for (qsizetype column = 0; column < columns; ++column) {
            // Counts the cells of this column that have a form; dashes are passed over. `seen` is
            // already raised when its parity is tested, so in a column of six forms the first
            // stays given and Alternate blanks the second, fourth and sixth.
            int seen = 0;
            for (QList<Cell> &row : band.cells) {
                Cell &cell = row[column];
                if (!cell.asked)
                    continue;
                if (seen++ == 0)
                    cell.asked = false;
                else if (b.request.blanks != Blanks::Alternate || seen % 2 == 0)
                    open << &cell;
            }
        }
    }
    if (b.request.blanks == Blanks::Share) {
        // Exactly the share (rounded), the cells picked by a partial shuffle.
        const qsizetype wanted = (open.size() * b.request.share + 50) / 100;
        // For 17 open cells and a share of 50, (850 + 50) / 100 gives 9. Each step swaps a random
        // cell from those not yet picked into place i, so no cell is picked twice. A share of at
        // most 100 keeps `wanted` within the list, and so the bound of each draw above 0.
        for (qsizetype i = 0; i < wanted; ++i) {
            const qsizetype j = i + qsizetype(b.random.bounded(quint32(open.size() - i)));
            std::swap(open[i], open[j]);
        }
        open.resize(wanted);
    }
    for (Cell *cell : open)
        cell->blank = true;
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

// Counts the marks on the cells, not missing texts: a blank cell keeps its form, which the key
// prints.
int Sheet::blankCount() const
{
    int count = 0;
    for (const Band &band : bands)
        for (const QList<Cell> &row : band.cells)
            for (const Cell &cell : row)
                count += cell.blank ? 1 : 0;
    return count;
}

// An empty result means that the request can be built; otherwise the text tells of the first
// problem found. Call it before `build`, which relies on these limits for its lookups and draws.
QString problem(const Request &r)
{
    if (!within(r.share, 0, 100))
        return QStringLiteral("the share of blanks is a percentage, 0 to 100");
    switch (r.kind) {
    case Kind::Verb:
        if (r.words.inUse) {
            if (!within(r.first, 1, 5) || r.words.verbCount(r.first) == 0)
                return QStringLiteral("the word list has no verb of conjugation %1").arg(r.first);
            // A `second` of 0 asks for a drawn verb and skips the lookup. Any other number must be
            // the line of a verb of this conjugation.
            if (r.second != 0 && !listWord(r.words.verbs, r.first, &ListVerb::conjugation, r.second))
                return QStringLiteral("line %1 of the word list is no verb of conjugation %2").arg(r.second).arg(r.first);
            return {};
        }
        if (!within(r.first, 1, VerbParadigm::Conjugations))
            return QStringLiteral("conjugations are numbered 1 to 7");
        // verbCount is asked here only after the conjugation itself has passed the range test
        // above.
        if (r.second != 0 && !within(r.second, 1, r.first <= 5 ? verbs::verbCount(r.first) : 1))
            return QStringLiteral("conjugation %1 has %2 verbs")
                .arg(r.first)
                .arg(r.first <= 5 ? verbs::verbCount(r.first) : 1);
        return {};
    case Kind::Tense:
        return within(r.first, 1, VerbState::Tenses) ? QString() : QStringLiteral("tenses are numbered 1 to 21");
    case Kind::Noun:
        if (r.words.inUse) {
            if (r.words.nounCount(r.first) == 0)
                return QStringLiteral("the word list has no noun of class %1").arg(r.first);
            if (r.second != 0 && !listWord(r.words.nouns, r.first, &ListNoun::nounClass, r.second))
                return QStringLiteral("line %1 of the word list is no noun of class %2").arg(r.second).arg(r.first);
            return {};
        }
        if (!within(r.first, 1, nouns::ClassCount))
            return QStringLiteral("noun classes are numbered 1 to 9");
        if (r.second != 0 && !within(r.second, 1, nouns::nounCount(r.first)))
            return QStringLiteral("noun class %1 has %2 nouns").arg(r.first).arg(nouns::nounCount(r.first));
        return {};
    // This kind takes no class or entry from the request, so the share of blanks is all there is
    // to check.
    case Kind::Nouns: return {};
    case Kind::Pronouns:
        return within(r.first, 1, PronounGroupCount) ? QString()
                                                     : QStringLiteral("pronoun groups are numbered 1 to 5");
    case Kind::Mixed:
        // The upper limit also bounds the work of mixedSheet, to 50 * 500 = 25000 draws.
        if (!within(r.count, 1, MaxCount))
            return QStringLiteral("a mixed sheet has 1 to %1 forms").arg(MaxCount);
        // Without this test mixedSheet would draw a word from an empty list.
        if (r.words.inUse && r.words.verbs.isEmpty() && r.words.nouns.isEmpty())
            return QStringLiteral("the word list has no words");
        for (const QString &exercise : r.exercises)
            if (!allExercises().contains(exercise))
                // as-designed: exercises are named as the record names them.
                return QStringLiteral("no exercise '%1' (Conjugation, Declination or Pronouns)").arg(exercise);
        return {};
    }
    return {};
}

// The words are drawn before any blanks, from the same generator. The same seed therefore gives
// the same words whichever way the blanks are chosen.
Sheet build(const Request &request)
{
    Builder b{request, QRandomGenerator(request.seed)};
    Sheet sheet;
    // Seed and language go onto the sheet, so that the pages can print the seed and pick their
    // texts without the request.
    sheet.seed = request.seed;
    sheet.language = request.language;
    switch (request.kind) {
    case Kind::Verb: verbSheet(b, sheet); break;
    case Kind::Tense: tenseSheet(b, sheet); break;
    case Kind::Noun: nounSheet(b, sheet); break;
    case Kind::Nouns: nounsSheet(b, sheet); break;
    case Kind::Pronouns: pronounSheet(b, sheet); break;
    case Kind::Mixed: mixedSheet(b, sheet); break;
    }
    // Comes last because it looks at finished columns: which form is the first of its column is
    // known only once all rows are in.
    chooseBlanks(b, sheet);
    return sheet;
}

// The upper bound is not included, so the result runs from 100000 to 999999 and has six digits. It
// comes from the system's generator and differs from call to call; put into a request, it makes
// the sheet repeatable.
quint32 freshSeed()
{
    return QRandomGenerator::system()->bounded(100000u, 1000000u);
}

} // namespace worksheets
