// The review's forms rebuilt from the numbers the record keeps, with the
// length mark of today, and the texts of the progress and review windows by
// language.

#include "record/progress_texts.h"
#include "record/review_forms.h"

#include <QMap>
#include <QTest>

using namespace reviewforms;

class TestReviewForms : public QObject {
    Q_OBJECT
private slots:
    void rebuiltForms_data();
    void rebuiltForms();
    void unknownNumbers();
    void wrongAnswerNamesTheForm();
    void texts_data();
    void texts();
    void mendedTexts_data();
    void mendedTexts();
    void areaNames();
};

// The three numbers mean different things by origin. For a noun, form 5 is the ablative singular
// and 6 the nominative plural, so the five singular cases come before the plural ones. For a verb
// the forms run in blocks of six persons: 9 is (9 - 1) / 6 = 1 block past the present, remainder
// 2, the third person of the imperfect.
void TestReviewForms::rebuiltForms_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("lemmaLine");
    QTest::addColumn<QString>("formName");

    // With ":" as the mark, the long vowel shows in both the form and the lemma line; the next row
    // has the same numbers and an empty mark, which must drop it from both.
    QTest::newRow("verb, marks on") << "Conjugation" << 1 << 1 << 2 << "English" << ":" << "lauda:s"
                                    << "lauda:re = to praise" << "2nd person singular, Present Indicative";
    QTest::newRow("verb, marks off") << "Conjugation" << 1 << 1 << 2 << "English" << "" << "laudas"
                                     << "laudare = to praise" << "2nd person singular, Present Indicative";
    QTest::newRow("verb, German") << "Conjugation" << 1 << 1 << 9 << "German" << "" << "laudabat"
                                  << "laudare = loben" << "3. Person Singular, Imperfekt Indikativ";
    // The second number picks the verb within the group of the first: 1 and 1 give laudare, 1 and
    // 4 give superare. The gloss and the form name follow the language, the Latin form does not.
    QTest::newRow("verb, German stem in -er") << "Conjugation" << 1 << 4 << 1 << "German" << "" << "supero"
                                              << "superare = erobern" << "1. Person Singular, Präsens Indikativ";
    // A lemma line without a gloss must also lose the " = ", so that "esse" stands alone.
    QTest::newRow("esse, Latin: no gloss") << "Conjugation" << 6 << 1 << 1 << "Latin" << "" << "sum"
                                           << "esse" << "Prima persona singularis praesentis indicativi";
    QTest::newRow("noun") << "Declination" << 1 << 1 << 5 << "English" << ":" << "puella:"
                          << "puella (f) = girl" << "Ablative singular";
    // Italian gets both the English gloss and the English form name, never a mixture of languages.
    QTest::newRow("noun, Italian reads English") << "Declination" << 1 << 1 << 6 << "Italian" << "" << "puellae"
                                                 << "puella (f) = girl" << "Nominative plural";
    QTest::newRow("noun, German: no article") << "Declination" << 1 << 1 << 7 << "German" << "" << "puellarum"
                                              << "puella (f) = Mädchen" << "Genitiv Plural";
    // Form 98 lies far into the passive: (98 - 1) / 6 = 16 full blocks with remainder 1, so it is
    // the second person of the 17th tense. The same number 17 names the passive future perfect in
    // areaNames().
    QTest::newRow("verb, Latin: the genitive") << "Conjugation" << 1 << 1 << 98 << "Latin" << "" << "laudatus eris"
                                               << "laudare" << "Secunda persona singularis futuri perfecti indicativi passivi";
    // Pronoun rows leave the second number at 0, and the form number alone picks case, number and
    // gender: 65 is the ablative singular masculine and 66 the nominative plural masculine. Their
    // gloss stands in parentheses instead of after an equals sign.
    QTest::newRow("pronoun") << "Pronouns" << 3 << 0 << 65 << "English" << ":" << "ho:c"
                             << "hic-haec-hoc (this [person/thing])" << "Ablative singular masculine";
    QTest::newRow("pronoun, German") << "Pronouns" << 3 << 0 << 66 << "German" << "" << "hi"
                                     << "hic-haec-hoc (dieser)" << "Nominativ Plural Maskulinum";
}

// Each row goes through askedForm() once, with the language name first turned into a Language by
// fromSetting(). QTEST then compares a result with the column of the given name in the current
// row.
void TestReviewForms::rebuiltForms()
{
    QFETCH(QString, origin);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, form);
    QFETCH(QString, language);
    QFETCH(QString, mark);
    const AskedForm asked = askedForm(origin, first, second, form, uilanguage::fromSetting(language), mark);
    // A failed QVERIFY leaves the slot, so numbers that are not recognised are reported as such
    // and not as three wrong texts.
    QVERIFY(asked.known);
    QTEST(asked.expected, "expected");
    QTEST(asked.lemmaLine, "lemmaLine");
    QTEST(asked.formName, "formName");
}

// Numbers that lead to no form must give an AskedForm whose known is false. The calls change one
// or two values of combinations that work elsewhere in this test, so each shows which value is
// refused.
void TestReviewForms::unknownNumbers()
{
    QVERIFY(!askedForm(QStringLiteral("Conjugation"), 1, 99, 2, uilanguage::Language::English, QString()).known);
    // Form 127 would open a 22nd block of six persons, since (127 - 1) / 6 = 21.
    QVERIFY(!askedForm(QStringLiteral("Conjugation"), 1, 1, 127, uilanguage::Language::English, QString()).known);
    QVERIFY(!askedForm(QStringLiteral("Declination"), 10, 1, 1, uilanguage::Language::English, QString()).known);
    // Row 1 is not in the group of hic-haec-hoc; the reflexive has no nominative.
    QVERIFY(!askedForm(QStringLiteral("Pronouns"), 3, 0, 1, uilanguage::Language::English, QString()).known);
    QVERIFY(!askedForm(QStringLiteral("Pronouns"), 1, 0, 21, uilanguage::Language::English, QString()).known);
    // The numbers 1, 1 and 2 are good for "Conjugation", so here it is the origin alone that makes
    // the form unknown.
    QVERIFY(!askedForm(QStringLiteral("Quiz"), 1, 1, 2, uilanguage::Language::English, QString()).known);
}

// The asked form is "lauda:s", and the three answers take the three ways out of wrongAnswerNote():
// another form of the same verb is named, the right letters without the length mark get the hint
// about vowels, and a right answer gets no note.
void TestReviewForms::wrongAnswerNamesTheForm()
{
    const AskedForm asked = askedForm(QStringLiteral("Conjugation"), 1, 1, 2, uilanguage::Language::English, QStringLiteral(":"));
    QCOMPARE(wrongAnswerNote(asked, uilanguage::Language::English, QStringLiteral(":"), QStringLiteral("laudat")),
             QStringLiteral("That is the 3rd person singular, Present Indicative."));
    QCOMPARE(wrongAnswerNote(asked, uilanguage::Language::English, QStringLiteral(":"), QStringLiteral("laudas")),
             QStringLiteral("Check the long vowels."));
    // U+0304 is the combining macron, which follows the letter it marks just as ":" does. Both
    // spellings must count as the same answer, whichever mark is set.
    QCOMPARE(wrongAnswerNote(asked, uilanguage::Language::English, QStringLiteral(":"), QStringLiteral("lauda\u0304s")), QString());
}

// The "&" in a button text marks the letter that Qt uses as its keyboard shortcut, so it belongs
// to the expected string.
void TestReviewForms::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("review");
    QTest::addColumn<QString>("nothingDue");
    QTest::addColumn<QString>("noDriver");
    QTest::newRow("English") << "English" << "Progress" << "&Review" << "Nothing is due for review today."
                             << "There is no record of your answers: Qt's SQLite driver (libqt6sql6-sqlite) is not installed.";
    QTest::newRow("German") << "German" << "Fortschritt" << "&Wiederholen" << "Heute ist nichts zu wiederholen."
                            << "Ihre Antworten werden nicht aufgezeichnet: Der SQLite-Treiber von Qt (libqt6sql6-sqlite) ist nicht installiert.";
    QTest::newRow("Latin") << "Latin" << "Progressus" << "&Repete!" << "Hodie nihil repetendum est."
                           << "Responsa tua non servantur: instrumentum SQLite (libqt6sql6-sqlite) deest.";
    // French is a value of Language and still takes the English texts; the "Klingon" row checks
    // that a setting with an unknown name ends at English too.
    QTest::newRow("French reads English") << "French" << "Progress" << "&Review" << "Nothing is due for review today."
                                          << "There is no record of your answers: Qt's SQLite driver (libqt6sql6-sqlite) is not installed.";
    QTest::newRow("unknown reads English") << "Klingon" << "Progress" << "&Review" << "Nothing is due for review today."
                                           << "There is no record of your answers: Qt's SQLite driver (libqt6sql6-sqlite) is not installed.";
}

void TestReviewForms::texts()
{
    QFETCH(QString, language);
    QTEST(progresstexts::progressTexts(uilanguage::fromSetting(language)).title, "title");
    QTEST(progresstexts::progressTexts(uilanguage::fromSetting(language)).review, "review");
    QTEST(progresstexts::reviewTexts(uilanguage::fromSetting(language)).nothingDue, "nothingDue");
    // The detail is handed over but does not appear in any expected text: for a missing driver the
    // message is fixed.
    QTEST(progresstexts::problemText(record::Problem::NoDriver, QStringLiteral("detail"), uilanguage::fromSetting(language)), "noDriver");
}

// The texts of the progress window and the review as a pupil reads them:
// Latin that says what it means, German as German writes it (a sentence after
// a colon begins with a capital, the system's own words stand in
// parentheses).
void TestReviewForms::mendedTexts_data()
{
    // The "text" column holds a key into the map built by mendedTexts(), not the text itself. A
    // new row needs a key that exists there.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("Latin share")          << "Latin"  << "shareHead"     << "Primo conatu recte";
    QTest::newRow("Latin days")           << "Latin"  << "daysHead"      << "Dies XIV proximi";
    QTest::newRow("Latin most wrong")     << "Latin"  << "mostWrongHead" << "In quibus saepissime erratum est";
    QTest::newRow("Latin its list")       << "Latin"  << "wrongListName" << "formae in quibus saepissime erratum est";
    QTest::newRow("Latin none wrong")     << "Latin"  << "noneWrong"     << "In nulla adhuc forma erratum est.";
    QTest::newRow("Latin all done")       << "Latin"  << "allDone"       << "Hae fuerunt omnes formae hodie repetendae.";
    // This text comes from the review's own set, whereas the key "noRecord file" further down asks
    // problemText() for the same situation as the progress window words it.
    QTest::newRow("Latin no record")      << "Latin"  << "noRecord"      << "Nullae sunt tabulae ex quibus repetatur.";
    QTest::newRow("Latin lost")           << "Latin"  << "lost"          << "Responsa non iam servantur (disk I/O error).";
    QTest::newRow("German share")         << "German" << "shareHead"     << "Auf Anhieb richtig";
    QTest::newRow("German days")          << "German" << "daysHead"      << "Die letzten 14 Tage";
    QTest::newRow("German quit")          << "German" << "quit"          << "&Abbrechen";
    // The message has two parts, the general sentence and the cause after the colon, and the cause
    // begins with a capital.
    QTest::newRow("German not opened")    << "German" << "notOpened"     << "Ihre Antworten werden nicht aufgezeichnet: Die Aufzeichnung wurde nicht geöffnet.";
    QTest::newRow("German no record")     << "German" << "noRecord file" << "Ihre Antworten werden nicht aufgezeichnet: In diesem Ordner gibt es keine Aufzeichnung.";
    QTest::newRow("German lost")          << "German" << "lost"          << "Antworten werden nicht mehr aufgezeichnet (disk I/O error).";
    QTest::newRow("German export failed") << "German" << "exportFailed"  << "Die Antworten konnten nicht in a.csv gespeichert werden (disk I/O error).";
    QTest::newRow("English lost")         << "English" << "lost"         << "Answers are no longer recorded: disk I/O error";
    QTest::newRow("English share")        << "English" << "shareHead"    << "Right at first try";
    // clang-format on
}

// Both sets of texts are made for the row's language, and the row then picks a single one by its
// key.
void TestReviewForms::mendedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    const progresstexts::ProgressTexts p = progresstexts::progressTexts(uilanguage::fromSetting(language));
    const progresstexts::ReviewTexts r = progresstexts::reviewTexts(uilanguage::fromSetting(language));
    const QString sqlite = QStringLiteral("disk I/O error");
    // The texts for "lost" and "exportFailed" hold placeholders, so they are filled in here as a
    // window would show them. The two-string arg() replaces both places in one pass: the file name
    // takes the lower number and the error the higher.
    const QMap<QString, QString> texts{
        {QStringLiteral("shareHead"), p.shareHead},
        {QStringLiteral("daysHead"), p.daysHead},
        {QStringLiteral("mostWrongHead"), p.mostWrongHead},
        {QStringLiteral("wrongListName"), p.wrongListName},
        {QStringLiteral("noneWrong"), p.noneWrong},
        {QStringLiteral("lost"), p.lost.arg(sqlite)},
        {QStringLiteral("exportFailed"), p.exportFailed.arg(QStringLiteral("a.csv"), sqlite)},
        {QStringLiteral("allDone"), r.allDone},
        {QStringLiteral("noRecord"), r.noRecord},
        {QStringLiteral("quit"), r.quit},
        {QStringLiteral("notOpened"), progresstexts::problemText(record::Problem::NotOpened, QString(), uilanguage::fromSetting(language))},
        {QStringLiteral("noRecord file"), progresstexts::problemText(record::Problem::NoRecord, QString(), uilanguage::fromSetting(language))},
    };
    // QMap::value() gives an empty string for a key it lacks. Without this check a misspelt key in
    // the table would look like a text that is missing from the program.
    QVERIFY(texts.contains(text));
    QTEST(texts.value(text), "expected");
}

// The second number is 0 for the whole area and a case number for a single case of a declension.
// With the first number 0 as well, the name is that of the exercise itself, such as "Verben".
void TestReviewForms::areaNames()
{
    using progresstexts::areaName;
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 0, 0, uilanguage::Language::German), QStringLiteral("Verben"));
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 7, 0, uilanguage::Language::English), QStringLiteral("Present Subjunctive"));
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 17, 0, uilanguage::Language::English),
             QStringLiteral("Passive Future Perfect Indicative"));
    // A quiz answer and a conjugation answer number their tenses alike, so 17 gives the same tense
    // here as in the conjugation calls.
    QCOMPARE(areaName(QStringLiteral("Quiz"), 17, 0, uilanguage::Language::German), QStringLiteral("Passiv Futur Perfekt Indikativ"));
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 17, 0, uilanguage::Language::Latin),
             QStringLiteral("Tempus Passivum Futurum Perfectum Indicativum"));
    QCOMPARE(areaName(QStringLiteral("Quiz"), 12, 0, uilanguage::Language::Spanish), QStringLiteral("Passive Present"));
    QCOMPARE(areaName(QStringLiteral("Declination"), 8, 0, uilanguage::Language::Latin),
             QStringLiteral("Tertia Declensio (fem./masc., sermo -onis)"));
    // A case row names its case in full.
    QCOMPARE(areaName(QStringLiteral("Declination"), 8, 5, uilanguage::Language::Latin), QStringLiteral("Ablativus"));
    // Cases count as in the singular noun forms above: 1 nominative, 2 genitive, 4 accusative, 5
    // ablative.
    QCOMPARE(areaName(QStringLiteral("Declination"), 1, 2, uilanguage::Language::German), QStringLiteral("Genitiv"));
    QCOMPARE(areaName(QStringLiteral("Declination"), 1, 1, uilanguage::Language::English), QStringLiteral("Nominative"));
    QCOMPARE(areaName(QStringLiteral("Declination"), 1, 4, uilanguage::Language::French), QStringLiteral("Accusative"));
    QCOMPARE(areaName(QStringLiteral("Pronouns"), 2, 0, uilanguage::Language::German), QStringLiteral("is-ea-id (dieser/jener)"));
    QCOMPARE(areaName(QStringLiteral("Review"), 0, 0, uilanguage::Language::Latin), QStringLiteral("Repetitio"));
    // A negative share means that there is none to show, and it reads as a dash instead of a
    // percentage.
    QCOMPARE(progresstexts::shareText(-1), QStringLiteral("–"));
    // 2.0 / 3 is 0.667, so the share is rounded to 67 and not cut to 66. The 2.0 matters, because
    // 2 / 3 in whole numbers would be 0.
    QCOMPARE(progresstexts::shareText(2.0 / 3), QStringLiteral("67 %"));
}

// The guiless main makes a QCoreApplication only, which is enough as long as no slot here makes a
// widget.
QTEST_GUILESS_MAIN(TestReviewForms)
#include "test_review_forms.moc"
