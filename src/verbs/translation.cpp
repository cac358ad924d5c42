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
constexpr PersonRow Wurde{u" wurde ",  u" wurdest ",  u" wurde ",  u" wurden ", u" wurdet ", u" wurden "};
// The blanks on both sides belong to the text. These rows are joined directly between the pronoun
// and the next word, so removing a blank would run words together. The subjunctive and passive
// rows further down have no leading blank, and their users pass one explicitly.
constexpr PersonRow Habe{u" habe ",    u" hast ",     u" hat ",    u" haben ",  u" habt ",   u" haben "};
constexpr PersonRow Bin{u" bin ",      u" bist ",     u" ist ",    u" sind ",   u" seid ",   u" sind "};
constexpr PersonRow Hatte{u" hatte ",  u" hattest ",  u" hatte ",  u" hatten ", u" hattet ", u" hatten "};
constexpr PersonRow War{u" war ",      u" warst ",    u" war ",    u" waren ",  u" wart ",   u" waren "};
// clang-format on

// The auxiliaries of the subjunctive tenses (the passive pluperfect's in the
// long forms: wärest, wäret).
// clang-format off
constexpr PersonRow WerdeSubjunctive{u" werde ",  u" werdest ",  u" werde ",  u" werden ", u" werdet ", u" werden "};
constexpr PersonRow WuerdeSubjunctive{u" würde ", u" würdest ",  u" würde ",  u" würden ", u" würdet ", u" würden "};
constexpr PersonRow HabeSubjunctive{u" habe ",    u" habest ",   u" habe ",   u" haben ",  u" habet ",  u" haben "};
constexpr PersonRow SeiSubjunctive{u" sei ",      u" seist ",    u" sei ",    u" seien ",  u" seiet ",  u" seien "};
constexpr PersonRow HaetteSubjunctive{u" hätte ", u" hättest ",  u" hätte ",  u" hätten ", u" hättet ", u" hätten "};
constexpr PersonRow WaereSubjunctive{u" wäre ",   u" wärst ",    u" wäre ",   u" wären ",  u" wärt ",   u" wären "};
constexpr PersonRow WaereSubjunctiveLong{u" wäre ", u" wärest ", u" wäre ",   u" wären ",  u" wäret ",  u" wären "};
// clang-format on

// Esse's own forms of the present and imperfect subjunctive.
// clang-format off
constexpr PersonRow PresentSubjunctiveEsse{u" sei (glücklich)",    u" seist (glücklich)", u" sei (glücklich)",
                                           u" seien (glücklich)", u" seiet (glücklich)", u" seien (glücklich)"};
constexpr PersonRow ImperfectSubjunctiveEsse{u" wäre (glücklich)", u" wärst (glücklich)", u" wäre (glücklich)",
                                             u" wären (glücklich)", u" wärt (glücklich)", u" wären (glücklich)"};
// clang-format on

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
    // The result owns its characters, so the views passed in need to last only for the call, and
    // later changes to the glosses do not reach a finished line.
    QString out;
    out.reserve(size);
    for (QStringView piece : pieces)
        out.append(piece);
    return out;
}

bool endsWithOneOf(QStringView t, QStringView letters)
{
    return !t.isEmpty() && letters.contains(t.back());
}

struct Inputs {
    int p;             // person 1..6
    int c;             // conjugation number
    int t;             // tense 1..21
    const QString &pr; // person pronoun
    const VerbGloss &g;
};

// English

// The third person singular of a verb of one or more words: the first word
// is inflected, a particle after it stays (dig up: digs up).
QString englishThirdPerson(const QString &base)
{
    const qsizetype blank = base.indexOf(u' ');
    QString verb = blank < 0 ? base : base.left(blank);
    const QStringView rest = blank < 0 ? QStringView() : QStringView(base).mid(blank);
    if (endsWithOneOf(verb, u"sxz") || verb.endsWith(u"ch") || verb.endsWith(u"sh"))
        verb += u"es";
    else if (verb.size() >= 2 && verb.back() == u'y' && !QStringView(u"aeiou").contains(verb.at(verb.size() - 2)))
        verb = cat({QStringView(verb).chopped(1), u"ies"});
    else
        verb += u's';
    return cat({verb, rest});
}

QString english(const Inputs &in)
{
    const int p = in.p;
    const QString &pr = in.pr;
    const VerbGloss &g = in.g;
    const bool esse = in.c == 6;
    const QStringView wasWere = p == 1 || p == 3 ? u" was" : u" were";
    const QStringView hasHave = p == 3 ? u" has" : u" have";
    // Esse's past is was or were by person, and its continuous forms are its
    // simple ones (I was, if I were).
    const QStringView past = esse ? wasWere.mid(1) : QStringView(g.past);

    switch (in.t) {
    case 1: {
        if (esse)
            return cat({pr, p == 1 ? u" am" : p == 3 ? u" is"
                                                     : u" are"});
        return cat({pr, u" ", p == 3 ? englishThirdPerson(g.base) : g.base});
    }
    case 2:
        if (esse)
            return cat({pr, wasWere});
        return cat({pr, wasWere, u" ", g.fourth});
    case 3: return cat({pr, u" will ", g.base});
    case 4: return cat({pr, u" ", past, u",", hasHave, u" ", g.participle});
    case 5: return cat({pr, u" had ", g.participle});
    case 6: return cat({pr, u" will have ", g.participle});
    case 7: return cat({u"If ", pr, u" ", g.base});
    case 8:
        if (esse)
            return cat({u"If ", pr, u" were"});
        return cat({u"If ", pr, wasWere, u" ", g.fourth});
    case 9: return cat({u"If ", pr, u" would have ", g.participle});
    case 10: return cat({u"If ", pr, u" had ", g.participle});
    case 11:
        if (p == 2)
            return cat({g.base, u"!"});
        if (p == 5)
            return cat({u"You all ", g.base, u"!"});
        return {};
    case 12: return cat({pr, p == 1 ? u" am " : p == 3 ? u" is "
                                                       : u" are ",
                         g.participle});
    case 13: return cat({pr, wasWere, u" being ", g.participle});
    case 14: return cat({pr, u" will be ", g.participle});
    case 15: return cat({pr, wasWere, u" ", g.participle, u",", hasHave, u" been ", g.participle});
    case 16: return cat({pr, u" had been ", g.participle});
    case 17: return cat({pr, u" will have been ", g.participle});
    case 18: return cat({u"if ", pr, p == 1 || p == 3 ? u" be " : u" were ", g.participle});
    case 19: return cat({u"if ", pr, u" were ", g.participle});
    case 20: return cat({u"if ", pr, u" would have been ", g.participle});
    case 21: return cat({u"if ", pr, u" had been ", g.participle});
    }
    return {};
}

// German

bool isGermanVowel(QChar c)
{
    return QStringView(u"aeiouyäöü").contains(c.toLower());
}

// A stem whose -st and -t endings take a linking e: one in d or t, or in m or
// n after a consonant other than l, r, h, m, n (leitet, findet, segnest; but
// warnt, nimmt, lernt).
bool takesLinkingE(QStringView stem)
{
    if (endsWithOneOf(stem, u"dt"))
        return true;
    if (stem.size() < 2 || !endsWithOneOf(stem, u"mn"))
        return false;
    const QChar before = stem.at(stem.size() - 2);
    return !isGermanVowel(before) && !QStringView(u"lrhmn").contains(before);
}

// A stem that ends in a hissing sound, whose -st ending of the present is only
// -t (du liest, du wächst).
bool endsInSibilant(QStringView stem)
{
    return endsWithOneOf(stem, u"sßxz");
}

// A stem of an -ern or -eln verb (erober): its endings -en and -est lose their e.
bool isErnStem(QStringView stem)
{
    return stem.endsWith(u"er") || stem.endsWith(u"el");
}

// stem + -t or -st (the ending without its linking e).
QString withEnding(QStringView stem, QStringView ending)
{
    return cat({stem, takesLinkingE(stem) ? u"e" : u"", ending});
}

// The infinitive, and the 1st and 3rd person plural of the present: lob-en, erober-n.
QString germanInfinitive(QStringView stem)
{
    return cat({stem, isErnStem(stem) ? u"n" : u"en"});
}

// The verb of the present indicative, c = 1..5 and velle's plural.
QString germanPresentVerb(const VerbGloss &g, int p)
{
    const QStringView base = g.base;
    const QStringView changed = g.fifth;
    switch (p) {
    case 1: return cat({base, u"e"});
    case 2:
        if (!changed.isEmpty())
            return cat({changed, endsInSibilant(changed) ? u"t" : u"st"});
        return endsInSibilant(base) ? cat({base, u"t"}) : withEnding(base, u"st");
    case 3:
        if (!changed.isEmpty())
            return cat({changed, u"t"});
        return withEnding(base, u"t");
    case 5: return withEnding(base, u"t");
    default: return germanInfinitive(base);
    }
}

QString germanPresent(const Inputs &in)
{
    const int p = in.p;
    const QString &pr = in.pr;

    // Irregular forms, each the whole text.
    if (in.c == 6) {
        static constexpr PersonRow Esse{u" bin", u" bist", u" ist", u" sind", u" seid", u" sind"};
        return cat({pr, text(Esse, p)});
    }
    if (in.c == 7 && p <= 3)
        return cat({pr, p == 2 ? u" willst" : u" will"});
    return cat({pr, u" ", germanPresentVerb(in.g, p)});
}

QString germanImperfect(const Inputs &in)
{
    const int p = in.p;
    const QStringView past = in.g.past;
    QString verb = past.toString();
    if (p == 2)
        verb = takesLinkingE(past) || endsInSibilant(past) ? cat({past, u"est"}) : cat({past, u"st"});
    else if (p == 4 || p == 6)
        verb += past.endsWith(u'e') ? u"n" : u"en";
    else if (p == 5)
        verb = withEnding(past, u"t");
    return cat({in.pr, u" ", verb});
}

// The present subjunctive: lob-e, lob-est; erober-e, erober-st.
QString germanPresentSubjunctive(QStringView stem, int p)
{
    static constexpr PersonRow Endings{u"e", u"est", u"e", u"en", u"et", u"en"};
    static constexpr PersonRow ErnEndings{u"e", u"st", u"e", u"n", u"t", u"n"};
    return cat({stem, text(isErnStem(stem) ? ErnEndings : Endings, p)});
}

// The imperative, p = 2 or 5. The singular is the changed stem of an e to i
// or ie verb (sieh!, nimm!), else the stem, with an e where German needs one
// (leite!, besänftige!, erobere!, segne!); an umlaut never shows (wachs!).
// The plural is the present's ihr form (seht!, leitet!).
QString germanImperative(const VerbGloss &g, int p)
{
    if (p == 5)
        return cat({withEnding(g.base, u"t"), u"!"});
    const QStringView changed = g.fifth;
    const bool umlaut = changed.contains(u'ä') || changed.contains(u'ö') || changed.contains(u'ü');
    if (!changed.isEmpty() && !umlaut)
        return cat({changed, u"!"});
    const QStringView base = g.base;
    const bool withE = takesLinkingE(base) || base.endsWith(u"ig") || isErnStem(base);
    return cat({base, withE ? u"e!" : u"!"});
}

QString german(const Inputs &in)
{
    const int p = in.p;
    const QString &pr = in.pr;
    const VerbGloss &g = in.g;
    const bool esse = in.c == 6;
    const QStringView believes = u"(Sie glaubt,) ";
    // Esse's lines carry an adjective before its participle.
    const QStringView happy = esse ? u"(glücklich) " : u"";
    const bool sein = g.perfectWithSein;

    switch (in.t) {
    case 1: return germanPresent(in);
    case 2: return germanImperfect(in);
    case 3:
        if (esse)
            return cat({pr, text(Werde, p), u"(glücklich) sein"});
        return cat({pr, text(Werde, p), germanInfinitive(g.base)});
    case 4: return cat({pr, text(sein ? Bin : Habe, p), happy, g.participle});
    case 5: return cat({pr, text(sein ? War : Hatte, p), happy, g.participle});
    case 6: return cat({pr, text(Werde, p), happy, g.participle, sein ? u" sein" : u" haben"});
    case 7:
        if (esse)
            return cat({believes, pr, text(PresentSubjunctiveEsse, p)});
        return cat({believes, pr, u" ", germanPresentSubjunctive(g.base, p), u" ..."});
    case 8: {
        if (esse)
            return cat({believes, pr, text(ImperfectSubjunctiveEsse, p)});
        static constexpr PersonRow Endings{u"", u"st", u"", u"n", u"t", u"n"};
        return cat({believes, pr, u" ", g.fourth.isEmpty() ? g.past : g.fourth, text(Endings, p), u" ..."});
    }
    case 9: return cat({believes, pr, text(sein ? SeiSubjunctive : HabeSubjunctive, p), happy, g.participle});
    case 10: return cat({believes, pr, text(sein ? WaereSubjunctive : HaetteSubjunctive, p), happy, g.participle});
    case 11:
        if (p != 2 && p != 5)
            return {};
        if (esse)
            return p == 2 ? cat({u"sei (glücklich)!"}) : cat({u"seid (glücklich)!"});
        return germanImperative(g, p);
    case 12: return cat({pr, text(Werde, p), g.participle});
    case 13: return cat({pr, text(Wurde, p), g.participle});
    case 14: return cat({pr, text(Werde, p), g.participle, u" werden"});
    case 15: return cat({pr, text(Bin, p), g.participle, u" worden"});
    case 16: return cat({pr, text(War, p), g.participle, u" worden"});
    case 17: return cat({pr, text(Werde, p), g.participle, u" worden sein"});
    case 18: return cat({believes, pr, text(WerdeSubjunctive, p), g.participle});
    case 19: return cat({believes, pr, text(WuerdeSubjunctive, p), g.participle});
    case 20: return cat({believes, pr, text(SeiSubjunctive, p), g.participle, u" worden"});
    case 21: return cat({believes, pr, text(WaereSubjunctiveLong, p), g.participle, u" worden"});
    }
    return {};
}

} // namespace

QString personPronoun(uilanguage::Language language, int person)
{
    if (person < 1 || person > VerbState::Persons)
        return {};
    return text(language == uilanguage::Language::German ? GermanPronouns : EnglishPronouns, person).toString();
}

void loadPersonPronouns(ProgramState &state)
{
    for (int person = 1; person <= VerbState::Persons; ++person)
        state.verbs.personPronoun[person] = personPronoun(state.language(), person);
}

std::optional<QString> buildTranslation(const ProgramState &state)
{
    // A verb of the teacher's word list has no gloss slots: its meaning line
    // ("porta:re: carry / tragen"), in every language.
    if (const int c = state.chosenConjugation; c >= 1 && c <= VerbParadigm::Conjugations) {
        const CurrentVerbSlot &listed = state.verbs.currentVerb[c];
        if (!listed.listKey.isEmpty())
            return answers::shown(listed.infinitive, state.showsMacrons()) + QStringLiteral(": ") + listed.listMeaning;
    }
    const bool isEnglish = state.language() == uilanguage::Language::English;
    const bool isGerman = state.language() == uilanguage::Language::German;
    if (!isEnglish && !isGerman)
        return std::nullopt;

    const int person = state.personIndex + 1;
    const int conjugation = state.chosenConjugation;
    if (person < 1 || person > VerbState::Persons)
        return QString();

    static const CurrentVerbSlot noVerb;
    const CurrentVerbSlot &verb = conjugation >= 1 && conjugation <= VerbParadigm::Conjugations
                                      ? state.verbs.currentVerb[conjugation]
                                      : noVerb;
    const Inputs in{person, conjugation, state.chosenTense, state.verbs.personPronoun[person], verb.gloss};
    return isEnglish ? english(in) : german(in);
}
