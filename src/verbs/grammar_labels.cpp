#include "verbs/grammar_labels.h"

#include "base/program_state.h"

namespace verbs {
namespace {

struct TitleRow {
    const char16_t *english; // also Spanish, French and Italian
    const char16_t *german;
    const char16_t *latin;
};

// clang-format off
constexpr TitleRow ConjugationTitles[] = {
    // English group               German                    Latin
    {u"First Conjugation",         u"1. Konjugation",        u"Conjugation I"},        // 1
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

QString titleText(const TitleRow &row, LabelGroup group)
{
    switch (group) {
    case LabelGroup::English: return QString::fromUtf16(row.english);
    case LabelGroup::German: return QString::fromUtf16(row.german);
    case LabelGroup::Latin: return QString::fromUtf16(row.latin);
    case LabelGroup::None: break;
    }
    return {};
}

} // namespace

LabelGroup labelGroup(const QString &uiLanguage)
{
    if (uiLanguage == QLatin1String("English") || uiLanguage == QLatin1String("Spanish")
        || uiLanguage == QLatin1String("French") || uiLanguage == QLatin1String("Italian"))
        return LabelGroup::English;
    if (uiLanguage == QLatin1String("German"))
        return LabelGroup::German;
    if (uiLanguage == QLatin1String("Latin"))
        return LabelGroup::Latin;
    return LabelGroup::None;
}

} // namespace verbs

QString ConjugationTitle(const QString &uiLanguage, int conjugation)
{
    if (conjugation < 1 || conjugation > 5)
        return {};
    return verbs::titleText(verbs::ConjugationTitles[conjugation - 1], verbs::labelGroup(uiLanguage));
}

QString TenseTitle(const QString &uiLanguage, int tense)
{
    if (tense < 1 || tense > VerbState::Tenses)
        return {};
    return verbs::titleText(verbs::TenseTitles[tense - 1], verbs::labelGroup(uiLanguage));
}

GrammarLabels ApplyGrammarLabels(ProgramState &state)
{
    VerbState &v = state.verbs;
    const int conjugation = state.ChosenConjugation;
    const int tense = state.ChosenTense;
    const bool regular = conjugation >= 1 && conjugation <= 5;

    if (verbs::labelGroup(state.UiLanguage) != verbs::LabelGroup::None) {
        if (regular)
            v.ConjugationTitle[conjugation] = ConjugationTitle(state.UiLanguage, conjugation);
        for (int t = 1; t <= VerbState::Tenses; ++t)
            v.TenseTitle[t] = TenseTitle(state.UiLanguage, t);
    }

    GrammarLabels labels;
    if (tense >= 1 && tense <= VerbState::Tenses)
        labels.tenseName = v.TenseTitle[tense];
    if (regular)
        labels.windowTitle = v.ConjugationTitle[conjugation];
    if (conjugation >= 1 && conjugation <= VerbParadigm::Conjugations)
        labels.baseForm = v.CurrentVerb[conjugation].Infinitive;
    if (conjugation == 6)
        labels.baseForm = QStringLiteral("Esse");
    else if (conjugation == 7)
        labels.baseForm = QStringLiteral("Velle");
    return labels;
}
