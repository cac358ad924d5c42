// The line that says what a wrong answer was: another form of the same table
// by name (verbs by person, number and tense; nouns by case and number;
// pronouns with gender or person), a hint for a near miss, in English, German
// and Latin, with the real tables.

#include "feedback/wrong_answer_note.h"
#include "nouns/declension_drill.h"
#include "pronouns/pronoun_drill.h"
#include "pronouns/pronoun_table.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "verbs/conjugation_drill.h"
#include "verbs/paradigm.h"

#include <QTest>
#include <memory>

// Runs the note on wrong answers through tables of typed texts and whole expected sentences. Each
// slot whose name ends in _data fills rows, and the slot without that ending runs once for each
// row. The verb, noun and pronoun tests build a fresh state, put a question and hand the typed
// text straight to the drill's note function, so no window takes part. An empty expected line
// means that nothing is said. The joining of several names into one sentence is also tested by
// itself, with made-up names.
class TestWrongAnswerNote : public QObject {
    Q_OBJECT

private slots:
    void joinedNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << "English" << QStringList{} << "";
        QTest::newRow("one") << "English" << QStringList{"the A"} << "That is the A.";
        QTest::newRow("two") << "English" << QStringList{"the A", "the B"} << "That is the A or the B.";
        QTest::newRow("three") << "English" << QStringList{"the A", "the B", "the C"} << "That is the A, the B or the C.";
        // The fourth name is dropped without a trace, and the last "or" stands before the third
        // name as it does for exactly three.
        QTest::newRow("no more than three") << "English" << QStringList{"the A", "the B", "the C", "the D"}
                                            << "That is the A, the B or the C.";
        QTest::newRow("German") << "German" << QStringList{"der A", "der B", "der C"} << "Das ist der A, der B oder der C.";
        QTest::newRow("Latin") << "Latin" << QStringList{"A", "B"} << "Haec forma est A vel B.";
        // A language without a column of its own falls back to the English one.
        QTest::newRow("Spanish reads English") << "Spanish" << QStringList{"the A"} << "That is the A.";
    }
    void joinedNames()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QFETCH(QString, line);
        QCOMPARE(wrongnote::thatIs(uilanguage::columnOrEnglish(uilanguage::fromSetting(language)), names), line);
    }

    // The drawn verb is laud (first conjugation, first entry); form 1 is asked.
    void verbs_data()
    {
        // "mark" is the sign written after a long vowel; an empty one means that length is not
        // marked and does not count. "asked" counts the forms from 1, so with laud 1 is laudo: and
        // 2 is lauda:s.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        // clang-format off
        QTest::newRow("another person") << "English" << ":" << 1 << "lauda:s"
            << "That is the 2nd person singular, Present Indicative.";
        // A macron is taken as the same thing as the mark: laudās finds the cell that holds
        // lauda:s.
        QTest::newRow("typed with a macron") << "English" << ":" << 1 << u"laudās"_qs
            << "That is the 2nd person singular, Present Indicative.";
        QTest::newRow("German") << "German" << ":" << 1 << u"laudās"_qs
            << u"Das ist die 2. Person Singular, Präsens Indikativ."_qs;
        QTest::newRow("Latin") << "Latin" << ":" << 1 << u"laudās"_qs
            << "Haec forma est secunda persona singularis praesentis indicativi activi.";
        QTest::newRow("plural, passive") << "English" << ":" << 1 << "lauda:bimini:"
            << "That is the 2nd person plural, Passive Future.";
        // The text stands in the same person and number of two tenses, so each name has to carry
        // its tense to tell them apart.
        QTest::newRow("two forms share the text") << "English" << "" << 1 << "laudaveris"
            << "That is the 2nd person singular, Future Perfect Indicative or the 2nd person singular, Perfect Subjunctive.";
        QTest::newRow("two forms, German") << "German" << "" << 1 << "laudaverimus"
            << "Das ist die 1. Person Plural, Futur II oder die 1. Person Plural, Perfekt Konjunktiv.";
        QTest::newRow("two forms, Latin") << "Latin" << "" << 1 << "laudaverit"
            << "Haec forma est tertia persona singularis futuri perfecti indicativi activi vel tertia persona "
               "singularis perfecti subjunctivi activi.";
        // Form 2 is asked, so laudas is the right answer without its mark. That gets a hint, since
        // naming the form would only repeat the question.
        QTest::newRow("long vowels") << "English" << ":" << 2 << "laudas" << "Check the long vowels.";
        QTest::newRow("long vowels, German") << "German" << ":" << 2 << "laudas" << u"Prüfen Sie die langen Vokale."_qs;
        QTest::newRow("long vowels, Latin") << "Latin" << ":" << 2 << "laudas" << "Quantitatem vocalium inspice!";
        QTest::newRow("capitals") << "English" << ":" << 1 << u"Laudō"_qs << "Check the capitals.";
        QTest::newRow("capitals, German") << "German" << "" << 1 << "LAUDO" << u"Prüfen Sie die Groß- und Kleinschreibung."_qs;
        QTest::newRow("capitals, Latin") << "Latin" << "" << 1 << "Laudo" << "Litteras maiusculas inspice!";
        QTest::newRow("both") << "English" << ":" << 2 << "Laudas" << "Check the long vowels and the capitals.";
        // With marks off the missing length is no mistake, so only the capital is mentioned. The
        // next row types the same word with marks on and gets both hints.
        QTest::newRow("a capital where none belongs, German") << "German" << "" << 2 << "Laudas"
            << u"Prüfen Sie die Groß- und Kleinschreibung."_qs;
        QTest::newRow("both, German") << "German" << ":" << 2 << "Laudas"
            << u"Prüfen Sie die langen Vokale und die Groß- und Kleinschreibung."_qs;
        // Form 1 is asked. laudas would be form 2 only if length were ignored, and with marks on
        // it is not. The hint for a near miss compares with the asked form alone, laudo:, so it
        // does not apply either.
        QTest::newRow("another form with marks off is not named with them on") << "English" << ":" << 1 << "laudas"
            << "";
        // A good Latin form, but of another verb: only the forms of the verb being asked are
        // searched.
        QTest::newRow("not a form") << "English" << ":" << 1 << "amo:" << "";
        // A blank at the end does not keep the text from being found.
        QTest::newRow("a blank after a form") << "English" << ":" << 1 << "lauda:s " << "That is the 2nd person singular, Present Indicative.";
        QTest::newRow("empty box") << "English" << ":" << 1 << "" << "";
        // clang-format on
    }
    void verbs()
    {
        QFETCH(QString, language);
        QFETCH(QString, mark);
        QFETCH(int, asked);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        auto s = std::make_unique<ProgramState>();
        s->uiLanguage = language;
        s->lengthMark = mark;
        s->chosenConjugation = 1;
        buildParadigm(*s, verbs::VerbChoice{});
        // The state counts forms from 0, the rows from 1: asked 2 becomes offset 1, lauda:s. It is
        // set before the question is put, so that the drill asks this form.
        s->formOffset = qint16(asked - 1);
        verbs::ConjugationDrill drill;
        verbs::setUpQuestion(*s, drill);
        QCOMPARE(verbs::wrongAnswerNote(*s, drill, typed), line);
    }

    // A tense drill moves on to the next conjugation without a new build: the
    // forms named are those of the verb being asked.
    void verbOfTheConjugationAsked()
    {
        auto s = std::make_unique<ProgramState>();
        s->lengthMark = QStringLiteral(":");
        buildParadigm(*s, verbs::VerbChoice{});
        // Changed after the build on purpose: the question has to come from the second conjugation
        // of the table already there.
        s->chosenConjugation = 2;
        verbs::ConjugationDrill drill;
        verbs::setUpQuestion(*s, drill);
        // The third form of conjugation 2 is typed as the table itself holds it, so the test does
        // not depend on which verb that is.
        QCOMPARE(verbs::wrongAnswerNote(*s, drill, s->paradigm(2, 3)),
                 QStringLiteral("That is the 3rd person singular, Present Indicative."));
        // The same cell of conjugation 1 must give nothing. A note that still looked at the
        // conjugation of the build would name it here.
        QCOMPARE(verbs::wrongAnswerNote(*s, drill, s->paradigm(1, 3)), QString());
    }

    void nouns_data()
    {
        // "asked" counts from 0 through the five singular cases and then the plural: 0 is the
        // nominative singular, 4 the ablative singular and 6 the genitive plural.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("nounClass");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        // clang-format off
        // The first noun of each class: puella, and cornu for class 6.
        QTest::newRow("three cells") << "English" << ":" << 1 << 0 << "puellae"
            << "That is the genitive singular, the dative singular or the nominative plural.";
        QTest::newRow("three cells, German") << "German" << ":" << 1 << 0 << "puellae"
            << "Das ist der Genitiv Singular, der Dativ Singular oder der Nominativ Plural.";
        QTest::newRow("three cells, Latin") << "Latin" << ":" << 1 << 0 << "puellae"
            << "Haec forma est genetivus singularis, dativus singularis vel nominativus pluralis.";
        QTest::newRow("two cells") << "English" << "" << 1 << 0 << "puellis"
            << "That is the dative plural or the ablative plural.";
        QTest::newRow("one cell, with a macron") << "English" << ":" << 1 << 0 << u"puellārum"_qs
            << "That is the genitive plural.";
        // Without marks cornu fits four singular cells, all but the genitive, which is the one
        // asked. The ablative comes fourth and is cut.
        QTest::newRow("the first three of four") << "English" << "" << 6 << 1 << "cornu"
            << "That is the nominative singular, the dative singular or the accusative singular.";
        // The ablative puella: is asked, so puella is both a near miss and the nominative. The
        // name goes before the hint.
        QTest::newRow("a near miss that is another form is named") << "English" << ":" << 1 << 4 << "puella"
            << "That is the nominative singular.";
        // Here the asked form is puella:rum, and with marks on no cell reads puellarum, so the
        // hint is what remains.
        QTest::newRow("a near miss that is no form") << "English" << ":" << 1 << 6 << "puellarum"
            << "Check the long vowels.";
        QTest::newRow("capitals") << "English" << ":" << 1 << 0 << "Puella" << "Check the capitals.";
        QTest::newRow("not a form") << "English" << ":" << 1 << 0 << "puellus" << "";
        // clang-format on
    }
    void nouns()
    {
        QFETCH(QString, language);
        QFETCH(QString, mark);
        QFETCH(int, nounClass);
        QFETCH(int, asked);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        auto s = std::make_unique<NounState>();
        s->chosenDeclension = qint16(nounClass);
        // A draw of 0.0 takes the first noun of the class, which is what the rows count on.
        ScriptedRandom random({0.0});
        nouns::loadDrill(*s, uilanguage::fromSetting(language), mark, random);
        // The case is set by hand once the noun is loaded, and before the box is prepared, so that
        // the box belongs to the case of the row.
        s->caseIndex = qint16(asked);
        nouns::prepareBox(*s);
        QCOMPARE(nouns::wrongAnswerNote(*s, uilanguage::fromSetting(language), mark, typed), line);
    }

    void pronouns_data()
    {
        // There is no column for the asked form, since it is the same cell in every row. Groups
        // count from 0: the personal and reflexive pronouns, then is, then hic.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        // clang-format off
        // The nominative singular of the group's first row is asked.
        QTest::newRow("one gender") << "English" << ":" << 1 << "eam" << "That is the accusative singular feminine.";
        // A form alike in all three genders is one name without a gender, not three names that
        // would fill the whole sentence.
        QTest::newRow("three genders are one name") << "English" << ":" << 1 << "eius" << "That is the genitive singular.";
        QTest::newRow("two cases, all genders") << "English" << ":" << 1 << u"iīs"_qs
            << "That is the dative plural or the ablative plural.";
        QTest::newRow("three of four cells") << "English" << ":" << 1 << "ea"
            << "That is the nominative singular feminine, the nominative plural neuter or the accusative plural neuter.";
        QTest::newRow("German") << "German" << ":" << 1 << "eam" << "Das ist der Akkusativ Singular Femininum.";
        QTest::newRow("Latin") << "Latin" << ":" << 2 << "hunc"
            << "Haec forma est accusativus singularis masculini generis.";
        QTest::newRow("Latin, neuter") << "Latin" << ":" << 2 << "hoc"
            << "Haec forma est nominativus singularis neutri generis vel accusativus singularis neutri generis.";
        // Rows of this group differ by person, so the person takes the place of the gender in the
        // name.
        QTest::newRow("personal pronouns") << "English" << ":" << 0 << "te:"
            << "That is the accusative singular of the 2nd person or the ablative singular of the 2nd person.";
        // Singular and plural are separate cells even where the text is the same, so both are
        // named.
        QTest::newRow("reflexive") << "German" << "" << 0 << "sibi"
            << "Das ist der Dativ Singular des Reflexivpronomens oder der Dativ Plural des Reflexivpronomens.";
        QTest::newRow("personal, Latin") << "Latin" << ":" << 0 << u"nōbīs"_qs
            << "Haec forma est dativus pluralis personae primae vel ablativus pluralis personae primae.";
        QTest::newRow("capitals") << "English" << ":" << 0 << "Ego" << "Check the capitals.";
        // hic is in group 2 while group 1 is asked: the search stays within the asked group.
        QTest::newRow("another group's form") << "English" << ":" << 1 << "hic" << "";
        // clang-format on
    }
    void pronouns()
    {
        QFETCH(QString, language);
        QFETCH(QString, mark);
        QFETCH(int, group);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        auto s = std::make_unique<PronounState>();
        // The table is filled with the same mark that is later given to the note, so that the
        // typed text and the stored forms are compared in one spelling.
        fillPronounTable(*s, mark);
        pronounDrillStart(*s);
        pronounStartAt(*s, group);
        pronounPrepareField(*s);
        QCOMPARE(pronounWrongAnswerNote(*s, uilanguage::fromSetting(language), mark, typed), line);
    }
};

// This main makes no GUI application, which is enough while the tests work on states alone. A test
// that builds a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestWrongAnswerNote)
#include "test_wrong_answer_note.moc"
