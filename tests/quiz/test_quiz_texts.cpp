// The quiz's texts by language (German, Latin, and English for every other
// value), the user's composed identification and the correct one, which
// differ in the English number piece.

#include "quiz/quiz_item.h"
#include "base/quiz_state.h"
#include "quiz/quiz_texts.h"

#include <QTest>

// Checks the wording the quiz shows, one data row at a time: the row's language string goes
// through uilanguage::fromSetting, and the result picks captions, list entries and sentences. The
// tense and conjugation lists are tested on their own and then fed into the composed answer, the
// correct text and the wrong-parts line, so a changed entry can fail several tests. No state is
// shared, since each run that needs a QuizState fills a new one. The metatype declaration lets a
// QuizSelection be a column of the test data.
Q_DECLARE_METATYPE(QuizSelection)

class TestQuizTexts : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this slot first and then calls captionsByLanguage once per row. The values
    // streamed into a row must match the columns below in order and type.
    void captionsByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("correctAnswer");
        QTest::newRow("English") << "English" << "Verb Quiz" << "&Cancel" << "&Second Person" << "Sin&gular" << "Correct Answer";
        QTest::newRow("German") << "German" << QString::fromUtf8("Verbenprüfung") << "&Abbrechen" << "&Zweite Person" << "Ein&zahl" << "Korrekte Antwort";
        QTest::newRow("Latin") << "Latin" << "Probatio" << "&Reverte!" << "Persona se&cunda" << "Sin&gularis" << "Responsum rectum";
        QTest::newRow("Spanish gives English") << "Spanish" << "Verb Quiz" << "&Cancel" << "&Second Person" << "Sin&gular" << "Correct Answer";
        QTest::newRow("French gives English") << "French" << "Verb Quiz" << "&Cancel" << "&Second Person" << "Sin&gular" << "Correct Answer";
        // The setting is matched with its case: "german" is not "German" and falls through to
        // English like an unknown language.
        QTest::newRow("lower-case german gives English") << "german" << "Verb Quiz" << "&Cancel" << "&Second Person" << "Sin&gular" << "Correct Answer";
    }

    void captionsByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, cancel);
        QFETCH(QString, second);
        QFETCH(QString, singular);
        QFETCH(QString, correctAnswer);
        const quiz::WindowTexts texts = quiz::windowTexts(uilanguage::fromSetting(language));
        // The comparison includes the ampersands, which in Qt mark the shortcut letter, so moving
        // one within a caption fails the test even when the visible word stays the same.
        QCOMPARE(texts.windowTitle, title);
        QCOMPARE(texts.cancel, cancel);
        QCOMPARE(texts.second, second);
        QCOMPARE(texts.singular, singular);
        QCOMPARE(texts.correctAnswer, correctAnswer);
    }

    // The rows sample the entries whose place matters most: the first and last of each list, or an
    // entry whose position is easily confused, such as the -io verbs, which come after the fourth
    // conjugation.
    void listEntries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstConjugation");
        QTest::addColumn<QString>("conjugationIo");
        QTest::addColumn<QString>("velle");
        QTest::addColumn<QString>("imperative");
        QTest::addColumn<QString>("lastTense");
        QTest::newRow("English") << "English" << "First Conjugation" << "Third Conjugation (-io)" << "Velle (wish, want)"
                                 << "Imperative" << "Passive Pluperfect Subjunctive";
        QTest::newRow("German") << "German" << "1. Konjugation" << "3. Konjugation (-io)" << "Velle (wollen)"
                                << "Imperativ" << "Passiv Plusquamperfekt Konjunktiv";
        // The first Latin entry is spelled unlike the other six.
        QTest::newRow("Latin") << "Latin" << "Conjugatio I" << "Conjugatio III (-io)" << "Velle"
                               << "Imperativus Modus" << "Passivum Plusquam Perfectum Subjunctivum";
        QTest::newRow("Italian gives English") << "Italian" << "First Conjugation" << "Third Conjugation (-io)"
                                               << "Velle (wish, want)" << "Imperative" << "Passive Pluperfect Subjunctive";
    }

    void listEntries()
    {
        QFETCH(QString, language);
        QFETCH(QString, firstConjugation);
        QFETCH(QString, conjugationIo);
        QFETCH(QString, velle);
        QFETCH(QString, imperative);
        QFETCH(QString, lastTense);
        const QStringList conjugations = quiz::conjugationEntries(uilanguage::fromSetting(language));
        const QStringList tenses = quiz::tenseEntries(uilanguage::fromSetting(language));
        // The sizes come first because a failed QCOMPARE leaves the function, so the at() calls
        // below cannot run past the end of a short list.
        QCOMPARE(conjugations.size(), 7);
        QCOMPARE(tenses.size(), 21);
        QCOMPARE(conjugations.at(0), firstConjugation);
        QCOMPARE(conjugations.at(4), conjugationIo);
        QCOMPARE(conjugations.at(6), velle);
        // Positions count from 0, while form numbers count from 1 with six forms to a tense:
        // position 10 covers forms 61 to 66.
        QCOMPARE(tenses.at(10), imperative);
        QCOMPARE(tenses.at(20), lastTense);
    }

    // A selection holds person, number (1 singular, 2 plural), conjugation position and tense
    // position, in that order. The text names the tense before the conjugation, so the last two
    // appear swapped.
    void composedAnswer_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QuizSelection>("selection");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English, the selections after a right answer")
            << "English" << QuizSelection{1, 1, 0, 0} << "1st Person Sing, Present Indicative, First Conjugation";
        // Conjugation position 5 is Esse and tense position 3 is Perfect Indicative; swapping the
        // two fields would give the Fourth Conjugation and a different tense.
        QTest::newRow("English plural")
            << "English" << QuizSelection{2, 2, 5, 3} << "2nd Person Plur, Perfect Indicative, Esse (to be)";
        QTest::newRow("German third plural")
            << "German" << QuizSelection{3, 2, 4, 13} << "3. Person Plur., Passiv Futur Indikativ, 3. Konjugation (-io)";
        QTest::newRow("Latin")
            << "Latin" << QuizSelection{2, 1, 0, 10} << "Persona ii Sing., Imperativus Modus, Conjugatio I";
        QTest::newRow("Spanish gives English")
            << "Spanish" << QuizSelection{3, 1, 6, 1} << "3rd Person Sing, Imperfect Indicative, Velle (wish, want)";
        // Position -1 stands for a list with nothing selected. Its piece is empty, but the
        // separators stay, hence the trailing comma and space.
        QTest::newRow("lists without a selection")
            << "English" << QuizSelection{1, 1, -1, -1} << "1st Person Sing, , ";
    }

    void composedAnswer()
    {
        QFETCH(QString, language);
        QFETCH(QuizSelection, selection);
        QFETCH(QString, expected);
        // value() returns an empty string for -1, where at() would assert, so the row without a
        // selection can use the same path.
        const QString tense = quiz::tenseEntries(uilanguage::fromSetting(language)).value(selection.tensePosition);
        const QString conjugation = quiz::conjugationEntries(uilanguage::fromSetting(language)).value(selection.conjPosition);
        QCOMPARE(quizComposeAnswer(uilanguage::fromSetting(language), selection, tense, conjugation), expected);
    }

    // The conjugation counts from 1 here, one more than its list position. The form encodes the
    // rest: (form - 1) / 6 is the tense position, and the remainder gives persons 1 to 3 singular,
    // then 1 to 3 plural.
    void correctText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English singular has its full stop")
            << "English" << 1 << 62 << "2nd Person Sing., Imperative, First Conjugation";
        // Form 100: 99 / 6 is 16 with remainder 3, so tense position 16 and the first person
        // plural. Conjugation 5 is list position 4.
        QTest::newRow("English plural has its full stop")
            << "English" << 5 << 100 << "1st Person Plur., Passive Future Perfect Indicative, Third Conjugation (-io)";
        QTest::newRow("German")
            << "German" << 6 << 8 << QString::fromUtf8("2. Person Sing., Imperfekt Indikativ, Esse (sein)");
        QTest::newRow("Latin")
            << "Latin" << 7 << 60 << "Persona iii Plur., Plusquam Perfectum Subjunctivum, Velle";
        QTest::newRow("French gives English")
            << "French" << 4 << 1 << "1st Person Sing., Present Indicative, Fourth Conjugation";
    }

    void correctText()
    {
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(int, form);
        QFETCH(QString, expected);
        QuizState quiz;
        // QFETCH needs the exact type the column was added with, so the columns stay int and the
        // narrowing happens here; form numbers end at 126 (21 tenses of six), well within qint16.
        quiz.quizConjugation = static_cast<qint16>(conjugation);
        quiz.quizFormNumber = static_cast<qint16>(form);
        // Must follow the two assignments, since it works on the item they name, and must precede
        // the call that builds the text.
        quizAnalyseItem(quiz);
        QCOMPARE(quizCorrectText(uilanguage::fromSetting(language), quiz, quiz::tenseEntries(uilanguage::fromSetting(language)), quiz::conjugationEntries(uilanguage::fromSetting(language))),
                 expected);
    }

    // The Wrong window's line names each part chosen wrong, and only those.
    void wrongParts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("form");
        QTest::addColumn<QuizSelection>("selection");
        QTest::addColumn<QString>("expected");
        // Form 8 of esse is the 2nd person singular imperfect indicative (eras).
        QTest::newRow("all right") << "English" << 6 << 8 << QuizSelection{2, 1, 5, 1} << "";
        // Form 20: 19 / 6 is 3 with remainder 1, so the second person singular of the Perfect
        // Indicative. Only the tense chosen, position 0, differs, and the line names the wrong
        // choice without giving away the right one.
        QTest::newRow("tense") << "English" << 1 << 20 << QuizSelection{2, 1, 0, 0}
                               << "The tense is not Present Indicative.";
        // The parts come in a fixed order, person, number, tense, conjugation, joined by line ends
        // with none after the last.
        QTest::newRow("every part")
            << "English" << 6 << 8 << QuizSelection{3, 2, 2, 3}
            << "The person is not the third.\nThe number is not plural.\nThe tense is not Perfect Indicative.\n"
               "The conjugation is not the Third Conjugation.";
        // Positions 5 and 6 are single verbs, Esse and Velle, so the sentence speaks of the verb
        // instead of the conjugation.
        QTest::newRow("a verb chosen") << "English" << 1 << 1 << QuizSelection{1, 1, 6, 0}
                                       << "The verb is not Velle (wish, want).";
        QTest::newRow("German")
            << "German" << 6 << 8 << QuizSelection{1, 2, 0, 2}
            << QString::fromUtf8("Es ist nicht die erste Person.\nEs ist nicht die Mehrzahl.\n"
                                 "Es ist nicht Futur Indikativ.\nEs ist nicht die 1. Konjugation.");
        QTest::newRow("German verb") << "German" << 1 << 1 << QuizSelection{1, 1, 5, 0}
                                     << "Das Verb ist nicht Esse (sein).";
        // Form 8 is singular and so is the choice, so no sentence about the number appears between
        // person and tense.
        QTest::newRow("Latin") << "Latin" << 6 << 8 << QuizSelection{3, 1, 1, 10}
                               << "Non est persona tertia.\nNon est Imperativus Modus.\nNon est Conjugatio II.";
        QTest::newRow("French gives English") << "French" << 6 << 8 << QuizSelection{2, 2, 5, 1}
                                              << "The number is not plural.";
    }

    void wrongParts()
    {
        QFETCH(QString, language);
        QFETCH(int, conjugation);
        QFETCH(int, form);
        QFETCH(QuizSelection, selection);
        QFETCH(QString, expected);
        QuizState quiz;
        quiz.quizConjugation = static_cast<qint16>(conjugation);
        quiz.quizFormNumber = static_cast<qint16>(form);
        quizAnalyseItem(quiz);
        const QString line = quizWrongParts(uilanguage::fromSetting(language), quiz, selection, quiz::tenseEntries(uilanguage::fromSetting(language)),
                                            quiz::conjugationEntries(uilanguage::fromSetting(language)));
        QCOMPARE(line, expected);
        // Ties the text to the verdict: the line is empty exactly when quizJudge says Right, so a
        // wrong answer cannot go unexplained.
        QCOMPARE(line.isEmpty(), quizJudge(quiz, selection) == QuizVerdict::Right);
    }
};

// Runs under a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestQuizTexts)
#include "test_quiz_texts.moc"
