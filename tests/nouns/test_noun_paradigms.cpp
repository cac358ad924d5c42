// The declension tables: the forms of the nouns whose endings or stems are out
// of the ordinary, the order in which the classes draw, gloss lines and
// headings by interface language, and the vowel-length marks.

#include "nouns/noun_paradigms.h"
#include "base/random_source.h"

#include <QTest>
#include <algorithm>
#include <memory>

namespace {

const QString Marks = QStringLiteral(":");
const QString NoMarks;

// A script that draws `number` for `nounClass` and the first noun elsewhere.
QList<double> scriptDrawing(int nounClass, int number)
{
    // The values must follow the draw order, not the class numbers. For class 9 and noun 4 the
    // sixth value is the one that gives 4 in a list of five; the other eight are 0.0, which gives
    // floor(0) + 1 = 1, the first noun.
    QList<double> values;
    for (const int c : nouns::DrawOrder)
        values << (c == nounClass ? ScriptedRandom::forIndex(number, nouns::nounCount(c)) : 0.0);
    return values;
}

// Builds one set of tables with a chosen noun in one class. The language arrives as text and goes
// through fromSetting, so rows with unknown or wrongly capitalised names also test how such
// settings are resolved.
std::unique_ptr<NounParadigms> buildWith(int nounClass, int number, const QString &language, const QString &mark)
{
    auto tables = std::make_unique<NounParadigms>();
    ScriptedRandom random(scriptDrawing(nounClass, number));
    buildNounParadigms(*tables, uilanguage::fromSetting(language), mark, random);
    return tables;
}

// Class numbers index the tables directly, while the forms inside a row are counted from box 0. A
// QStringList lets a failed comparison report the first box that differs.
QStringList formsOf(const NounParadigms &tables, int nounClass)
{
    const auto &forms = tables.nounForms[nounClass];
    return QStringList(forms.begin(), forms.end());
}

// Splits at single blanks, so the words fall into boxes 0 to 9 by position. A doubled blank would
// add an empty entry and shift the forms after it.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '));
}

} // namespace

class TestNounParadigms : public QObject {
    Q_OBJECT
private slots:
    void forms_data()
    {
        QTest::addColumn<int>("nounClass");
        // The noun's place in its class's list, counted from 1. Reordering a list therefore
        // changes which noun a row tests.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("forms"); // boxes 0..9

        // clang-format off
        QTest::newRow("puella, marks")   << 1 << 1 << Marks   << words("puella puellae puellae puellam puella: puellae puella:rum puelli:s puella:s puelli:s");
        QTest::newRow("puella, none")    << 1 << 1 << NoMarks << words("puella puellae puellae puellam puella puellae puellarum puellis puellas puellis");
        // Boxes 7 and 9 take "a:bus" where puella has "i:s"; the other eight endings are those of
        // puella.
        QTest::newRow("dea: a:bus")      << 1 << 8 << Marks   << words("dea deae deae deam dea: deae dea:rum dea:bus dea:s dea:bus");
        QTest::newRow("dea, none")       << 1 << 8 << NoMarks << words("dea deae deae deam dea deae dearum deabus deas deabus");
        QTest::newRow("deus keeps i:s")  << 2 << 7 << Marks   << words("deus dei: deo: deum deo: dei: deo:rum dei:s deo:s dei:s");
        QTest::newRow("Augustus capital")<< 2 << 8 << Marks   << words("Augustus Augusti: Augusto: Augustum Augusto: Augusti: Augusto:rum Augusti:s Augusto:s Augusti:s");
        // The e of puer stays in all ten forms, while ager in the next row loses it after box 0:
        // "pueri:" but "agri:".
        QTest::newRow("puer: infix e")   << 3 << 1 << Marks   << words("puer pueri: puero: puerum puero: pueri: puero:rum pueri:s puero:s pueri:s");
        QTest::newRow("ager: no infix")  << 3 << 2 << Marks   << words("ager agri: agro: agrum agro: agri: agro:rum agri:s agro:s agri:s");
        // As a neuter it repeats box 0 in box 3 and box 5 in box 8. The mark inside the stem is
        // carried through all ten forms alongside those in the endings.
        QTest::newRow("peri:culum")      << 4 << 2 << Marks   << words("peri:culum peri:culi: peri:culo: peri:culum peri:culo: peri:cula peri:culo:rum peri:culi:s peri:cula peri:culi:s");
        QTest::newRow("fru:ctus")        << 5 << 1 << Marks   << words("fru:ctus fru:ctu:s fru:ctui: fru:ctum fru:ctu: fru:ctu:s fru:ctuum fru:ctibus fru:ctu:s fru:ctibus");
        QTest::newRow("cornu")           << 6 << 1 << Marks   << words("cornu: cornu:s cornu: cornu: cornu: cornua cornuum cornibus cornua cornibus");
        // The mark on the stem's e is not constant: it is absent in boxes 1 to 3, "rei:", "rei:"
        // and "rem", and present in the other seven.
        QTest::newRow("re:s")            << 7 << 1 << Marks   << words("re:s rei: rei: rem re: re:s re:rum re:bus re:s re:bus");
        QTest::newRow("res, none")       << 7 << 1 << NoMarks << words("res rei rei rem re res rerum rebus res rebus");
        // Box 0 has a form of its own, "re:x", and the other nine are built on "re:g". A single
        // stem could not give both.
        QTest::newRow("re:x")            << 8 << 1 << Marks   << words("re:x re:gis re:gi: re:gem re:ge re:ge:s re:gum re:gibus re:ge:s re:gibus");
        QTest::newRow("homo:")           << 8 << 3 << Marks   << words("homo: hominis homini: hominem homine homine:s hominum hominibus homine:s hominibus");
        QTest::newRow("corpus")          << 9 << 1 << Marks   << words("corpus corporis corpori: corpus corpore corpora corporum corporibus corpora corporibus");
        // Compared with corpus in the same class, mare has "i:" for "e" in box 4, "ia" for "a" in
        // boxes 5 and 8, and "ium" for "um" in box 6.
        QTest::newRow("mare: i-stem")    << 9 << 4 << Marks   << words("mare maris mari: mare mari: maria marium maribus maria maribus");
        QTest::newRow("mare, none")      << 9 << 4 << NoMarks << words("mare maris mari mare mari maria marium maribus maria maribus");
        // This noun shares mare's endings, and its second a is marked only in the longer forms:
        // "animal" in boxes 0 and 3, "anima:l" plus an ending elsewhere.
        QTest::newRow("animal")          << 9 << 5 << Marks   << words("animal anima:lis anima:li: animal anima:li: anima:lia anima:lium anima:libus anima:lia anima:libus");
        // clang-format on
    }

    // The drawn noun's forms reach NounForms, and the printer's composition of
    // the same noun agrees with them.
    void forms()
    {
        QFETCH(int, nounClass);
        QFETCH(int, number);
        QFETCH(QString, mark);
        QFETCH(QStringList, forms);

        const auto tables = buildWith(nounClass, number, QStringLiteral("English"), mark);
        // Checked ahead of the forms, so that a script that hit the wrong noun shows up as such
        // and not as ten wrong endings.
        QCOMPARE(tables->drawnEntry[nounClass], number);
        QCOMPARE(formsOf(*tables, nounClass), forms);

        const nouns::ComposedNoun noun = nouns::composeNoun(nounClass, number, uilanguage::Language::English, mark);
        QCOMPARE(QStringList(noun.forms.begin(), noun.forms.end()), forms);
    }

    // The stems and endings the drill's tables keep beside the forms.
    void stemsAndEndings()
    {
        auto tables = buildWith(3, 1, QStringLiteral("English"), Marks);
        // The stem stops before the "er", which belongs to the endings: "pu" + "er" gives puer and
        // "pu" + "eri:" gives pueri:. The endings are counted from 1, unlike the forms, so ending
        // 2 belongs to box 1 and ending 10 to box 9.
        QCOMPARE(tables->drawnStem[3], QStringLiteral("pu"));
        QCOMPARE(tables->nounEndings[3][1], QStringLiteral("er"));
        QCOMPARE(tables->nounEndings[3][2], QStringLiteral("eri:"));
        QCOMPARE(tables->nounEndings[3][10], QStringLiteral("eri:s"));

        tables = buildWith(8, 1, QStringLiteral("English"), Marks);
        QCOMPARE(tables->drawnStem[8], QStringLiteral("re:x"));
        // Class 8 keeps two stems. The first is the whole of box 0, which is why ending 1 is
        // empty; the later boxes join the second to an ending, as in "re:g" + "is". Class 1 leaves
        // the second stem empty.
        QCOMPARE(tables->drawnObliqueStem[8], QStringLiteral("re:g"));
        QCOMPARE(tables->nounEndings[8][1], QString());
        QVERIFY(tables->drawnObliqueStem[1].isEmpty());

        // mare changes its own class's endings only for as long as it is drawn.
        tables = buildWith(9, 4, QStringLiteral("English"), Marks);
        QCOMPARE(tables->nounEndings[9][7], QStringLiteral("ium"));
        ScriptedRandom random(scriptDrawing(9, 1));
        // The rebuild goes into the same tables, now drawing corpus. Fresh tables could not show
        // whether mare's "ium" in ending 7, the one for box 6, and its i-stem heading are taken
        // back.
        buildNounParadigms(*tables, uilanguage::Language::English, Marks, random);
        QCOMPARE(tables->nounEndings[9][7], QStringLiteral("um"));
        QCOMPARE(tables->declensionTitle[9], QStringLiteral("Third Declension:"));
    }

    void drawOrder_data()
    {
        QTest::addColumn<QList<int>>("numbers"); // noun drawn per class, in draw order 1 2 3 4 8 9 5 6 7

        // The fifth and sixth numbers belong to classes 8 and 9, not 5 and 6: here class 8 draws
        // its sixth noun and class 9 its fourth.
        QTest::newRow("a different noun per class") << QList<int>{3, 7, 2, 5, 6, 4, 1, 2, 7};
        QTest::newRow("first nouns") << QList<int>{1, 1, 1, 1, 1, 1, 1, 1, 1};
        // These are also the list lengths in draw order, so a noun added to a class has to be
        // counted here as well.
        QTest::newRow("last nouns") << QList<int>{10, 10, 5, 5, 6, 5, 5, 2, 7};
    }

    // One reseed, then one draw per class in the fixed order; r gives
    // floor(r * n) + 1 of a list of n.
    void drawOrder()
    {
        QFETCH(QList<int>, numbers);
        QList<double> values;
        // The value depends on the length of the list as well as on the number: noun 3 needs r
        // from 0.2 up to 0.3 in a list of ten, but from 0.4 up to 0.6 in a list of five.
        for (qsizetype i = 0; i < numbers.size(); ++i)
            values << ScriptedRandom::forIndex(numbers[i], nouns::nounCount(nouns::DrawOrder[i]));

        NounParadigms tables;
        ScriptedRandom random(values);
        buildNounParadigms(tables, uilanguage::Language::English, Marks, random);
        QCOMPARE(random.reseeds, 1);
        // Nine draws for nine classes: a class that drew twice or not at all would change the
        // count and shift the values for those after it.
        QCOMPARE(random.drawn, 9);
        for (qsizetype i = 0; i < numbers.size(); ++i) {
            const int nounClass = nouns::DrawOrder[i];
            QCOMPARE(tables.drawnEntry[nounClass], numbers[i]);
            // composeNoun gets the number directly and no random source, so it gives an
            // independent result to hold the drawn tables against.
            const nouns::ComposedNoun noun = nouns::composeNoun(nounClass, numbers[i], uilanguage::Language::English, Marks);
            QCOMPARE(tables.nounForms[nounClass], noun.forms);
            QCOMPARE(tables.glossLine[nounClass], noun.glossLine);
        }
    }

    void drawBounds()
    {
        // The last value below 1 still picks the last noun, and a source that
        // returns 1 (outside its promise) does not run past the list.
        for (const double r : {0.999999, 1.0}) {
            NounParadigms tables;
            // One value serves all nine draws. With ten nouns 0.999999 gives floor(9.99999) + 1 =
            // 10, while 1.0 would give 11 and has to be held at 10; with two nouns 1.0 would give
            // 3 and is held at 2.
            ScriptedRandom random({r});
            buildNounParadigms(tables, uilanguage::Language::English, Marks, random);
            QCOMPARE(tables.drawnEntry[1], 10);
            QCOMPARE(tables.drawnEntry[6], 2);
            QCOMPARE(tables.nounForms[6][0], QStringLiteral("genu:"));
        }
    }

    void glossAndHeading_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("nounClass");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("heading");

        // clang-format off
        QTest::newRow("fortu:na")             << "English" << 1 << 3 << Marks   << "fortu:na (f) = luck"          << "First Declension:";
        QTest::newRow("fortuna, no marks")    << "English" << 1 << 3 << NoMarks << "fortuna (f) = luck"           << "First Declension:";
        // The gender belongs to the noun, not to its class: poe:ta is masculine where puella and
        // fortu:na are feminine.
        QTest::newRow("poe:ta is masculine")  << "German"  << 1 << 10 << Marks  << "poe:ta (m) = Dichter"         << "1. Deklination:";
        QTest::newRow("puer")                 << "English" << 3 << 1 << Marks   << "puer (m) = boy"               << "Second Declension:";
        // Latin glosses end after the gender, with no equals sign and no translation.
        QTest::newRow("do:num, Latin")        << "Latin"   << 4 << 1 << Marks   << "do:num (n)"                   << "Declinatio Secunda:";
        QTest::newRow("fru:ctus, German")     << "German"  << 5 << 1 << Marks   << "fru:ctus -us (m) = Frucht"    << "4. Deklination:";
        QTest::newRow("manus, German")        << "German"  << 5 << 2 << Marks   << "manus -us (f) = Hand"         << "4. Deklination:";
        QTest::newRow("cornu, Latin")         << "Latin"   << 6 << 1 << Marks   << "cornu -us (n)"                << "Declinatio Quarta:";
        // The gloss reads "res" even with marks on, though box 0 of the same noun is "re:s". The
        // gloss line therefore cannot simply be taken from the forms.
        QTest::newRow("res: no mark")         << "English" << 7 << 1 << Marks   << "res (f) = thing"              << "Fifth Declension:";
        QTest::newRow("re:x")                 << "English" << 8 << 1 << Marks   << "re:x-re:gis (m) = king"       << "Third Declension:";
        QTest::newRow("rex, no marks")        << "English" << 8 << 1 << NoMarks << "rex-regis (m) = king"         << "Third Declension:";
        QTest::newRow("corpus, German")       << "German"  << 9 << 1 << Marks   << "corpus-corporis (n) = Körper" << "3. Deklination:";
        // The heading depends on the drawn noun as well as the class: corpus, one row up, gets the
        // plain heading, and mare gets the i-stem one.
        QTest::newRow("mare, German")         << "German"  << 9 << 4 << Marks   << "mare-maris (n) = das Meer"    << "3. Deklination (i-Stamm):";
        QTest::newRow("mare, English")        << "English" << 9 << 4 << Marks   << "mare-maris (n) = sea"         << "Third Declension (i-stem):";
        // The Latin headings do not share one word order: "Tertia Declinatio" here, but
        // "Declinatio Secunda" and "Declinatio Quarta" in other rows.
        QTest::newRow("mare, Latin")          << "Latin"   << 9 << 4 << Marks   << "mare-maris (n)"               << "Tertia Declinatio (i-radix):";
        QTest::newRow("French takes English") << "French"  << 1 << 1 << Marks   << "puella (f) = girl"            << "First Declension:";
        QTest::newRow("Spanish takes English")<< "Spanish" << 9 << 4 << Marks   << "mare-maris (n) = sea"         << "Third Declension (i-stem):";
        QTest::newRow("Italian takes English")<< "Italian" << 7 << 5 << Marks   << "species (f) = sight; beauty"  << "Fifth Declension:";
        QTest::newRow("other language")       << "Klingon" << 1 << 1 << Marks   << ""                             << "";
        QTest::newRow("other: mare")          << "Norwegian" << 9 << 4 << Marks << ""                             << "";
        // An unknown language normally empties both texts, as in the two rows above. This noun
        // keeps its English gloss and loses only the heading, so the two texts have to be handled
        // apart.
        QTest::newRow("other: fru:ctus keeps English") << "Klingon" << 5 << 1 << Marks << "fru:ctus -us (m) = fruit" << "";
        QTest::newRow("names compare exactly")<< "english" << 2 << 1 << Marks   << ""                             << "";
        QTest::newRow("fru:ctus, Latin")      << "Latin"   << 5 << 1 << Marks   << "fru:ctus -us (m)"             << "Declinatio Quarta:";
        // clang-format on
    }

    void glossAndHeading()
    {
        QFETCH(QString, language);
        QFETCH(int, nounClass);
        QFETCH(int, number);
        QFETCH(QString, mark);
        QFETCH(QString, gloss);
        QFETCH(QString, heading);

        const auto tables = buildWith(nounClass, number, language, mark);
        QCOMPARE(tables->glossLine[nounClass], gloss);
        QCOMPARE(tables->declensionTitle[nounClass], heading);
        // The forms do not depend on the language.
        QCOMPARE(tables->nounForms[nounClass],
                 nouns::composeNoun(nounClass, number, uilanguage::Language::English, mark).forms);
    }

    // With marks every colon is a length mark, without them there is none:
    // the two compositions of every noun differ by the colons alone. The
    // nouns are counted here too, so a lost row shows.
    void marksOnAndOff()
    {
        // Listed by class number, hence the index nounClass - 1 below. This is not the draw order
        // used in drawOrder_data: here the 6 of class 8 comes next to last.
        const int counts[] = {10, 10, 5, 5, 5, 2, 7, 6, 5};
        for (int nounClass = 1; nounClass <= nouns::ClassCount; ++nounClass) {
            QCOMPARE(nouns::nounCount(nounClass), counts[nounClass - 1]);
            for (int number = 1; number <= nouns::nounCount(nounClass); ++number) {
                const auto with = nouns::composeNoun(nounClass, number, uilanguage::Language::English, Marks);
                const auto without = nouns::composeNoun(nounClass, number, uilanguage::Language::English, NoMarks);
                for (int box = 0; box < nouns::BoxCount; ++box) {
                    QVERIFY(!without.forms[box].contains(QLatin1Char(':')));
                    // remove() changes the string it is called on, so it works on a copy of the
                    // form. For example "fru:ctu:s" becomes "fructus", which must equal the form
                    // composed without marks.
                    QCOMPARE(QString(with.forms[box]).remove(QLatin1Char(':')), without.forms[box]);
                }
                QCOMPARE(QString(with.glossLine).remove(QLatin1Char(':')), without.glossLine);
                // Two empty gloss lines would pass the comparison above, so the text itself is
                // required too.
                QVERIFY(!with.glossLine.isEmpty());
            }
        }
        // Class numbers run from 1 to 9. The numbers just outside count as empty lists, and asking
        // for noun 11 of a list of ten gives empty forms instead of a read past the end.
        QCOMPARE(nouns::nounCount(0), 0);
        QCOMPARE(nouns::nounCount(10), 0);
        QVERIFY(nouns::composeNoun(1, 11, uilanguage::Language::English, Marks).forms[0].isEmpty());

        // A rebuild with the other setting leaves no mark behind.
        NounParadigms tables;
        ScriptedRandom random({0.25}); // third noun of the first declension: fortu:na
        buildNounParadigms(tables, uilanguage::Language::English, Marks, random);
        // Box 4 carries two marks, one from the stem and one from the ending, so the rebuild below
        // has both kinds to clear.
        QCOMPARE(tables.nounForms[1][4], QStringLiteral("fortu:na:"));
        // The same tables are filled again on purpose, since a leftover mark could only come from
        // the earlier build. The checks hold for any drawn noun, so they do not depend on what the
        // script gives the second time.
        buildNounParadigms(tables, uilanguage::Language::English, NoMarks, random);
        for (int nounClass = 1; nounClass <= nouns::ClassCount; ++nounClass) {
            for (const QString &form : tables.nounForms[nounClass])
                QVERIFY2(!form.contains(QLatin1Char(':')), qPrintable(form));
            QVERIFY(!tables.glossLine[nounClass].contains(QLatin1Char(':')));
        }
    }
};

// This main creates no application object, so the table code tested here has to work without one.
QTEST_APPLESS_MAIN(TestNounParadigms)
#include "test_noun_paradigms.moc"
