// The adjectives' forms: every kind of adjective in the three degrees and
// genders, the irregular comparisons, the superlatives in -errimus and
// -illimus, and the third declension's i-stems.

#include "adjectives/adjective_drill.h"
#include "adjectives/adjective_lexicon.h"
#include "adjectives/adjective_texts.h"

#include <QTest>

using namespace adjectives;
// Checks the adjective lexicon, the forms built from it and the drill that asks for them, against
// written-out expectations. The form tests start from a lemma, which find turns into a lexicon
// entry, and hand that entry to the form builder with a degree, a gender and a length mark. The
// drill tests start from a Question, an adjective's index with a degree, and so rest on the
// lexicon's order: index 0 has to stay bonus, 13 fortis and 18 fe:li:x. A colon follows a long
// vowel, so bona and bona: are two different answers.
Q_DECLARE_METATYPE(adjectives::Degree)
Q_DECLARE_METATYPE(adjectives::Gender)

namespace {

// Walks the lexicon in order and returns the first entry whose lemma is equal character for
// character. Lemmas contain their colons, so a row has to say a:cer even where it expects forms
// without marks. An unknown lemma gives nullptr, which the caller has to check.
const Adjective *find(const QString &lemma)
{
    for (int i = 0; i < adjectiveCount(); ++i)
        if (lemma == QLatin1String(adjective(i).lemma))
            return &adjective(i);
    return nullptr;
}

} // namespace

// QTest runs the private slots as tests, in the order of their declaration. A slot whose name ends
// in _data is no test itself: it fills the table for the slot of the same name without that
// ending, which then runs once per row.
class TestAdjectiveForms : public QObject {
    Q_OBJECT
private slots:
    // A row asks for one table of forms. Slots 1 to 5 are the nominative, genitive, dative,
    // accusative and ablative singular, slots 6 to 10 the same cases in the plural. In the first
    // row bonum is slot 4, the accusative singular, and bono:rum slot 7, the genitive plural.
    void forms_data()
    {
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<Degree>("degree");
        QTest::addColumn<Gender>("gender");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("expected"); // slots 1..10, separated by blanks
        const Degree pos = Degree::Positive, comp = Degree::Comparative, sup = Degree::Superlative;
        const Gender m = Gender::Masculine, f = Gender::Feminine, n = Gender::Neuter;
        const QString on = QStringLiteral(":");
        // clang-format off
        QTest::newRow("bonus: positive m") << "bonus" << pos << m << on << "bonus boni: bono: bonum bono: boni: bono:rum boni:s bono:s boni:s";
        QTest::newRow("bonus: positive f") << "bonus" << pos << f << on << "bona bonae bonae bonam bona: bonae bona:rum boni:s bona:s boni:s";
        QTest::newRow("bonus: positive n") << "bonus" << pos << n << on << "bonum boni: bono: bonum bono: bona bono:rum boni:s bona boni:s";
        // Comparatives take consonant-stem endings: melio:re with a short e in slot 5 and
        // melio:rum in slot 7, where the positive of fortis has forti: and fortium.
        QTest::newRow("bonus: melior") << "bonus" << comp << m << on << "melior melio:ris melio:ri: melio:rem melio:re melio:re:s melio:rum melio:ribus melio:re:s melio:ribus";
        // A neuter's accusative equals its nominative in both numbers, here melius in slots 1 and
        // 4 and melio:ra in slots 6 and 9.
        QTest::newRow("bonus: melius") << "bonus" << comp << n << on << "melius melio:ris melio:ri: melius melio:re melio:ra melio:rum melio:ribus melio:ra melio:ribus";
        QTest::newRow("bonus: optima") << "bonus" << sup << f << on << "optima optimae optimae optimam optima: optimae optima:rum optimi:s optima:s optimi:s";
        // The feminine comparative has the same endings as the masculine one; compare the row for
        // maior.
        QTest::newRow("malus: peior") << "malus" << comp << f << on << "peior peio:ris peio:ri: peio:rem peio:re peio:re:s peio:rum peio:ribus peio:re:s peio:ribus";
        QTest::newRow("malus: pessimus") << "malus" << sup << m << on << "pessimus pessimi: pessimo: pessimum pessimo: pessimi: pessimo:rum pessimi:s pessimo:s pessimi:s";
        QTest::newRow("parvus: minus") << "parvus" << comp << n << on << "minus mino:ris mino:ri: minus mino:re mino:ra mino:rum mino:ribus mino:ra mino:ribus";
        QTest::newRow("parvus: minimum") << "parvus" << sup << n << on << "minimum minimi: minimo: minimum minimo: minima minimo:rum minimi:s minima minimi:s";
        QTest::newRow("magnus: maior") << "magnus" << comp << m << on << "maior maio:ris maio:ri: maio:rem maio:re maio:re:s maio:rum maio:ribus maio:re:s maio:ribus";
        QTest::newRow("magnus: maxima") << "magnus" << sup << f << on << "maxima maximae maximae maximam maxima: maximae maxima:rum maximi:s maxima:s maximi:s";
        QTest::newRow("longus: longior") << "longus" << comp << m << on << "longior longio:ris longio:ri: longio:rem longio:re longio:re:s longio:rum longio:ribus longio:re:s longio:ribus";
        QTest::newRow("longus: longissimus") << "longus" << sup << m << on << "longissimus longissimi: longissimo: longissimum longissimo: longissimi: longissimo:rum longissimi:s longissimo:s longissimi:s";
        QTest::newRow("li:ber keeps its e: m") << "li:ber" << pos << m << on << "li:ber li:beri: li:bero: li:berum li:bero: li:beri: li:bero:rum li:beri:s li:bero:s li:beri:s";
        QTest::newRow("li:ber keeps its e: f") << "li:ber" << pos << f << on << "li:bera li:berae li:berae li:beram li:bera: li:berae li:bera:rum li:beri:s li:bera:s li:beri:s";
        // A row may stop early: with two forms given, the test compares slots 1 and 2 and leaves
        // the other eight alone.
        QTest::newRow("miser: miserior") << "miser" << comp << f << on << "miserior miserio:ris";
        QTest::newRow("li:ber: li:berrimus") << "li:ber" << sup << m << on << "li:berrimus li:berrimi: li:berrimo: li:berrimum li:berrimo: li:berrimi: li:berrimo:rum li:berrimi:s li:berrimo:s li:berrimi:s";
        QTest::newRow("pulcher drops its e: m") << "pulcher" << pos << m << on << "pulcher pulchri: pulchro: pulchrum pulchro: pulchri: pulchro:rum pulchri:s pulchro:s pulchri:s";
        QTest::newRow("pulcher drops its e: n") << "pulcher" << pos << n << on << "pulchrum pulchri: pulchro: pulchrum pulchro: pulchra pulchro:rum pulchri:s pulchra pulchri:s";
        // The comparative is built on the stem without the e, pulchr-, but the superlative in the
        // next row on the masculine nominative: pulcher and -rima give pulcherrima. The rows for
        // a:crior and a:cerrimus show the same split.
        QTest::newRow("pulcher: pulchrius") << "pulcher" << comp << n << on << "pulchrius pulchrio:ris pulchrio:ri: pulchrius pulchrio:re pulchrio:ra pulchrio:rum pulchrio:ribus pulchrio:ra pulchrio:ribus";
        QTest::newRow("pulcher: pulcherrima") << "pulcher" << sup << f << on << "pulcherrima pulcherrimae pulcherrimae pulcherrimam pulcherrima: pulcherrimae pulcherrima:rum pulcherrimi:s pulcherrima:s pulcherrimi:s";
        // The genders of a:cer differ in slot 1: a:cer, a:cris, a:cre. Being an i-stem, it has
        // a:cri: in slot 5, a:crium in slot 7 and a neuter plural in -ia, a:cria.
        QTest::newRow("a:cer, three endings: m") << "a:cer" << pos << m << on << "a:cer a:cris a:cri: a:crem a:cri: a:cre:s a:crium a:cribus a:cre:s a:cribus";
        QTest::newRow("a:cer, three endings: f") << "a:cer" << pos << f << on << "a:cris a:cris a:cri: a:crem a:cri: a:cre:s a:crium a:cribus a:cre:s a:cribus";
        QTest::newRow("a:cer, three endings: n") << "a:cer" << pos << n << on << "a:cre a:cris a:cri: a:cre a:cri: a:cria a:crium a:cribus a:cria a:cribus";
        QTest::newRow("a:cer: a:crior") << "a:cer" << comp << m << on << "a:crior a:crio:ris a:crio:ri: a:crio:rem a:crio:re a:crio:re:s a:crio:rum a:crio:ribus a:crio:re:s a:crio:ribus";
        QTest::newRow("a:cer: a:cerrimus") << "a:cer" << sup << m << on << "a:cerrimus a:cerrimi: a:cerrimo: a:cerrimum a:cerrimo: a:cerrimi: a:cerrimo:rum a:cerrimi:s a:cerrimo:s a:cerrimi:s";
        // Unlike a:cer, celer has its e in the stem too, so the feminine is celeris and the
        // genitive plural celerium.
        QTest::newRow("celer keeps its e") << "celer" << pos << f << on << "celeris celeris celeri: celerem celeri: celere:s celerium celeribus celere:s celeribus";
        QTest::newRow("fortis, two endings: m") << "fortis" << pos << m << on << "fortis fortis forti: fortem forti: forte:s fortium fortibus forte:s fortibus";
        QTest::newRow("fortis, two endings: n") << "fortis" << pos << n << on << "forte fortis forti: forte forti: fortia fortium fortibus fortia fortibus";
        QTest::newRow("fortis: fortius") << "fortis" << comp << n << on << "fortius fortio:ris fortio:ri: fortius fortio:re fortio:ra fortio:rum fortio:ribus fortio:ra fortio:ribus";
        QTest::newRow("fortis: fortissima") << "fortis" << sup << f << on << "fortissima fortissimae fortissimae fortissimam fortissima: fortissimae fortissima:rum fortissimi:s fortissima:s fortissimi:s";
        // Here the superlative doubles the l of the stem, facil- giving facillimus, where fortis
        // takes -issimus.
        QTest::newRow("facilis: facillimus") << "facilis" << sup << m << on << "facillimus facillimi: facillimo: facillimum facillimo: facillimi: facillimo:rum facillimi:s facillimo:s facillimi:s";
        QTest::newRow("similis: simillimum") << "similis" << sup << n << on << "simillimum simillimi: simillimo: simillimum simillimo: simillima simillimo:rum simillimi:s simillima simillimi:s";
        QTest::newRow("fe:li:x, one ending: m") << "fe:li:x" << pos << m << on << "fe:li:x fe:li:cis fe:li:ci: fe:li:cem fe:li:ci: fe:li:ce:s fe:li:cium fe:li:cibus fe:li:ce:s fe:li:cibus";
        // With one ending for the three genders the neuter nominative is fe:li:x as well, and slot
        // 4 repeats it instead of taking the masculine fe:li:cem. The other forms show the stem
        // fe:li:c-.
        QTest::newRow("fe:li:x, one ending: n") << "fe:li:x" << pos << n << on << "fe:li:x fe:li:cis fe:li:ci: fe:li:x fe:li:ci: fe:li:cia fe:li:cium fe:li:cibus fe:li:cia fe:li:cibus";
        QTest::newRow("fe:li:x: fe:li:cissimus") << "fe:li:x" << sup << m << on << "fe:li:cissimus fe:li:cissimi: fe:li:cissimo: fe:li:cissimum fe:li:cissimo: fe:li:cissimi: fe:li:cissimo:rum fe:li:cissimi:s fe:li:cissimo:s fe:li:cissimi:s";
        QTest::newRow("ingens: ingentior") << "ingens" << comp << f << on << "ingentior ingentio:ris ingentio:ri: ingentio:rem ingentio:re ingentio:re:s ingentio:rum ingentio:ribus ingentio:re:s ingentio:ribus";
        QTest::newRow("ingens: f") << "ingens" << pos << f << on << "ingens ingentis ingenti: ingentem ingenti: ingente:s ingentium ingentibus ingente:s ingentibus";
        // An empty mark drops the colons from the result, not from the lemma used for the search:
        // a:cri: becomes acri.
        QTest::newRow("without length marks") << "a:cer" << pos << f << "" << "acris acris acri acrem acri acres acrium acribus acres acribus";
        // clang-format on
    }

    void forms()
    {
        QFETCH(QString, lemma);
        QFETCH(Degree, degree);
        QFETCH(Gender, gender);
        QFETCH(QString, mark);
        QFETCH(QString, expected);
        const Adjective *a = find(lemma);
        // Stops here on a lemma the lexicon lacks, before the pointer is dereferenced below.
        QVERIFY(a);
        // The namespace has to be written out: inside the class the plain name forms means this
        // test slot, which hides the function in spite of the using directive.
        const Forms got = adjectives::forms(*a, degree, gender, mark);
        const QStringList want = expected.split(QLatin1Char(' '));
        QStringList shown(got.begin(), got.end());
        // Compares as many slots as the row lists. If the builder returned fewer than that, the
        // two lists would differ in length and the comparison would fail.
        QCOMPARE(shown.mid(0, want.size()), want);
    }

    // Every adjective has its meanings and ten forms in every degree and
    // gender, none of them empty.
    void lexiconIsComplete()
    {
        QVERIFY(adjectiveCount() >= 13);
        for (int i = 0; i < adjectiveCount(); ++i) {
            const Adjective &a = adjective(i);
            // The pointer is tested before its first character is read, so a null meaning and an
            // empty one both fail the check without a crash.
            QVERIFY(a.english && *a.english);
            QVERIFY(a.german && *a.german);
            // The casts from int below need enumerators numbered from 0 without gaps up to the two
            // counts.
            for (int d = 0; d < DegreeCount; ++d)
                for (int g = 0; g < GenderCount; ++g)
                    for (const QString &form : adjectives::forms(a, Degree(d), Gender(g), QStringLiteral(":")))
                        QVERIFY2(!form.isEmpty(), a.lemma);
        }
    }

    // The drill's boxes: case by case, masculine, feminine, neuter; their
    // record numbers come back as the same question and box.
    void boxesAndRecordNumbers()
    {
        // A box is three times its slot, counted from 0, plus its gender. Box 29 is 9 * 3 + 2, the
        // ablative plural neuter, and box 1 is 0 * 3 + 1, the nominative singular feminine.
        QCOMPARE(slotOf(0), 0);
        QCOMPARE(genderOf(1), Gender::Feminine);
        QCOMPARE(slotOf(29), 9);
        QCOMPARE(genderOf(29), Gender::Neuter);
        const Question q{3, Degree::Superlative};
        for (const int box : {0, 14, 29}) {
            // Starts at a value that is no box, so that box 0 passes only if questionOf has really
            // written its result.
            int back = -1;
            // The record counts adjectives from 1 and a Question from 0: index 3 goes in as 4 and
            // has to come back as 3.
            const Question again = questionOf(q.adjective + 1, formNumber(q, box), &back);
            QCOMPARE(again.adjective, q.adjective);
            QCOMPARE(again.degree, q.degree);
            QCOMPARE(back, box);
        }
        QCOMPARE(formNumber({0, Degree::Positive}, 0), 1);
        // Three degrees of thirty boxes give an adjective the form numbers 1 to 90, so the last
        // box of the superlative has the last number.
        QCOMPARE(formNumber({0, Degree::Superlative}, 29), 90);
        const QList<QString> forms = table({0, Degree::Positive}, QStringLiteral(":"));
        QCOMPARE(forms.size(), BoxCount);
        // The first three boxes are the nominative singular in its three genders; box 3 begins the
        // genitive with the masculine.
        QCOMPARE(forms.mid(0, 4), (QList<QString>{"bonus", "bona", "bonum", "boni:"}));
    }

    // A wrong answer that is another form of the same table is named, with
    // its gender, case and number.
    void wrongAnswerNote_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("note");
        QTest::newRow("English") << "English" << "bona:" << "That is the feminine ablative singular.";
        QTest::newRow("German") << "German" << "bona:" << "Das ist der Ablativ Singular feminin.";
        // One word can stand in several boxes. In the feminine bonae fills boxes 4, 7 and 16, and
        // the note names them in that order, with commas and a final "or".
        QTest::newRow("several") << "English" << "bonae"
                                 << "That is the feminine genitive singular, the feminine dative singular or the feminine nominative plural.";
        // A word outside the table gives an empty note, so nothing is said about it.
        QTest::newRow("no form") << "English" << "xyz" << "";
    }

    void wrongAnswerNote()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, note);
        // The masculine genitive singular (box 3) of bonus is asked.
        QCOMPARE(adjectives::wrongAnswerNote({0, Degree::Positive}, 3, uilanguage::fromSetting(language), QStringLiteral(":"), typed), note);
    }

    void texts()
    {
        // The headline gives as many nominatives as the adjective has endings: three for bonus,
        // two for fortis, one for fe:li:x. In Latin the meaning is left out.
        QCOMPARE(headline({0, Degree::Positive}, uilanguage::Language::English), QStringLiteral("bonus, bona, bonum = good"));
        QCOMPARE(headline({18, Degree::Positive}, uilanguage::Language::German), QStringLiteral("fe:li:x = glücklich"));
        QCOMPARE(headline({13, Degree::Positive}, uilanguage::Language::Latin), QStringLiteral("fortis, forte"));
        // Box 13 is 4 * 3 + 1: slot 4 counted from 0, the ablative singular, and gender 1, the
        // feminine.
        QCOMPARE(boxDescription(13, uilanguage::Language::English), QStringLiteral("ablative singular feminine"));
        // French has no texts of its own here and gets the English title.
        QCOMPARE(degreeTitle(Degree::Comparative, uilanguage::Language::French), QStringLiteral("Comparative"));
    }
};

QTEST_MAIN(TestAdjectiveForms)
#include "test_adjective_forms.moc"
