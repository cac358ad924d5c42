// The verb tables: every lexicon verb of classes 1-5 (entry 1..N of its
// class, not a random draw), then esse as conjugation 6 entry 1 and velle as
// 7 entry 1.

#include "verbs/verb_tables.h"

#include "base/program_state.h"
#include "verbs/grammar_labels.h"
#include "verbs/paradigm.h"
#include "verbs/translation.h"
#include "verbs/verb_lexicon.h"

#include <functional>

namespace verbtables {
namespace {

using commandline::Given;
using exercisehooks::tablesLanguage;
using exercisehooks::tablesLengthMark;
using exercisehooks::tablesShown;

// Builds the paradigm once for each verb, with that verb as its class's
// current verb, and hands the conjugation and entry numbers to `print`.
void forEachVerb(ProgramState &state, const std::function<void(int conjugation, int entry)> &print)
{
    // Conjugations 6 and 7 pass through the same loop as the regular classes. With 5, 5, 7, 8, 6,
    // 1 and 1 verbs that makes 33 builds, in ascending order of conjugation and entry.
    for (int conjugation = 1; conjugation <= VerbParadigm::Conjugations; ++conjugation) {
        for (int entry = 1; entry <= verbs::verbCount(conjugation); ++entry) {
            verbs::VerbChoice choice;
            // VerbChoice has slots for the five regular classes only, so setEntry(6, 1) would
            // write past the end of its array. For esse and velle the default choice is enough,
            // because currentVerb 6 and 7 are filled whatever the choice says.
            if (conjugation <= 5)
                choice.setEntry(conjugation, entry);
            // This overwrites the forms and current verbs of the previous round, so `print` has to
            // read what it needs from the state before it returns.
            buildParadigm(state, choice);
            print(conjugation, entry);
        }
    }
}

// One verb's forms, one line each; `entry` is its number in the lexicon or
// its line in the word list.
void printForms(const Given &options, const ProgramState &state, int conjugation, int entry, QTextStream &out)
{
    // Form numbers start at 1 because index 0 of the paradigm is unused; one verb therefore gives
    // 126 lines.
    for (int form = 1; form <= VerbParadigm::Forms; ++form)
        out << conjugation << '\t' << entry << '\t' << form << '\t'
            << tablesShown(options, state.paradigm(conjugation, form)) << '\n';
}

// Shared by the lexicon and word-list tables, whose rows both come from printForms; a change to
// its columns needs the same change there.
const char *const FormsHeader = "conjugation\tentry\tform\ttext\n";

int verbForms(const Given &options, QTextStream &out)
{
    // A fresh state of the command's own. The length mark has to be in it before the first build,
    // since stems and infinitives are composed with that mark.
    ProgramState state;
    state.lengthMark = tablesLengthMark(options);
    out << FormsHeader;
    // The lambda holds the state by reference, so it sees the paradigm that forEachVerb has just
    // rebuilt.
    forEachVerb(state, [&](int conjugation, int entry) { printForms(options, state, conjugation, entry, out); });
    return 0;
}

// The list's verbs, each built alone as its class's only list verb.
int listVerbForms(const Given &options, const WordListState &list, QTextStream &out)
{
    out << FormsHeader;
    // The table follows the list's own order, not the conjugation order. A new state for each verb
    // keeps one verb's build from leaving anything behind for the next.
    for (const ListVerb &v : list.verbs) {
        ProgramState scratch;
        scratch.lengthMark = tablesLengthMark(options);
        scratch.wordList.inUse = true;
        // With a single verb in the list, entry 1 of its class is that verb, whatever its position
        // in the file. The entry column shows v.line instead of this 1.
        scratch.wordList.verbs = {v};
        verbs::VerbChoice choice;
        choice.setListEntry(v.conjugation, 1);
        buildParadigm(scratch, choice);
        printForms(options, scratch, v.conjugation, v.line, out);
    }
    return 0;
}

int infinitives(const Given &options, QTextStream &out)
{
    ProgramState state;
    state.lengthMark = tablesLengthMark(options);
    out << "conjugation\tentry\ttext\n";
    forEachVerb(state, [&](int conjugation, int entry) {
        out << conjugation << '\t' << entry << '\t'
            << tablesShown(options, state.verbs.currentVerb[conjugation].infinitive) << '\n';
    });
    return 0;
}

// An empty result means the options are acceptable; any other text is the complaint.
std::string translationsProblem(const Given &options)
{
    if (!options.has("--language"))
        return "translations needs --language English|German";
    const uilanguage::Language language = tablesLanguage(options);
    if (language != uilanguage::Language::English && language != uilanguage::Language::German)
        return "translations exist in English and German only, not in '" + options.value("--language") + "'";
    return {};
}

int translations(const Given &options, QTextStream &out)
{
    ProgramState state;
    // Needed before the first build: the glosses are picked by interface language while
    // currentVerb is being filled, not later when the line is composed.
    state.uiLanguage = QString::fromStdString(options.value("--language"));
    out << "conjugation\tentry\ttense\tperson\ttext\n";
    forEachVerb(state, [&](int conjugation, int entry) {
        // buildTranslation takes no verb, tense or person arguments. It works from these state
        // fields, so they must be set before it is called.
        state.chosenConjugation = qint16(conjugation);
        for (int tense = 1; tense <= VerbState::Tenses; ++tense) {
            state.chosenTense = qint16(tense);
            for (int person = 1; person <= VerbState::Persons; ++person) {
                // The state counts persons from 0 and the table from 1: person 1 is index 0,
                // person 6 would be index 5.
                state.personIndex = qint16(person - 1);
                // A combination without a translation still gets its row, with empty text, so the
                // number of rows per verb stays the same.
                out << conjugation << '\t' << entry << '\t' << tense << '\t' << person << '\t'
                    << buildTranslation(state).value_or(QString()) << '\n';
            }
        }
    });
    return 0;
}

std::string labelsProblem(const Given &options)
{
    return options.has("--language") ? std::string() : "labels needs --language L";
}

int labels(const Given &options, QTextStream &out)
{
    const uilanguage::Language language = tablesLanguage(options);
    out << "kind\tnumber\ttext\n";
    // Titles are printed for the five regular classes only; esse and velle get no row here.
    for (int conjugation = 1; conjugation <= 5; ++conjugation)
        out << "conjugation\t" << conjugation << '\t' << conjugationTitle(language, conjugation) << '\n';
    for (int tense = 1; tense <= VerbState::Tenses; ++tense)
        out << "tense\t" << tense << '\t' << tenseTitle(language, tense) << '\n';
    return 0;
}

} // namespace

const std::vector<exercisehooks::TablesCommand> &commands()
{
    // These options are copied into the table below when it is first built, so it does not depend
    // on the locals afterwards.
    const commandline::Option marks{"--marks", {}};
    const commandline::Option macrons{"--macrons", {}};
    const commandline::Option language{"--language", "L"};
    const commandline::Option words{"--words", "FILE"};
    static const std::vector<exercisehooks::TablesCommand> all = {
        {"verbs", {marks, macrons, words}, "  verbs [--marks [--macrons]] [--words FILE]\n"
                                           "                                  every form of every verb of the lexicon\n"
                                           "                                  (with --words: of the word list FILE)\n",
         &verbForms,
         nullptr,
         &listVerbForms},
        {"infinitives", {marks, macrons}, "  infinitives [--marks [--macrons]]\n"
                                          "                                  the infinitive of every verb\n",
         &infinitives},
        {"translations", {language}, "  translations --language English|German\n"
                                     "                                  the translation line of every verb form\n",
         &translations,
         &translationsProblem},
        {"labels", {language}, "  labels --language L             the conjugation and tense titles\n", &labels, &labelsProblem},
    };
    // The table is static, so the returned reference stays valid after the call.
    return all;
}

} // namespace verbtables
