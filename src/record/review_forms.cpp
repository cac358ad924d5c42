#include "record/review_forms.h"

#include "base/exercise_table.h"
#include "adjectives/adjective_drill.h"
#include "adjectives/adjective_texts.h"
#include "base/colon_notation.h"

#include "nouns/declension_drill.h"
#include "nouns/noun_paradigms.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_table.h"
#include "pronouns/pronoun_texts.h"
#include "record/record_types.h"
#include "base/program_state.h"
#include "verbs/conjugation_drill.h"
#include "verbs/paradigm.h"
#include "wordlist/word_list.h"

#include <algorithm>
#include <memory>

namespace reviewforms {
namespace {

// A form's name as the first words of a line.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

QString verbGloss(const QString &UiLanguage, int conjugation, const VerbGloss &gloss)
{
    if (gloss.Base.isEmpty())
        return {};
    if (UiLanguage == QLatin1String("German")) {
        if (conjugation == 6)
            return QStringLiteral("sein");
        // A stem in -er or -el takes -n (erober -> erobern), every other -en.
        const bool shortEnding = gloss.Base.endsWith(QLatin1String("er")) || gloss.Base.endsWith(QLatin1String("el"));
        return gloss.Base + (shortEnding ? QStringLiteral("n") : QStringLiteral("en"));
    }
    if (UiLanguage == QLatin1String("Latin"))
        return {}; // the glosses are English and German only
    return QStringLiteral("to ") + gloss.Base;
}

void index(AskedForm &asked)
{
    asked.index.reset(asked.cells.size());
    for (int cell = 0; cell < asked.cells.size(); ++cell)
        asked.index.add(asked.cells.at(cell), cell);
}

bool verbForm(AskedForm &asked, int conjugation, int entry, int form, const QString &UiLanguage,
              const QString &LengthMark, const ListVerb *listed = nullptr)
{
    if (conjugation < 1 || conjugation > VerbParadigm::Conjugations || form < 1 || form > VerbParadigm::Forms)
        return false;
    if (conjugation <= 5 && !listed && (entry < 1 || entry > verbs::VerbCount(conjugation)))
        return false;
    // A paradigm of its own, so that nothing of a running drill is touched.
    auto scratch = std::make_unique<ProgramState>();
    scratch->UiLanguage = UiLanguage;
    scratch->LengthMark = LengthMark;
    verbs::VerbChoice choice;
    if (listed) {
        scratch->WordList.Verbs = {*listed};
        choice.setListEntry(conjugation, 1);
    } else if (conjugation <= 5) {
        choice.setEntry(conjugation, entry);
    }
    BuildParadigm(*scratch, choice);
    asked.expected = scratch->Paradigm(conjugation, form);
    if (asked.expected.isEmpty())
        return false;
    const CurrentVerbSlot &verb = scratch->verbs.CurrentVerb[conjugation];
    asked.lemma = verb.Infinitive;
    const QString gloss = listed ? listed->english : verbGloss(UiLanguage, conjugation, verb.Gloss);
    asked.lemmaLine = gloss.isEmpty() ? verb.Infinitive : verb.Infinitive + QStringLiteral(" = ") + gloss;
    for (int f = 0; f <= VerbParadigm::Forms; ++f)
        asked.cells << scratch->Paradigm(conjugation, f);
    asked.names = [conjugation](const QList<int> &forms, uilanguage::Column language) {
        return verbs::formNames(forms, language, conjugation);
    };
    return true;
}

bool nounForm(AskedForm &asked, int nounClass, int entry, int slot, const QString &UiLanguage,
              const QString &LengthMark, const ListNoun *listed = nullptr)
{
    if (nounClass < 1 || nounClass > nouns::ClassCount || (!listed && (entry < 1 || entry > nouns::nounCount(nounClass)))
        || slot < 1 || slot > nouns::SlotCount)
        return false;
    // Other languages have no gloss line of their own: the English one.
    const bool ownTexts = UiLanguage == QLatin1String("German") || UiLanguage == QLatin1String("Latin");
    const QString textLanguage = ownTexts ? UiLanguage : QStringLiteral("English");
    const nouns::ComposedNoun noun = listed ? nouns::composeListNoun(*listed, textLanguage, LengthMark)
                                            : nouns::composeNoun(nounClass, entry, textLanguage, LengthMark);
    asked.expected = noun.forms[size_t(slot - 1)];
    asked.lemma = noun.forms[0];
    asked.lemmaLine = noun.glossLine.isEmpty() ? asked.lemma : noun.glossLine;
    for (const QString &f : noun.forms)
        asked.cells << f;
    asked.names = [](const QList<int> &boxes, uilanguage::Column language) {
        return nouns::boxNames(boxes, language);
    };
    return !asked.expected.isEmpty();
}

bool pronounForm(AskedForm &asked, int group, int form, const QString &UiLanguage, const QString &LengthMark)
{
    constexpr int Forms = PronounCells<QString>::Forms;
    if (group < 1 || group > PronounGroupCount || form < 1 || form > PronounCells<QString>::Rows * Forms)
        return false;
    const int row = (form - 1) / Forms + 1;
    const int number = (form - 1) % Forms + 1;
    const int firstRow = PronounGroupFirstRow(group - 1);
    if (row < firstRow || row > firstRow + 2)
        return false;
    PronounState table;
    FillPronounTable(table, LengthMark);
    asked.expected = table.PronounTable(row, number);
    asked.lemma = pronountexts::chooser(UiLanguage).groups.value(group - 1);
    asked.lemmaLine = asked.lemma;
    for (int cell = 0; cell < 3 * Forms; ++cell)
        asked.cells << table.PronounTable(firstRow + cell % 3, cell / 3 + 1);
    asked.names = [firstRow](const QList<int> &cells, uilanguage::Column language) {
        return PronounCellNames(cells, firstRow, language);
    };
    return !asked.expected.isEmpty();
}

// The cell of a form in its table (as AskedForm::cells holds them).
bool adjectiveForm(AskedForm &asked, int item, int form, const QString &UiLanguage, const QString &LengthMark)
{
    if (item < 1 || item > adjectives::adjectiveCount() || form < 1
        || form > adjectives::BoxCount * adjectives::DegreeCount)
        return false;
    int box = 0;
    const adjectives::Question question = adjectives::questionOf(item, form, &box);
    const QList<QString> cells = adjectives::table(question, LengthMark);
    asked.expected = cells.value(box);
    asked.lemma = colon::marked(adjectives::adjective(question.adjective).lemma, LengthMark);
    asked.lemmaLine = colon::marked(QStringView(adjectives::headline(question, UiLanguage)), LengthMark);
    asked.cells = cells;
    asked.names = &adjectives::boxNames;
    return !asked.expected.isEmpty();
}

int cellOf(exercises::Forms forms, int first, int form)
{
    switch (forms) {
    case exercises::Forms::NounForms: return form - 1;
    case exercises::Forms::PronounCells: {
        const int row = (form - 1) / 10 + 1;
        const int number = (form - 1) % 10 + 1;
        return 3 * (number - 1) + (row - PronounGroupFirstRow(first - 1));
    }
    case exercises::Forms::AdjectiveForms: return (form - 1) % adjectives::BoxCount;
    case exercises::Forms::VerbForms:
    case exercises::Forms::None: break;
    }
    return form;
}

// How the review treats the forms of that exercise (Forms::None for a name
// that is no exercise's).
exercises::Forms formsOf(const QString &origin)
{
    const exercises::Entry *e = exercises::find(origin);
    return e ? e->forms : exercises::Forms::None;
}

} // namespace

AskedForm askedForm(const QString &origin, int first, int second, int form, const QString &UiLanguage,
                    const QString &LengthMark)
{
    AskedForm asked;
    const exercises::Entry *e = exercises::find(origin);
    if (!e || !e->reviewed)
        return AskedForm{};
    switch (e->forms) {
    case exercises::Forms::VerbForms:
        asked.known = verbForm(asked, first, second, form, UiLanguage, LengthMark);
        break;
    case exercises::Forms::NounForms:
        asked.known = nounForm(asked, first, second, form, UiLanguage, LengthMark);
        break;
    case exercises::Forms::PronounCells:
        asked.known = pronounForm(asked, first, form, UiLanguage, LengthMark);
        break;
    case exercises::Forms::AdjectiveForms:
        asked.known = adjectiveForm(asked, first, form, UiLanguage, LengthMark);
        break;
    case exercises::Forms::None:
        break;
    }
    if (!asked.known)
        return AskedForm{};
    asked.formName = capitalised(formName(origin, first, form, UiLanguage));
    index(asked);
    return asked;
}

AskedForm askedListForm(const QString &origin, const QString &item, const WordListState &list, int form,
                        const QString &UiLanguage, const QString &LengthMark)
{
    AskedForm asked;
    if (origin == record::Conjugation) {
        for (const ListVerb &v : list.Verbs)
            if (v.key == item)
                asked.known = verbForm(asked, v.conjugation, 0, form, UiLanguage, LengthMark, &v);
    } else if (origin == record::Declination) {
        for (const ListNoun &n : list.Nouns)
            if (n.key == item)
                asked.known = nounForm(asked, n.nounClass, 0, form, UiLanguage, LengthMark, &n);
    }
    if (!asked.known)
        return AskedForm{};
    asked.formName = capitalised(asked.names({cellOf(formsOf(origin), 0, form)}, uilanguage::columnOrEnglish(uilanguage::fromSetting(UiLanguage))).value(0));
    index(asked);
    return asked;
}

qint64 formsNotInList(const QList<record::ReviewForm> &due, const WordListState &list)
{
    const auto listed = [&list](const record::ReviewForm &form) {
        if (form.origin == record::Conjugation)
            return std::any_of(list.Verbs.begin(), list.Verbs.end(), [&form](const ListVerb &v) { return v.key == form.item; });
        if (form.origin == record::Declination)
            return std::any_of(list.Nouns.begin(), list.Nouns.end(), [&form](const ListNoun &n) { return n.key == form.item; });
        return false;
    };
    return std::count_if(due.begin(), due.end(), [&listed](const record::ReviewForm &form) {
        return wordlist::isRecordKey(form.item) && !listed(form);
    });
}

QString wrongAnswerNote(const AskedForm &asked, const QString &UiLanguage, const QString &LengthMark,
                        const QString &typed)
{
    if (!asked.known)
        return {};
    const QStringList &cells = asked.cells;
    const auto cell = [&cells](int number) { return cells.value(number); };
    return wrongnote::note(uilanguage::fromSetting(UiLanguage), typed, asked.expected, LengthMark, asked.index, cell, asked.names);
}

QString formName(const QString &origin, int first, int form, const QString &UiLanguage)
{
    const uilanguage::Column language = uilanguage::columnOrEnglish(uilanguage::fromSetting(UiLanguage));
    constexpr wrongnote::Article Bare = wrongnote::Article::Without;
    const exercises::Forms forms = formsOf(origin);
    switch (forms) {
    case exercises::Forms::VerbForms: return verbs::formNames({form}, language, first, Bare).value(0);
    case exercises::Forms::NounForms: return nouns::boxNames({form - 1}, language, Bare).value(0);
    case exercises::Forms::PronounCells: {
        const int row = (form - 1) / 10 + 1;
        const int firstRow = PronounGroupFirstRow(first - 1);
        if (first < 1 || first > PronounGroupCount || form < 1 || row < firstRow || row > firstRow + 2)
            return {};
        return PronounCellNames({cellOf(forms, first, form)}, firstRow, language, Bare).value(0);
    }
    case exercises::Forms::AdjectiveForms: return adjectives::boxDescription(cellOf(forms, first, form), UiLanguage);
    case exercises::Forms::None: break;
    }
    return {};
}

} // namespace reviewforms
