#include "verbs/paradigm.h"

#include "base/program_state.h"
#include "base/random_source.h"
#include "base/colon_notation.h"
#include "verbs/translation.h"
#include "verbs/verb_lexicon.h"

#include <algorithm>

namespace {

enum class StemKind {
    Present,
    Perfect,
    Participle
};

// Form 62: the imperative, second person singular.
constexpr int ImperativeSingular = 6 * (11 - 1) + 2;

// The endings of one tense, one row per person 1..6, in colon notation. The
// active tenses have seven columns (classes 1-5 append their ending to the
// stem, esse and velle hold the whole form), the passive tenses of the
// present system five (esse and velle have no passive), and the passive
// perfect-system tenses one ending shared by the five classes.
struct TenseEndings {
    StemKind stem;
    int columns;
    const char *persons[6][7];
};

// clang-format off
constexpr TenseEndings EndingTables[VerbState::Tenses] = {
    // Tense 1, present indicative active (forms 1-6): the present stem.
    {StemKind::Present, 7, {
        // 1        2        3        4        5 (-io)  6 esse   7 velle
        {"o:",    "eo:",   "o:",    "io:",   "io:",   "sum",   "volo:"  }, //   1 1st sg
        {"a:s",   "e:s",   "is",    "i:s",   "is",    "es",    "vi:s"   }, //   2 2nd sg
        {"at",    "et",    "it",    "it",    "it",    "est",   "vult"   }, //   3 3rd sg
        {"a:mus", "e:mus", "imus",  "i:mus", "imus",  "sumus", "volumus"}, //   4 1st pl
        {"a:tis", "e:tis", "itis",  "i:tis", "itis",  "estis", "vultis" }, //   5 2nd pl
        {"ant",   "ent",   "unt",   "iunt",  "iunt",  "sunt",  "volunt" }, //   6 3rd pl
    }},
    // Tense 2, imperfect indicative active (forms 7-12): the present stem.
    {StemKind::Present, 7, {
        // 1           2           3           4            5 (-io)      6 esse     7 velle
        {"a:bam",    "e:bam",    "e:bam",    "ie:bam",    "ie:bam",    "eram",    "vole:bam"   }, //   7 1st sg
        {"a:ba:s",   "e:ba:s",   "e:ba:s",   "ie:ba:s",   "ie:ba:s",   "era:s",   "vole:ba:s"  }, //   8 2nd sg
        {"a:bat",    "e:bat",    "e:bat",    "ie:bat",    "ie:bat",    "erat",    "vole:bat"   }, //   9 3rd sg
        {"a:ba:mus", "e:ba:mus", "e:ba:mus", "ie:ba:mus", "ie:ba:mus", "era:mus", "vole:ba:mus"}, //  10 1st pl
        {"a:ba:tis", "e:ba:tis", "e:ba:tis", "ie:ba:tis", "ie:ba:tis", "era:tis", "vole:ba:tis"}, //  11 2nd pl
        {"a:bant",   "e:bant",   "e:bant",   "ie:bant",   "ie:bant",   "erant",   "vole:bant"  }, //  12 3rd pl
    }},
    // Tense 3, future indicative active (forms 13-18): the present stem.
    {StemKind::Present, 7, {
        // 1          2          3        4         5 (-io)   6 esse    7 velle
        {"a:bo:",   "e:bo:",   "am",    "iam",    "iam",    "ero:",   "volam"   }, //  13 1st sg
        {"a:bis",   "e:bis",   "e:s",   "ie:s",   "ie:s",   "eris",   "vole:s"  }, //  14 2nd sg
        {"a:bit",   "e:bit",   "et",    "iet",    "iet",    "erit",   "volet"   }, //  15 3rd sg
        {"a:bimus", "e:bimus", "e:mus", "ie:mus", "ie:mus", "erimus", "vole:mus"}, //  16 1st pl
        {"a:bitis", "e:bitis", "e:tis", "ie:tis", "ie:tis", "eritis", "vole:tis"}, //  17 2nd pl
        {"a:bunt",  "e:bunt",  "ent",   "ient",   "ient",   "erunt",  "volent"  }, //  18 3rd pl
    }},
    // Tense 4, perfect indicative active (forms 19-24): the perfect stem (the first conjugation: to the present stem).
    {StemKind::Perfect, 7, {
        // 1            2         3         4         5 (-io)   6 esse      7 velle
        {"a:vi:",     "i:",     "i:",     "i:",     "i:",     "fui:",     "volui:"    }, //  19 1st sg
        {"a:visti:",  "isti:",  "isti:",  "isti:",  "isti:",  "fuisti:",  "voluisti:" }, //  20 2nd sg
        {"a:vit",     "it",     "it",     "it",     "it",     "fuit",     "voluit"    }, //  21 3rd sg
        {"a:vimus",   "imus",   "imus",   "imus",   "imus",   "fuimus",   "voluimus"  }, //  22 1st pl
        {"a:vistis",  "istis",  "istis",  "istis",  "istis",  "fuistis",  "voluistis" }, //  23 2nd pl
        {"a:ve:runt", "e:runt", "e:runt", "e:runt", "e:runt", "fue:runt", "volue:runt"}, //  24 3rd pl
    }},
    // Tense 5, pluperfect indicative active (forms 25-30): the perfect stem (the first conjugation: to the present stem).
    {StemKind::Perfect, 7, {
        // 1             2          3          4          5 (-io)    6 esse       7 velle
        {"a:veram",    "eram",    "eram",    "eram",    "eram",    "fueram",    "volueram"   }, //  25 1st sg
        {"a:vera:s",   "era:s",   "era:s",   "era:s",   "era:s",   "fuera:s",   "voluera:s"  }, //  26 2nd sg
        {"a:verat",    "erat",    "erat",    "erat",    "erat",    "fuerat",    "voluerat"   }, //  27 3rd sg
        {"a:vera:mus", "era:mus", "era:mus", "era:mus", "era:mus", "fuera:mus", "voluera:mus"}, //  28 1st pl
        {"a:vera:tis", "era:tis", "era:tis", "era:tis", "era:tis", "fuera:tis", "voluera:tis"}, //  29 2nd pl
        {"a:verant",   "erant",   "erant",   "erant",   "erant",   "fuerant",   "voluerant"  }, //  30 3rd pl
    }},
    // Tense 6, future perfect indicative active (forms 31-36): the perfect stem (the first conjugation: to the present stem).
    {StemKind::Perfect, 7, {
        // 1            2         3         4         5 (-io)   6 esse      7 velle
        {"a:vero:",   "ero:",   "ero:",   "ero:",   "ero:",   "fuero:",   "voluero:"  }, //  31 1st sg
        {"a:veris",   "eris",   "eris",   "eris",   "eris",   "fueris",   "volueris"  }, //  32 2nd sg
        {"a:verit",   "erit",   "erit",   "erit",   "erit",   "fuerit",   "voluerit"  }, //  33 3rd sg
        {"a:verimus", "erimus", "erimus", "erimus", "erimus", "fuerimus", "voluerimus"}, //  34 1st pl
        {"a:veritis", "eritis", "eritis", "eritis", "eritis", "fueritis", "volueritis"}, //  35 2nd pl
        {"a:verint",  "erint",  "erint",  "erint",  "erint",  "fuerint",  "voluerint" }, //  36 3rd pl
    }},
    // Tense 7, present subjunctive active (forms 37-42): the present stem.
    {StemKind::Present, 7, {
        // 1        2         3        4         5 (-io)   6 esse    7 velle
        {"em",    "eam",    "am",    "iam",    "iam",    "sim",    "velim"   }, //  37 1st sg
        {"e:s",   "ea:s",   "a:s",   "ia:s",   "ia:s",   "si:s",   "veli:s"  }, //  38 2nd sg
        {"et",    "eat",    "at",    "iat",    "iat",    "sit",    "velit"   }, //  39 3rd sg
        {"e:mus", "ea:mus", "a:mus", "ia:mus", "ia:mus", "si:mus", "veli:mus"}, //  40 1st pl
        {"e:tis", "ea:tis", "a:tis", "ia:tis", "ia:tis", "si:tis", "veli:tis"}, //  41 2nd pl
        {"ent",   "eant",   "ant",   "iant",   "iant",   "sint",   "velint"  }, //  42 3rd pl
    }},
    // Tense 8, imperfect subjunctive active (forms 43-48): the present stem.
    {StemKind::Present, 7, {
        // 1           2           3          4           5 (-io)     6 esse      7 velle
        {"a:rem",    "e:rem",    "erem",    "i:rem",    "erem",     "essem",    "vellem"   }, //  43 1st sg
        {"a:re:s",   "e:re:s",   "ere:s",   "i:re:s",   "ere:s",    "esse:s",   "velle:s"  }, //  44 2nd sg
        {"a:ret",    "e:ret",    "eret",    "i:ret",    "eret",     "esset",    "vellet"   }, //  45 3rd sg
        {"a:re:mus", "e:re:mus", "ere:mus", "i:re:mus", "ere:mus",  "esse:mus", "velle:mus"}, //  46 1st pl
        {"a:re:tis", "e:re:tis", "ere:tis", "i:re:tis", "ere:tis",  "esse:tis", "velle:tis"}, //  47 2nd pl
        {"a:rent",   "e:rent",   "erent",   "i:rent",   "erent",    "essent",   "vellent"  }, //  48 3rd pl
    }},
    // Tense 9, perfect subjunctive active (forms 49-54): the perfect stem (the first conjugation: to the present stem).
    {StemKind::Perfect, 7, {
        // 1             2          3          4          5 (-io)    6 esse       7 velle
        {"a:verim",    "erim",    "erim",    "erim",    "erim",    "fuerim",    "voluerim"   }, //  49 1st sg
        {"a:veri:s",   "eri:s",   "eri:s",   "eri:s",   "eri:s",   "fueri:s",   "volueri:s"  }, //  50 2nd sg
        {"a:verit",    "erit",    "erit",    "erit",    "erit",    "fuerit",    "voluerit"   }, //  51 3rd sg
        {"a:veri:mus", "eri:mus", "eri:mus", "eri:mus", "eri:mus", "fueri:mus", "volueri:mus"}, //  52 1st pl
        {"a:veri:tis", "eri:tis", "eri:tis", "eri:tis", "eri:tis", "fueri:tis", "volueri:tis"}, //  53 2nd pl
        {"a:verint",   "erint",   "erint",   "erint",   "erint",   "fuerint",   "voluerint"  }, //  54 3rd pl
    }},
    // Tense 10, pluperfect subjunctive active (forms 55-60): the perfect stem (the first conjugation: to the present stem).
    {StemKind::Perfect, 7, {
        // 1              2           3           4           5 (-io)     6 esse        7 velle
        {"a:vissem",    "issem",    "issem",    "issem",    "issem",    "fuissem",    "voluissem"   }, //  55 1st sg
        {"a:visse:s",   "isse:s",   "isse:s",   "isse:s",   "isse:s",   "fuisse:s",   "voluisse:s"  }, //  56 2nd sg
        {"a:visset",    "isset",    "isset",    "isset",    "isset",    "fuisset",    "voluisset"   }, //  57 3rd sg
        {"a:visse:mus", "isse:mus", "isse:mus", "isse:mus", "isse:mus", "fuisse:mus", "voluisse:mus"}, //  58 1st pl
        {"a:visse:tis", "isse:tis", "isse:tis", "isse:tis", "isse:tis", "fuisse:tis", "voluisse:tis"}, //  59 2nd pl
        {"a:vissent",   "issent",   "issent",   "issent",   "issent",   "fuissent",   "voluissent"  }, //  60 3rd pl
    }},
    // Tense 11, imperative (forms 61-66): the present stem.
    {StemKind::Present, 7, {
        // 1       2       3      4      5 (-io)  6 esse  7 velle
        {"",     "",     "",    "",    "",      "",     ""      }, //  61 1st sg
        {"a:",   "e:",   "e",   "i:",  "e",     "es",   ""      }, //  62 2nd sg
        {"",     "",     "",    "",    "",      "",     ""      }, //  63 3rd sg
        {"",     "",     "",    "",    "",      "",     ""      }, //  64 1st pl
        {"a:te", "e:te", "ite", "i:te", "ite",   "este", ""      }, //  65 2nd pl
        {"",     "",     "",    "",    "",      "",     ""      }, //  66 3rd pl
    }},
    // Tense 12, present indicative passive (forms 67-72): the present stem.
    {StemKind::Present, 5, {
        // 1          2          3         4          5 (-io)
        {"or",      "eor",     "or",     "ior",     "ior"   }, //  67 1st sg
        {"a:ris",   "e:ris",   "eris",   "i:ris",   "eris"  }, //  68 2nd sg
        {"a:tur",   "e:tur",   "itur",   "i:tur",   "itur"  }, //  69 3rd sg
        {"a:mur",   "e:mur",   "imur",   "i:mur",   "imur"  }, //  70 1st pl
        {"a:mini:", "e:mini:", "imini:", "i:mini:", "imini:"}, //  71 2nd pl
        {"antur",   "entur",   "untur",  "iuntur",  "iuntur"}, //  72 3rd pl
    }},
    // Tense 13, imperfect indicative passive (forms 73-78): the present stem.
    {StemKind::Present, 5, {
        // 1             2             3             4              5 (-io)
        {"a:bar",      "e:bar",      "e:bar",      "ie:bar",      "ie:bar"     }, //  73 1st sg
        {"a:ba:ris",   "e:ba:ris",   "e:ba:ris",   "ie:ba:ris",   "ie:ba:ris"  }, //  74 2nd sg
        {"a:ba:tur",   "e:ba:tur",   "e:ba:tur",   "ie:ba:tur",   "ie:ba:tur"  }, //  75 3rd sg
        {"a:ba:mur",   "e:ba:mur",   "e:ba:mur",   "ie:ba:mur",   "ie:ba:mur"  }, //  76 1st pl
        {"a:ba:mini:", "e:ba:mini:", "e:ba:mini:", "ie:ba:mini:", "ie:ba:mini:"}, //  77 2nd pl
        {"a:bantur",   "e:bantur",   "e:bantur",   "ie:bantur",   "ie:bantur"  }, //  78 3rd pl
    }},
    // Tense 14, future indicative passive (forms 79-84): the present stem.
    {StemKind::Present, 5, {
        // 1            2            3          4           5 (-io)
        {"a:bor",     "e:bor",     "ar",      "iar",      "iar"     }, //  79 1st sg
        {"a:beris",   "e:beris",   "e:ris",   "ie:ris",   "ie:ris"  }, //  80 2nd sg
        {"a:bitur",   "e:bitur",   "e:tur",   "ie:tur",   "ie:tur"  }, //  81 3rd sg
        {"a:bimur",   "e:bimur",   "e:mur",   "ie:mur",   "ie:mur"  }, //  82 1st pl
        {"a:bimini:", "e:bimini:", "e:mini:", "ie:mini:", "ie:mini:"}, //  83 2nd pl
        {"a:buntur",  "e:buntur",  "entur",   "ientur",   "ientur"  }, //  84 3rd pl
    }},
    // Tense 15, perfect indicative passive (forms 85-90): the participle stem.
    {StemKind::Participle, 1, {
        // classes 1-5
        {"us sum"    }, //  85 1st sg
        {"us es"     }, //  86 2nd sg
        {"us est"    }, //  87 3rd sg
        {"i: sumus"  }, //  88 1st pl
        {"i: estis"  }, //  89 2nd pl
        {"i: sunt"   }, //  90 3rd pl
    }},
    // Tense 16, pluperfect indicative passive (forms 91-96): the participle stem.
    {StemKind::Participle, 1, {
        // classes 1-5
        {"us eram"   }, //  91 1st sg
        {"us era:s"  }, //  92 2nd sg
        {"us erat"   }, //  93 3rd sg
        {"i: era:mus"}, //  94 1st pl
        {"i: era:tis"}, //  95 2nd pl
        {"i: erant"  }, //  96 3rd pl
    }},
    // Tense 17, future perfect indicative passive (forms 97-102): the participle stem.
    {StemKind::Participle, 1, {
        // classes 1-5
        {"us ero:"   }, //  97 1st sg
        {"us eris"   }, //  98 2nd sg
        {"us erit"   }, //  99 3rd sg
        {"i: erimus" }, // 100 1st pl
        {"i: eritis" }, // 101 2nd pl
        {"i: erunt"  }, // 102 3rd pl
    }},
    // Tense 18, present subjunctive passive (forms 103-108): the present stem.
    {StemKind::Present, 5, {
        // 1          2           3          4           5 (-io)
        {"er",      "ear",      "ar",      "iar",      "iar"     }, // 103 1st sg
        {"e:ris",   "ea:ris",   "a:ris",   "ia:ris",   "ia:ris"  }, // 104 2nd sg
        {"e:tur",   "ea:tur",   "a:tur",   "ia:tur",   "ia:tur"  }, // 105 3rd sg
        {"e:mur",   "ea:mur",   "a:mur",   "ia:mur",   "ia:mur"  }, // 106 1st pl
        {"e:mini:", "ea:mini:", "a:mini:", "ia:mini:", "ia:mini:"}, // 107 2nd pl
        {"entur",   "eantur",   "antur",   "iantur",   "iantur"  }, // 108 3rd pl
    }},
    // Tense 19, imperfect subjunctive passive (forms 109-114): the present stem.
    {StemKind::Present, 5, {
        // 1             2             3            4             5 (-io)
        {"a:rer",      "e:rer",      "erer",      "i:rer",      "erer"     }, // 109 1st sg
        {"a:re:ris",   "e:re:ris",   "ere:ris",   "i:re:ris",   "ere:ris"  }, // 110 2nd sg
        {"a:re:tur",   "e:re:tur",   "ere:tur",   "i:re:tur",   "ere:tur"  }, // 111 3rd sg
        {"a:re:mur",   "e:re:mur",   "ere:mur",   "i:re:mur",   "ere:mur"  }, // 112 1st pl
        {"a:re:mini:", "e:re:mini:", "ere:mini:", "i:re:mini:", "ere:mini:"}, // 113 2nd pl
        {"a:rentur",   "e:rentur",   "erentur",   "i:rentur",   "erentur"  }, // 114 3rd pl
    }},
    // Tense 20, perfect subjunctive passive (forms 115-120): the participle stem.
    {StemKind::Participle, 1, {
        // classes 1-5
        {"us sim"    }, // 115 1st sg
        {"us si:s"   }, // 116 2nd sg
        {"us sit"    }, // 117 3rd sg
        {"i: si:mus" }, // 118 1st pl
        {"i: si:tis" }, // 119 2nd pl
        {"i: sint"   }, // 120 3rd pl
    }},
    // Tense 21, pluperfect subjunctive passive (forms 121-126): the participle stem.
    {StemKind::Participle, 1, {
        // classes 1-5
        {"us essem"   }, // 121 1st sg
        {"us esse:s"  }, // 122 2nd sg
        {"us esset"   }, // 123 3rd sg
        {"i: esse:mus"}, // 124 1st pl
        {"i: esse:tis"}, // 125 2nd pl
        {"i: essent"  }, // 126 3rd pl
    }},

};
// clang-format on

const QString &stemFor(const CurrentVerbSlot &verb, int conjugation, StemKind kind)
{
    switch (kind) {
    case StemKind::Present: break;
    // The first conjugation has no perfect stem: its endings start with a:v.
    case StemKind::Perfect: return conjugation == 1 ? verb.presentStem : verb.perfectStem;
    case StemKind::Participle: return verb.participleStem;
    }
    return verb.presentStem;
}

// Writes stem + ending into the cell, the ending's colons replaced by the
// mark. The cell keeps its buffer from the last build unless something else
// shares it, so a rebuild allocates next to nothing.
void compose(QString &cell, const QString &stem, const char *ending, QStringView mark)
{
    qsizetype size = stem.size();
    for (const char *c = ending; *c; ++c)
        size += *c == ':' ? mark.size() : 1;
    if (size == 0) {
        cell.clear();
        return;
    }
    // Room for the longest form, so later builds with longer stems reuse the buffer.
    if (!cell.isDetached() || cell.capacity() < size)
        cell.reserve(std::max<qsizetype>(size, 32));
    cell.resize(size);
    QChar *out = std::copy(stem.cbegin(), stem.cend(), cell.data());
    for (const char *c = ending; *c; ++c) {
        if (*c != ':')
            *out++ = QLatin1Char(*c);
        else
            for (QChar m : mark)
                *out++ = m;
    }
}

void composeForms(ProgramState &state, int conjugation)
{
    const CurrentVerbSlot &verb = state.verbs.currentVerb[conjugation];
    const QStringView mark = state.lengthMark;
    const bool regular = conjugation <= 5;
    const QString noStem;
    for (int tense = 1; tense <= VerbState::Tenses; ++tense) {
        const TenseEndings &table = EndingTables[tense - 1];
        // Esse and velle have a column only in the seven-column tables.
        const bool hasColumn = regular || table.columns == 7;
        // A first-conjugation verb with a perfect of its own (a list verb:
        // dedī, stetī) takes the perfect endings of the other classes.
        const bool ownPerfect = conjugation == 1 && table.stem == StemKind::Perfect && !verb.perfectStem.isEmpty();
        const int column = table.columns == 1 ? 0 : ownPerfect ? 1
                                                               : conjugation - 1;
        const QString &stem = !regular ? noStem : ownPerfect ? verb.perfectStem
                                                             : stemFor(verb, conjugation, table.stem);
        // A verb without a supine has no participle forms.
        const bool noParticiple = regular && table.stem == StemKind::Participle && verb.participleStem.isEmpty();
        for (int person = 1; person <= VerbState::Persons; ++person) {
            const char *ending = hasColumn && !noParticiple ? table.persons[person - 1][column] : "";
            // An empty entry is an empty cell, not the bare stem.
            compose(state.paradigm(conjugation, 6 * (tense - 1) + person), *ending ? stem : noStem, ending, mark);
        }
    }
    // A verb with a short imperative (du:c) has the bare stem as its singular.
    if (regular && verb.shortImperative)
        compose(state.paradigm(conjugation, ImperativeSingular), verb.presentStem, "", mark);
}

void indexForms(ProgramState &state, int conjugation)
{
    answers::FormIndex &index = state.verbs.namedForms[conjugation];
    index.reset(VerbParadigm::Forms);
    for (int form = 1; form <= VerbParadigm::Forms; ++form)
        index.add(state.paradigm(conjugation, form), form);
}

void build(ProgramState &state, ParadigmListener *listener)
{
    for (int conjugation = 1; conjugation <= VerbParadigm::Conjugations; ++conjugation) {
        composeForms(state, conjugation);
        indexForms(state, conjugation);
    }
    loadPersonPronouns(state);
    const GrammarLabels labels = applyGrammarLabels(state);
    if (listener)
        listener->paradigmBuilt(labels);
}

void resetTense(ProgramState &state)
{
    if (state.tenseMode != 1)
        state.chosenTense = 1;
}

} // namespace

void buildParadigm(ProgramState &state, RandomSource &random, ParadigmListener *listener)
{
    resetTense(state);
    drawCurrentVerbs(state, random);
    build(state, listener);
}

void buildParadigm(ProgramState &state, const verbs::VerbChoice &choice, ParadigmListener *listener)
{
    resetTense(state);
    verbs::setCurrentVerbs(state, choice);
    build(state, listener);
}
