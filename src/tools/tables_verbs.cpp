// The verb tables: every lexicon verb of classes 1-5 (entry 1..N of its
// class, not a random draw), then esse as conjugation 6 entry 1 and velle as
// 7 entry 1.

#include "tools/tables.h"

#include "base/program_state.h"
#include "verbs/grammar_labels.h"
#include "verbs/paradigm.h"
#include "verbs/translation.h"
#include "verbs/verb_lexicon.h"

#include <functional>

namespace tables {
namespace {

// Builds the paradigm once for each verb, with that verb as its class's
// current verb, and hands the conjugation and entry numbers to `print`.
void forEachVerb(ProgramState &state, const std::function<void(int conjugation, int entry)> &print)
{
    // The paradigm is built into the shared `state` and the next verb builds there again, so
    // `print` must read what it needs before it returns.
    for (int conjugation = 1; conjugation <= VerbParadigm::Conjugations; ++conjugation) {
        for (int entry = 1; entry <= verbs::verbCount(conjugation); ++entry) {
            verbs::VerbChoice choice;
            // Only classes 1 to 5 have an entry to choose. For 6 and 7 the fresh `choice` stays as
            // constructed, and buildParadigm() is called with it all the same.
            if (conjugation <= 5)
                choice.setEntry(conjugation, entry);
            buildParadigm(state, choice);
            print(conjugation, entry);
        }
    }
}

} // namespace

// Prints one row per form, read from the paradigm that forEachVerb() has just built for this
// conjugation.
int verbs(const Options &options, QTextStream &out)
{
    ProgramState state;
    // The mark goes into the state before the loop, so it is there when the first paradigm is
    // built.
    state.lengthMark = lengthMark(options);
    out << "conjugation\tentry\tform\ttext\n";
    forEachVerb(state, [&](int conjugation, int entry) {
        for (int form = 1; form <= VerbParadigm::Forms; ++form)
            out << conjugation << '\t' << entry << '\t' << form << '\t' << shown(options, state.paradigm(conjugation, form))
                << '\n';
    });
    return 0;
}

// Takes the infinitive from the class's current verb, not from the paradigm's forms. It relies on
// forEachVerb() making each entry current before the callback runs.
int infinitives(const Options &options, QTextStream &out)
{
    ProgramState state;
    state.lengthMark = lengthMark(options);
    out << "conjugation\tentry\ttext\n";
    forEachVerb(state, [&](int conjugation, int entry) {
        out << conjugation << '\t' << entry << '\t' << shown(options, state.verbs.currentVerb[conjugation].infinitive)
            << '\n';
    });
    return 0;
}

// Goes through every tense and person of each verb. The choice is passed through `state`, so all
// three fields must be set before buildTranslation() is called.
int translations(const Options &options, QTextStream &out)
{
    // The language must be named outright; there is no default for this table.
    if (!options.has("--language"))
        return fail("translations needs --language English|German");
    const uilanguage::Language language = interfaceLanguage(options);
    if (language != uilanguage::Language::English && language != uilanguage::Language::German)
        return fail("translations exist in English and German only, not in '" + options.value("--language") + "'");
    ProgramState state;
    // The state takes the language as the text the user gave, while the check above used the
    // parsed value.
    state.uiLanguage = text(options, "--language");
    out << "conjugation\tentry\ttense\tperson\ttext\n";
    forEachVerb(state, [&](int conjugation, int entry) {
        state.chosenConjugation = qint16(conjugation);
        for (int tense = 1; tense <= VerbState::Tenses; ++tense) {
            state.chosenTense = qint16(tense);
            for (int person = 1; person <= VerbState::Persons; ++person) {
                // The state counts persons from 0, the printed column from 1: person 1 is index 0.
                state.personIndex = qint16(person - 1);
                // A missing translation prints as an empty text, so each verb keeps the same
                // number of rows.
                out << conjugation << '\t' << entry << '\t' << tense << '\t' << person << '\t'
                    << buildTranslation(state).value_or(QString()) << '\n';
            }
        }
    });
    return 0;
}

// Needs no verb and no state: the titles depend only on the language and the number. The
// conjugation titles stop at 5, although the verb tables go on to 7.
int labels(const Options &options, QTextStream &out)
{
    if (!options.has("--language"))
        return fail("labels needs --language L");
    const uilanguage::Language language = interfaceLanguage(options);
    out << "kind\tnumber\ttext\n";
    for (int conjugation = 1; conjugation <= 5; ++conjugation)
        out << "conjugation\t" << conjugation << '\t' << conjugationTitle(language, conjugation) << '\n';
    for (int tense = 1; tense <= VerbState::Tenses; ++tense)
        out << "tense\t" << tense << '\t' << tenseTitle(language, tense) << '\n';
    return 0;
}

} // namespace tables
