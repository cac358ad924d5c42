// The translation line: every English and German tense, a table per rule
// of English and German with a few verbs each, and nothing for the other
// languages.

#include "base/program_state.h"
#include "verbs/paradigm.h"
#include "verbs/translation.h"
#include "verbs/verb_lexicon.h"

#include <QRegularExpression>
#include <QTest>

namespace {
// A paradigm built in `language` with `entry` as the verb of a regular `conjugation`.
ProgramState builtWith(const QString &language, int conjugation, int entry)
{
    // A fresh state for each verb keeps words of an earlier build out of the result.
    ProgramState state;
    // The language has to be in the state before the build, because the glosses are stored in the
    // language that is set when the verbs are filled in.
    state.uiLanguage = language;
    state.tenseMode = 1;
    verbs::VerbChoice choice;
    // Conjugations 6 and 7 have one verb each, so there is no entry to choose. Conjugation 0 also
    // passes here without a choice, which otherInput() uses to get a line with no verb.
    if (conjugation >= 1 && conjugation <= 5)
        choice.setEntry(conjugation, entry);
    buildParadigm(state, choice);
    // This picks which of the verbs in the state the line is about; translation() adds the tense
    // and the person.
    state.chosenConjugation = qint16(conjugation);
    return state;
}

std::optional<QString> translation(ProgramState &state, int tense, int person)
{
    // Only the tense and the person change here, so one built paradigm can serve many calls, as in
    // everyLineReadsWell().
    state.chosenTense = qint16(tense);
    // The state counts persons from 0 while the tables count from 1: person 5 is stored as 4.
    // Person 0 becomes -1 and person 7 becomes 6, the two values just outside the range.
    state.personIndex = qint16(person - 1);
    // No value means that the language has no translation line; an empty string means that the
    // language has one but this form has no text.
    return buildTranslation(state);
}

// The line of `tense`, `person` of that verb.
std::optional<QString> translate(const QString &language, int conjugation, int entry, int tense, int person)
{
    // The paradigm is built anew for each call, so the rows of a table do not depend on their
    // order.
    ProgramState state = builtWith(language, conjugation, entry);
    return translation(state, tense, person);
}

void rows(const char *language, std::initializer_list<std::tuple<int, int, int, int, const char *>> cases)
{
    // Each case becomes one named row, for example "German 3/6 tense 8 person 3", so a failure
    // names the verb and the form. The values are streamed in the order in which columns()
    // declares them. The expected text is read as UTF-8 because of the umlauts.
    for (const auto &[conjugation, entry, tense, person, expected] : cases)
        QTest::addRow("%s %d/%d tense %d person %d", language, conjugation, entry, tense, person)
            << QString::fromLatin1(language) << conjugation << entry << tense << person << QString::fromUtf8(expected);
}

void columns()
{
    // Must run before rows(), since QTest needs the columns before the first row. The order and
    // the types have to match what rows() streams, and the names what check() fetches.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("conjugation");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("expected");
}
} // namespace

// Each table function ending in _data feeds the slot of the same name, and most of those slots
// only call check(). QTest runs the slot once per row.
class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    // The English tenses as the drill shows them, with the framing kept.
    void english_data()
    {
        // Tenses 1 to 6 are the active indicative, 7 to 10 the active subjunctive, 11 the
        // imperative, 12 to 17 the passive and 18 to 21 its subjunctive. The frames are compared
        // to the letter: the active subjunctive opens with "If", the passive one with "if". The
        // imperative has text for persons 2 and 5 only; the other four give an empty line, not a
        // missing one.
        columns();
        // clang-format off
        rows("English", {
            // conjugation, entry, tense, person, text
            {1, 1, 1, 1, "I praise"},
            {2, 1, 1, 5, "all of you warn"},
            {6, 1, 1, 1, "I am"},
            {6, 1, 1, 2, "you are"},
            {6, 1, 1, 3, "he, she, it is"},
            {6, 1, 1, 6, "they are"},
            {7, 1, 1, 1, "I want"},
            {1, 1, 2, 1, "I was praising"},
            {1, 1, 2, 3, "he, she, it was praising"},
            {1, 1, 2, 4, "we were praising"},
            {1, 1, 3, 2, "you will praise"},
            {1, 1, 5, 1, "I had praised"},
            {1, 1, 6, 4, "we will have praised"},
            {1, 1, 7, 2, "If you praise"},
            {1, 1, 9, 1, "If I would have praised"},
            {1, 1, 10, 4, "If we had praised"},
            {1, 2, 11, 2, "love!"},
            {1, 2, 11, 5, "You all love!"},
            {1, 2, 11, 1, ""},
            {1, 2, 11, 3, ""},
            {1, 2, 11, 4, ""},
            {1, 2, 11, 6, ""},
            {1, 1, 12, 1, "I am praised"},
            {1, 1, 12, 2, "you are praised"},
            {1, 1, 12, 3, "he, she, it is praised"},
            {1, 1, 12, 6, "they are praised"},
            {1, 1, 13, 3, "he, she, it was being praised"},
            {1, 1, 13, 5, "all of you were being praised"},
            {1, 1, 14, 1, "I will be praised"},
            {1, 1, 16, 6, "they had been praised"},
            {1, 1, 17, 2, "you will have been praised"},
            {1, 1, 18, 1, "if I be praised"},
            {1, 1, 18, 3, "if he, she, it be praised"},
            {1, 1, 18, 2, "if you were praised"},
            {1, 1, 19, 4, "if we were praised"},
            {1, 1, 20, 3, "if he, she, it would have been praised"},
            {1, 1, 21, 5, "if all of you had been praised"},
        });
        // clang-format on
    }
    // The slot has no code of its own: check() fetches the current row, so adding a case means
    // adding a row to the table.
    void english() { check(); }

    // The first word of the base is inflected, a particle after it stays.
    void englishThirdPerson_data()
    {
        // The ending belongs to the first word: "dig up" must give "digs up", and adding to the
        // end of the whole gloss would give "dig ups". "bury" has a consonant before its y and
        // turns it into -ies, while "obey" has a vowel there and just takes -s. The third person
        // plural row checks that the ending stays out of other persons.
        columns();
        // clang-format off
        rows("English", {
            {1, 1, 1, 3, "he, she, it praises"},
            {3, 1, 1, 3, "he, she, it leads"},      // never -es after d or t
            {3, 5, 1, 3, "he, she, it bends"},
            {3, 6, 1, 3, "he, she, it reads"},
            {4, 2, 1, 3, "he, she, it finds"},
            {4, 6, 1, 3, "he, she, it binds"},
            {4, 7, 1, 3, "he, she, it surrounds"},
            {4, 8, 1, 3, "he, she, it blesses"},    // -s
            {2, 3, 1, 3, "he, she, it teaches"},    // -ch
            {4, 4, 1, 3, "he, she, it buries"},     // consonant + y
            {2, 5, 1, 3, "he, she, it obeys"},      // vowel + y
            {3, 4, 1, 3, "he, she, it drags"},
            {5, 1, 1, 3, "he, she, it digs up"},    // particle kept
            {5, 1, 1, 6, "they dig up"},
            {7, 1, 1, 3, "he, she, it wants"},
            {6, 1, 1, 3, "he, she, it is"},
        });
        // clang-format on
    }
    void englishThirdPerson() { check(); }

    // The two readings of the perfect, one blank between words.
    void englishPerfectBlanks_data()
    {
        // The active line joins the past and have + participle, so verbs whose two forms differ
        // show whether each is in its place: "see" gives "saw, have seen". The passive uses the
        // participle in both halves, as in "were led, have been led". The pronoun stands once, at
        // the front, and only person 3 has "has".
        columns();
        // clang-format off
        rows("English", {
            {1, 1, 4, 1, "I praised, have praised"},
            {1, 1, 4, 3, "he, she, it praised, has praised"},
            {2, 2, 4, 6, "they saw, have seen"},
            {5, 1, 4, 2, "you dug up, have dug up"},
            {7, 1, 4, 3, "he, she, it wanted, has wanted"},
            {1, 1, 15, 1, "I was praised, have been praised"},
            {1, 1, 15, 3, "he, she, it was praised, has been praised"},
            {1, 1, 15, 4, "we were praised, have been praised"},
            {3, 1, 15, 5, "all of you were led, have been led"},
        });
        // clang-format on
    }
    void englishPerfectBlanks() { check(); }

    // "were" in the plural and with "you"; esse has no continuous forms.
    void englishWasWere_data()
    {
        columns();
        // clang-format off
        rows("English", {
            {1, 1, 8, 1, "If I was praising"},
            {1, 1, 8, 2, "If you were praising"},
            {1, 1, 8, 3, "If he, she, it was praising"},
            {3, 1, 8, 4, "If we were leading"},
            {5, 1, 8, 5, "If all of you were digging up"},
            {7, 1, 8, 6, "If they were wanting"},
            {6, 1, 2, 1, "I was"},
            {6, 1, 2, 2, "you were"},
            {6, 1, 2, 3, "he, she, it was"},
            {6, 1, 2, 6, "they were"},
            {6, 1, 4, 1, "I was, have been"},
            {6, 1, 4, 2, "you were, have been"},
            {6, 1, 4, 3, "he, she, it was, has been"},
            {6, 1, 4, 5, "all of you were, have been"},
            {6, 1, 8, 1, "If I were"},
            {6, 1, 8, 3, "If he, she, it were"},
            {6, 1, 8, 4, "If we were"},
        });
        // clang-format on
    }
    void englishWasWere() { check(); }

    // The German tenses as the drill shows them, with the framing kept.
    void german_data()
    {
        // Regular forms are the base and an ending: lob gives lobe, lobst, lobt, loben, lobt,
        // loben. A verb with a vowel change uses the changed stem for persons 2 and 3 only, so
        // lies gives "du liest" but the plural goes back to "ihr lest". In the past, lobte already
        // ends in e and takes just -st or -n, while rief takes -en in the plural. Esse has its own
        // forms, and its rows carry "(glücklich)" from tense 3 on, not in tenses 1 and 2.
        columns();
        // clang-format off
        rows("German", {
            {1, 1, 1, 1, "ich lobe"},
            {1, 1, 1, 2, "du lobst"},
            {1, 1, 1, 3, "er/ sie/ es lobt"},
            {1, 1, 1, 4, "wir loben"},
            {1, 1, 1, 5, "ihr lobt"},
            {1, 1, 1, 6, "sie loben"},
            {3, 6, 1, 2, "du liest"},               // vowel change ending in s
            {3, 6, 1, 3, "er/ sie/ es liest"},
            {3, 6, 1, 5, "ihr lest"},
            {3, 7, 1, 2, "du wächst"},
            {3, 2, 1, 2, "du treibst"},
            {3, 2, 1, 3, "er/ sie/ es treibt"},
            {2, 2, 1, 2, "du siehst"},
            {2, 2, 1, 3, "er/ sie/ es sieht"},
            {5, 4, 1, 2, "du nimmst"},
            {5, 4, 1, 3, "er/ sie/ es nimmt"},
            {5, 4, 1, 4, "wir nehmen"},
            {4, 7, 1, 2, "du umgibst"},
            {4, 7, 1, 3, "er/ sie/ es umgibt"},
            {4, 7, 1, 5, "ihr umgebt"},
            {6, 1, 1, 1, "ich bin"},
            {6, 1, 1, 2, "du bist"},
            {6, 1, 1, 3, "er/ sie/ es ist"},
            {6, 1, 1, 4, "wir sind"},
            {6, 1, 1, 5, "ihr seid"},
            {6, 1, 1, 6, "sie sind"},
            {7, 1, 1, 1, "ich will"},
            {7, 1, 1, 2, "du willst"},
            {7, 1, 1, 3, "er/ sie/ es will"},
            {7, 1, 1, 4, "wir wollen"},
            {7, 1, 1, 5, "ihr wollt"},
            {1, 1, 2, 1, "ich lobte"},
            {1, 1, 2, 2, "du lobtest"},
            {1, 1, 2, 4, "wir lobten"},             // past ends in e
            {1, 1, 2, 5, "ihr lobtet"},
            {3, 6, 2, 2, "du lasest"},              // past ends in s
            {4, 2, 2, 2, "du fandest"},             // past ends in d
            {1, 5, 2, 2, "du riefst"},
            {1, 5, 2, 6, "sie riefen"},
            {6, 1, 2, 2, "du warst"},
            {6, 1, 2, 5, "ihr wart"},
            {1, 1, 3, 2, "du wirst loben"},
            {6, 1, 3, 1, "ich werde (glücklich) sein"},
            {7, 1, 3, 4, "wir werden wollen"},
            {1, 1, 4, 3, "er/ sie/ es hat gelobt"},
            {7, 1, 4, 1, "ich habe gewollt"},
            {6, 1, 4, 5, "ihr seid (glücklich) gewesen"},
            {1, 1, 5, 2, "du hattest gelobt"},
            {6, 1, 5, 6, "sie waren (glücklich) gewesen"},
            {1, 1, 6, 4, "wir werden gelobt haben"},
            {1, 1, 7, 2, "(Sie glaubt,) du lobest ..."},
            {1, 1, 7, 5, "(Sie glaubt,) ihr lobet ..."},
            {7, 1, 7, 4, "(Sie glaubt,) wir wollen ..."},
            {6, 1, 7, 3, "(Sie glaubt,) er/ sie/ es sei (glücklich)"},
            {6, 1, 7, 5, "(Sie glaubt,) ihr seiet (glücklich)"},
            {1, 1, 8, 1, "(Sie glaubt,) ich lobte ..."},
            {1, 1, 8, 2, "(Sie glaubt,) du lobtest ..."},
            {3, 6, 8, 3, "(Sie glaubt,) er/ sie/ es läse ..."}, // subjunctive II form
            {3, 6, 8, 4, "(Sie glaubt,) wir läsen ..."},
            {3, 6, 8, 5, "(Sie glaubt,) ihr läset ..."},
            {1, 1, 9, 2, "(Sie glaubt,) du habest gelobt"},
            {6, 1, 9, 4, "(Sie glaubt,) wir seien (glücklich) gewesen"},
            {1, 1, 10, 5, "(Sie glaubt,) ihr hättet gelobt"},
            {6, 1, 10, 1, "(Sie glaubt,) ich wäre (glücklich) gewesen"},
            {6, 1, 10, 2, "(Sie glaubt,) du wärst (glücklich) gewesen"},
            {1, 1, 11, 1, ""},
            {1, 1, 11, 6, ""},
            {6, 1, 11, 2, "sei (glücklich)!"},
            {6, 1, 11, 5, "seid (glücklich)!"},
            {6, 1, 11, 1, ""},
            {6, 1, 11, 4, ""},
            {1, 1, 12, 1, "ich werde gelobt"},
            {1, 1, 13, 2, "du wurdest gelobt"},
            {1, 1, 14, 3, "er/ sie/ es wird gelobt werden"},
            {1, 1, 15, 2, "du bist gelobt worden"},
            {1, 1, 16, 5, "ihr wart gelobt worden"},
            {1, 1, 17, 6, "sie werden gelobt worden sein"},
            {1, 1, 18, 2, "(Sie glaubt,) du werdest gelobt"},
            {1, 1, 19, 1, "(Sie glaubt,) ich würde gelobt"},
            {1, 1, 20, 4, "(Sie glaubt,) wir seien gelobt worden"},
            {1, 1, 21, 2, "(Sie glaubt,) du wärest gelobt worden"},
        });
        // clang-format on
    }
    // The expected umlauts compare correctly because rows() decoded them as UTF-8.
    void german() { check(); }

    // The passive perfect's "ist" and the passive subjunctive's "würdest".
    void germanPassiveAuxiliaries_data()
    {
        // The passive perfect takes a form of "sein" even for a verb whose active perfect takes
        // "haben": "hat gelobt" but "ist gelobt worden". The participles are formed in different
        // ways (gelobt, geleitet, genommen), which shows that the auxiliary does not depend on
        // them. Person 2 of tense 19 keeps its umlaut and its -est.
        columns();
        // clang-format off
        rows("German", {
            {1, 1, 15, 3, "er/ sie/ es ist gelobt worden"},
            {3, 1, 15, 3, "er/ sie/ es ist geleitet worden"},
            {5, 4, 15, 3, "er/ sie/ es ist genommen worden"},
            {1, 1, 19, 2, "(Sie glaubt,) du würdest gelobt"},
            {3, 6, 19, 2, "(Sie glaubt,) du würdest gelesen"},
            {1, 4, 19, 2, "(Sie glaubt,) du würdest erobert"},
        });
        // clang-format on
    }
    void germanPassiveAuxiliaries() { check(); }

    // The imperative: the plural is the present's ihr form of the stem; the
    // singular takes the changed stem of an e to i(e) verb only, and an e
    // where the stem needs one.
    void germanImperative_data()
    {
        // A changed stem in the gloss is not enough to use it here. Nehmen has "nimm" and gives
        // "nimm!", but wachsen, which also has a changed stem, must give "wachs!" from its plain
        // base. The added e depends on how the stem ends: leit gives "leite!" and segn gives
        // "segne!", while warn stays "warn!" because an r stands before the n. The plural does not
        // use the changed stem: "nehmt!", not a form of "nimm".
        columns();
        // clang-format off
        rows("German", {
            {1, 1, 11, 2, "lob!"},
            {1, 1, 11, 5, "lobt!"},
            {2, 2, 11, 2, "sieh!"},                  // e to ie
            {2, 2, 11, 5, "seht!"},
            {3, 6, 11, 2, "lies!"},
            {3, 6, 11, 5, "lest!"},
            {5, 4, 11, 2, "nimm!"},                  // e to i
            {5, 4, 11, 5, "nehmt!"},
            {5, 5, 11, 2, "wirf!"},
            {5, 5, 11, 5, "werft!"},
            {4, 7, 11, 2, "umgib!"},
            {4, 7, 11, 5, "umgebt!"},
            {3, 7, 11, 2, "wachs!"},                 // no umlaut
            {3, 7, 11, 5, "wachst!"},
            {5, 1, 11, 2, "grab!"},
            {5, 1, 11, 5, "grabt!"},
            {4, 4, 11, 2, "begrab!"},
            {3, 2, 11, 2, "treib!"},
            {3, 2, 11, 5, "treibt!"},
            {3, 1, 11, 2, "leite!"},                 // stem in t or d
            {3, 1, 11, 5, "leitet!"},
            {4, 2, 11, 2, "finde!"},
            {4, 2, 11, 5, "findet!"},
            {4, 6, 11, 2, "binde!"},
            {5, 2, 11, 2, "verachte!"},
            {4, 3, 11, 2, "besänftige!"},            // -ig
            {4, 8, 11, 2, "segne!"},                 // consonant + n
            {4, 8, 11, 5, "segnet!"},
            {1, 4, 11, 2, "erobere!"},               // -er
            {1, 4, 11, 5, "erobert!"},
            {2, 1, 11, 2, "warn!"},                  // r + n: no e
            {7, 1, 11, 5, "wollt!"},
        });
        // clang-format on
    }
    void germanImperative() { check(); }

    // -st and -t take an e after d or t and after a consonant + m or n
    // (but not after l, r, h, m, n).
    void germanLinkingE_data()
    {
        // The letter before the m or n decides: segn has g before n and gives "segnet", warn has r
        // before n and gives "warnt", nehm has h before m and gives "nehmt". Past stems follow the
        // same rule, so fand gives "ihr fandet" but nahm gives "ihr nahmt". A past stem in s takes
        // the e before -st as well: wuchs gives "du wuchsest".
        columns();
        // clang-format off
        rows("German", {
            {3, 1, 1, 2, "du leitest"},
            {3, 1, 1, 3, "er/ sie/ es leitet"},
            {3, 1, 1, 5, "ihr leitet"},
            {4, 2, 1, 2, "du findest"},
            {4, 2, 1, 3, "er/ sie/ es findet"},
            {4, 2, 1, 5, "ihr findet"},
            {4, 6, 1, 3, "er/ sie/ es bindet"},
            {5, 2, 1, 3, "er/ sie/ es verachtet"},
            {4, 8, 1, 2, "du segnest"},
            {4, 8, 1, 3, "er/ sie/ es segnet"},
            {4, 8, 1, 5, "ihr segnet"},
            {2, 1, 1, 3, "er/ sie/ es warnt"},       // r + n
            {5, 4, 1, 5, "ihr nehmt"},               // h + m
            {4, 2, 2, 5, "ihr fandet"},
            {4, 6, 2, 5, "ihr bandet"},
            {4, 6, 2, 2, "du bandest"},
            {5, 4, 2, 5, "ihr nahmt"},
            {3, 2, 2, 5, "ihr triebt"},
            {3, 7, 2, 2, "du wuchsest"},
        });
        // clang-format on
    }
    void germanLinkingE() { check(); }

    // An -ern verb's endings -en and -est lose their e.
    void germanErnVerbs_data()
    {
        // Erober with -en gives "erobern", not "eroberen", both in the present and as the
        // infinitive after "werden". The subjunctive's -et is shortened too, so persons 2 and 5
        // look like the indicative. The e in "erobertest" stays, since it belongs to the past form
        // and not to the ending. The loben row guards against dropping the e for other verbs.
        columns();
        // clang-format off
        rows("German", {
            {1, 4, 1, 1, "ich erobere"},
            {1, 4, 1, 2, "du eroberst"},
            {1, 4, 1, 3, "er/ sie/ es erobert"},
            {1, 4, 1, 4, "wir erobern"},
            {1, 4, 1, 5, "ihr erobert"},
            {1, 4, 1, 6, "sie erobern"},
            {1, 4, 3, 5, "ihr werdet erobern"},
            {1, 4, 3, 6, "sie werden erobern"},
            {1, 4, 7, 1, "(Sie glaubt,) ich erobere ..."},
            {1, 4, 7, 2, "(Sie glaubt,) du eroberst ..."},
            {1, 4, 7, 4, "(Sie glaubt,) wir erobern ..."},
            {1, 4, 7, 5, "(Sie glaubt,) ihr erobert ..."},
            {1, 4, 8, 2, "(Sie glaubt,) du erobertest ..."},
            {1, 1, 3, 6, "sie werden loben"},        // not an -ern verb
        });
        // clang-format on
    }
    void germanErnVerbs() { check(); }

    // A verb whose perfect tenses take "sein" (wachsen, and esse itself).
    void germanSeinVerbs_data()
    {
        // The choice of auxiliary reaches five active tenses: 4 (bin), 5 (war), 6 (sein at the
        // end), 9 (sei) and 10 (wäre). It follows the perfectWithSein flag of the gloss, which
        // test_verb_lexicon expects for wachsen and esse only. The treiben rows check that a verb
        // without the flag still gets "haben" in the same tenses.
        columns();
        // clang-format off
        rows("German", {
            {3, 7, 4, 1, "ich bin gewachsen"},
            {3, 7, 4, 3, "er/ sie/ es ist gewachsen"},
            {3, 7, 4, 5, "ihr seid gewachsen"},
            {3, 7, 5, 1, "ich war gewachsen"},
            {3, 7, 5, 2, "du warst gewachsen"},
            {3, 7, 6, 1, "ich werde gewachsen sein"},
            {3, 7, 9, 1, "(Sie glaubt,) ich sei gewachsen"},
            {3, 7, 9, 2, "(Sie glaubt,) du seist gewachsen"},
            {3, 7, 10, 1, "(Sie glaubt,) ich wäre gewachsen"},
            {3, 7, 10, 5, "(Sie glaubt,) ihr wärt gewachsen"},
            {6, 1, 4, 1, "ich bin (glücklich) gewesen"},
            {6, 1, 6, 1, "ich werde (glücklich) gewesen sein"},
            {3, 2, 4, 1, "ich habe getrieben"},      // haben
            {3, 2, 6, 1, "ich werde getrieben haben"},
            {3, 2, 9, 1, "(Sie glaubt,) ich habe getrieben"},
            {3, 2, 10, 1, "(Sie glaubt,) ich hätte getrieben"},
        });
        // clang-format on
    }
    void germanSeinVerbs() { check(); }

    // One blank before "...", and esse's subjunctive framed like every verb's.
    void germanBlanksAndFrame_data()
    {
        // Tense 8 of a strong verb is built from its own subjunctive form, not from the past: find
        // has the past fand but gives "du fändest". These forms end in e, so person 2 adds only
        // -st: riefe gives "riefest". Esse closes with "(glücklich)" where other verbs have "...",
        // and in tense 6 the adjective comes before "gewesen sein".
        columns();
        // clang-format off
        rows("German", {
            {1, 5, 8, 2, "(Sie glaubt,) du riefest ..."},
            {3, 6, 8, 2, "(Sie glaubt,) du läsest ..."},
            {3, 2, 8, 2, "(Sie glaubt,) du triebest ..."},
            {4, 2, 8, 2, "(Sie glaubt,) du fändest ..."},
            {6, 1, 8, 1, "(Sie glaubt,) ich wäre (glücklich)"},
            {6, 1, 8, 2, "(Sie glaubt,) du wärst (glücklich)"},
            {6, 1, 8, 6, "(Sie glaubt,) sie wären (glücklich)"},
            {6, 1, 6, 2, "du wirst (glücklich) gewesen sein"},
        });
        // clang-format on
    }
    void germanBlanksAndFrame() { check(); }

    // No line of either language has a doubled blank, a blank at an end or
    // "..." without a blank before it; every subjunctive line of the German
    // opens with the frame.
    void everyLineReadsWell_data()
    {
        // Only the language is a column; verbs, tenses and persons are looped over inside the
        // slot, so the first bad line ends the run for that language.
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "English";
        QTest::newRow("German") << "German";
    }
    void everyLineReadsWell()
    {
        QFETCH(QString, language);
        // Active and passive subjunctive, the eight tenses whose German line needs the frame.
        const QList<int> subjunctive{7, 8, 9, 10, 18, 19, 20, 21};
        for (int conjugation = 1; conjugation <= 7; ++conjugation) {
            // The number of verbs is read from the lexicon, so a verb added there is covered
            // without a change here. With 31 lexicon verbs, esse and velle the loops check 33 * 21
            // * 6 = 4158 lines per language.
            const int entries = conjugation <= 5 ? verbs::verbCount(conjugation) : 1;
            for (int entry = 1; entry <= entries; ++entry) {
                // Built once per verb and reused for its 126 lines, since only the tense and the
                // person change between them.
                ProgramState state = builtWith(language, conjugation, entry);
                for (int tense = 1; tense <= 21; ++tense)
                    for (int person = 1; person <= 6; ++person) {
                        // Empty lines are expected here, as for the first person of the
                        // imperative, and they pass the three checks on blanks.
                        const QString line = translation(state, tense, person).value_or(QString());
                        // The line is inserted last, so a percent sign in it could not be taken
                        // for a place marker. The bytes are kept in a named variable because
                        // constData() must stay valid for the checks below.
                        const QByteArray where = QStringLiteral("%1/%2 tense %3 person %4: '%5'")
                                                     .arg(conjugation)
                                                     .arg(entry)
                                                     .arg(tense)
                                                     .arg(person)
                                                     .arg(line)
                                                     .toUtf8();
                        QVERIFY2(!line.contains(QLatin1String("  ")), where.constData());
                        QVERIFY2(line == line.trimmed(), where.constData());
                        // Matches three dots directly after a character that is not a blank:
                        // "lobe..." fails and "lobe ..." passes.
                        QVERIFY2(!line.contains(QRegularExpression(QStringLiteral("\\S\\.\\.\\."))), where.constData());
                        // The blank after the comma is part of the frame, so a pronoun joined to
                        // it would fail as well.
                        if (language == QLatin1String("German") && subjunctive.contains(tense))
                            QVERIFY2(line.startsWith(QLatin1String("(Sie glaubt,) ")), where.constData());
                    }
            }
        }
    }

    // Outside English and German there is no line; out-of-range input gives an empty one.
    void otherInput()
    {
        // The name has to match exactly: "english" in lower case gets no line, just like a
        // language without translations.
        for (const char *language : {"Latin", "French", "Spanish", "Italian", "english", ""})
            QVERIFY2(!translate(QString::fromLatin1(language), 1, 1, 1, 1).has_value(), language);
        // Tenses 0 and 22 lie just outside 1 to 21. An optional without a value does not equal an
        // empty string, so these four comparisons also require that a line was returned.
        QCOMPARE(translate(QStringLiteral("English"), 1, 1, 0, 1), QString());
        QCOMPARE(translate(QStringLiteral("German"), 1, 1, 22, 1), QString());
        QCOMPARE(translate(QStringLiteral("English"), 1, 1, 1, 7), QString());
        QCOMPARE(translate(QStringLiteral("German"), 1, 1, 1, 0), QString());
        // With no verb chosen the gloss is empty and only the pronoun and the auxiliary remain,
        // with the blank that would precede the verb. everyLineReadsWell() starts at conjugation 1
        // and does not meet this case.
        QCOMPARE(translate(QStringLiteral("English"), 0, 1, 3, 2), QStringLiteral("you will "));
    }

    void pronouns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // "all of you" keeps the plural apart from the singular "you", which English does not do
        // by itself.
        const QStringList english{"I", "you", "he, she, it", "we", "all of you", "they"};
        QTest::newRow("English") << "English" << english;
        QTest::newRow("German") << "German" << QStringList{"ich", "du", "er/ sie/ es", "wir", "ihr", "sie"};
        // Pronouns fall back to English for languages other than German, even where
        // buildTranslation() returns no line at all.
        QTest::newRow("Latin") << "Latin" << english;
        QTest::newRow("Spanish") << "Spanish" << english;
        QTest::newRow("any other") << "Norwegian" << english;
    }
    void pronouns()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        ProgramState state;
        // Set before loading, because the pronouns are chosen by the language in the state.
        state.uiLanguage = language;
        loadPersonPronouns(state);
        QStringList loaded;
        // The pronoun slots are numbered by person from 1 to 6, unlike personIndex, which starts
        // at 0.
        for (int person = 1; person <= 6; ++person)
            loaded << state.verbs.personPronoun[person];
        QCOMPARE(loaded, expected);
        // Asked directly, a person outside 1 to 6 gives an empty string, whatever the language of
        // the row.
        QCOMPARE(personPronoun(uilanguage::fromSetting(language), 0), QString());
        QCOMPARE(personPronoun(uilanguage::fromSetting(language), 7), QString());
    }

private:
    // Shared body of the table tests. It is a plain private method and not a slot, so QTest does
    // not run it as a test of its own.
    void check()
    {
        // QFETCH finds a column by the variable's name, so these six names and types must stay
        // equal to those in columns().
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(int, tense);
        QFETCH(int, person);
        QFETCH(QString, expected);
        const std::optional<QString> text = translate(language, conjugation, entry, tense, person);
        // QVERIFY leaves the method when it fails, so the value below is read only if there is
        // one. It also makes an expected empty text differ from no line.
        QVERIFY(text.has_value());
        QCOMPARE(*text, expected);
    }
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"
