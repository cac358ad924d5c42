// The answer comparison every drill uses (typed macrons against the colon
// notation), the display with macron letters, near misses, and the index of
// a table's forms by their text.

#include "nouns/noun_paradigms.h"
#include "pronouns/pronoun_table.h"
#include "base/answer_comparison.h"
#include "base/program_state.h"
#include "verbs/paradigm.h"

#include <QTest>
#include <memory>

using answers::NearMiss;
// Makes the enum known to Qt's metatype system, so that nearMisses_data() can declare a NearMiss
// column and QFETCH can read it back.
Q_DECLARE_METATYPE(NearMiss)

namespace {
// Every form the drills can ask, composed with `mark`.
QStringList everyForm(const QString &mark)
{
    // The mark changes the text of the forms but not the loops that collect them, so two calls
    // with different marks give lists that can be compared index by index.
    // everyShownFormIsRightWhenTyped() relies on this order: verbs, then nouns, then pronouns.
    QStringList forms;
    // A new state for each call keeps the mark and the tables of one call out of the next.
    auto state = std::make_unique<ProgramState>();
    // Must be set before the first buildParadigm(), which gets the mark through the state alone;
    // the noun and pronoun calls below take it as an argument.
    state->lengthMark = mark;
    for (int conjugation = 1; conjugation <= VerbParadigm::Conjugations; ++conjugation) {
        for (int entry = 1; entry <= verbs::verbCount(conjugation); ++entry) {
            // Conjugations 1 to 5 are told which entry to build; for a higher number the choice
            // stays as constructed.
            verbs::VerbChoice choice;
            if (conjugation <= 5)
                choice.setEntry(conjugation, entry);
            // The state holds paradigms by conjugation and form, not by entry, so the forms are
            // copied out before the next entry of the same conjugation is built.
            buildParadigm(*state, choice);
            for (int form = 1; form <= VerbParadigm::Forms; ++form)
                forms << state->paradigm(conjugation, form);
            forms << state->verbs.currentVerb[conjugation].infinitive;
        }
    }
    // Nouns leave the state alone: composeNoun() hands back the forms of one noun, which go into
    // the list in the order it gives them.
    for (int nounClass = 1; nounClass <= nouns::ClassCount; ++nounClass)
        for (int number = 1; number <= nouns::nounCount(nounClass); ++number)
            for (const QString &form : nouns::composeNoun(nounClass, number, uilanguage::Language::English, mark).forms)
                forms << form;
    // One call fills the table for the given mark; it is then read by row and form, both counted
    // from 1.
    fillPronounTable(state->pronouns, mark);
    for (int row = 1; row <= PronounCells<QString>::Rows; ++row)
        for (int form = 1; form <= PronounCells<QString>::Forms; ++form)
            forms << state->pronouns.pronounTable(row, form);
    return forms;
}
} // namespace

// Apart from everyShownFormIsRightWhenTyped(), which walks the real tables, each test is a pair of
// slots: Qt Test calls the one ending in _data for its rows, then runs its partner once per row.
// Column names given to addColumn() must match the QFETCH names, and the types must agree too.
class TestAnswerComparison : public QObject {
    Q_OBJECT
private slots:
    // An expected form carries colons when the mark is ":" and none when it is empty. With the
    // mark on, a typed ō counts as "o:", so "laudō" matches "laudo:"; with it off, ō counts as a
    // plain "o" and matches "laudo".
    void typedAnswers_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("right");

        // clang-format off
        QTest::newRow("marks on, macron")                 << ":" << u"laudō"_qs           << "laudo:"     << true;
        QTest::newRow("marks on, two macrons")            << ":" << u"Rōmā"_qs            << "Ro:ma:"     << true;
        QTest::newRow("marks on, capital macron")         << ":" << u"ĒGĪ"_qs             << "E:GI:"      << true;
        QTest::newRow("marks on, every vowel")            << ":" << u"āēīōūȳĀĒĪŌŪȲ"_qs << "a:e:i:o:u:y:A:E:I:O:U:Y:" << true;
        QTest::newRow("marks on, combining macron")       << ":" << u"laudo\u0304"_qs     << "laudo:"     << true;
        QTest::newRow("marks on, combining on capitals")  << ":" << u"RO\u0304MA\u0304"_qs << "RO:MA:"    << true;
        QTest::newRow("marks on, mixed with colons")      << ":" << u"lauda:vī"_qs        << "lauda:vi:"  << true;
        QTest::newRow("marks on, mixed kinds")            << ":" << u"lauda\u0304vī"_qs   << "lauda:vi:"  << true;
        QTest::newRow("marks on, colons as before")       << ":" << "lauda:s"             << "lauda:s"    << true;
        QTest::newRow("marks off, macron is plain")       << ""  << u"laudō"_qs           << "laudo"      << true;
        QTest::newRow("marks off, combining is plain")    << ""  << u"Ro\u0304ma\u0304"_qs << "Roma"      << true;
        // Turning the marks off makes macrons harmless but not colons: "laudo:" is compared with
        // its colon and differs from "laudo".
        QTest::newRow("marks off, a colon stays wrong")   << ""  << "laudo:"              << "laudo"      << false;
        QTest::newRow("marks on, macron missing")         << ":" << "laudo"               << "laudo:"     << false;
        // A superfluous mark is as wrong as a missing one: "laudās" reads as "lauda:s", which is
        // not "laudas".
        QTest::newRow("marks on, macron too many")        << ":" << u"laudās"_qs          << "laudas"     << false;
        QTest::newRow("macron on the wrong vowel")        << ":" << u"lāudo"_qs           << "laudo:"     << false;
        QTest::newRow("capital still counts")             << ":" << u"Laudō"_qs           << "laudo:"     << false;
        QTest::newRow("macron capital for small")         << ":" << u"laudŌ"_qs           << "laudo:"     << false;
        QTest::newRow("trailing blank dropped")           << ":" << u"laudō "_qs          << "laudo:"     << true;
        QTest::newRow("leading blanks dropped")           << ":" << u"  laudo:"_qs        << "laudo:"     << true;
        QTest::newRow("tab and no-break space dropped")   << ""  << u"\tlaudo\u00A0"_qs    << "laudo"      << true;
        // Trimming and the combining macron together: the blanks at both ends go, while the macron
        // stays with the "o" before it.
        QTest::newRow("blank before a combining macron")  << ":" << u" laudo\u0304 "_qs   << "laudo:"     << true;
        // Blanks are dropped at the ends only. Two blanks inside are not reduced to one, and the
        // next row shows that a missing one is not forgiven.
        QTest::newRow("inner blank counts")               << ":" << u"lauda:tus  sum"_qs  << "lauda:tus sum" << false;
        QTest::newRow("inner blank missing")              << ":" << u"lauda:tussum"_qs    << "lauda:tus sum" << false;
        QTest::newRow("only blanks for a form")           << ":" << u"  "_qs              << "laudo:"     << false;
        // Without the macron on the "d" this would be the right answer, so the row proves that a
        // macron with no vowel to lengthen is not silently dropped.
        QTest::newRow("combining macron on a consonant")  << ":" << u"laud\u0304o:"_qs    << "laudo:"     << false;
        // If a stray macron were thrown away, the rest would equal the empty form and count as
        // right, as in the last row.
        QTest::newRow("combining macron alone")           << ":" << u"\u0304"_qs          << ""           << false;
        // The ō already stands for "o:", and a second macron on it must not be swallowed.
        QTest::newRow("macron twice")                     << ":" << u"laudō\u0304"_qs     << "laudo:"     << false;
        QTest::newRow("other accent is not a macron")     << ":" << u"laudô"_qs           << "laudo:"     << false;
        QTest::newRow("breve is not a macron")            << ":" << u"laudŏ"_qs           << "laudo:"     << false;
        QTest::newRow("empty form, empty box")            << ":" << ""                    << ""           << true;
        // clang-format on
    }
    void typedAnswers()
    {
        QFETCH(QString, mark);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QFETCH(bool, right);
        QCOMPARE(answers::isRightAnswer(typed, expected, mark), right);
    }

    // Only a colon directly after a vowel, y included, turns into a macron; other characters pass
    // through unchanged.
    void shownWithMacrons_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("shown");
        QTest::newRow("long vowels") << "lauda:re" << u"laudāre"_qs;
        QTest::newRow("two words") << "lauda:tus sum" << u"laudātus sum"_qs;
        QTest::newRow("capitals") << "Ro:ma: E:" << u"Rōmā Ē"_qs;
        QTest::newRow("y") << "y:Y:" << u"ȳȲ"_qs;
        QTest::newRow("no marks") << "laudo" << "laudo";
        QTest::newRow("a colon after no vowel stays") << "n: 1: :" << "n: 1: :";
        // One colon is used up per vowel, so the second one stays as text.
        QTest::newRow("the colon belongs to the vowel before it") << "a::" << u"ā:"_qs;
        QTest::newRow("empty") << "" << "";
    }
    void shownWithMacrons()
    {
        QFETCH(QString, form);
        QFETCH(QString, shown);
        QCOMPARE(answers::withMacrons(form), shown);
        QCOMPARE(answers::shown(form, true), shown);
        // With the flag off the form comes back in its colon notation, not stripped of its marks.
        QCOMPARE(answers::shown(form, false), form);
    }

    // What the program shows with macrons is judged right when typed back, in
    // every table, with the marks on and off.
    void everyShownFormIsRightWhenTyped()
    {
        const QStringList marked = everyForm(QStringLiteral(":"));
        const QStringList plain = everyForm(QString());
        // The loop reads both lists with one index, so they must have the same length.
        QCOMPARE(marked.size(), plain.size());
        // Guards against a pass by emptiness: with few or no forms the loop below would prove
        // little.
        QVERIFY(marked.size() > 4000);
        for (qsizetype i = 0; i < marked.size(); ++i) {
            const QString shown = answers::withMacrons(marked.at(i));
            // A colon left over would mean that some table has a mark after a letter that cannot
            // carry a macron.
            QVERIFY2(!shown.contains(u':'), qPrintable(marked.at(i)));
            QVERIFY2(answers::isRightAnswer(shown, marked.at(i), u":"), qPrintable(marked.at(i)));
            // The same shown text is judged against the unmarked form: "laudō" has to be right for
            // "laudo:" with the marks on and for "laudo" with them off.
            QVERIFY2(answers::isRightAnswer(shown, plain.at(i), u""), qPrintable(plain.at(i)));
            // Decomposition splits ō into "o" and U+0304, so every form is also tried with
            // combining macrons.
            QVERIFY2(answers::isRightAnswer(shown.normalized(QString::NormalizationForm_D), marked.at(i), u":"),
                     qPrintable(marked.at(i)));
        }
    }

    // Both texts are in colon notation here. A near miss is a wrong answer that becomes right once
    // marks, capitals or both are disregarded: "Laudo" and "laudo:" agree only when both are.
    void nearMisses_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<NearMiss>("miss");
        QTest::newRow("marks left out") << "laudas" << "lauda:s" << NearMiss::LongVowels;
        QTest::newRow("mark on the wrong vowel") << "lau:das" << "lauda:s" << NearMiss::LongVowels;
        QTest::newRow("mark where none is") << "lauda:s" << "laudas" << NearMiss::LongVowels;
        QTest::newRow("capital") << "Laudo:" << "laudo:" << NearMiss::Capitals;
        QTest::newRow("capital missing") << "augusti:" << "Augusti:" << NearMiss::Capitals;
        QTest::newRow("both") << "Laudo" << "laudo:" << NearMiss::LongVowelsAndCapitals;
        QTest::newRow("another letter") << "laudes" << "lauda:s" << NearMiss::None;
        // nearMiss() does no trimming, unlike isRightAnswer(): the trailing blank counts as a real
        // difference.
        QTest::newRow("a blank") << "laudo: " << "laudo:" << NearMiss::None;
        // Without its mark the answer would equal the empty form, yet this is no near miss.
        QTest::newRow("only marks for an empty form") << ":" << "" << NearMiss::None;
        // None is also the result for a right answer, so it does not by itself say that an answer
        // is wrong.
        QTest::newRow("right") << "laudo:" << "laudo:" << NearMiss::None;
    }
    void nearMisses()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QFETCH(NearMiss, miss);
        QCOMPARE(answers::nearMiss(answer, expected), miss);
    }

    void formIndex_data()
    {
        QTest::addColumn<int>("reserved"); // what reset() is told to expect
        QTest::newRow("as many as added") << 10;
        QTest::newRow("fewer than added: it grows") << 1;
    }
    void formIndex()
    {
        QFETCH(int, reserved);
        answers::FormIndex index;
        QVERIFY(index.isEmpty());
        index.reset(reserved);
        // The position in this list is the cell number: "puellae" stands at 1, 2 and 5, the empty
        // text at 4 and 6. The forty forms added below start at 8, which puts "form39" at 47.
        QStringList forms{"puella", "puellae", "puellae", "puellam", "", "puellae", "", "puella:rum"};
        for (int i = 0; i < 40; ++i)
            forms << QStringLiteral("form%1").arg(i);
        // The index is given this function at each lookup to get the text of a cell, so it must
        // describe the same table that was passed to add().
        const auto formOf = [&forms](int cell) { return forms.value(cell); };
        for (int cell = 0; cell < int(forms.size()); ++cell)
            index.add(forms.at(cell), cell);
        // A form that occurs several times yields all its cells, in rising order.
        QCOMPARE(index.cells(QStringLiteral("puellae"), formOf), (QList<int>{1, 2, 5}));
        QCOMPARE(index.cells(QStringLiteral("puella"), formOf), QList<int>{0});
        QCOMPARE(index.cells(QStringLiteral("puella:rum"), formOf), QList<int>{7});
        QCOMPARE(index.cells(QStringLiteral("form39"), formOf), QList<int>{47});
        QVERIFY(index.cells(QString(), formOf).isEmpty()); // an empty cell is no form
        QVERIFY(index.cells(QStringLiteral("Puella"), formOf).isEmpty());
        // The text is checked against the table, not the hash alone.
        QVERIFY(index.cells(QStringLiteral("puellae"), [](int) { return QStringLiteral("other"); }).isEmpty());
        // Called without a number, reset() empties the index, and a form found before is no longer
        // found.
        index.reset();
        QVERIFY(index.isEmpty());
        QVERIFY(index.cells(QStringLiteral("puella"), formOf).isEmpty());
    }
};

// The tests handle text and tables only, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestAnswerComparison)
#include "test_answer_comparison.moc"
