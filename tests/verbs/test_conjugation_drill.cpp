// The conjugation drill without its window: the asked form and the judging
// of answers, where each right answer leads in both routes, quitting, the
// rows of the two choosers and the texts of the three windows by language.

#include "base/program_state.h"
#include "verbs/conjugation_drill.h"
#include "verbs/paradigm.h"
#include "verbs/verb_window_texts.h"

#include <QTest>

using verbs::NextQuestion;

// Checks the rules of the conjugation drill as plain functions on ProgramState and
// ConjugationDrill, with no window involved. Each test puts a state together, calls a function on
// it and compares the fields afterwards; the two walks call advanceAfterRightAnswer again and
// again until it reports the end. Forms are numbered from 1, six to a tense, while formOffset
// counts the same forms from 0, so offset 44 is form 45. The text tests turn a language name into
// a setting value first and then look up captions or chooser rows. The metatype declarations let
// the two enums serve as data columns.
Q_DECLARE_METATYPE(verbs::NextQuestion)
Q_DECLARE_METATYPE(verbs::ConjugationAccept)

namespace {

// A state at the given question: formOffset follows from tense and person.
ProgramState askedAt(int tenseMode, int conjugation, int tense, int personIndex)
{
    // Tense counts from 1 and person from 0: tense 8 with personIndex 2 gives 6 * 7 + 2 = 44,
    // which is form 45. Fields not set here keep their defaults.
    ProgramState s;
    s.tenseMode = qint16(tenseMode);
    s.chosenConjugation = qint16(conjugation);
    s.chosenTense = qint16(tense);
    s.personIndex = qint16(personIndex);
    s.formOffset = qint16(6 * (tense - 1) + personIndex);
    return s;
}

// One question of a walk, with the form counted from 1. The defaulted comparison lets whole lists
// of questions be compared at once.
struct Asked {
    int conjugation;
    int form;
    bool operator==(const Asked &) const = default;
};

} // namespace

// No state passes from one test to the next: each builds its own ProgramState, and where needed
// its own drill, so rows can be added or reordered freely.
class TestConjugationDrill : public QObject {
    Q_OBJECT
private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("lengthMark");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // The first conjugation's first verb is laud.
        QTest::newRow("marks on, marked") << ":" << 2 << "lauda:s" << true;
        // The mark setting works both ways: with marks on a missing colon is wrong, and with marks
        // off a typed colon is wrong, because the expected form then has none.
        QTest::newRow("marks on, unmarked") << ":" << 2 << "laudas" << false;
        QTest::newRow("marks off, unmarked") << "" << 2 << "laudas" << true;
        QTest::newRow("marks off, marked") << "" << 2 << "lauda:s" << false;
        QTest::newRow("capital letter") << "" << 1 << "Laudo" << false;
        // Blanks at either end are forgiven, but the blank inside a two-word form is part of the
        // answer, as the rows for form 85 show.
        QTest::newRow("trailing space") << "" << 1 << "laudo " << true;
        QTest::newRow("leading space") << "" << 1 << " laudo" << true;
        QTest::newRow("two words") << ":" << 85 << "lauda:tus sum" << true;
        QTest::newRow("two words, one space short") << ":" << 85 << "lauda:tussum" << false;
        // Form 61 is 6 * 10 + 1, the first person of tense 11, the imperative, which has no such
        // form. The table holds an empty string there, and an empty or blank box is the right
        // answer to it.
        QTest::newRow("empty imperative, empty box") << "" << 61 << "" << true;
        QTest::newRow("empty imperative, a blank") << "" << 61 << " " << true;
        QTest::newRow("empty box for a form") << "" << 1 << "" << false;
        QTest::newRow("other script") << "" << 1 << QString::fromUtf8("лаудо") << false;
        QTest::newRow("control characters") << "" << 1 << QString::fromUtf8("laudo\x01\x7f") << false;
        // Built from a QChar because a string literal would end at the NUL and test an empty box
        // instead.
        QTest::newRow("NUL") << "" << 1 << QString(QChar(0)) << false;
        QTest::newRow("very long") << "" << 1 << QString(100000, QLatin1Char('o')) << false;
    }

    void answers()
    {
        QFETCH(QString, lengthMark);
        QFETCH(int, form);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        ProgramState s;
        s.lengthMark = lengthMark;
        // The length mark must be in the state before this call, since the forms are built with
        // it. The default VerbChoice takes the first verb of each conjugation, which keeps the
        // expected words fixed.
        buildParadigm(s, verbs::VerbChoice{});
        s.chosenConjugation = 1;
        s.formOffset = qint16(form - 1);
        verbs::ConjugationDrill drill;
        verbs::setUpQuestion(s, drill);
        // The question is set up from formOffset, counted from 0, while paradigm() takes the form
        // number counted from 1; a slip of one between the two would show here.
        QCOMPARE(drill.expectedAnswer, s.paradigm(1, form));
        QCOMPARE(answers::isRightAnswer(typed, drill.expectedAnswer, lengthMark), right);
    }

    // Each row breaks one bound and keeps the other value valid. Conjugations run from 1 to 7 and
    // offsets from 0 to 125, so offset 126 would be form 127.
    void expectedFormOutsideTheTable_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("formOffset");
        QTest::newRow("no conjugation chosen") << 0 << 0;
        QTest::newRow("conjugation 8") << 8 << 0;
        QTest::newRow("past the last form") << 1 << 126;
        QTest::newRow("before the first form") << 1 << -1;
    }

    void expectedFormOutsideTheTable()
    {
        QFETCH(int, conjugation);
        QFETCH(int, formOffset);
        ProgramState s;
        buildParadigm(s, verbs::VerbChoice{});
        s.chosenConjugation = qint16(conjugation);
        s.formOffset = qint16(formOffset);
        // Outside the table the lookup has to yield an empty string instead of reading past either
        // end.
        QCOMPARE(verbs::expectedForm(s), QString());
    }

    // The first four columns place the drill at a question just answered rightly; the others are
    // the reported step and the state after it.
    void afterRightAnswer_data()
    {
        QTest::addColumn<int>("tenseMode");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("personIndex");
        QTest::addColumn<NextQuestion>("next");
        QTest::addColumn<bool>("emptyBoxes");
        QTest::addColumn<bool>("beep");
        QTest::addColumn<int>("conjugationAfter");
        QTest::addColumn<int>("tenseAfter");
        QTest::addColumn<int>("formOffsetAfter");
        QTest::addColumn<int>("personIndexAfter");
        QTest::addColumn<int>("drillActiveAfter");
        // Whole-conjugation drill.
        QTest::newRow("next person") << 0 << 1 << 1 << 0 << NextQuestion::NextPerson << false << false << 1 << 1 << 1 << 1 << 1;
        // Tense 4 with personIndex 4 is offset 6 * 3 + 4 = 22, and the next person moves it to 23
        // with the tense unchanged.
        QTest::newRow("fifth person") << 0 << 3 << 4 << 4 << NextQuestion::NextPerson << false << false << 3 << 4 << 23 << 5 << 1;
        QTest::newRow("tense complete") << 0 << 1 << 1 << 5 << NextQuestion::NextTense << true << false << 1 << 2 << 6 << 0 << 1;
        QTest::newRow("imperative complete") << 0 << 2 << 11 << 5 << NextQuestion::NextTense << true << false << 2 << 12 << 66 << 0 << 1;
        // Offset 6 * 20 + 5 = 125 is the last form. Offset, person and drillActive go to 0, while
        // conjugation and tense stay where the drill ended.
        QTest::newRow("form 126") << 0 << 1 << 21 << 5 << NextQuestion::VerbDone << false << false << 1 << 21 << 0 << 0 << 0;
        QTest::newRow("form 126, third -io") << 0 << 5 << 21 << 5 << NextQuestion::VerbDone << false << false << 5 << 21 << 0 << 0 << 0;
        QTest::newRow("esse, form 64") << 0 << 6 << 11 << 3 << NextQuestion::NextPerson << false << false << 6 << 11 << 64 << 4 << 1;
        // Esse stops inside a tense: offset 6 * 10 + 4 = 64 is form 65, its last. Unlike the
        // regular verbs at form 126, it ends with a beep.
        QTest::newRow("esse after este") << 0 << 6 << 11 << 4 << NextQuestion::VerbDone << false << true << 6 << 11 << 0 << 0 << 0;
        QTest::newRow("velle, form 59") << 0 << 7 << 10 << 4 << NextQuestion::NextPerson << false << false << 7 << 10 << 59 << 5 << 1;
        // Velle ends on a full tense, 6 * 9 + 5 = 59 or form 60, so the end of the verb has to be
        // recognised before the step to tense 11.
        QTest::newRow("velle after form 60") << 0 << 7 << 10 << 5 << NextQuestion::VerbDone << false << true << 7 << 10 << 0 << 0 << 0;
        // Tense drill.
        QTest::newRow("tense drill, next person") << 1 << 1 << 8 << 2 << NextQuestion::NextPerson << false << false << 1 << 8 << 45 << 3 << 1;
        // The tense stays and the offset falls back to its first form: from 47 to 6 * 7 = 42, now
        // for conjugation 2.
        QTest::newRow("tense drill, next conjugation") << 1 << 1 << 8 << 5 << NextQuestion::NextConjugation << true << true << 2 << 8 << 42 << 0 << 1;
        // The conjugation still moves on to 5 when the drill is done, and the offset returns to
        // the start of the tense, not to 0 as after a whole verb.
        QTest::newRow("tense drill, after conjugation 4") << 1 << 4 << 8 << 5 << NextQuestion::TenseDrillDone << true << true << 5 << 8 << 42 << 0 << 0;
        // Offset 125 ends a whole-conjugation drill but not this one; the tense route goes back to
        // 6 * 20 = 120 and asks the next conjugation.
        QTest::newRow("tense drill of tense 21") << 1 << 1 << 21 << 5 << NextQuestion::NextConjugation << true << true << 2 << 21 << 120 << 0 << 1;
        QTest::newRow("tense drill, tense 1 done") << 1 << 3 << 1 << 5 << NextQuestion::NextConjugation << true << true << 4 << 1 << 0 << 0 << 1;
    }

    void afterRightAnswer()
    {
        QFETCH(int, tenseMode);
        QFETCH(int, conjugation);
        QFETCH(int, tense);
        QFETCH(int, personIndex);
        QFETCH(NextQuestion, next);
        QFETCH(bool, emptyBoxes);
        QFETCH(bool, beep);
        ProgramState s = askedAt(tenseMode, conjugation, tense, personIndex);
        verbs::ConjugationDrill drill;
        // Set to 1 beforehand so that the rows ending a drill can show it being cleared, and the
        // others show it left alone.
        drill.drillActive = 1;
        const verbs::AfterRight step = verbs::advanceAfterRightAnswer(s, drill);
        QCOMPARE(step.next, next);
        QCOMPARE(step.emptyBoxes, emptyBoxes);
        QCOMPARE(step.beep, beep);
        // QTEST fetches the named column itself and compares it with the value, which is why the
        // "After" columns are not fetched above.
        QTEST(int(s.chosenConjugation), "conjugationAfter");
        QTEST(int(s.chosenTense), "tenseAfter");
        QTEST(int(s.formOffset), "formOffsetAfter");
        QTEST(int(s.personIndex), "personIndexAfter");
        QTEST(int(drill.drillActive), "drillActiveAfter");
        // The step must never switch the route, or the next right answer would follow the other
        // drill's rules.
        QCOMPARE(s.tenseMode, qint16(tenseMode));
    }

    // A whole drill asks every form of its verb once, in order, and ends.
    void wholeConjugationWalk_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("forms");
        QTest::addColumn<int>("beeps");
        for (int c = 1; c <= 5; ++c)
            QTest::addRow("conjugation %d", c) << c << 126 << 0;
        // The walk must end after exactly this many questions: 65 is ten full tenses and five
        // forms of the eleventh, and 60 is ten full tenses.
        QTest::newRow("esse") << 6 << 65 << 1;
        QTest::newRow("velle") << 7 << 60 << 1;
    }

    void wholeConjugationWalk()
    {
        QFETCH(int, conjugation);
        QFETCH(int, forms);
        QFETCH(int, beeps);
        ProgramState s = askedAt(0, conjugation, 1, 0);
        verbs::ConjugationDrill drill;
        drill.drillActive = 1;
        int asked = 0;
        int beeped = 0;
        for (;;) {
            // Offset, tense and person describe the same question and have to agree at each step,
            // not just at the end.
            QCOMPARE(s.formOffset, qint16(6 * (s.chosenTense - 1) + s.personIndex));
            // At this point asked is the number of questions already answered, so equality proves
            // that no form was skipped or asked twice.
            QCOMPARE(s.formOffset, qint16(asked));
            ++asked;
            // Stops the endless loop if the end is never reported: the longest verb has 126 forms,
            // and a failed check returns from the test.
            QVERIFY(asked <= 126);
            const verbs::AfterRight step = verbs::advanceAfterRightAnswer(s, drill);
            beeped += step.beep;
            if (step.next == NextQuestion::VerbDone)
                break;
            // The two outcomes of the tense route count as failures here, since tenseMode is 0.
            QVERIFY(step.next == NextQuestion::NextPerson || step.next == NextQuestion::NextTense);
        }
        QCOMPARE(asked, forms);
        QCOMPARE(beeped, beeps);
        QCOMPARE(s.formOffset, qint16(0));
        QCOMPARE(s.personIndex, qint16(0));
    }

    // Chosen in the tense/mood chooser, then built: the tense stays as
    // chosen, and the drill asks its six forms for conjugations 1 to 4.
    void tenseDrillWalk()
    {
        ProgramState s;
        s.tenseMode = 0; // the activation of the tense/mood chooser was missed
        // Row 7 is tense 8, as rows count from 0. Accepting it has to switch the tense route on by
        // itself, because the walk below ends only at TenseDrillDone.
        QVERIFY(verbs::acceptTenseMoodRow(s, 7));
        buildParadigm(s, verbs::VerbChoice{});
        // Building the paradigm comes after the choice and must leave the chosen tense alone, or
        // the drill would ask a different one.
        QCOMPARE(s.chosenTense, qint16(8));
        verbs::ConjugationDrill drill;
        drill.drillActive = 1;
        QList<Asked> asked;
        int beeps = 0;
        // The drill takes 24 questions. The bound of 100 ends a walk that never finishes, and the
        // longer list then fails the comparison below.
        for (int guard = 0; guard < 100; ++guard) {
            asked.append({s.chosenConjugation, s.formOffset + 1});
            const verbs::AfterRight step = verbs::advanceAfterRightAnswer(s, drill);
            beeps += step.beep;
            if (step.next == NextQuestion::TenseDrillDone)
                break;
        }
        QList<Asked> expected;
        for (int c = 1; c <= 4; ++c)
            for (int form = 43; form <= 48; ++form)
                expected.append({c, form});
        QCOMPARE(asked, expected);
        // One beep for each completed conjugation, including the last, where the drill ends.
        QCOMPARE(beeps, 4);
        QCOMPARE(drill.drillActive, qint16(0));
    }

    void quit_data()
    {
        QTest::addColumn<int>("tenseMode");
        QTest::addColumn<bool>("toTenseMoodChooser");
        QTest::newRow("whole conjugation") << 0 << false;
        QTest::newRow("tense drill") << 1 << true;
    }

    void quit()
    {
        QFETCH(int, tenseMode);
        QFETCH(bool, toTenseMoodChooser);
        // All position fields start away from their reset values (offset 6 * 8 + 4 = 52), so a
        // reset left out would be noticed.
        ProgramState s = askedAt(tenseMode, 3, 9, 4);
        s.answersGiven = 7;
        s.rightAnswers = 5;
        s.scorePercent = 71;
        verbs::ConjugationDrill drill;
        drill.drillActive = 1;
        // The return value says where quitting leads: true back to the tense/mood chooser, false
        // for a whole-conjugation drill.
        QCOMPARE(verbs::quitDrill(s, drill), toTenseMoodChooser);
        QCOMPARE(s.formOffset, qint16(0));
        QCOMPARE(s.chosenTense, qint16(1));
        QCOMPARE(s.personIndex, qint16(0));
        QCOMPARE(drill.drillActive, qint16(0));
        // Quitting clears the position but keeps the conjugation and the running score.
        QCOMPARE(s.chosenConjugation, qint16(3));
        QCOMPARE(s.answersGiven, 7);
        QCOMPARE(s.rightAnswers, 5);
        QCOMPARE(s.scorePercent, qint16(71));
    }

    void conjugationRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<verbs::ConjugationAccept>("result");
        QTest::addColumn<int>("conjugationAfter");
        QTest::addColumn<int>("tenseModeAfter");
        // Before each row: chosenConjugation 3, tenseMode 1.
        QTest::newRow("first") << 0 << verbs::ConjugationAccept::Drill << 1 << 0;
        QTest::newRow("third -io") << 4 << verbs::ConjugationAccept::Drill << 5 << 0;
        QTest::newRow("velle") << 6 << verbs::ConjugationAccept::Drill << 7 << 0;
        // Row 7 names no conjugation. It only asks for the second chooser, so both fields keep
        // their earlier values, while rows 0 to 6 store row + 1 and clear tenseMode.
        QTest::newRow("a particular tense") << 7 << verbs::ConjugationAccept::TenseMoodChooser << 3 << 1;
        // A list without a selection reports row -1. That and a row past the end must change
        // nothing.
        QTest::newRow("none selected") << -1 << verbs::ConjugationAccept::Nothing << 3 << 1;
        QTest::newRow("past the list") << 8 << verbs::ConjugationAccept::Nothing << 3 << 1;
    }

    void conjugationRows()
    {
        QFETCH(int, row);
        ProgramState s;
        s.chosenConjugation = 3;
        s.tenseMode = 1;
        QTEST(verbs::acceptConjugationRow(s, row), "result");
        QTEST(int(s.chosenConjugation), "conjugationAfter");
        QTEST(int(s.tenseMode), "tenseModeAfter");
    }

    void tenseMoodRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("tenseAfter");
        QTest::addColumn<int>("formOffsetAfter");
        // Before each row: chosenTense 5, chosenConjugation 3, formOffset 27, personIndex 3.
        QTest::newRow("present indicative") << 0 << true << 1 << 0;
        // Row 16 becomes tense 17, and its first form lies at offset 6 * 16 = 96.
        QTest::newRow("passive future perfect") << 16 << true << 17 << 96;
        QTest::newRow("passive pluperfect subjunctive") << 20 << true << 21 << 120;
        QTest::newRow("none selected") << -1 << false << 5 << 27;
        QTest::newRow("past the list") << 21 << false << 5 << 27;
    }

    void tenseMoodRows()
    {
        QFETCH(int, row);
        QFETCH(bool, accepted);
        ProgramState s;
        s.chosenTense = 5;
        s.chosenConjugation = 3;
        s.formOffset = 27;
        s.personIndex = 3;
        QCOMPARE(verbs::acceptTenseMoodRow(s, row), accepted);
        QTEST(int(s.chosenTense), "tenseAfter");
        QTEST(int(s.formOffset), "formOffsetAfter");
        // An accepted row starts the drill at conjugation 1 and the first person; a refused one
        // leaves the earlier choice untouched.
        QCOMPARE(s.chosenConjugation, qint16(accepted ? 1 : 3));
        QCOMPARE(s.personIndex, qint16(accepted ? 0 : 3));
    }

    void resetConjugationChoice()
    {
        ProgramState s = askedAt(1, 4, 3, 2);
        verbs::resetConjugationChoice(s);
        QCOMPARE(s.tenseMode, qint16(0));
        QCOMPARE(s.chosenConjugation, qint16(0));
        QCOMPARE(s.formOffset, qint16(0));
        QCOMPARE(s.personIndex, qint16(0));
        // The tense alone survives this reset, so code that starts a drill afterwards cannot take
        // it to be 1.
        QCOMPARE(s.chosenTense, qint16(3));
    }

    void drillCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("hasTexts");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("plural");
        QTest::addColumn<QString>("help");
        QTest::newRow("English") << "English" << true << "&OK" << "&Quit" << "1st" << "Plural" << "Help=F1";
        QTest::newRow("German") << "German" << true << "&OK" << "&Abbrechen" << "1." << "Mehrzahl" << "Hilfe=F1";
        QTest::newRow("Latin") << "Latin" << true << "&Ita" << "&Reverte!" << "i" << "Numerus Pluralis" << "Auxilium=F1";
        // No texts of their own: the window keeps what it shows.
        QTest::newRow("French") << "French" << false << "" << "" << "" << "" << "";
        QTest::newRow("Spanish") << "Spanish" << false << "" << "" << "" << "" << "";
        // Language names are matched with their exact case, so "english" counts as unknown.
        QTest::newRow("lower case") << "english" << false << "" << "" << "" << "" << "";
        QTest::newRow("empty") << "" << false << "" << "" << "" << "" << "";
    }

    void drillCaptions()
    {
        QFETCH(QString, language);
        QFETCH(bool, hasTexts);
        const std::optional<verbs::DrillCaptions> c = verbs::drillCaptions(uilanguage::fromSetting(language));
        QCOMPARE(c.has_value(), hasTexts);
        // A language without captions has nothing to dereference; the count of texts is already
        // checked at this point.
        if (!c)
            return;
        QTEST(c->okButton, "ok");
        QTEST(c->quitButton, "quit");
        QTEST(c->firstPerson, "first");
        QTEST(c->plural, "plural");
        QTEST(c->helpLabel, "help");
    }

    void conjugationChooserTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row7");
        QTest::newRow("English") << "English" << "Choose a Conjugation" << "&Cancel"
                                 << "2nd Conjugation (moneo - mone:re)" << "A PARTICULAR TENSE or MOOD";
        QTest::newRow("German") << "German" << QString::fromUtf8("Eine Konjugation Auswählen") << "&Abbrechen"
                                << "2. Konjugation (moneo - mone:re)" << "EINE BESONDERE ZEITFORM";
        QTest::newRow("Latin") << "Latin" << "Conjugationem elige!" << "&Reverte!"
                               << "Secunda Conjugatio (moneo - mone:re)" << "Tempus et Modum elige!";
        // Every other language reads the English texts.
        QTest::newRow("French") << "French" << "Choose a Conjugation" << "&Cancel"
                                << "2nd Conjugation (moneo - mone:re)" << "A PARTICULAR TENSE or MOOD";
        // This chooser has no "no texts" case: an unknown language falls back to English, whereas
        // the drill captions and the tense/mood chooser report none.
        QTest::newRow("unknown") << "Norwegian" << "Choose a Conjugation" << "&Cancel"
                                 << "2nd Conjugation (moneo - mone:re)" << "A PARTICULAR TENSE or MOOD";
    }

    void conjugationChooserTexts()
    {
        QFETCH(QString, language);
        const verbs::ChooserTexts t = verbs::conjugationChooserTexts(uilanguage::fromSetting(language));
        QTEST(t.title, "title");
        QTEST(t.cancelButton, "cancel");
        // The row count is checked first because at() below must stay within the list; rows count
        // from 0, so at(1) is the second conjugation.
        QCOMPARE(t.rows.size(), verbs::ConjugationRows);
        QTEST(t.rows.at(1), "row1");
        QTEST(t.rows.at(verbs::TenseMoodRow), "row7");
    }

    void tenseMoodChooserTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("hasTexts");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("row6");
        QTest::addColumn<QString>("row16");
        const QString english = QStringLiteral("Select a Tense/Mood");
        QTest::newRow("English") << "English" << true << english << "Present Subjunctive" << "Passive Future Perfect";
        // French, Spanish and Italian get the English rows here, although the drill window has no
        // captions for French and Spanish.
        QTest::newRow("French") << "French" << true << english << "Present Subjunctive" << "Passive Future Perfect";
        QTest::newRow("Spanish") << "Spanish" << true << english << "Present Subjunctive" << "Passive Future Perfect";
        QTest::newRow("Italian") << "Italian" << true << english << "Present Subjunctive" << "Passive Future Perfect";
        QTest::newRow("German") << "German" << true << QString::fromUtf8("Eine Zeitform Auswählen")
                                << QString::fromUtf8("Präsens Konjunktiv") << "Passiv Futur Perfekt";
        QTest::newRow("Latin") << "Latin" << true << "Tempus et Modum elige!" << "Tempus Praesens Subjunctivum"
                               << "Tempus Passivum Futurum Perfectum";
        QTest::newRow("Norwegian") << "Norwegian" << false << "" << "" << "";
        QTest::newRow("empty") << "" << false << "" << "" << "";
    }

    void tenseMoodChooserTexts()
    {
        QFETCH(QString, language);
        QFETCH(bool, hasTexts);
        const std::optional<verbs::ChooserTexts> t = verbs::tenseMoodChooserTexts(uilanguage::fromSetting(language));
        QCOMPARE(t.has_value(), hasTexts);
        if (!t)
            return;
        // This chooser carries its prompt in the heading and leaves the title empty, the field the
        // conjugation chooser fills.
        QCOMPARE(t->title, QString());
        QTEST(t->heading, "heading");
        QCOMPARE(t->rows.size(), verbs::TenseMoodRows);
        QTEST(t->rows.at(6), "row6");
        QTEST(t->rows.at(16), "row16");
    }
};

// Runs without any application object, so code tested here must not come to depend on one, for
// instance through widgets or an event loop.
QTEST_APPLESS_MAIN(TestConjugationDrill)
#include "test_conjugation_drill.moc"
