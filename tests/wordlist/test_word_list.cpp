// The teacher's word list: what a line is read as, the whole paradigms of
// the list's words, the refused lines and files.

#include "base/program_state.h"
#include "nouns/noun_paradigms.h"
#include "record/review_forms.h"
#include "base/judged_answer.h"
#include "verbs/conjugation_drill.h"
#include "verbs/paradigm.h"
#include "wordlist/word_list.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives null unless the list holds exactly one verb and no refused line, so callers check it
// before use. The pointer leads into the list's own storage: keep the list in a variable that
// outlives it, and do not pass a temporary.
const ListVerb *onlyVerb(const wordlist::ParsedList &list)
{
    return list.verbs.size() == 1 && list.errors.isEmpty() ? &list.verbs.first() : nullptr;
}

// The same contract as onlyVerb, for a list of one noun.
const ListNoun *onlyNoun(const wordlist::ParsedList &list)
{
    return list.nouns.size() == 1 && list.errors.isEmpty() ? &list.nouns.first() : nullptr;
}

} // namespace

// Most tests here parse a line or a short list, take the word out of the result and build its
// forms, then compare them with literal text in which a colon after a vowel marks it long. The
// verb paradigms are also held against the built-in verbs. The remaining tests cover refused
// input, the drill's skipping and the lookup of recorded words.
class TestWordList : public QObject {
    Q_OBJECT
private slots:
    void sampleFile()
    {
        const wordlist::FileRead read = wordlist::readFile(QStringLiteral(QUINTARO_SOURCE_DIR "/data/sample-words.txt"));
        // Checked ahead of the contents, so that a file that cannot be read is reported with its
        // own reason and not as a wrong count.
        QVERIFY2(read.fileError.isEmpty(), qPrintable(read.fileError));
        QVERIFY(read.list.errors.isEmpty());
        QCOMPARE(read.list.verbs.size(), 10);
        QCOMPARE(read.list.nouns.size(), 10);
        // Every class of verb is there.
        for (int conjugation = 1; conjugation <= 5; ++conjugation) {
            // The state does the counting by class. A class with a count of 0 would leave the
            // sample without a verb to ask for that conjugation.
            WordListState state;
            state.verbs = read.list.verbs;
            QVERIFY(state.verbCount(conjugation) > 0);
        }
    }

    // A list verb is conjugated exactly as the built-in verb with the same
    // principal parts, however its long vowels are written.
    void verbParadigm_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("conjugation");
        QTest::addColumn<int>("entry"); // the built-in twin
        QTest::newRow("laudo macrons") << "laudō, laudāre, laudāvī, laudātum = praise" << 1 << 1;
        QTest::newRow("amo colons") << "amo:, ama:re, ama:vi:, ama:tum = love" << 1 << 2;
        // The long vowels of this verb lie in its endings, so they have to come from the
        // conjugation: the line has no marks, yet the forms must equal the built-in ones with
        // marks on.
        QTest::newRow("moneo unmarked") << "moneo, monere, monui, monitum = warn" << 2 << 1;
        // Here each macron is a character of its own, U+0304, after its vowel. The rows above use
        // the single letter ō or a colon, and all three spellings must be read alike.
        QTest::newRow("video combining") << QString::fromUtf8("video\u0304, vide\u0304re, vi\u0304di\u0304, vi\u0304sum = see")
                                         << 2 << 2;
        QTest::newRow("duco") << "dūcō, dūcere, dūxī, ductum = lead" << 3 << 1;
        QTest::newRow("lego") << "legō, legere, lēgī, lēctum = read" << 3 << 6;
        QTest::newRow("audio") << "audiō, audīre, audīvī, audītum = hear" << 4 << 1;
        QTest::newRow("invenio") << "inveniō, invenīre, invēnī, inventum = find" << 4 << 2;
        // Class 5 holds the verbs in -iō with an infinitive in -ere. The infinitive tells them
        // from class 4: capiō, capere against audiō, audīre.
        QTest::newRow("capio") << "capiō, capere, cēpī, captum = take" << 5 << 4;
        QTest::newRow("jacio") << "jaciō, jacere, jēcī, jactum = throw" << 5 << 5;
    }
    void verbParadigm()
    {
        QFETCH(QString, line);
        QFETCH(int, conjugation);
        QFETCH(int, entry);
        const wordlist::ParsedList list = wordlist::parse(line);
        const ListVerb *verb = onlyVerb(list);
        QVERIFY(verb);
        QCOMPARE(verb->conjugation, conjugation);
        // Once with colons for long vowels and once with no mark at all. The built-in side takes
        // the mark from the program state, the list side as an argument, so both must be given the
        // same one.
        for (const QString &mark : {QStringLiteral(":"), QString()}) {
            ProgramState builtIn;
            builtIn.lengthMark = mark;
            verbs::VerbChoice choice;
            choice.setEntry(conjugation, entry);
            buildParadigm(builtIn, choice);
            QString infinitive;
            // Forms are numbered from 1 to 126, hence 127 places; the loop below leaves place 0
            // alone. The infinitive is not among the numbered forms and comes back through the
            // optional pointer.
            const std::array<QString, 127> forms = wordlist::verbForms(*verb, mark, &infinitive);
            const auto same = [](const QString &a, const QString &b) { return a == b; };
            QVERIFY2(same(infinitive, builtIn.verbs.currentVerb[conjugation].infinitive), qPrintable(infinitive));
            // QVERIFY2 is used so that a failure names the form number along with both texts; a
            // bare comparison inside the loop would not tell which form differed.
            for (int form = 1; form <= VerbParadigm::Forms; ++form)
                QVERIFY2(same(forms[size_t(form)], builtIn.paradigm(conjugation, form)),
                         qPrintable(QStringLiteral("form %1: %2, built-in %3")
                                        .arg(form)
                                        .arg(forms[size_t(form)], builtIn.paradigm(conjugation, form))));
        }
    }

    // What only list verbs have: a perfect of their own in the first
    // conjugation, no supine, the short imperatives.
    void verbForms_data()
    {
        QTest::addColumn<QString>("line");
        // Form numbers go in rows of six, one row for a tense and mood: 6 * row + person, with
        // rows from 0 and persons from 1 to 6. So 19 = 6 * 3 + 1 is the first person singular of
        // the perfect, 62 = 6 * 10 + 2 the singular imperative and 85 = 6 * 14 + 1 the first
        // perfect passive form.
        QTest::addColumn<QList<int>>("forms");
        QTest::addColumn<QStringList>("expected");
        // The perfect must be built on the third part as written, stet-, and not on a regular
        // sta:v-. Forms 24, 27 and 55 show the same stem carried through the perfect, pluperfect
        // and pluperfect subjunctive.
        QTest::newRow("sto perfect") << "stō, stāre, stetī, statum = stand" << QList<int>{1, 19, 24, 27, 55, 62, 85}
                                     << QStringList{"sto:", "steti:", "stete:runt", "steterat", "stetissem", "sta:",
                                                    "status sum"};
        QTest::newRow("porto regular") << "portō, portāre, portāvī, portātum = carry" << QList<int>{19, 24, 31}
                                       << QStringList{"porta:vi:", "porta:ve:runt", "porta:vero:"};
        // Without a supine the forms made with the participle are empty strings, from 85 up to the
        // last one, 126. The passive of the present stem does not need it, so form 72 is still
        // timentur.
        QTest::newRow("timeo no supine")
            << "timeō, timēre, timuī, — = fear" << QList<int>{1, 19, 72, 85, 90, 97, 115, 126}
            << QStringList{"timeo:", "timui:", "timentur", "", "", "", "", ""};
        // A future participle in -ūrus is accepted as the fourth part, but it gives no perfect
        // passive: form 85 stays empty as with a dash, while the perfect active is built as usual.
        QTest::newRow("future participle only") << "careō, carēre, caruī, caritūrus = lack" << QList<int>{85, 21}
                                                << QStringList{"", "caruit"};
        QTest::newRow("dic") << "dīcō, dīcere, dīxī, dictum = say" << QList<int>{62, 65} << QStringList{"di:c", "di:cite"};
        // The short imperative passes to compounds of dūcō, and the plural keeps its full ending:
        // e:du:c, but e:du:cite.
        QTest::newRow("educ") << "ēdūcō, ēdūcere, ēdūxī, ēductum = lead out" << QList<int>{62, 65}
                              << QStringList{"e:du:c", "e:du:cite"};
        QTest::newRow("fac") << "faciō, facere, fēcī, factum = make" << QList<int>{62, 65, 1, 6}
                             << QStringList{"fac", "facite", "facio:", "faciunt"};
        // Unlike the compounds of dūcō, this compound of faciō does not take the short form, so a
        // rule that shortened whatever ends in -ficiō or -faciō would break this row.
        QTest::newRow("conficio keeps -e") << "cōnficiō, cōnficere, cōnfēcī, cōnfectum = finish" << QList<int>{62}
                                           << QStringList{"co:nfice"};
        // Form 88 is the first person plural of the perfect passive, where the participle has to
        // turn plural as well: missi: sumus, not missus.
        QTest::newRow("mitto") << "mittō, mittere, mīsī, missum = send" << QList<int>{1, 20, 62, 88}
                               << QStringList{"mitto:", "mi:sisti:", "mitte", "missi: sumus"};
        QTest::newRow("venio") << "veniō, venīre, vēnī, ventum = come" << QList<int>{6, 19, 62}
                               << QStringList{"veniunt", "ve:ni:", "veni:"};
        // The first part ends in -eō like a verb of the second conjugation; the infinitive in -āre
        // settles that it is of the first.
        QTest::newRow("creo first") << "creō, creāre, creāvī, creātum = create" << QList<int>{1, 2}
                                    << QStringList{"creo:", "crea:s"};
    }
    void verbForms()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, forms);
        QFETCH(QStringList, expected);
        const wordlist::ParsedList list = wordlist::parse(line);
        const ListVerb *verb = onlyVerb(list);
        QVERIFY(verb);
        const std::array<QString, 127> built = wordlist::verbForms(*verb, QStringLiteral(":"));
        // The two lists are matched by position, so a row needs an expected text for every form
        // number it names.
        for (qsizetype i = 0; i < forms.size(); ++i)
            QCOMPARE(built[size_t(forms.at(i))], expected.at(i));
    }

    // A tense drill passes over a conjugation whose list verb has no form of
    // the tense, at its start and after a right answer.
    void tenseDrillSkipsVerbsWithoutTheTense()
    {
        ProgramState state;
        // Both verbs lack a supine, so in classes 1 and 2 the whole perfect passive is empty.
        const wordlist::ParsedList list = wordlist::parse(QStringLiteral("stō, stāre, stetī, — = stand\n"
                                                                         "timeō, timēre, timuī, — = fear\n"));
        state.wordList.verbs = list.verbs;
        state.wordList.inUse = true;
        QVERIFY(verbs::acceptTenseMoodRow(state, 14)); // perfect indicative passive
        verbs::VerbChoice choice;
        // List entries are set for classes 1 and 2 alone. The list has no verb of class 3, which
        // is therefore expected to show the built-in dūcō, a verb with a perfect passive.
        choice.setListEntry(1, 1);
        choice.setListEntry(2, 1);
        buildParadigm(state, choice);
        verbs::skipEmptyFirstQuestion(state);
        QCOMPARE(state.chosenConjugation, qint16(3));
        // formOffset counts from 0 and the paradigm from 1, hence the + 1: offset 84 is form 85,
        // ductus sum.
        QCOMPARE(state.paradigm(3, state.formOffset + 1), "ductus sum");
        verbs::ConjugationDrill drill;
        state.chosenConjugation = 1; // as if the first had been asked
        // Person index 5 is the last of the six, and offset 6 * 14 + 5 = 89 points at form 90, the
        // end of the row. A right answer here ends the conjugation, so the drill has to look for
        // the next one: 2 is empty and it must stop at 3. Index and offset have to agree, as they
        // describe the same question.
        state.personIndex = 5;
        state.formOffset = qint16(6 * 14 + 5);
        QCOMPARE(verbs::advanceAfterRightAnswer(state, drill).next, verbs::NextQuestion::NextConjugation);
        QCOMPARE(state.chosenConjugation, qint16(3));
    }

    // One noun of every declension type, the i-stems included (marks on).
    void nounParadigm_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("nounClass");
        // The ten forms stand in the order nominative, genitive, dative, accusative, ablative,
        // first singular and then plural. The seventh is thus the genitive plural, which shows
        // most plainly whether a noun is an i-stem.
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QString>("heading");
        QTest::newRow("via") << "via, viae, f = road" << 1
                             << "via viae viae viam via: viae via:rum vii:s via:s vii:s" << "First Declension:";
        QTest::newRow("servus") << "servus, servī, m = slave" << 2
                                << "servus servi: servo: servum servo: servi: servo:rum servi:s servo:s servi:s"
                                << "Second Declension:";
        // puer and ager share class 3, and the genitive gives the stem: puerī keeps the e, agrī
        // drops it. The nominative alone could not tell them apart.
        QTest::newRow("puer") << "puer, puerī, m = boy" << 3
                              << "puer pueri: puero: puerum puero: pueri: puero:rum pueri:s puero:s pueri:s"
                              << "Second Declension:";
        QTest::newRow("ager") << "ager, agrī, m = field" << 3
                              << "ager agri: agro: agrum agro: agri: agro:rum agri:s agro:s agri:s" << "Second Declension:";
        QTest::newRow("bellum") << "bellum, bellī, n = war" << 4
                                << "bellum belli: bello: bellum bello: bella bello:rum belli:s bella belli:s"
                                << "Second Declension:";
        QTest::newRow("manus") << "manus, manūs, f = hand" << 5
                               << "manus manu:s manui: manum manu: manu:s manuum manibus manu:s manibus"
                               << "Fourth Declension:";
        QTest::newRow("cornu") << "cornū, cornūs, n = horn" << 6
                               << "cornu: cornu:s cornu: cornu: cornu: cornua cornuum cornibus cornua cornibus"
                               << "Fourth Declension:";
        // The e before the ending is short in rei: and long in die:i:. The dative must follow the
        // genitive as the teacher wrote it, though both nouns are of class 7.
        QTest::newRow("res") << "rēs, reī, f = thing" << 7 << "re:s rei: rei: rem re: re:s re:rum re:bus re:s re:bus"
                             << "Fifth Declension:";
        QTest::newRow("dies") << "diēs, diēī, m = day" << 7
                              << "die:s die:i: die:i: diem die: die:s die:rum die:bus die:s die:bus" << "Fifth Declension:";
        // The stem re:g- can be had only from the genitive, since the nominative re:x hides its
        // last consonant.
        QTest::newRow("rex") << "rēx, rēgis, m = king" << 8
                             << "re:x re:gis re:gi: re:gem re:ge re:ge:s re:gum re:gibus re:ge:s re:gibus"
                             << "Third Declension:";
        // An i-stem stays in class 8 with the other masculines and feminines. What changes is the
        // genitive plural, ci:vium against re:gum, and the heading.
        QTest::newRow("civis") << "cīvis, cīvis, m = citizen" << 8
                               << "ci:vis ci:vis ci:vi: ci:vem ci:ve ci:ve:s ci:vium ci:vibus ci:ve:s ci:vibus"
                               << "Third Declension (i-stem):";
        QTest::newRow("nubes") << "nūbēs, nūbis, f = cloud" << 8
                               << "nu:be:s nu:bis nu:bi: nu:bem nu:be nu:be:s nu:bium nu:bibus nu:be:s nu:bibus"
                               << "Third Declension (i-stem):";
        // The genitive is a syllable longer than the nominative here, as with rēx, yet urbs is an
        // i-stem: its stem urb- ends in two consonants.
        QTest::newRow("urbs") << "urbs, urbis, f = city" << 8
                              << "urbs urbis urbi: urbem urbe urbe:s urbium urbibus urbe:s urbibus"
                              << "Third Declension (i-stem):";
        // Has the same pattern as cīvis, with nominative and genitive alike, but is an exception
        // with canum. A rule that went by the endings alone would make it canium.
        QTest::newRow("canis no i-stem") << "canis, canis, m = dog" << 8
                                         << "canis canis cani: canem cane cane:s canum canibus cane:s canibus"
                                         << "Third Declension:";
        QTest::newRow("nomen") << "nōmen, nōminis, n = name" << 9
                               << "no:men no:minis no:mini: no:men no:mine no:mina no:minum no:minibus no:mina no:minibus"
                               << "Third Declension:";
        // A neuter i-stem differs from nōmen in more places: ablative in -i:, plural in -ia and
        // genitive plural in -ium, against no:mine, no:mina and no:minum.
        QTest::newRow("mare") << "mare, maris, n = sea" << 9
                              << "mare maris mari: mare mari: maria marium maribus maria maribus"
                              << "Third Declension (i-stem):";
        // The a is short in the nominative and long in the genitive, so the length too must come
        // from the second part.
        QTest::newRow("animal") << "animal, animālis, n = animal" << 9
                                << "animal anima:lis anima:li: animal anima:li: anima:lia anima:lium anima:libus "
                                   "anima:lia anima:libus"
                                << "Third Declension (i-stem):";
        QTest::newRow("cubile") << "cubīle, cubīlis, n = bed" << 9
                                << "cubi:le cubi:lis cubi:li: cubi:le cubi:li: cubi:lia cubi:lium cubi:libus cubi:lia "
                                   "cubi:libus"
                                << "Third Declension (i-stem):";
    }
    void nounParadigm()
    {
        QFETCH(QString, line);
        QFETCH(int, nounClass);
        QFETCH(QString, forms);
        QFETCH(QString, heading);
        const wordlist::ParsedList list = wordlist::parse(line);
        const ListNoun *noun = onlyNoun(list);
        QVERIFY(noun);
        QCOMPARE(noun->nounClass, nounClass);
        const nouns::ComposedNoun composed = nouns::composeListNoun(*noun, uilanguage::Language::English, QStringLiteral(":"));
        // Joined into one text so that a failure shows the whole paradigm. No form contains a
        // space, so the joined text stays unambiguous.
        QCOMPARE(QStringList(composed.forms.begin(), composed.forms.end()).join(u' '), forms);
        QCOMPARE(composed.heading, heading);
        const nouns::ComposedNoun unmarked = nouns::composeListNoun(*noun, uilanguage::Language::English, QString());
        // The expected text without marks is the same row with its colons taken out. remove
        // changes a string in place, so it works on a copy.
        QCOMPARE(QStringList(unmarked.forms.begin(), unmarked.forms.end()).join(u' '), QString(forms).remove(u':'));
    }

    void glossLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("gloss");
        // The gloss names nominative and genitive for this noun, then the gender. With Latin as
        // the language the meaning is left off, and an unknown setting falls back to English.
        QTest::newRow("English") << "English" << "ci:vis-ci:vis (m) = citizen";
        QTest::newRow("German") << "German" << "ci:vis-ci:vis (m) = Bürger";
        QTest::newRow("Latin") << "Latin" << "ci:vis-ci:vis (m)";
        QTest::newRow("other language: English") << "Klingon" << "ci:vis-ci:vis (m) = citizen";
    }
    void glossLines()
    {
        QFETCH(QString, language);
        QFETCH(QString, gloss);
        const wordlist::ParsedList list = wordlist::parse(QStringLiteral("cīvis, cīvis, m = citizen; Bürger"));
        const ListNoun *noun = onlyNoun(list);
        QVERIFY(noun);
        QCOMPARE(nouns::composeListNoun(*noun, uilanguage::fromSetting(language), QStringLiteral(":")).glossLine, gloss);
    }

    // The meaning and the record's key of a word.
    void meaningAndKey()
    {
        // Spaces around parts and meanings are dropped, and a # ends the line's content. The comma
        // after the = belongs to the English meaning; only the semicolon starts the German one.
        // The gender may have a full stop.
        const wordlist::ParsedList list = wordlist::parse(
            QStringLiteral("  portō , portāre,portāvī, portātum = carry, bear ;  tragen  # lesson 12\n"
                           "via, viae, f. = road"));
        QCOMPARE(list.errors.size(), 0);
        QCOMPARE(list.verbs.size(), 1);
        QCOMPARE(list.verbs.first().english, "carry, bear");
        QCOMPARE(list.verbs.first().german, "tragen");
        // The key is the class, the first two parts without marks and the English meaning. Leaving
        // out the marks keeps a learner's record attached when the teacher later adds macrons;
        // changing the English meaning makes a new key.
        QCOMPARE(list.verbs.first().key, "1 porto, portare = carry, bear");
        // Parts are kept with colons, whichever way the line wrote its long vowels.
        QCOMPARE(list.verbs.first().parts, "porto:, porta:re, porta:vi:, porta:tum");
        QCOMPARE(list.nouns.first().key, "1 via, viae = road");
        QCOMPARE(list.nouns.first().line, 2);
        QCOMPARE(list.nouns.first().german, QString());
        // The same word written with marks or without is the same word for the record.
        QCOMPARE(wordlist::parse(QStringLiteral("porto, portare, portavi, portatum = carry, bear")).verbs.first().key,
                 list.verbs.first().key);
    }

    // Refused lines: the line number and why; the good lines still load.
    void refusedLines_data()
    {
        QTest::addColumn<QString>("line");
        // Only a piece of the message, looked for with contains, so the rest of the wording may
        // change without breaking a row.
        QTest::addColumn<QString>("message");
        QTest::newRow("one part") << "porto = carry" << "too few parts";
        // A verb without a supine must say so with a dash. Three parts alone are refused, as the
        // missing one might be an oversight.
        QTest::newRow("verb of three parts") << "timeō, timēre, timuī = fear" << "too few parts: a verb needs its four";
        QTest::newRow("noun without gender") << "via, viae = road" << "a noun without a gender";
        QTest::newRow("bad gender") << "via, viae, x = road" << "the gender must be m, f or n";
        // This line and the next have three parts as well, but must be reported as deponent and
        // not as too short, so that test has to come ahead of the count of parts.
        QTest::newRow("deponent") << "hortor, hortārī, hortātus sum = urge" << "deponent";
        QTest::newRow("semi-deponent") << "audeō, audēre, ausus sum = dare" << "deponent";
        QTest::newRow("sum") << "sum, esse, fuī, futūrus = be" << "irregular";
        QTest::newRow("possum") << "possum, posse, potuī, — = can" << "irregular";
        QTest::newRow("eo") << "eō, īre, iī, itum = go" << "irregular";
        // Compounds count as irregular too, here of eō and, two rows on, of ferō.
        QTest::newRow("exeo") << "exeō, exīre, exiī, exitum = go out" << "irregular";
        QTest::newRow("fero") << "ferō, ferre, tulī, lātum = carry" << "irregular";
        QTest::newRow("affero") << "afferō, afferre, attulī, allātum = bring" << "irregular";
        QTest::newRow("volo") << "volō, velle, voluī, — = want" << "irregular";
        QTest::newRow("verb ending") << "portus, portāre, portāvī, portātum = carry" << "unrecognisable ending";
        QTest::newRow("infinitive misfit") << "portō, laudāre, laudāvī, laudātum = carry" << "does not fit";
        // The third part has to be the first person in -ī; portāvit is the third person. In the
        // same way the next row gives a participle in -us where the supine in -um belongs.
        QTest::newRow("perfect") << "portō, portāre, portāvit, portātum = carry" << "perfect";
        QTest::newRow("supine") << "portō, portāre, portāvī, portātus = carry" << "supine";
        QTest::newRow("noun ending") << "vir, virī, m = man" << "unrecognisable ending";
        QTest::newRow("genitive") << "via, viārum, f = road" << "unrecognisable ending";
        // The gender is checked against the ending in both directions: -um, -ī calls for n, and
        // -us, -ī does not allow it.
        QTest::newRow("neuter -um") << "bellum, bellī, m = war" << "the gender must be n";
        QTest::newRow("neuter -us") << "servus, servī, n = slave" << "the gender n does not fit";
        QTest::newRow("not a word") << "via!, viae, f = road" << "is not a Latin word";
        // No equals sign at all, while the next row has one with nothing after it; the two get
        // different messages.
        QTest::newRow("no meaning") << "via, viae, f" << "no meaning";
        QTest::newRow("empty meaning") << "via, viae, f = " << "no English meaning";
        QTest::newRow("too many") << "a, b, c, d, e = x" << "too many parts";
    }
    void refusedLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, message);
        // The tested line is the fourth: the comment and the empty line in front count too, so the
        // number matches what an editor shows. The good verb after it proves that reading goes on
        // past a refused line.
        const wordlist::ParsedList list =
            wordlist::parse(QStringLiteral("# a comment\n\nvia, viae, f = road\n") + line + QStringLiteral("\nportō, portāre, portāvī, portātum = carry\n"));
        QCOMPARE(list.errors.size(), 1);
        QCOMPARE(list.errors.first().line, 4);
        QVERIFY2(list.errors.first().message.contains(message), qPrintable(list.errors.first().message));
        QCOMPARE(list.nouns.size(), 1);
        QCOMPARE(list.verbs.size(), 1);
        QCOMPARE(wordlist::errorLine(QStringLiteral("w.txt"), list.errors.first()),
                 QStringLiteral("w.txt:4: ") + list.errors.first().message);
    }

    void duplicates()
    {
        // The second line is a word of its own because its English meaning differs. The third is a
        // duplicate of the first in spite of its German meaning, which is not part of the key, and
        // the message names the line that came first.
        const wordlist::ParsedList list = wordlist::parse(QStringLiteral("via, viae, f = road\n"
                                                                         "via, viae, f = way\n"
                                                                         "via, viae, f = road; Weg\n"));
        QCOMPARE(list.nouns.size(), 2);
        QCOMPARE(list.errors.size(), 1);
        QCOMPARE(list.errors.first().line, 3);
        QCOMPARE(list.errors.first().message, "duplicate word: the same as line 1");
    }

    // The review finds a list word by its key, with the marks of today, as
    // long as the list has it.
    void reviewOfListWords()
    {
        WordListState state;
        const wordlist::ParsedList list =
            wordlist::parse(QStringLiteral("portō, portāre, portāvī, portātum = carry; tragen\ncīvis, cīvis, m = citizen"));
        state.verbs = list.verbs;
        state.nouns = list.nouns;
        // The key holds no marks, so the form is built anew from the list's verb with the mark
        // passed in: form 19 becomes porta:vi:, and the lemma line shows the infinitive with its
        // meaning.
        const reviewforms::AskedForm verb = reviewforms::askedListForm(
            record::Conjugation, QStringLiteral("1 porto, portare = carry"), state, 19, uilanguage::Language::English, QStringLiteral(":"));
        QVERIFY(verb.known);
        QCOMPARE(verb.expected, "porta:vi:");
        QCOMPARE(verb.lemmaLine, "porta:re = carry");
        QCOMPARE(verb.formName, "The 1st person singular, Perfect Indicative");
        // Slot 7 is the genitive plural, and the empty mark gives it without colons.
        const reviewforms::AskedForm noun = reviewforms::askedListForm(
            record::Declension, QStringLiteral("8 civis, civis = citizen"), state, 7, uilanguage::Language::German, QString());
        QVERIFY(noun.known);
        QCOMPARE(noun.expected, "civium");
        // A recorded word that is no longer in the list comes back as not known; the caller must
        // check this before using the other fields.
        QVERIFY(!reviewforms::askedListForm(record::Conjugation, QStringLiteral("1 amo, amare = love"), state, 19,
                                            uilanguage::Language::English, QStringLiteral(":"))
                     .known);
        // Keys of list words must be told apart from those of built-in entries, since the two are
        // looked up in different places.
        QVERIFY(wordlist::isRecordKey(list.verbs.first().key));
        QVERIFY(!wordlist::isRecordKey(record::itemKey(1, 3)));
    }

    // Files refused whole, through the safe reader.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // The lone bytes e9 and ed are é and í in Latin-1 but not valid UTF-8. The first line is
        // good, and still nothing of the file may be loaded.
        QTest::newRow("not UTF-8") << QByteArray("via, viae, f = road\nr\xe9s, re\xed, f = thing\n") << "not UTF-8";
        // One byte over the limit. The content would otherwise pass as a single comment, so the
        // size is the one reason to refuse it.
        QTest::newRow("larger than 1 MiB") << QByteArray(wordlist::MaxFileBytes + 1, '#') << "larger than 1 MiB";
        // Empty content stands for the folder case: the test then passes the temporary folder's
        // own path and writes no file.
        QTest::newRow("folder") << QByteArray() << "not a regular file";
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("words.txt"));
        if (content.isEmpty()) {
            path = dir.path();
        } else {
            // The file object ends with this block, which closes it and writes out its buffer
            // before readFile opens the same path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const wordlist::FileRead read = wordlist::readFile(path);
        QVERIFY2(read.fileError.contains(message), qPrintable(read.fileError));
        // A refused file must leave both lists empty, so that no part of it is taken for a usable
        // word list.
        QVERIFY(read.list.verbs.isEmpty() && read.list.nouns.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWordList)
#include "test_word_list.moc"
