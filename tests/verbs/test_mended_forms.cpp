// The corrected forms of the verb and noun tables, a few cells of each
// correction, built the way the drills build them (buildParadigm from a draw,
// the translation line of the drawn verb, buildNounParadigms from a draw),
// once with the vowel-length marks and once without. Beside them a few
// neighbouring cells that must stay as they are, so a correction that spread
// too far shows.

#include "verb_draws.h"

#include "nouns/noun_paradigms.h"
#include "base/program_state.h"
#include "verbs/paradigm.h"
#include "verbs/conjugation_drill.h"
#include "verbs/grammar_labels.h"
#include "verbs/translation.h"
#include "verbs/verb_window_texts.h"

#include <QTest>

using verbtest::drawingEntry;

namespace {

// The mark for the first pass of the two-pass tests; the second pass uses an empty string.
// Expected texts are written with this colon, so the marked pass can compare them as they stand.
const QString Marks = QStringLiteral(":");

// Form 0 stands for the infinitive.
QString verbCell(const ProgramState &state, int conjugation, int form)
{
    // The infinitive is a field of the current verb and not a cell of the paradigm. Paradigm forms
    // count from 1, which leaves 0 free to stand for it.
    return form == 0 ? state.verbs.currentVerb[conjugation].infinitive : state.paradigm(conjugation, form);
}

// Scripts the random values for one call of buildNounParadigms. That call draws a noun for every
// class in DrawOrder, so the list needs one value per class in the same order; a missing or
// shifted value would pick a different noun.
QList<double> nounDrawing(int nounClass, int number)
{
    QList<double> values;
    // The wanted class gets the value that selects the given number out of its noun count. The
    // other classes get 0.0, since their nouns are not looked at.
    for (const int c : nouns::DrawOrder)
        values << (c == nounClass ? ScriptedRandom::forIndex(number, nouns::nounCount(c)) : 0.0);
    return values;
}

// Takes its text by value because remove changes the string in place; the caller's expected text
// stays marked. Every colon goes, so "cre:sce:ba:mini:" becomes "crescebamini".
QString withoutMarks(QString text)
{
    return text.remove(u':');
}

} // namespace

// The tables for verb forms, German translations and nouns check each row twice, with the length
// mark and with an empty one. The tense-name test runs with marks only, and the form-name test
// builds no verb at all.
class TestMendedForms : public QObject {
    Q_OBJECT
private slots:
    void verbForms_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("entry");
        // Forms are numbered from 1 with six to a tense: form = 6 * (tense - 1) + person, where
        // persons 4 to 6 are the plural. Form 106 is 6 * 17 + 4, so tense 18, first person plural:
        // "traha:mur".
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("marked"); // without marks: the same with every colon gone

        // clang-format off
        // trahere, traho:
        QTest::newRow("trah: infinitive")            << 3 << 4 << 0   << "trahere";
        QTest::newRow("trah: present 1st sg")        << 3 << 4 << 1   << "traho:";
        QTest::newRow("trah: imperfect 3rd sg")      << 3 << 4 << 9   << "trahe:bat";
        QTest::newRow("trah: present subj. passive") << 3 << 4 << 106 << "traha:mur";
        // Form 19 is 6 * 3 + 1, the first person of the perfect. It has a stem of its own,
        // "tra:x", so a change to the present stem "trah" must not reach it.
        QTest::newRow("trah: perfect unchanged")     << 3 << 4 << 19  << "tra:xi:";
        // li:bera:re
        QTest::newRow("li:ber: infinitive")          << 1 << 3 << 0   << "li:bera:re";
        QTest::newRow("li:ber: present 1st sg")      << 1 << 3 << 1   << "li:bero:";
        QTest::newRow("li:ber: perfect 1st sg")      << 1 << 3 << 19  << "li:bera:vi:";
        QTest::newRow("li:ber: perfect passive")     << 1 << 3 << 85  << "li:bera:tus sum";
        // de:spicere, de:spexi:, de:spectum
        QTest::newRow("de:spic: infinitive")         << 5 << 2 << 0   << "de:spicere";
        QTest::newRow("de:spic: present 1st sg")     << 5 << 2 << 1   << "de:spicio:";
        QTest::newRow("de:spex: perfect 3rd pl")     << 5 << 2 << 24  << "de:spexe:runt";
        // Form 88 is tense 15, person 4. In the compound tenses the participle agrees in number:
        // plural "de:specti: sumus" here, against the singular "li:bera:tus sum" of form 85 above.
        QTest::newRow("de:spect: perfect passive")   << 5 << 2 << 88  << "de:specti: sumus";
        // du:c, the short imperative; the other verbs keep the class's e
        QTest::newRow("du:c: imperative sg")         << 3 << 1 << 62  << "du:c";
        // Form 65 is tense 11, person 5. Only the singular, form 62, is shortened; the plural
        // keeps its full ending.
        QTest::newRow("du:c: imperative pl")         << 3 << 1 << 65  << "du:cite";
        QTest::newRow("leg: imperative sg stays")    << 3 << 6 << 62  << "lege";
        QTest::newRow("ag: imperative sg stays")     << 3 << 2 << 62  << "age";
        // te:xi:, te:ctum
        QTest::newRow("te:x: perfect 1st sg")        << 3 << 3 << 19  << "te:xi:";
        QTest::newRow("te:x: pluperfect subj.")      << 3 << 3 << 60  << "te:xissent";
        QTest::newRow("te:ct: perfect passive")      << 3 << 3 << 85  << "te:ctus sum";
        // The long e belongs to the perfect and participle stems, "te:x" and "te:ct". The present
        // stem of the same verb stays short, so the stems cannot share one spelling.
        QTest::newRow("teg: present stays")          << 3 << 3 << 1   << "tego:";
        // present active, third conjugation: is, imus, itis
        QTest::newRow("present 3: legis")            << 3 << 6 << 2   << "legis";
        QTest::newRow("present 3: du:cimus")         << 3 << 1 << 4   << "du:cimus";
        QTest::newRow("present 3: cre:scitis")       << 3 << 7 << 5   << "cre:scitis";
        // The fourth conjugation has a long i in the second person where the third has a short
        // one. The two endings differ in the mark alone, so only the marked pass can tell them
        // apart.
        QTest::newRow("present 4 keeps i:s")         << 4 << 1 << 2   << "audi:s";
        // imperfect active, fourth and -io: ie:ba:s, ie:ba:mus, ie:ba:tis
        QTest::newRow("imperfect 4: audie:ba:s")     << 4 << 1 << 8   << "audie:ba:s";
        QTest::newRow("imperfect 4: invenie:ba:tis") << 4 << 2 << 11  << "invenie:ba:tis";
        QTest::newRow("imperfect 5: capie:ba:mus")   << 5 << 4 << 10  << "capie:ba:mus";
        QTest::newRow("imperfect 5: fodie:ba:tis")   << 5 << 1 << 11  << "fodie:ba:tis";
        // imperfect subjunctive active, -io: erem as the passive erer
        QTest::newRow("imperf. subj. 5: caperem")    << 5 << 4 << 43  << "caperem";
        // Form 44 is 6 * 7 + 2: tense 8, second person singular. The e before the r is short here,
        // although the imperfect indicative of the same verb, "fodie:ba:tis", has a long one.
        QTest::newRow("imperf. subj. 5: fodere:s")   << 5 << 1 << 44  << "fodere:s";
        QTest::newRow("imperf. subj. 5: jacerent")   << 5 << 5 << 48  << "jacerent";
        // perfect subjunctive active: eri:s, eri:mus, eri:tis in all five classes
        QTest::newRow("perf. subj. 1: lauda:veri:s")   << 1 << 1 << 50 << "lauda:veri:s";
        QTest::newRow("perf. subj. 2: monueri:mus")    << 2 << 1 << 52 << "monueri:mus";
        QTest::newRow("perf. subj. 3: e:geri:tis")     << 3 << 2 << 53 << "e:geri:tis";
        QTest::newRow("perf. subj. 4: audi:veri:s")    << 4 << 1 << 50 << "audi:veri:s";
        QTest::newRow("perf. subj. 5: ce:peri:mus")    << 5 << 4 << 52 << "ce:peri:mus";
        // Form 32 is the future perfect (tense 6), form 50 the perfect subjunctive (tense 9).
        // Their second persons, "lauda:veris" and "lauda:veri:s", both become "laudaveris" without
        // marks, so a correction applied to the wrong tense shows up only in the marked pass.
        QTest::newRow("future perfect keeps eris")     << 1 << 1 << 32 << "lauda:veris";
        QTest::newRow("perf. subj. 1st pl keeps erim") << 2 << 1 << 49 << "monuerim";
        // imperative plural: audi:te, capite
        QTest::newRow("imperative 4: audi:te")       << 4 << 1 << 65  << "audi:te";
        QTest::newRow("imperative 4: sanci:te")      << 4 << 8 << 65  << "sanci:te";
        QTest::newRow("imperative 5: capite")        << 5 << 4 << 65  << "capite";
        QTest::newRow("imperative 5: jacite")        << 5 << 5 << 65  << "jacite";
        // present passive: antur (class 1), i:mini: (class 4)
        QTest::newRow("present passive 1: amantur")  << 1 << 2 << 72  << "amantur";
        QTest::newRow("present passive 1: vocantur") << 1 << 5 << 72  << "vocantur";
        QTest::newRow("present passive 4: audi:mini:") << 4 << 1 << 71 << "audi:mini:";
        // Guards the neighbour of the corrected cell: the fourth conjugation has "iuntur" in the
        // present passive, form 72, and "iantur" in the present subjunctive passive, form 108.
        QTest::newRow("present passive 4 keeps iuntur") << 4 << 1 << 72 << "audiuntur";
        // imperfect passive, third conjugation: e:ba:ris ... e:ba:mini:
        QTest::newRow("imperf. passive 3: lege:ba:ris")   << 3 << 6 << 74 << "lege:ba:ris";
        QTest::newRow("imperf. passive 3: du:ce:ba:tur")  << 3 << 1 << 75 << "du:ce:ba:tur";
        QTest::newRow("imperf. passive 3: tege:ba:mur")   << 3 << 3 << 76 << "tege:ba:mur";
        QTest::newRow("imperf. passive 3: cre:sce:ba:mini:") << 3 << 7 << 77 << "cre:sce:ba:mini:";
        // present subjunctive passive: entur (class 1), iantur (classes 4 and 5)
        QTest::newRow("pres. subj. passive 1: laudentur")  << 1 << 1 << 108 << "laudentur";
        QTest::newRow("pres. subj. passive 4: audiantur")  << 4 << 1 << 108 << "audiantur";
        QTest::newRow("pres. subj. passive 5: capiantur")  << 5 << 4 << 108 << "capiantur";
        // The second conjugation keeps the e of its stem before "antur". The class 1 ending
        // "entur" must not spread to it.
        QTest::newRow("pres. subj. passive 2 keeps eantur") << 2 << 1 << 108 << "moneantur";
        // imperfect active, third conjugation: short a before final t and before nt
        QTest::newRow("imperfect 3: du:ce:bat")      << 3 << 1 << 9   << "du:ce:bat";
        QTest::newRow("imperfect 3: du:ce:bant")     << 3 << 1 << 12  << "du:ce:bant";
        QTest::newRow("imperfect 3: lege:bat")       << 3 << 6 << 9   << "lege:bat";
        QTest::newRow("imperfect 3: cre:sce:bant")   << 3 << 7 << 12  << "cre:sce:bant";
        // The a is short before a final t and before nt, but stays long before s and m. Forms 8
        // and 10 check that shortening forms 9 and 12 did not change the whole tense.
        QTest::newRow("imperfect 3 keeps e:ba:s")    << 3 << 1 << 8   << "du:ce:ba:s";
        QTest::newRow("imperfect 3 keeps e:ba:mus")  << 3 << 6 << 10  << "lege:ba:mus";
        QTest::newRow("imperfect 1 keeps a:bat")     << 1 << 1 << 9   << "lauda:bat";
        QTest::newRow("imperfect 2 keeps e:bant")    << 2 << 1 << 12  << "mone:bant";
        // kept on purpose
        QTest::newRow("kept: passive of cre:scere")  << 3 << 7 << 69  << "cre:scitur";
        // Form 69 is 6 * 11 + 3: present passive, third person singular. The cell is pinned so
        // that a later change to the passive endings does not drop it unnoticed.
        QTest::newRow("kept: passive of pa:re:re")   << 2 << 5 << 69  << "pa:re:tur";
        // clang-format on
    }
    void verbForms()
    {
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(int, form);
        QFETCH(QString, marked);
        // Each pass starts from a new state and a new scripted draw, so both build the same verb
        // and differ in the mark alone. The expected text is stripped for the second pass, which
        // spares a second column.
        for (const QString &mark : {Marks, QString()}) {
            ProgramState state;
            state.lengthMark = mark;
            ScriptedRandom random = drawingEntry(conjugation, entry);
            buildParadigm(state, random);
            QCOMPARE(verbCell(state, conjugation, form), mark.isEmpty() ? withoutMarks(marked) : marked);
        }
    }

    // Tense 7 is the present subjunctive, tense 17 the passive future perfect
    // (laudātus erit): the drill's label, the tense chooser's row and the
    // wrong-answer line's name of a form all say so. The line names tense,
    // mood and voice with the German school names and in the Latin genitive.
    void tenseNames_data()
    {
        // The label and the chooser row are separate texts and need not agree, so neither can be
        // derived from the other. For tense 17 in English the label ends in "Indicative" and the
        // row does not; for tense 14 it is the other way round.
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("tense");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("chooserRow");
        QTest::addColumn<QString>("named"); // the 2nd person singular in the wrong-answer line

        // clang-format off
        QTest::newRow("tense 7, English")  << "English" << 7  << "Present Subjunctive"                           << "Present Subjunctive"
                                           << "That is the 2nd person singular, Present Subjunctive.";
        QTest::newRow("tense 7, French")   << "French"  << 7  << "Present Subjunctive"                           << "Present Subjunctive"
                                           << "That is the 2nd person singular, Present Subjunctive.";
        QTest::newRow("tense 7, Latin")    << "Latin"   << 7  << "Tempus Praesens Subjunctivum"                  << "Tempus Praesens Subjunctivum"
                                           << "Haec forma est secunda persona singularis praesentis subjunctivi activi.";
        QTest::newRow("tense 17, English") << "English" << 17 << "Passive Future Perfect Indicative"             << "Passive Future Perfect"
                                           << "That is the 2nd person singular, Passive Future Perfect Indicative.";
        // The wrong-answer line uses other German names than the label: "Futur Perfekt" in the
        // label is "Futur II" in the line, and the voice comes last, as in "Futur II Passiv".
        QTest::newRow("tense 17, German")  << "German"  << 17 << "Passiv Futur Perfekt Indikativ"                << "Passiv Futur Perfekt"
                                           << "Das ist die 2. Person Singular, Futur II Passiv.";
        QTest::newRow("tense 17, Latin")   << "Latin"   << 17 << "Tempus Passivum Futurum Perfectum Indicativum" << "Tempus Passivum Futurum Perfectum"
                                           << "Haec forma est secunda persona singularis futuri perfecti indicativi passivi.";
        QTest::newRow("tense 14, English") << "English" << 14 << "Passive Future"                                << "Passive Future Indicative"
                                           << "That is the 2nd person singular, Passive Future.";
        QTest::newRow("tense 14, German")  << "German"  << 14 << "Passiv Futur"                                  << "Passiv Futur Indikativ"
                                           << "Das ist die 2. Person Singular, Futur I Passiv.";
        QTest::newRow("tense 14, Latin")   << "Latin"   << 14 << "Tempus Passivum Futurum"                       << "Tempus Passivum Futurum"
                                           << "Haec forma est secunda persona singularis futuri indicativi passivi.";
        QTest::newRow("tense 1, Latin")    << "Latin"   << 1  << "Tempus Praesens Indicativum"                   << "Tempus Praesens Indicativum"
                                           << "Haec forma est secunda persona singularis praesentis indicativi activi.";
        // The German line adds no word for the active: tense 6 is plain "Futur II", while its
        // passive counterpart, tense 17, is "Futur II Passiv".
        QTest::newRow("tense 6, German")   << "German"  << 6  << "Futur Perfekt Indikativ"                       << "Futur Perfekt Indikativ"
                                           << "Das ist die 2. Person Singular, Futur II.";
        QTest::newRow("tense 3, German")   << "German"  << 3  << "Futur Indikativ"                               << "Futur Indikativ"
                                           << "Das ist die 2. Person Singular, Futur I.";
        // The Latin line gives the imperative its mood alone. The other active tenses in this
        // table also name the voice, as in "praesentis indicativi activi".
        QTest::newRow("tense 11, Latin")   << "Latin"   << 11 << "Imperativus Modus"                             << "Imperativus Modus"
                                           << "Haec forma est secunda persona singularis imperativi.";
        QTest::newRow("tense 11, German")  << "German"  << 11 << "Imperativ"                                     << "Imperativ"
                                           << "Das ist die 2. Person Singular, Imperativ.";
        // clang-format on
    }
    void tenseNames()
    {
        QFETCH(QString, language);
        QFETCH(int, tense);
        QFETCH(QString, label);
        QFETCH(QString, chooserRow);
        QFETCH(QString, named);
        ProgramState state;
        state.uiLanguage = language;
        // The marks keep the typed form unambiguous. The second person of tense 6 is
        // "lauda:veris"; without marks it would read the same as that of tense 9, and one typed
        // text would fit two forms where the row expects a single name.
        state.lengthMark = Marks;
        ScriptedRandom random = drawingEntry(1, 1);
        buildParadigm(state, random);
        // Rows of the chooser count from 0 and tenses from 1, hence the minus one: tense 17 is row
        // 16. The choice has to be accepted before setUpQuestion, which builds the label from it.
        QVERIFY(verbs::acceptTenseMoodRow(state, tense - 1));
        verbs::ConjugationDrill drill;
        // Besides giving the label, this call prepares the drill that wrongAnswerNote reads below,
        // so it cannot be moved after it.
        QCOMPARE(verbs::setUpQuestion(state, drill).tenseName, label);
        QCOMPARE(verbs::tenseMoodChooserTexts(uilanguage::fromSetting(language))->rows.value(tense - 1), chooserRow);
        // The first person asked, the second typed: the line names what was typed.
        const QString typed = state.paradigm(1, 6 * (tense - 1) + 2);
        // For tense 17 the typed form is 6 * 16 + 2 = 98. The note receives only its text and has
        // to find tense and person from that.
        QCOMPARE(verbs::wrongAnswerNote(state, drill, typed), named);
    }

    // esse and velle have no passive: the Latin line names no voice for them.
    void formNamesOfEsse_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("name");
        // Form 8 is 6 * 1 + 2: the imperfect, second person singular. The last row asks for the
        // same form in conjugation 1, and the name differs just by the closing "activi".
        QTest::newRow("esse") << 6 << 8 << "secunda persona singularis imperfecti indicativi";
        QTest::newRow("velle") << 7 << 4 << "prima persona pluralis praesentis indicativi";
        QTest::newRow("laudare") << 1 << 8 << "secunda persona singularis imperfecti indicativi activi";
    }
    void formNamesOfEsse()
    {
        QFETCH(int, conjugation);
        QFETCH(int, form);
        QFETCH(QString, name);
        // The names follow from form number, language column and conjugation alone, so no verb is
        // drawn and no state is needed. One form in the list must give exactly one name.
        QCOMPARE(verbs::formNames({form}, uilanguage::Column::Latin, conjugation), QStringList{name});
    }

    void germanTranslations_data()
    {
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("tense");
        QTest::addColumn<int>("person");
        QTest::addColumn<QString>("expected");

        // clang-format off
        // sepeli:re is begraben; its vowel-changed stem is begräb
        QTest::newRow("begrab: present 1st sg")     << 4 << 4 << 1  << 1 << "ich begrabe";
        // The changed vowel belongs to the second and third person singular of the present. The
        // first person and the imperative keep "begrab", so the translation has to choose between
        // two present stems by person.
        QTest::newRow("begräb: present 2nd sg")     << 4 << 4 << 1  << 2 << "du begräbst";
        QTest::newRow("begräb: present 3rd sg")     << 4 << 4 << 1  << 3 << "er/ sie/ es begräbt";
        QTest::newRow("begrub: imperfect 2nd sg")   << 4 << 4 << 2  << 2 << "du begrubst";
        QTest::newRow("begraben: perfect 1st pl")   << 4 << 4 << 4  << 4 << "wir haben begraben";
        // The subjunctive is set in a frame, with a lead-in before the pronoun and dots after the
        // verb. The frame is part of the text the translation must return.
        QTest::newRow("begrübe: imperf. subj.")     << 4 << 4 << 8  << 1 << "(Sie glaubt,) ich begrübe ...";
        QTest::newRow("begrab: imperative sg")      << 4 << 4 << 11 << 2 << "begrab!";
        // circumveni:re: the participle of umgeben is umgeben
        QTest::newRow("umgeben: perfect 3rd sg")    << 4 << 7 << 4  << 3 << "er/ sie/ es hat umgeben";
        // The passive is "werden" plus the participle, so it depends on the same participle as the
        // perfect in the row above.
        QTest::newRow("umgeben: present passive")   << 4 << 7 << 12 << 1 << "ich werde umgeben";
        QTest::newRow("umgab: imperfect stays")     << 4 << 7 << 2  << 1 << "ich umgab";
        // fodere keeps graben
        QTest::newRow("fodere: du gräbst")          << 5 << 1 << 1  << 2 << "du gräbst";
        // "graben" forms its participle with ge-, while "begraben" and "umgeben" have none in
        // front. Each verb's participle must therefore stay its own.
        QTest::newRow("fodere: gegraben")           << 5 << 1 << 4  << 1 << "ich habe gegraben";
        // clang-format on
    }
    // Only the choice of verb, tense and person changes from row to row. The German text has no
    // length marks, so both passes expect the same string and nothing is stripped.
    void germanTranslations()
    {
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        QFETCH(int, tense);
        QFETCH(int, person);
        QFETCH(QString, expected);
        for (const QString &mark : {Marks, QString()}) {
            ProgramState state;
            state.uiLanguage = QStringLiteral("German");
            state.lengthMark = mark;
            state.tenseMode = 1;
            state.chosenTense = qint16(tense);
            state.chosenConjugation = qint16(conjugation);
            // The table counts persons from 1, the state from 0: "wir", person 4, is index 3.
            state.personIndex = qint16(person - 1);
            ScriptedRandom random = drawingEntry(conjugation, entry);
            buildParadigm(state, random);
            // The translation is optional. Wrapping the expected text in an optional makes a
            // missing translation fail the comparison, with no need to unwrap the result first.
            QCOMPARE(buildTranslation(state), std::optional<QString>(expected));
        }
    }

    void nouns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("nounClass");
        QTest::addColumn<int>("number");
        // Boxes 0 to 4 are the singular in the order nominative, genitive, dative, accusative,
        // ablative; 5 to 9 are the plural in the same order. Box 6 is thus the genitive plural, as
        // in "poe:ta:rum".
        QTest::addColumn<int>("box"); // -1: the gloss line, -2: the heading
        QTest::addColumn<QString>("marked"); // without marks: the same with every colon gone

        // clang-format off
        QTest::newRow("poe:ta: nominative")         << "English" << 1 << 10 << 0  << "poe:ta";
        QTest::newRow("poe:ta: genitive plural")    << "English" << 1 << 10 << 6  << "poe:ta:rum";
        QTest::newRow("poe:ta: gloss")              << "German"  << 1 << 10 << -1 << "poe:ta (m) = Dichter";
        QTest::newRow("ci:vita:s: nominative")      << "English" << 8 << 4  << 0  << "ci:vita:s";
        QTest::newRow("ci:vita:tis: genitive")      << "English" << 8 << 4  << 1  << "ci:vita:tis";
        // Class 8 glosses show nominative and genitive, the gender, then the meaning. In Latin
        // there is no meaning, and the line ends after the gender, as the "flo:s" row for Latin
        // shows.
        QTest::newRow("ci:vita:s: gloss")           << "English" << 8 << 4  << -1 << "ci:vita:s-ci:vita:tis (f) = city";
        QTest::newRow("flo:s is masculine")         << "English" << 8 << 6  << -1 << "flo:s-flo:ris (m) = flower";
        QTest::newRow("flo:s is masculine, Latin")  << "Latin"   << 8 << 6  << -1 << "flo:s-flo:ris (m)";
        QTest::newRow("virtu:s stays feminine")     << "English" << 8 << 2  << -1 << "virtu:s-virtu:tis (f) = courage";
        // The gloss of a class 7 noun is written without marks, "dies" even in the marked pass,
        // while its cells do carry them, as "die:i:" does two rows on.
        QTest::newRow("die:s is masculine")         << "English" << 7 << 2  << -1 << "dies (m) = day";
        QTest::newRow("die:s is masculine, German") << "German"  << 7 << 2  << -1 << "dies (m) = Tag";
        QTest::newRow("die:s: genitive stays")      << "English" << 7 << 2  << 1  << "die:i:";
        QTest::newRow("spe:s stays feminine")       << "English" << 7 << 3  << -1 << "spes (f) = hope";
        QTest::newRow("facie:s: nominative")        << "English" << 7 << 6  << 0  << "facie:s";
        QTest::newRow("facie:i:: genitive")         << "English" << 7 << 6  << 1  << "facie:i:";
        QTest::newRow("faciem: accusative")         << "English" << 7 << 6  << 3  << "faciem";
        QTest::newRow("facie:: ablative")           << "English" << 7 << 6  << 4  << "facie:";
        QTest::newRow("facie:rum: genitive plural") << "English" << 7 << 6  << 6  << "facie:rum";
        QTest::newRow("facie:s: gloss")             << "English" << 7 << 6  << -1 << "facies (f) = face";
        QTest::newRow("facie:s: gloss, German")     << "German"  << 7 << 6  << -1 << "facies (f) = Gesicht";
        QTest::newRow("facie:s: gloss, Latin")      << "Latin"   << 7 << 6  << -1 << "facies (f)";
        QTest::newRow("luxuria: decadence")         << "English" << 1 << 4  << -1 << "luxuria (f) = decadence";
        QTest::newRow("luxuria: German stays")      << "German"  << 1 << 4  << -1 << "luxuria (f) = Dekadenz";
        QTest::newRow("passus: Schritt")            << "German"  << 5 << 4  << -1 << "passus -us (m) = Schritt";
        QTest::newRow("passus: English stays")      << "English" << 5 << 4  << -1 << "passus -us (m) = step";
        // animal, a neuter i-stem with the long a of the oblique cases
        QTest::newRow("animal: nominative")         << "English" << 9 << 5  << 0  << "animal";
        QTest::newRow("animal: genitive")           << "English" << 9 << 5  << 1  << "anima:lis";
        QTest::newRow("animal: dative")             << "English" << 9 << 5  << 2  << "anima:li:";
        // As a neuter, the noun has the same form in nominative and accusative: "animal" in boxes
        // 0 and 3, "anima:lia" in 5 and 8. The long a appears in the other cases, so those cannot
        // be built from the nominative.
        QTest::newRow("animal: accusative")         << "English" << 9 << 5  << 3  << "animal";
        QTest::newRow("animal: ablative")           << "English" << 9 << 5  << 4  << "anima:li:";
        QTest::newRow("animal: nominative plural")  << "English" << 9 << 5  << 5  << "anima:lia";
        QTest::newRow("animal: genitive plural")    << "English" << 9 << 5  << 6  << "anima:lium";
        QTest::newRow("animal: dative plural")      << "English" << 9 << 5  << 7  << "anima:libus";
        QTest::newRow("animal: accusative plural")  << "English" << 9 << 5  << 8  << "anima:lia";
        QTest::newRow("animal: ablative plural")    << "English" << 9 << 5  << 9  << "anima:libus";
        QTest::newRow("animal: gloss")              << "English" << 9 << 5  << -1 << "animal-anima:lis (n) = an animal";
        QTest::newRow("animal: gloss, Latin")       << "Latin"   << 9 << 5  << -1 << "animal-anima:lis (n)";
        QTest::newRow("animal: heading")            << "English" << 9 << 5  << -2 << "Third Declension (i-stem):";
        QTest::newRow("animal: heading, German")    << "German"  << 9 << 5  << -2 << "3. Deklination (i-Stamm):";
        QTest::newRow("animal: heading, Latin")     << "Latin"   << 9 << 5  << -2 << "Tertia Declinatio (i-radix):";
        // Corpus and animal are both in class 9 but have different headings and ablatives,
        // "corpore" against "anima:li:". Heading and endings therefore depend on the noun drawn
        // and not on the class alone.
        QTest::newRow("corpus keeps its heading")   << "English" << 9 << 1  << -2 << "Third Declension:";
        QTest::newRow("corpus keeps corpore")       << "English" << 9 << 1  << 4  << "corpore";
        QTest::newRow("mare stays an i-stem")       << "English" << 9 << 4  << 6  << "marium";
        // fifth declension: -ei: after a consonant, -e:i: after a vowel
        QTest::newRow("rei: genitive")              << "English" << 7 << 1  << 1  << "rei:";
        QTest::newRow("rei: dative")                << "English" << 7 << 1  << 2  << "rei:";
        QTest::newRow("spei: genitive")             << "English" << 7 << 3  << 1  << "spei:";
        QTest::newRow("spei: dative")               << "English" << 7 << 3  << 2  << "spei:";
        QTest::newRow("fidei: genitive")            << "English" << 7 << 4  << 1  << "fidei:";
        QTest::newRow("fidei: dative")              << "English" << 7 << 4  << 2  << "fidei:";
        // The stem before the ending decides: "r", "sp" and "fid" end in a consonant and take a
        // short e, while "di", "speci" and "requi" end in i and keep it long.
        QTest::newRow("kept: die:i: dative")        << "English" << 7 << 2  << 2  << "die:i:";
        QTest::newRow("kept: specie:i:")            << "English" << 7 << 5  << 1  << "specie:i:";
        QTest::newRow("kept: requie:i:")            << "English" << 7 << 7  << 2  << "requie:i:";
        // The short e is limited to genitive and dative singular, boxes 1 and 2. The ablative
        // "re:" and the genitive plural "re:rum" of the same noun keep the long vowel.
        QTest::newRow("kept: re: ablative")         << "English" << 7 << 1  << 4  << "re:";
        QTest::newRow("kept: re:rum")               << "English" << 7 << 1  << 6  << "re:rum";
        // German meanings
        QTest::newRow("populus: Volk")              << "German"  << 2 << 2  << -1 << "populus (m) = Volk";
        QTest::newRow("numerus: Zahl")              << "German"  << 2 << 4  << -1 << "numerus (m) = Zahl";
        QTest::newRow("faber: Handwerker")          << "German"  << 3 << 5  << -1 << "faber (m) = Handwerker";
        QTest::newRow("homo:: Mensch")              << "German"  << 8 << 3  << -1 << "homo:-hominis (m) = Mensch";
        QTest::newRow("fru:ctus: Frucht")           << "German"  << 5 << 1  << -1 << "fru:ctus -us (m) = Frucht";
        QTest::newRow("populus: English stays")     << "English" << 2 << 2  << -1 << "populus (m) = people";
        QTest::newRow("homo:: English stays")       << "English" << 8 << 3  << -1 << "homo:-hominis (m) = man";
        QTest::newRow("fru:ctus: English stays")    << "English" << 5 << 1  << -1 << "fru:ctus -us (m) = fruit";
        // An unknown language shows the English meaning in the gloss line, so changing the German
        // word for a noun must leave this row as it is.
        QTest::newRow("fru:ctus: others stay")      << "Klingon" << 5 << 1  << -1 << "fru:ctus -us (m) = fruit";
        // clang-format on
    }
    void nouns()
    {
        QFETCH(QString, language);
        QFETCH(int, nounClass);
        QFETCH(int, number);
        QFETCH(int, box);
        QFETCH(QString, marked);
        // Each pass fills new tables from a new script, so no form or heading can remain from the
        // pass before.
        for (const QString &mark : {Marks, QString()}) {
            NounParadigms tables;
            ScriptedRandom random(nounDrawing(nounClass, number));
            buildNounParadigms(tables, uilanguage::fromSetting(language), mark, random);
            // Confirms that the script really drew the wanted noun before any cell is compared. If
            // DrawOrder or a noun count changes, the failure then points at the draw and not at a
            // spelling.
            QCOMPARE(tables.drawnEntry[nounClass], number);
            // The two negative box numbers are sorted out first, so only 0 and above reach
            // nounForms as an index. The reference binds to a member of tables, which lives until
            // the end of the pass.
            const QString &cell = box == -2   ? tables.declensionTitle[nounClass]
                                  : box == -1 ? tables.glossLine[nounClass]
                                              : tables.nounForms[nounClass][box];
            // A heading's colon is its own, not a length mark.
            QCOMPARE(cell, mark.isEmpty() && box != -2 ? withoutMarks(marked) : marked);
        }
    }
};

// Supplies a main function with a core application and no GUI, which is enough because the tests
// open no window. The moc include after it is needed because the class with Q_OBJECT is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(TestMendedForms)
#include "test_mended_forms.moc"
