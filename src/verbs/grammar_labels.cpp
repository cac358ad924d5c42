/*
 * Looks up grammar names in constant tables and keeps the drill's stored titles current. A request
 * is range-checked, turned from a number counted from 1 into a zero-based row, and answered from
 * the column of the language; whatever has no row or column gives an empty string.
 * applyGrammarLabels writes titles into state.verbs first and then fills the labels from those
 * stored copies, so its result can depend on what an earlier call left there. It expects the
 * chosen numbers and the current verbs to be set beforehand.
 */
#include "verbs/grammar_labels.h"

#include "base/program_state.h"

namespace verbs {
namespace {

using TitleRow = uilanguage::Columns<const char16_t *>;

// The titles' column: French, Spanish and Italian read the English ones.
std::optional<uilanguage::Column> titleColumn(uilanguage::Language language)
{
    // An empty result means that the language has no titles. titleText turns it into an empty
    // string, while applyGrammarLabels takes it as the sign to leave the stored titles alone.
    return uilanguage::column(language, uilanguage::Fallback::RomanceToEnglish);
}

// clang-format off
constexpr TitleRow ConjugationTitles[] = {
    // English group               German                    Latin
    {u"First Conjugation",         u"1. Konjugation",        u"Conjugatio I"},         // 1
    {u"Second Conjugation",        u"2. Konjugation",        u"Conjugatio II"},        // 2
    {u"Third Conjugation",         u"3. Konjugation",        u"Conjugatio III"},       // 3
    {u"Fourth Conjugation",        u"4. Konjugation",        u"Conjugatio IV"},        // 4
    {u"Third Conjugation (-io)",   u"3. Konjugation (-io)",  u"Conjugatio III (-io)"}, // 5
};
// clang-format on

// clang-format off
constexpr TitleRow TenseTitles[] = {
    // English group                       German                                Latin
    {u"Present Indicative",                u"Präsens Indikativ",                 u"Tempus Praesens Indicativum"},                    // 1
    {u"Imperfect Indicative",              u"Imperfekt Indikativ",               u"Tempus Imperfectum Indicativum"},                 // 2
    {u"Future Indicative",                 u"Futur Indikativ",                   u"Tempus Futurum Indicativum"},                     // 3
    {u"Perfect Indicative",                u"Perfekt Indikativ",                 u"Tempus Praeteritum Perfectum Indicativum"},       // 4
    {u"Pluperfect Indicative",             u"Plusquamperfekt Indikativ",         u"Tempus Plusquam Perfectum Indicativum"},          // 5
    {u"Future Perfect Indicative",         u"Futur Perfekt Indikativ",           u"Tempus Futurum Perfectum Indicativum"},           // 6
    {u"Present Subjunctive",               u"Präsens Konjunktiv",                u"Tempus Praesens Subjunctivum"},                   // 7
    {u"Imperfect Subjunctive",             u"Imperfekt Konjunktiv",              u"Tempus Imperfectum Subjunctivum"},                // 8
    {u"Perfect Subjunctive",               u"Perfekt Konjunktiv",                u"Tempus Perfectum Subjunctivum"},                  // 9
    {u"Pluperfect Subjunctive",            u"Plusquamperfekt Konjunktiv",        u"Tempus Plusquam Perfectum Subjunctivum"},         // 10
    {u"Imperative",                        u"Imperativ",                         u"Imperativus Modus"},                              // 11
    {u"Passive Present",                   u"Passiv Präsens",                    u"Tempus Passivum Praesens"},                       // 12
    {u"Passive Imperfect",                 u"Passiv Imperfekt",                  u"Tempus Passivum Imperfectum"},                    // 13
    {u"Passive Future",                    u"Passiv Futur",                      u"Tempus Passivum Futurum"},                        // 14
    {u"Passive Perfect Indicative",        u"Passiv Perfekt Indikativ",          u"Tempus Passivum Perfectum Indicativum"},          // 15
    {u"Passive Pluperfect Indicative",     u"Passiv Plusquamperfekt Indikativ",  u"Tempus Passivum Plusquamperfectum Indicativum"},  // 16
    {u"Passive Future Perfect Indicative", u"Passiv Futur Perfekt Indikativ",    u"Tempus Passivum Futurum Perfectum Indicativum"},  // 17
    {u"Passive Present Subjunctive",       u"Passiv Präsens Konjunktiv",         u"Tempus Passivum Praesens Subjunctivum"},          // 18
    {u"Passive Imperfect Subjunctive",     u"Passiv Imperfekt Konjunktiv",       u"Tempus Passivum Imperfectum Subjunctivum"},       // 19
    {u"Passive Perfect Subjunctive",       u"Passiv Perfekt Konjunktiv",         u"Tempus Passivum Perfectum Subjunctivum"},         // 20
    {u"Passive Pluperfect Subjunctive",    u"Passiv Plusquamperfekt Konjunktiv", u"Tempus Passivum Plusquamperfectum Subjunctivum"}, // 21
};
// clang-format on

// Tense, mood and voice as a form's name in a sentence or a list: German in
// the school grammar's names, Latin in the genitive (secunda persona
// singularis praesentis indicativi activi). The imperative names no voice.
struct FormNameRow {
    // Carries the voice inside the name ("Futur I Passiv"), so hasVoice has no effect on German.
    const char16_t *german;
    // Leaves the voice out: rows 1 and 12 hold the same text and differ only in latinVoice.
    const char16_t *latin;
    // Begins with a space because it is appended directly to the Latin name; the imperative's
    // empty text therefore leaves no trailing blank.
    const char16_t *latinVoice;
};

// clang-format off
constexpr FormNameRow FormNameTenses[] = {
    // German                              Latin                                   voice
    {u"Präsens Indikativ",                 u"praesentis indicativi",               u" activi"},  // 1
    {u"Imperfekt Indikativ",               u"imperfecti indicativi",               u" activi"},  // 2
    {u"Futur I",                           u"futuri indicativi",                   u" activi"},  // 3
    {u"Perfekt Indikativ",                 u"perfecti indicativi",                 u" activi"},  // 4
    {u"Plusquamperfekt Indikativ",         u"plusquamperfecti indicativi",         u" activi"},  // 5
    {u"Futur II",                          u"futuri perfecti indicativi",          u" activi"},  // 6
    {u"Präsens Konjunktiv",                u"praesentis subjunctivi",              u" activi"},  // 7
    {u"Imperfekt Konjunktiv",              u"imperfecti subjunctivi",              u" activi"},  // 8
    {u"Perfekt Konjunktiv",                u"perfecti subjunctivi",                u" activi"},  // 9
    {u"Plusquamperfekt Konjunktiv",        u"plusquamperfecti subjunctivi",        u" activi"},  // 10
    {u"Imperativ",                         u"imperativi",                          u""},         // 11
    {u"Präsens Indikativ Passiv",          u"praesentis indicativi",               u" passivi"}, // 12
    {u"Imperfekt Indikativ Passiv",        u"imperfecti indicativi",               u" passivi"}, // 13
    {u"Futur I Passiv",                    u"futuri indicativi",                   u" passivi"}, // 14
    {u"Perfekt Indikativ Passiv",          u"perfecti indicativi",                 u" passivi"}, // 15
    {u"Plusquamperfekt Indikativ Passiv",  u"plusquamperfecti indicativi",         u" passivi"}, // 16
    {u"Futur II Passiv",                   u"futuri perfecti indicativi",          u" passivi"}, // 17
    {u"Präsens Konjunktiv Passiv",         u"praesentis subjunctivi",              u" passivi"}, // 18
    {u"Imperfekt Konjunktiv Passiv",       u"imperfecti subjunctivi",              u" passivi"}, // 19
    {u"Perfekt Konjunktiv Passiv",         u"perfecti subjunctivi",                u" passivi"}, // 20
    {u"Plusquamperfekt Konjunktiv Passiv", u"plusquamperfecti subjunctivi",        u" passivi"}, // 21
};
// clang-format on

QString titleText(const TitleRow &row, uilanguage::Language language)
{
    const std::optional<uilanguage::Column> c = titleColumn(language);
    return c ? row.text(*c) : QString();
}

} // namespace

} // namespace verbs

QString conjugationTitle(uilanguage::Language language, int conjugation)
{
    // Must come before the table access: 0 would index row -1, and esse (6) and velle (7) have no
    // row.
    if (conjugation < 1 || conjugation > 5)
        return {};
    // Class 5 reads row 4, so in German it gives "3. Konjugation (-io)".
    return verbs::titleText(verbs::ConjugationTitles[conjugation - 1], language);
}

QString tenseTitle(uilanguage::Language language, int tense)
{
    // The title table takes its size from its rows, not from VerbState::Tenses. If that constant
    // grows, this table and FormNameTenses each need a matching row, or the check would let an
    // index run past the end.
    if (tense < 1 || tense > VerbState::Tenses)
        return {};
    return verbs::titleText(verbs::TenseTitles[tense - 1], language);
}

// Takes a column, not a language, so the caller has already settled which language stands in for
// one without its own texts.
QString tenseOfFormName(uilanguage::Column language, int tense, bool hasVoice)
{
    // Needed although tenseTitle checks the range too, because the row is taken before the switch
    // and German and Latin never reach that call.
    if (tense < 1 || tense > VerbState::Tenses)
        return {};
    const verbs::FormNameRow &row = verbs::FormNameTenses[tense - 1];
    switch (language) {
    case uilanguage::Column::German: return QString::fromUtf16(row.german);
    case uilanguage::Column::Latin:
        // Tense 15 gives "perfecti indicativi passivi", or "perfecti indicativi" when hasVoice is
        // false.
        return QString::fromUtf16(row.latin) + (hasVoice ? QString::fromUtf16(row.latinVoice) : QString());
    case uilanguage::Column::English: break;
    }
    // English uses the title table, where passive rows name the voice themselves: tense 12 is
    // "Passive Present" whatever hasVoice says.
    return tenseTitle(uilanguage::Language::English, tense);
}

// Both buildParadigm overloads reach this through build, after resetting the tense and setting the
// current verbs. Run earlier, it would return the previous verb's infinitive and possibly the
// previous tense's name.
GrammarLabels applyGrammarLabels(ProgramState &state)
{
    VerbState &v = state.verbs;
    const int conjugation = state.chosenConjugation;
    // Within a paradigm build this is 1 unless tenseMode is 1, since resetTense has run before.
    const int tense = state.chosenTense;
    const bool regular = conjugation >= 1 && conjugation <= 5;

    const uilanguage::Language language = state.language();
    // Without this check a language that has no titles would overwrite the stored ones with empty
    // strings.
    if (verbs::titleColumn(language)) {
        // Only the chosen class is refreshed; the other entries keep what earlier calls stored,
        // possibly in another language.
        if (regular)
            v.conjugationTitle[conjugation] = conjugationTitle(language, conjugation);
        // Storage is indexed by the tense number itself, so slot 0 is left untouched.
        for (int t = 1; t <= VerbState::Tenses; ++t)
            v.tenseTitle[t] = tenseTitle(language, t);
    }

    GrammarLabels labels;
    // Read from the state instead of calling tenseTitle again, so a language without titles still
    // shows the name stored last.
    if (tense >= 1 && tense <= VerbState::Tenses)
        labels.tenseName = v.tenseTitle[tense];
    // For esse and velle the window title stays empty.
    if (regular)
        labels.windowTitle = v.conjugationTitle[conjugation];
    // The wider range also lets 6 and 7 in; their infinitive is replaced just below.
    if (conjugation >= 1 && conjugation <= VerbParadigm::Conjugations)
        labels.baseForm = v.currentVerb[conjugation].infinitive;
    // Fixed names, the same in every language and written without length marks.
    if (conjugation == 6)
        labels.baseForm = QStringLiteral("Esse");
    else if (conjugation == 7)
        labels.baseForm = QStringLiteral("Velle");
    return labels;
}
