// The declension drill without windows: the chooser's list and the class each
// entry picks, the texts by interface language, how an answer is judged, and
// the course from box 0 to box 9.

#include "nouns/declension_drill.h"
#include "nouns/declension_texts.h"
#include "base/random_source.h"

#include <QTest>
#include <memory>

using nouns::Judgement;
// Judgement is used as a data column in judging_data and read back by QFETCH. Test data travels
// through Qt's metatype system, so the enum is declared to it here, at global scope and ahead of
// the class that needs it.
Q_DECLARE_METATYPE(nouns::Judgement)

class TestDeclensionDrill : public QObject {
    Q_OBJECT
private slots:
    void chooserPositions()
    {
        // The list index is not the class number minus one. Classes 8 and 9 stand at positions 4
        // and 5, between class 4 and class 5, so position 6 gives class 5. The array has nine
        // entries, so a larger ChooserEntryCount needs a longer array.
        const int classes[] = {1, 2, 3, 4, 8, 9, 5, 6, 7};
        for (int position = 0; position < nouns::ChooserEntryCount; ++position)
            QCOMPARE(nouns::classAtPosition(position), classes[position]);
        // Class 0 is the answer on both sides of the valid range 0 to 8, and the same 0 stands for
        // "no class" in the drill's state after a quit.
        QCOMPARE(nouns::classAtPosition(-1), 0); // nothing selected
        QCOMPARE(nouns::classAtPosition(9), 0);
    }

    void drillCaptions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("captions"); // help label, OK, quit, title, singular, plural

        // clang-format off
        const QStringList english{"Help = F1", "&OK", "&Quit", "Nouns", "Singular", "Plural"};
        QTest::newRow("English") << "English" << english;
        QTest::newRow("French")  << "French"  << english;
        QTest::newRow("Italian") << "Italian" << english;
        QTest::newRow("Spanish") << "Spanish" << english;
        QTest::newRow("German")  << "German"  << QStringList{"Hilfe = F1", "&OK", "&Abbrechen", "Substantive", "Einzahl", "Mehrzahl"};
        QTest::newRow("Latin")   << "Latin"   << QStringList{"Auxilium=F1", "&Ita", "&Reverte!", "Nomina", "numerus singularis", "numerus pluralis"};
        // The fallback is a table of its own, not the English one: "&Ok" and "Noun Declension"
        // stand against "&OK" and "Nouns" above. Splitting at the bars must give six texts in the
        // order of the captions column.
        const QString other = "Help = F1|&Ok|&Quit|Noun Declension|Singular|Plural";
        QTest::newRow("Norwegian")           << "Norwegian" << other.split('|');
        QTest::newRow("empty")               << ""          << other.split('|');
        // A lower-case "german" is not matched to the German table and ends in the fallback.
        QTest::newRow("names compare exactly") << "german"  << other.split('|');
        // clang-format on
    }

    void drillCaptions()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        const nouns::DrillCaptions c = nouns::drillCaptions(uilanguage::fromSetting(language));
        // The captions are gathered in the column's order, so swapped fields fail as well as wrong
        // texts. The extra parentheses keep the commas inside the braces from being read as macro
        // argument separators.
        QCOMPARE((QStringList{c.helpLabel, c.okButton, c.quitButton, c.windowTitle, c.singular, c.plural}), captions);
    }

    void chooserTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons"); // title, OK, Cancel
        // The four sampled positions pick classes 1, 4, 9 and 7, so the sample includes an entry
        // from the stretch where position and class number part ways.
        QTest::addColumn<QStringList>("entries"); // positions 0, 3, 5, 8

        // clang-format off
        const QStringList englishButtons{"Choose a Declension", "&OK", "&Cancel"};
        const QStringList englishEntries{"1st Declension (fem., puella -ae)", "2nd Declension (neut. donum -i)",
                                         "3rd Declension (neut., corpus-corporis)", "5th Declension (fem., res-rei)"};
        QTest::newRow("English") << "English" << englishButtons << englishEntries;
        QTest::newRow("French")  << "French"  << englishButtons << englishEntries;
        QTest::newRow("Spanish") << "Spanish" << englishButtons << englishEntries;
        // Spacing and punctuation are compared exactly. German and Latin have a blank in "corpus-
        // corporis", while the English entry has none.
        QTest::newRow("German")  << "German"  << QStringList{"Eine Deklination auswählen", "&OK", "&Abbrechen"}
                                 << QStringList{"1. Deklination (f., puella -ae)", "2. Deklination (n. donum -i)",
                                                "3. Deklination (n., corpus- corporis)", "5. Deklination (f., res-rei)"};
        QTest::newRow("Latin")   << "Latin"   << QStringList{"Declinationem elige!", "&Ita", "&Reverte!"}
                                 << QStringList{"Prima Declensio (fem., puella -ae)", "Secunda Declensio (neut. donum -i)",
                                                "Tertia Declensio (neut., corpus- corporis)", "Quinta Declensio (fem., res-rei)"};
        // Outside the tables the chooser stays usable, in English.
        QTest::newRow("Norwegian") << "Norwegian" << englishButtons << englishEntries;
        QTest::newRow("empty")     << ""          << englishButtons << englishEntries;
        // clang-format on
    }

    void chooserTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, entries);
        const nouns::ChooserTexts t = nouns::chooserTexts(uilanguage::fromSetting(language));
        QCOMPARE((QStringList{t.windowTitle, t.okButton, t.cancelButton}), buttons);
        QCOMPARE((QStringList{t.entries[0], t.entries[3], t.entries[5], t.entries[8]}), entries);
        // The sampled comparison leaves five positions unread; this loop at least makes sure that
        // no language leaves one of them blank.
        for (const QString &entry : t.entries)
            QVERIFY(!entry.isEmpty());
    }

    void judging_data()
    {
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("judgedBefore"); // answerJudged before the check
        QTest::addColumn<Judgement>("judgement");

        // clang-format off
        QTest::newRow("right")                 << "puella:"  << "puella:"   << 0 << Judgement::Right;
        QTest::newRow("colon missing")         << "puella:"  << "puella"    << 0 << Judgement::Wrong;
        QTest::newRow("colon too many")        << "puella"   << "puella:"   << 0 << Judgement::Wrong;
        QTest::newRow("capital counts")        << "Augustus" << "augustus"  << 0 << Judgement::Wrong;
        QTest::newRow("capital where none is") << "puella"   << "Puella"    << 0 << Judgement::Wrong;
        QTest::newRow("blanks trimmed")        << "puella"   << " puella "  << 0 << Judgement::Right;
        QTest::newRow("empty box")             << "puella"   << ""          << 0 << Judgement::Wrong;
        QTest::newRow("other script")          << "puella"   << "пуелла"    << 0 << Judgement::Wrong;
        // The hex escape ends before the l, which is no hex digit, so the text is "puel",
        // character 1, "la" and a tab. Even with the tab trimmed away, the inner character keeps
        // it from matching.
        QTest::newRow("control characters")    << "puella"   << "puel\x01la\t" << 0 << Judgement::Wrong;
        // The flag silences a wrong answer only. The next row has the same flag and a matching
        // text, and still gets Right.
        QTest::newRow("wrong, judged before")  << "puella"   << "puela"     << 1 << Judgement::None;
        QTest::newRow("right, judged before")  << "puella"   << "puella"    << 1 << Judgement::Right;
        // clang-format on
    }

    // Exact comparison, and a wrong text judged again before the box had the
    // focus back gives no feedback at all.
    void judging()
    {
        QFETCH(QString, expected);
        QFETCH(QString, typed);
        QFETCH(int, judgedBefore);
        QFETCH(Judgement, judgement);
        NounState s;
        s.declAnswer = expected;
        s.answerJudged = static_cast<qint16>(judgedBefore);
        QCOMPARE(nouns::checkAnswer(s, typed, QString()), judgement);
        // The flag is 1 after the check whatever the verdict was, None included. It takes
        // prepareBox to set it back to 0, and until then another wrong text gets no feedback.
        QCOMPARE(s.answerJudged, qint16(1));
        nouns::prepareBox(s);
        QCOMPARE(s.answerJudged, qint16(0));
    }

    // From the chooser's load through ten right answers, and a quit halfway.
    void course()
    {
        auto s = std::make_unique<NounState>();
        // Nonzero values go in first, so that the zeros below can only come from loadChooser.
        s->chosenDeclension = 5;
        s->caseIndex = 4;
        nouns::loadChooser(*s);
        QCOMPARE(s->chosenDeclension, qint16(0));
        QCOMPARE(s->caseIndex, qint16(0));

        s->chosenDeclension = 9;
        // A stale answer and a raised flag are planted here. The checks after loadDrill show that
        // both were replaced, without a separate prepareBox call.
        s->declAnswer = QStringLiteral("left over from the last noun");
        s->answerJudged = 1;
        // The script's single value serves all the draws. It gives 4 in a list of five, and mare
        // is the fourth noun of class 9.
        ScriptedRandom random({ScriptedRandom::forIndex(4, 5)}); // mare wherever a list has five
        nouns::loadDrill(*s, uilanguage::Language::English, QStringLiteral(":"), random);
        QCOMPARE(s->declensionClass, qint16(9));
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(s->declAnswer, QStringLiteral("mare")); // box 0 is prepared at once
        QCOMPARE(s->answerJudged, qint16(0));

        // Boxes 0 to 8 each follow the same order: prepareBox takes the expected form from
        // caseIndex, then advance moves the index on and returns false. Without a new prepareBox
        // after advance, declAnswer would still hold the previous form.
        for (int box = 0; box < 9; ++box) {
            nouns::prepareBox(*s);
            QCOMPARE(s->declAnswer, s->paradigms.nounForms[9][box]);
            QVERIFY(!nouns::advance(*s));
            QCOMPARE(s->caseIndex, qint16(box + 1));
        }
        nouns::prepareBox(*s);
        QCOMPARE(s->declAnswer, QStringLiteral("maribus"));
        QVERIFY(nouns::advance(*s)); // the tenth form ends the noun
        QCOMPARE(s->caseIndex, qint16(0));

        // The quit starts from the middle of the course, with class 9 still loaded, so all three
        // zeros below are real changes.
        s->caseIndex = 5;
        nouns::quitDrill(*s);
        QCOMPARE(s->caseIndex, qint16(0));
        QCOMPARE(s->chosenDeclension, qint16(0));
        QCOMPARE(s->declensionClass, qint16(0));
        // A window opened with nothing chosen expects nothing and reads no
        // table out of range.
        nouns::prepareBox(*s);
        QCOMPARE(s->declAnswer, QString());
        QCOMPARE(nouns::expectedForm(*s, 10), QString());
    }

    void boxDescriptions()
    {
        // Boxes 0 to 4 are the singular and 5 to 9 the plural, with the cases in the same order,
        // so a box and the one five further on share a case. Box 10 is past the end and gives an
        // empty text.
        QCOMPARE(nouns::boxDescription(0, uilanguage::Language::English), QStringLiteral("nominative singular"));
        QCOMPARE(nouns::boxDescription(4, uilanguage::Language::English), QStringLiteral("ablative singular"));
        QCOMPARE(nouns::boxDescription(5, uilanguage::Language::English), QStringLiteral("nominative plural"));
        QCOMPARE(nouns::boxDescription(9, uilanguage::Language::English), QStringLiteral("ablative plural"));
        QCOMPARE(nouns::boxDescription(10, uilanguage::Language::English), QString());
    }
};

// This main sets up a core application without any GUI. The test class is defined in this .cpp, so
// its moc output must be included below for the program to link.
QTEST_GUILESS_MAIN(TestDeclensionDrill)
#include "test_declension_drill.moc"
