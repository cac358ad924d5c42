// The translation line: every English and German rule, with known verbs,
// odd spaces and auxiliaries included; nothing for the other languages.

#include "base/program_state.h"
#include "verbs/paradigm.h"
#include "verbs/translation.h"

#include <QTest>

namespace {
// Builds with `entry` as the verb of a regular `conjugation` and asks `tense`, `person`.
std::optional<QString> translate(const QString &language, int conjugation, int entry, int tense, int person)
{
    // A new state for each call, so no verb, tense or person is left over from the row before.
    ProgramState state;
    state.UiLanguage = language;
    // BuildParadigm() leaves ChosenTense alone only in this mode; any other mode sets it to 1.
    state.TenseMode = 1;
    verbs::VerbChoice choice;
    // Only classes 1 to 5 have entries to choose from. For esse (6) and velle (7) the entry is
    // ignored, and conjugation 0, used in otherInput(), passes through without a choice.
    if (conjugation >= 1 && conjugation <= 5)
        choice.setEntry(conjugation, entry);
    BuildParadigm(state, choice);
    // The selection is made after the build, so the tense asked for is what BuildTranslation()
    // finds, whatever the build did to ChosenTense.
    state.ChosenConjugation = qint16(conjugation);
    state.ChosenTense = qint16(tense);
    // The state counts persons from 0 and the tables from 1, so person 3 becomes index 2. Persons
    // 0 and 7 become -1 and 6, just outside the range, which otherInput() relies on.
    state.PersonIndex = qint16(person - 1);
    return BuildTranslation(state);
}

// Turns compact tuples into test rows. The tuple order is conjugation, entry, tense, person, text,
// and four ints in a row give the compiler no way to notice a swap.
void rows(const char *language, std::initializer_list<std::tuple<int, int, int, int, const char *>> cases)
{
    // The expected text is decoded as UTF-8 because the German rows contain umlauts; read as
    // Latin-1 they would never match.
    for (const auto &[conjugation, entry, tense, person, expected] : cases)
        QTest::addRow("%s %d/%d tense %d person %d", language, conjugation, entry, tense, person)
            << QString::fromLatin1(language) << conjugation << entry << tense << person << QString::fromUtf8(expected);
}

// Must run before rows(), which streams its values in exactly this order. The names are the ones
// check() fetches.
void columns()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("conjugation");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("tense");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("expected");
}
} // namespace

// The two big tables share check(), which is a private method and not a slot, so Qt Test does not
// run it by itself.
class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    // The first rows walk through the present tense: the third person singular adds s to the verb
    // (praises, drags) or es after d, s and ch, and esse has its own forms. After that come the
    // other tenses in order. Spaces count: tense 15 has two after the pronoun and two after each
    // comma, while tense 12 has single ones. In tense 11 only persons 2 and 5 have a text.
    void english_data()
    {
        columns();
        // clang-format off
        rows("English", {
            // conjugation, entry, tense, person, text
            {1, 1, 1, 1, "I praise"},
            {1, 1, 1, 3, "he, she, it praises"},
            {3, 1, 1, 3, "he, she, it leades"},     // ends in d
            {4, 2, 1, 3, "he, she, it findes"},
            {4, 8, 1, 3, "he, she, it blesses"},    // ends in s
            {2, 3, 1, 3, "he, she, it teaches"},    // ends in ch
            {3, 4, 1, 3, "he, she, it drags"},
            {5, 1, 1, 3, "he, she, it dig ups"},
            {2, 1, 1, 5, "all of you warn"},
            {6, 1, 1, 1, "I am"},
            {6, 1, 1, 2, "you are"},
            {6, 1, 1, 3, "he, she, it is"},
            {6, 1, 1, 6, "they are"},
            {7, 1, 1, 3, "he, she, it wants"},
            {7, 1, 1, 1, "I want"},
            {1, 1, 2, 1, "I was praising"},
            {1, 1, 2, 3, "he, she, it was praising"},
            {1, 1, 2, 4, "we were praising"},
            {1, 1, 3, 2, "you will praise"},
            {1, 1, 4, 3, "he, she, it praised,  has praised"},
            {2, 2, 4, 6, "they saw,  have seen"},
            {1, 1, 5, 1, "I had praised"},
            {1, 1, 6, 4, "we will have praised"},
            {1, 1, 7, 2, "If you praise"},
            {1, 1, 8, 6, "If they was praising"},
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
            {1, 1, 15, 3, "he, she, it  was praised,  has been  praised"},
            {1, 1, 15, 1, "I  was praised,  have been praised"},
            {1, 1, 15, 4, "we  were praised,  have been praised"},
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
    void english() { check(); }

    // Regular endings go on the stem, so loben gives lobst and lobt, and a stem in t or d puts an
    // e before them (leitest, findet). Verbs with a vowel change use the changed stem in persons 2
    // and 3 only: du fährst, but ihr fahrt. In tense 2, a past form in e takes just n in the
    // plural, lobte to lobten, where rief takes en, riefen.
    void german_data()
    {
        // Esse runs through most tenses separately because it differs in more than the verb: its
        // perfect uses sein (ihr seid), and a sample adjective in brackets completes the sentence.
        // Tense 8 takes the past form for loben (lobte) but a subjunctive form of its own for
        // entry 3/6 (läse).
        columns();
        // clang-format off
        rows("German", {
            {1, 1, 1, 1, "ich lobe"},
            {1, 1, 1, 2, "du lobst"},
            {1, 1, 1, 3, "er/ sie/ es lobt"},
            {1, 1, 1, 4, "wir loben"},
            {1, 1, 1, 5, "ihr lobt"},
            {1, 1, 1, 6, "sie loben"},
            {3, 1, 1, 2, "du leitest"},             // stem ends in t
            {3, 1, 1, 5, "ihr leitet"},
            {4, 2, 1, 2, "du findest"},             // stem ends in d
            {4, 2, 1, 5, "ihr findet"},
            {3, 6, 1, 2, "du liest"},               // vowel change ending in s
            {3, 6, 1, 3, "er/ sie/ es liest"},
            {3, 7, 1, 2, "du wächst"},
            {3, 2, 1, 2, "du fährst"},
            {3, 2, 1, 3, "er/ sie/ es fährt"},
            {3, 2, 1, 5, "ihr fahrt"},
            {2, 2, 1, 2, "du siehst"},
            {2, 2, 1, 3, "er/ sie/ es sieht"},
            {5, 4, 1, 2, "du nimmst"},
            {5, 4, 1, 3, "er/ sie/ es nimmt"},
            {5, 4, 1, 4, "wir nehmen"},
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
            {6, 1, 6, 1, "ich werde  (glücklich) gewesen sein"},
            {1, 1, 7, 2, "(Sie glaubt,) du lobest ..."},
            {1, 1, 7, 5, "(Sie glaubt,) ihr lobet ..."},
            {7, 1, 7, 4, "(Sie glaubt,) wir wollen ..."},
            {6, 1, 7, 3, "(Sie glaubt,) er/ sie/ es sei (glücklich)"},
            {6, 1, 7, 5, "(Sie glaubt,) ihr seiet (glücklich)"},
            {1, 1, 8, 1, "(Sie glaubt,) ich lobte ..."},
            {1, 1, 8, 2, "(Sie glaubt,) du lobtest ..."},
            {3, 6, 8, 2, "(Sie glaubt,) du läsest..."}, // subjunctive II form, no space
            {3, 6, 8, 3, "(Sie glaubt,) er/ sie/ es läse ..."},
            {3, 6, 8, 4, "(Sie glaubt,) wir läsen ..."},
            {3, 6, 8, 5, "(Sie glaubt,) ihr läset ..."},
            {6, 1, 8, 1, "ich wäre (glücklich)"},
            {6, 1, 8, 2, "du wärst  (glücklich)"},
            {1, 1, 9, 2, "(Sie glaubt,) du habest gelobt"},
            {6, 1, 9, 4, "(Sie glaubt,) wir seien (glücklich) gewesen"},
            {1, 1, 10, 5, "(Sie glaubt,) ihr hättet gelobt"},
            {6, 1, 10, 1, "(Sie glaubt,) ich wäre (glücklich) gewesen"},
            {6, 1, 10, 2, "(Sie glaubt,) du wärst (glücklich) gewesen"},
            {1, 1, 11, 2, "lob!"},
            {1, 1, 11, 5, "lobt!"},
            {1, 1, 11, 1, ""},
            {1, 1, 11, 6, ""},
            {3, 6, 11, 2, "lies!"},
            {3, 6, 11, 5, "liest!"},
            {6, 1, 11, 2, "sei (glücklich)!"},
            {6, 1, 11, 5, "seid (glücklich)!"},
            {6, 1, 11, 1, ""},
            {6, 1, 11, 4, ""},
            {1, 1, 12, 1, "ich werde gelobt"},
            {1, 1, 13, 2, "du wurdest gelobt"},
            {1, 1, 14, 3, "er/ sie/ es wird gelobt werden"},
            {1, 1, 15, 2, "du bist gelobt worden"},
            {1, 1, 15, 3, "er/ sie/ es est gelobt worden"},
            {1, 1, 16, 5, "ihr wart gelobt worden"},
            {1, 1, 17, 6, "sie werden gelobt worden sein"},
            {1, 1, 18, 2, "(Sie glaubt,) du werdest gelobt"},
            {1, 1, 19, 1, "(Sie glaubt,) ich würde gelobt"},
            {1, 1, 19, 2, "(Sie glaubt,) du wüurdest gelobt"},
            {1, 1, 20, 4, "(Sie glaubt,) wir seien gelobt worden"},
            {1, 1, 21, 2, "(Sie glaubt,) du wärest gelobt worden"},
        });
        // clang-format on
    }
    void german() { check(); }

    // Outside English and German there is no line; out-of-range input gives an empty one.
    void otherInput()
    {
        // The language name is matched with its case, so "english" gets no line either. No value
        // at all is the sign for an unsupported language, as opposed to an empty text.
        for (const char *language : {"Latin", "French", "Spanish", "Italian", "english", ""})
            QVERIFY2(!translate(QString::fromLatin1(language), 1, 1, 1, 1).has_value(), language);
        // An optional without a value is not equal to QString(), so these comparisons also prove
        // that a supported language returns a text, even for bad input. Tenses 0 and 22 lie just
        // outside 1 to 21, persons 0 and 7 just outside 1 to 6.
        QCOMPARE(translate(QStringLiteral("English"), 1, 1, 0, 1), QString());
        QCOMPARE(translate(QStringLiteral("German"), 1, 1, 22, 1), QString());
        QCOMPARE(translate(QStringLiteral("English"), 1, 1, 1, 7), QString());
        QCOMPARE(translate(QStringLiteral("German"), 1, 1, 1, 0), QString());
        // Without a conjugation there is no verb to insert, but the pronoun and auxiliary are
        // still written, which leaves the space at the end.
        QCOMPARE(translate(QStringLiteral("English"), 0, 1, 3, 2), QStringLiteral("you will "));
    }

    void pronouns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // Also the expected list for the languages without pronouns of their own. They get the
        // English ones even though otherInput() shows that they get no translation line.
        const QStringList english{"I", "you", "he, she, it", "we", "all of you", "they"};
        QTest::newRow("English") << "English" << english;
        QTest::newRow("German") << "German" << QStringList{"ich", "du", "er/ sie/ es", "wir", "ihr", "sie"};
        QTest::newRow("Latin") << "Latin" << english;
        QTest::newRow("Spanish") << "Spanish" << english;
        QTest::newRow("any other") << "Norwegian" << english;
    }
    void pronouns()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        ProgramState state;
        // The pronouns are chosen by the language in the state, so it has to be set before
        // loading. No paradigm is built here; loading works alone.
        state.UiLanguage = language;
        LoadPersonPronouns(state);
        QStringList loaded;
        // The stored pronouns are indexed by person from 1, unlike PersonIndex, which starts at 0.
        for (int person = 1; person <= 6; ++person)
            loaded << state.verbs.PersonPronoun[person];
        QCOMPARE(loaded, expected);
        // The lookup by language accepts persons 1 to 6 and gives an empty text on either side of
        // that range, in each language of the table.
        QCOMPARE(PersonPronoun(language, 0), QString());
        QCOMPARE(PersonPronoun(language, 7), QString());
    }

private:
    // Common body of english() and german(). The fetched names and types must match those declared
    // in columns().
    void check()
    {
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(int, tense);
        QFETCH(int, person);
        QFETCH(QString, expected);
        const std::optional<QString> text = translate(language, conjugation, entry, tense, person);
        // Ends the check when there is no value, so the dereference below is reached only with a
        // text. It also keeps a missing line apart from an expected empty one, as in the
        // imperative rows.
        QVERIFY(text.has_value());
        QCOMPARE(*text, expected);
    }
};

// Translation needs only the state and strings, so a run without a GUI application is enough.
QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"
