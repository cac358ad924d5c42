/*
 * Turns the numbers or the word list key of a due form back into a question by composing the
 * word's whole table afresh. The two public entry points pick the verb or noun helper, which fills
 * in the expected form, the lemma line, the cells and a function naming cells; the form's name and
 * the text index are added last, because they need that table. The wrong-answer note later reads
 * the same cells, index and names. Whatever cannot be composed comes back as a default AskedForm,
 * so callers must look at its known flag first.
 */
#include "record/review_forms.h"

#include "base/exercise_table.h"
#include "base/colon_notation.h"
#include "exercises/all_exercises.h"

#include "nouns/declension_drill.h"
#include "nouns/noun_paradigms.h"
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
    // An empty name is possible, since formName returns one for numbers that name no form, and an
    // empty string has no first character to read.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// Builds the gloss from a bare stem: "praise" gives "to praise", "lob" gives "loben".
QString verbGloss(uilanguage::Language uiLanguage, int conjugation, const VerbGloss &gloss)
{
    // Comes before the language cases, so that a missing stem never yields a lone "to " or "en";
    // verbForm then shows the infinitive without " = ".
    if (gloss.base.isEmpty())
        return {};
    if (uiLanguage == uilanguage::Language::German) {
        // Conjugation 6 has a fixed German gloss that the ending rule below could not form from a
        // stem.
        if (conjugation == 6)
            return QStringLiteral("sein");
        // A stem in -er or -el takes -n (erober -> erobern), every other -en.
        const bool shortEnding = gloss.base.endsWith(QLatin1String("er")) || gloss.base.endsWith(QLatin1String("el"));
        return gloss.base + (shortEnding ? QStringLiteral("n") : QStringLiteral("en"));
    }
    if (uiLanguage == uilanguage::Language::Latin)
        return {}; // the glosses are English and German only
    return QStringLiteral("to ") + gloss.base;
}

// Call it only when cells is complete: it records each text under its cell number, and a text
// standing in several cells keeps all of them.
void index(AskedForm &asked)
{
    asked.index.reset(asked.cells.size());
    for (int cell = 0; cell < asked.cells.size(); ++cell)
        asked.index.add(asked.cells.at(cell), cell);
}

// Fills asked from a lexicon verb (conjugation and entry) or, when listed is given, from that
// word, and then entry is ignored. On false, asked may be partly filled and must be dropped.
bool verbForm(AskedForm &asked, int conjugation, int entry, int form, uilanguage::Language uiLanguage,
              const QString &lengthMark, const ListVerb *listed = nullptr)
{
    if (conjugation < 1 || conjugation > VerbParadigm::Conjugations || form < 1 || form > VerbParadigm::Forms)
        return false;
    // Conjugation 6 takes no entry, so none is checked and the choice below stays as constructed.
    if (conjugation <= 5 && !listed && (entry < 1 || entry > verbs::verbCount(conjugation)))
        return false;
    // A paradigm of its own, so that nothing of a running drill is touched.
    auto scratch = std::make_unique<ProgramState>();
    // Language and length mark must be in the scratch state before buildParadigm, which reads its
    // settings from there.
    scratch->uiLanguage = uilanguage::settingValue(uiLanguage);
    scratch->lengthMark = lengthMark;
    verbs::VerbChoice choice;
    if (listed) {
        // The scratch list holds just this verb, which is why the choice below always names list
        // entry 1.
        scratch->wordList.verbs = {*listed};
        choice.setListEntry(conjugation, 1);
    } else if (conjugation <= 5) {
        choice.setEntry(conjugation, entry);
    }
    buildParadigm(*scratch, choice);
    asked.expected = scratch->paradigm(conjugation, form);
    if (asked.expected.isEmpty())
        return false;
    const CurrentVerbSlot &verb = scratch->verbs.currentVerb[conjugation];
    asked.lemma = verb.infinitive;
    // A list verb shows its own gloss as written, in whatever interface language; only lexicon
    // stems go through verbGloss.
    const QString gloss = listed ? listed->english : verbGloss(uiLanguage, conjugation, verb.gloss);
    asked.lemmaLine = gloss.isEmpty() ? verb.infinitive : verb.infinitive + QStringLiteral(" = ") + gloss;
    // Starts at 0, though no form has that number, so that a cell's index equals its form number:
    // form 5 is cells[5].
    for (int f = 0; f <= VerbParadigm::Forms; ++f)
        asked.cells << scratch->paradigm(conjugation, f);
    // The conjugation is captured by value because the function is kept in asked and called after
    // this one has returned.
    asked.names = [conjugation](const QList<int> &forms, uilanguage::Column language) {
        return verbs::formNames(forms, language, conjugation);
    };
    return true;
}

// The noun counterpart of verbForm, with the same rules for listed and for a false result; no
// scratch state is needed, as the noun is composed directly.
bool nounForm(AskedForm &asked, int nounClass, int entry, int slot, uilanguage::Language uiLanguage,
              const QString &lengthMark, const ListNoun *listed = nullptr)
{
    if (nounClass < 1 || nounClass > nouns::ClassCount || (!listed && (entry < 1 || entry > nouns::nounCount(nounClass)))
        || slot < 1 || slot > nouns::SlotCount)
        return false;
    // Other languages have no gloss line of their own: the English one.
    const uilanguage::Language textLanguage =
        uilanguage::languageOf(uilanguage::columnOrEnglish(uiLanguage));
    const nouns::ComposedNoun noun = listed ? nouns::composeListNoun(*listed, textLanguage, lengthMark)
                                            : nouns::composeNoun(nounClass, entry, textLanguage, lengthMark);
    // Slots count from 1 and the forms from 0: slot 3 is forms[2]. The range check above keeps
    // this index valid.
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

// The cell of a list word's form in its table (as AskedForm::cells holds
// them): a noun's slot 1..10 is box 0..9, a verb's form number its cell.
int cellOf(exercises::Forms forms, int form)
{
    return forms == exercises::Forms::NounForms ? form - 1 : form;
}

// How the review treats the forms of that exercise (Forms::None for a name
// that is no exercise's).
exercises::Forms formsOf(const QString &origin)
{
    const exercises::Entry *e = exercises::find(origin);
    return e ? e->forms : exercises::Forms::None;
}

} // namespace

AskedForm askedForm(const QString &origin, int first, int second, int form, uilanguage::Language uiLanguage,
                    const QString &lengthMark)
{
    AskedForm asked;
    const exercises::Entry *e = exercises::find(origin);
    if (!e || !e->reviewed)
        return AskedForm{};
    // An exercise with hooks of its own is composed by them, whatever kind of forms its table
    // entry names; second is not passed on to them.
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(origin))
        asked.known = hooks->reviewForm(asked, first, form, uiLanguage, lengthMark);
    else if (e->forms == exercises::Forms::VerbForms)
        asked.known = verbForm(asked, first, second, form, uiLanguage, lengthMark);
    else if (e->forms == exercises::Forms::NounForms)
        asked.known = nounForm(asked, first, second, form, uiLanguage, lengthMark);
    // A fresh object is returned rather than asked, which a failed helper may have half filled.
    if (!asked.known)
        return AskedForm{};
    asked.formName = capitalised(formName(origin, first, form, uiLanguage));
    index(asked);
    return asked;
}

AskedForm askedListForm(const QString &origin, const QString &item, const WordListState &list, int form,
                        uilanguage::Language uiLanguage, const QString &lengthMark)
{
    AskedForm asked;
    if (origin == record::Conjugation) {
        // The conjugation comes from the list as it stands now, not from the record. Entry 0 is
        // only a filler, as a listed verb skips the entry check.
        for (const ListVerb &v : list.verbs)
            if (v.key == item)
                asked.known = verbForm(asked, v.conjugation, 0, form, uiLanguage, lengthMark, &v);
    } else if (origin == record::Declension) {
        for (const ListNoun &n : list.nouns)
            if (n.key == item)
                asked.known = nounForm(asked, n.nounClass, 0, form, uiLanguage, lengthMark, &n);
    }
    if (!asked.known)
        return AskedForm{};
    // names expects cell numbers, hence cellOf: noun slot 2 becomes box 1, verb form 2 stays cell
    // 2.
    asked.formName = capitalised(asked.names({cellOf(formsOf(origin), form)}, uilanguage::columnOrEnglish(uiLanguage)).value(0));
    index(asked);
    return asked;
}

qint64 formsNotInList(const QList<record::ReviewForm> &due, const WordListState &list)
{
    // A key counts as listed only among words of its own kind: a Declension form is never looked
    // for among the verbs.
    const auto listed = [&list](const record::ReviewForm &form) {
        if (form.origin == record::Conjugation)
            return std::any_of(list.verbs.begin(), list.verbs.end(), [&form](const ListVerb &v) { return v.key == form.item; });
        if (form.origin == record::Declension)
            return std::any_of(list.nouns.begin(), list.nouns.end(), [&form](const ListNoun &n) { return n.key == form.item; });
        return false;
    };
    // Forms from the built-in lexicons are not in the list either, so the key test must exclude
    // them from the count.
    return std::count_if(due.begin(), due.end(), [&listed](const record::ReviewForm &form) {
        return wordlist::isRecordKey(form.item) && !listed(form);
    });
}

QString wrongAnswerNote(const AskedForm &asked, uilanguage::Language uiLanguage, const QString &lengthMark,
                        const QString &typed)
{
    if (!asked.known)
        return {};
    const QStringList &cells = asked.cells;
    // value() gives an empty string for a number outside the table, where at() would be an error.
    const auto cell = [&cells](int number) { return cells.value(number); };
    return wrongnote::note(uiLanguage, typed, asked.expected, lengthMark, asked.index, cell, asked.names);
}

QString formName(const QString &origin, int first, int form, uilanguage::Language uiLanguage)
{
    const uilanguage::Column language = uilanguage::columnOrEnglish(uiLanguage);
    constexpr wrongnote::Article Bare = wrongnote::Article::Without;
    // Hooks come first here too, as in askedForm, so that an exercise's forms are composed and
    // named by the same code.
    if (const exercisehooks::Hooks *hooks = exercisehooks::find(origin))
        return hooks->formName(first, form, uiLanguage);
    const exercises::Forms forms = formsOf(origin);
    switch (forms) {
    // first is the conjugation here; noun names do not depend on the class, but their slot becomes
    // a box number by subtracting 1. An empty list of names gives an empty string through
    // value(0).
    case exercises::Forms::VerbForms: return verbs::formNames({form}, language, first, Bare).value(0);
    case exercises::Forms::NounForms: return nouns::boxNames({form - 1}, language, Bare).value(0);
    default: break;
    }
    return {};
}

} // namespace reviewforms
