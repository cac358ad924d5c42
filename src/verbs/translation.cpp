#include "verbs/translation.h"

#include "base/program_state.h"

namespace {

// One text per person 1..6.
using PersonRow = std::array<const char16_t *, 6>;

//                                 1          2             3                4          5              6
// clang-format off
constexpr PersonRow EnglishPronouns{u"I",     u"you",       u"he, she, it",  u"we",     u"all of you", u"they"};
constexpr PersonRow GermanPronouns{u"ich",    u"du",        u"er/ sie/ es",  u"wir",    u"ihr",        u"sie"};
// clang-format on

// German auxiliaries, used by several tenses.
// clang-format off
constexpr PersonRow Werde{u" werde ",  u" wirst ",    u" wird ",   u" werden ", u" werdet ", u" werden "};
constexpr PersonRow Habe{u" habe ",    u" hast ",     u" hat ",    u" haben ",  u" habt ",   u" haben "};
constexpr PersonRow Bin{u" bin ",      u" bist ",     u" ist ",    u" sind ",   u" seid ",   u" sind "};
constexpr PersonRow Hatte{u" hatte ",  u" hattest ",  u" hatte ",  u" hatten ", u" hattet ", u" hatten "};
constexpr PersonRow War{u" war ",      u" warst ",    u" war ",    u" waren ",  u" wart ",   u" waren "};
// clang-format on

// German endings and auxiliaries of single tenses.
constexpr PersonRow PresentSubjunctiveEndings{u"e ...", u"est ...", u"e ...", u"en ...", u"et ...", u"en ..."};
constexpr PersonRow PresentSubjunctiveEsse{u" sei (glücklich)", u" seist (glücklich)", u" sei (glücklich)",
                                           u" seien (glücklich)", u" seiet (glücklich)", u" seien (glücklich)"};
constexpr PersonRow ImperfectSubjunctiveEndings{u" ...", u"st ...", u" ...", u"n ...", u"t ...", u"n ..."};
constexpr PersonRow ImperfectSubjunctiveEsse{u" wäre (glücklich)", u" wärst  (glücklich)", u" wäre (glücklich)",
                                             u" wären (glücklich)", u" wärt (glücklich)", u" wären (glücklich)"};
// clang-format off
constexpr PersonRow HabeSubjunctive{u"habe ",   u"habest ",   u"habe ",  u"haben ",  u"habet ",  u"haben "};
constexpr PersonRow SeiSubjunctive{u"sei ",     u"seist ",    u"sei ",   u"seien ",  u"seiet ",  u"seien "};
// clang-format on
constexpr PersonRow HaetteSubjunctive{u"hätte ", u"hättest ", u"hätte ", u"hätten ", u"hättet ", u"hätten "};
// clang-format off
constexpr PersonRow WaereSubjunctive{u"wäre ",  u"wärst ",    u"wäre ",  u"wären ",  u"wärt ",   u"wären "};
constexpr PersonRow PassivePresent{u"werde ",   u"wirst ",    u"wird ",  u"werden ", u"werdet ", u"werden "};
constexpr PersonRow PassiveImperfect{u"wurde ", u"wurdest ",  u"wurde ", u"wurden ", u"wurdet ", u"wurden "};
constexpr PersonRow PassivePerfect{u"bin ",     u"bist ",     u"est ",   u"sind ",   u"seid ",   u"sind "};
constexpr PersonRow PassivePluperfect{u"war ",  u"warst ",    u"war ",   u"waren ",  u"wart ",   u"waren "};
// clang-format on
constexpr PersonRow PassivePresentSubjunctive{u"werde ", u"werdest ", u"werde ", u"werden ", u"werdet ", u"werden "};
constexpr PersonRow PassiveImperfectSubjunctive{u"würde ", u"wüurdest ", u"würde ", u"würden ", u"würdet ", u"würden "};
constexpr PersonRow PassivePerfectSubjunctive{u"sei ", u"seist ", u"sei ", u"seien ", u"seiet ", u"seien "};
constexpr PersonRow PassivePluperfectSubjunctive{u"wäre ", u"wärest ", u"wäre ", u"wären ", u"wäret ", u"wären "};

QStringView text(const PersonRow &row, int person)
{
    return row[person - 1];
}

// Joins the pieces into one text, allocated once.
QString cat(std::initializer_list<QStringView> pieces)
{
    qsizetype size = 0;
    for (QStringView piece : pieces)
        size += piece.size();
    QString out;
    out.reserve(size);
    for (QStringView piece : pieces)
        out.append(piece);
    return out;
}

bool endsWithOneOf(const QString &t, const char *letters)
{
    if (t.isEmpty())
        return false;
    const QChar last = t.back();
    for (const char *l = letters; *l; ++l)
        if (last == QLatin1Char(*l))
            return true;
    return false;
}

struct Inputs {
    int p;             // person 1..6
    int c;             // conjugation number
    int t;             // tense 1..21
    const QString &pr; // person pronoun
    const VerbGloss &g;
    bool classTwoVerbTwo; // the current second-conjugation verb is its lexicon verb 2 (vid)
};

QString english(const Inputs &in)
{
    const int p = in.p;
    const QString &pr = in.pr;
    const VerbGloss &g = in.g;
    const QStringView wasWere = p == 1 || p == 3 ? u" was " : u" were ";

    switch (in.t) {
    case 1: {
        if (in.c == 6)
            return cat({pr, p == 1 ? u" am" : p == 3 ? u" is"
                                                     : u" are"});
        if (in.c == 7 && p == 3)
            return cat({pr, u" wants"});
        QString t = cat({pr, u" ", g.Base});
        if (p == 3)
            t += endsWithOneOf(t, "sztd") || t.endsWith(QLatin1String("ch")) ? u"es" : u"s";
        return t;
    }
    case 2: return cat({pr, wasWere, g.Fourth});
    case 3: return cat({pr, u" will ", g.Base});
    case 4: return cat({pr, u" ", g.Past, u", ", p == 3 ? u" has " : u" have ", g.Participle});
    case 5: return cat({pr, u" had ", g.Participle});
    case 6: return cat({pr, u" will have ", g.Participle});
    case 7: return cat({u"If ", pr, u" ", g.Base});
    case 8: return cat({u"If ", pr, u" was ", g.Fourth});
    case 9: return cat({u"If ", pr, u" would have ", g.Participle});
    case 10: return cat({u"If ", pr, u" had ", g.Participle});
    case 11:
        if (p == 2)
            return cat({g.Base, u"!"});
        if (p == 5)
            return cat({u"You all ", g.Base, u"!"});
        return {};
    case 12: return cat({pr, p == 1 ? u" am " : p == 3 ? u" is "
                                                       : u" are ",
                         g.Participle});
    case 13: return cat({pr, p == 1 || p == 3 ? u" was being " : u" were being ", g.Participle});
    case 14: return cat({pr, u" will be ", g.Participle});
    case 15:
        return cat({pr, u" ", wasWere, g.Participle, u", ", p == 3 ? u" has been  " : u" have been ", g.Participle});
    case 16: return cat({pr, u" had been ", g.Participle});
    case 17: return cat({pr, u" will have been ", g.Participle});
    case 18: return cat({u"if ", pr, p == 1 || p == 3 ? u" be " : u" were ", g.Participle});
    case 19: return cat({u"if ", pr, u" were ", g.Participle});
    case 20: return cat({u"if ", pr, u" would have been ", g.Participle});
    case 21: return cat({u"if ", pr, u" had been ", g.Participle});
    }
    return {};
}

QString germanPresent(const Inputs &in)
{
    const int p = in.p;
    const QString &pr = in.pr;
    const VerbGloss &g = in.g;
    const bool esse = in.c == 6;
    const bool velle = in.c == 7;

    // Irregular forms, each the whole text.
    if (esse && p == 1) return cat({pr, u" bin"});
    if (velle && p == 1) return cat({pr, u" will"});
    if (esse && p == 2) return cat({pr, u" bist"});
    if (velle && p == 2) return cat({pr, u" willst"});
    if (esse && p == 3) return cat({pr, u" ist"});
    if (velle && p == 3) return cat({pr, u" will"});
    if (esse && p == 5) return cat({pr, u" seid"});
    if (esse && (p == 4 || p == 6)) return cat({pr, u" sind"});

    QString t = cat({pr, u" ", g.Base});
    const bool dOrT = endsWithOneOf(t, "dt");
    switch (p) {
    case 1:
        t += u"e";
        break;
    case 2:
        t += dOrT ? u"est" : u"st";
        if (!g.Fifth.isEmpty())
            t = cat({pr, u" ", g.Fifth, g.Fifth.endsWith(u's') ? u"t" : u"st"});
        break;
    case 3:
        t += u"t";
        if (in.c == 2 && in.classTwoVerbTwo)
            t = cat({pr, u" ", u"sieht"});
        if (!g.Fifth.isEmpty())
            t = cat({pr, u" ", g.Fifth, u"t"});
        break;
    case 4:
    case 6:
        t += u"en";
        break;
    case 5:
        t += dOrT ? u"et" : u"t";
        break;
    }
    return t;
}

QString germanImperfect(const Inputs &in)
{
    const int p = in.p;
    QString t = cat({in.pr, u" ", in.g.Past});
    if (p == 2)
        t += endsWithOneOf(t, "dts") ? u"est" : u"st";
    else if (p == 4 || p == 6)
        t += endsWithOneOf(t, "e") ? u"n" : u"en";
    else if (p == 5)
        t += u"t";
    return t;
}

QString german(const Inputs &in)
{
    const int p = in.p;
    const QString &pr = in.pr;
    const VerbGloss &g = in.g;
    const bool esse = in.c == 6;
    const bool velle = in.c == 7;
    const QStringView believes = u"(Sie glaubt,) ";

    switch (in.t) {
    case 1: return germanPresent(in);
    case 2: return germanImperfect(in);
    case 3:
        if (esse)
            return cat({pr, text(Werde, p), u"(glücklich) sein"});
        if (velle)
            return cat({pr, text(Werde, p), u"wollen"});
        return cat({pr, text(Werde, p), g.Base, u"en"});
    case 4:
        if (esse)
            return cat({pr, text(Bin, p), u"(glücklich) ", g.Participle});
        return cat({pr, text(Habe, p), g.Participle});
    case 5:
        if (esse)
            return cat({pr, text(War, p), u"(glücklich) ", g.Participle});
        return cat({pr, text(Hatte, p), g.Participle});
    case 6:
        if (esse)
            return cat({pr, text(Werde, p), u" (glücklich) gewesen sein"});
        return cat({pr, text(Werde, p), g.Participle, u" haben"});
    case 7:
        if (esse)
            return cat({believes, pr, text(PresentSubjunctiveEsse, p)});
        return cat({believes, pr, u" ", g.Base, text(PresentSubjunctiveEndings, p)});
    case 8:
        if (esse)
            return cat({pr, text(ImperfectSubjunctiveEsse, p)});
        if (p == 2 && !g.Fourth.isEmpty())
            return cat({believes, pr, u" ", g.Fourth, u"st..."});
        return cat({believes, pr, u" ", g.Fourth.isEmpty() ? g.Past : g.Fourth, text(ImperfectSubjunctiveEndings, p)});
    case 9:
        if (esse)
            return cat({believes, pr, u" ", text(SeiSubjunctive, p), u"(glücklich) gewesen"});
        return cat({believes, pr, u" ", text(HabeSubjunctive, p), g.Participle});
    case 10:
        if (esse)
            return cat({believes, pr, u" ", text(WaereSubjunctive, p), u"(glücklich) gewesen"});
        return cat({believes, pr, u" ", text(HaetteSubjunctive, p), g.Participle});
    case 11: {
        if (esse)
            return p == 2 ? cat({u"sei (glücklich)!"}) : p == 5 ? cat({u"seid (glücklich)!"})
                                                                : QString();
        const QString &stem = g.Fifth.isEmpty() ? g.Base : g.Fifth;
        return p == 2 ? cat({stem, u"!"}) : p == 5 ? cat({stem, u"t!"})
                                                   : QString();
    }
    case 12: return cat({pr, u" ", text(PassivePresent, p), g.Participle});
    case 13: return cat({pr, u" ", text(PassiveImperfect, p), g.Participle});
    case 14: return cat({pr, u" ", text(PassivePresent, p), g.Participle, u" werden"});
    case 15: return cat({pr, u" ", text(PassivePerfect, p), g.Participle, u" worden"});
    case 16: return cat({pr, u" ", text(PassivePluperfect, p), g.Participle, u" worden"});
    case 17: return cat({pr, u" ", text(PassivePresent, p), g.Participle, u" worden sein"});
    case 18: return cat({believes, pr, u" ", text(PassivePresentSubjunctive, p), g.Participle});
    case 19: return cat({believes, pr, u" ", text(PassiveImperfectSubjunctive, p), g.Participle});
    case 20: return cat({believes, pr, u" ", text(PassivePerfectSubjunctive, p), g.Participle, u" worden"});
    case 21: return cat({believes, pr, u" ", text(PassivePluperfectSubjunctive, p), g.Participle, u" worden"});
    }
    return {};
}

} // namespace

QString PersonPronoun(const QString &uiLanguage, int person)
{
    if (person < 1 || person > VerbState::Persons)
        return {};
    return text(uiLanguage == QLatin1String("German") ? GermanPronouns : EnglishPronouns, person).toString();
}

void LoadPersonPronouns(ProgramState &state)
{
    for (int person = 1; person <= VerbState::Persons; ++person)
        state.verbs.PersonPronoun[person] = PersonPronoun(state.UiLanguage, person);
}

std::optional<QString> BuildTranslation(const ProgramState &state)
{
    // A verb of the teacher's word list has no gloss slots: its meaning line
    // ("porta:re: carry / tragen"), in every language.
    if (const int c = state.ChosenConjugation; c >= 1 && c <= VerbParadigm::Conjugations) {
        const CurrentVerbSlot &listed = state.verbs.CurrentVerb[c];
        if (!listed.ListKey.isEmpty())
            return answers::shown(listed.Infinitive, state.showsMacrons()) + QStringLiteral(": ") + listed.ListMeaning;
    }
    const bool isEnglish = state.UiLanguage == QLatin1String("English");
    const bool isGerman = state.UiLanguage == QLatin1String("German");
    if (!isEnglish && !isGerman)
        return std::nullopt;

    const int person = state.PersonIndex + 1;
    const int conjugation = state.ChosenConjugation;
    if (person < 1 || person > VerbState::Persons)
        return QString();

    static const CurrentVerbSlot noVerb;
    const CurrentVerbSlot &verb = conjugation >= 1 && conjugation <= VerbParadigm::Conjugations
                                      ? state.verbs.CurrentVerb[conjugation]
                                      : noVerb;
    const Inputs in{person,
                    conjugation,
                    state.ChosenTense,
                    state.verbs.PersonPronoun[person],
                    verb.Gloss,
                    state.verbs.CurrentVerb[2].Entry == 2};
    return isEnglish ? english(in) : german(in);
}
