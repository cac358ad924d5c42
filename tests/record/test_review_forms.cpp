// The review's forms rebuilt from the numbers the record keeps, with the
// length mark of today, and the texts of the progress and review windows by
// language.

#include "record/progress_texts.h"
#include "record/review_forms.h"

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
    void areaNames();
};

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

    QTest::newRow("verb, marks on") << "Conjugation" << 1 << 1 << 2 << "English" << ":" << "lauda:s"
                                    << "lauda:re = to praise" << "The 2nd person singular, Present Indicative";
    QTest::newRow("verb, marks off") << "Conjugation" << 1 << 1 << 2 << "English" << "" << "laudas"
                                     << "laudare = to praise" << "The 2nd person singular, Present Indicative";
    QTest::newRow("verb, German") << "Conjugation" << 1 << 1 << 9 << "German" << "" << "laudabat"
                                  << "laudare = loben" << "Die 3. Person Singular, Imperfekt Indikativ";
    QTest::newRow("verb, German stem in -er") << "Conjugation" << 1 << 4 << 1 << "German" << "" << "supero"
                                              << "superare = erobern" << "Die 1. Person Singular, Präsens Indikativ";
    QTest::newRow("esse, Latin: no gloss") << "Conjugation" << 6 << 1 << 1 << "Latin" << "" << "sum"
                                           << "esse" << "Persona prima singularis, Tempus Praesens Indicativum";
    QTest::newRow("noun") << "Declination" << 1 << 1 << 5 << "English" << ":" << "puella:"
                          << "puella (f) = girl" << "The ablative singular";
    QTest::newRow("noun, Italian reads English") << "Declination" << 1 << 1 << 6 << "Italian" << "" << "puellae"
                                                 << "puella (f) = girl" << "The nominative plural";
    QTest::newRow("pronoun") << "Pronouns" << 3 << 0 << 65 << "English" << ":" << "ho:c"
                             << "hic-haec-hoc (this [person/thing])" << "The ablative singular masculine";
}

void TestReviewForms::rebuiltForms()
{
    QFETCH(QString, origin);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, form);
    QFETCH(QString, language);
    QFETCH(QString, mark);
    const AskedForm asked = askedForm(origin, first, second, form, language, mark);
    QVERIFY(asked.known);
    QTEST(asked.expected, "expected");
    QTEST(asked.lemmaLine, "lemmaLine");
    QTEST(asked.formName, "formName");
}

void TestReviewForms::unknownNumbers()
{
    QVERIFY(!askedForm(QStringLiteral("Conjugation"), 1, 99, 2, QStringLiteral("English"), QString()).known);
    QVERIFY(!askedForm(QStringLiteral("Conjugation"), 1, 1, 127, QStringLiteral("English"), QString()).known);
    QVERIFY(!askedForm(QStringLiteral("Declination"), 10, 1, 1, QStringLiteral("English"), QString()).known);
    // Row 1 is not in the group of hic-haec-hoc; the reflexive has no nominative.
    QVERIFY(!askedForm(QStringLiteral("Pronouns"), 3, 0, 1, QStringLiteral("English"), QString()).known);
    QVERIFY(!askedForm(QStringLiteral("Pronouns"), 1, 0, 21, QStringLiteral("English"), QString()).known);
    QVERIFY(!askedForm(QStringLiteral("Quiz"), 1, 1, 2, QStringLiteral("English"), QString()).known);
}

void TestReviewForms::wrongAnswerNamesTheForm()
{
    const AskedForm asked = askedForm(QStringLiteral("Conjugation"), 1, 1, 2, QStringLiteral("English"), QStringLiteral(":"));
    QCOMPARE(wrongAnswerNote(asked, QStringLiteral("English"), QStringLiteral(":"), QStringLiteral("laudat")),
             QStringLiteral("That is the 3rd person singular, Present Indicative."));
    QCOMPARE(wrongAnswerNote(asked, QStringLiteral("English"), QStringLiteral(":"), QStringLiteral("laudas")),
             QStringLiteral("Check the long vowels."));
    QCOMPARE(wrongAnswerNote(asked, QStringLiteral("English"), QStringLiteral(":"), QStringLiteral("lauda\u0304s")), QString());
}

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
                            << "Ihre Antworten werden nicht aufgezeichnet: der SQLite-Treiber von Qt (libqt6sql6-sqlite) ist nicht installiert.";
    QTest::newRow("Latin") << "Latin" << "Progressus" << "&Repete!" << "Hodie nihil repetendum est."
                           << "Responsa tua non servantur: instrumentum SQLite (libqt6sql6-sqlite) deest.";
    QTest::newRow("French reads English") << "French" << "Progress" << "&Review" << "Nothing is due for review today."
                                          << "There is no record of your answers: Qt's SQLite driver (libqt6sql6-sqlite) is not installed.";
    QTest::newRow("unknown reads English") << "Klingon" << "Progress" << "&Review" << "Nothing is due for review today."
                                           << "There is no record of your answers: Qt's SQLite driver (libqt6sql6-sqlite) is not installed.";
}

void TestReviewForms::texts()
{
    QFETCH(QString, language);
    QTEST(progresstexts::progressTexts(language).title, "title");
    QTEST(progresstexts::progressTexts(language).review, "review");
    QTEST(progresstexts::reviewTexts(language).nothingDue, "nothingDue");
    QTEST(progresstexts::problemText(record::Problem::NoDriver, QStringLiteral("detail"), language), "noDriver");
}

void TestReviewForms::areaNames()
{
    using progresstexts::areaName;
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 0, 0, QStringLiteral("German")), QStringLiteral("Verben"));
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 7, 0, QStringLiteral("English")), QStringLiteral("Present Subjunctive"));
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 17, 0, QStringLiteral("English")),
             QStringLiteral("Passive Future Perfect Indicative"));
    QCOMPARE(areaName(QStringLiteral("Quiz"), 17, 0, QStringLiteral("German")), QStringLiteral("Passiv Futur Perfekt Indikativ"));
    QCOMPARE(areaName(QStringLiteral("Conjugation"), 17, 0, QStringLiteral("Latin")),
             QStringLiteral("Tempus Passivum Futurum Perfectum Indicativum"));
    QCOMPARE(areaName(QStringLiteral("Quiz"), 12, 0, QStringLiteral("Spanish")), QStringLiteral("Passive Present"));
    QCOMPARE(areaName(QStringLiteral("Declination"), 8, 0, QStringLiteral("Latin")),
             QStringLiteral("Tertia Declensio (fem./masc., sermo -onis)"));
    QCOMPARE(areaName(QStringLiteral("Declination"), 8, 5, QStringLiteral("Latin")), QStringLiteral("Ab"));
    QCOMPARE(areaName(QStringLiteral("Pronouns"), 2, 0, QStringLiteral("German")), QStringLiteral("is-ea-id (dieser/jener)"));
    QCOMPARE(areaName(QStringLiteral("Review"), 0, 0, QStringLiteral("Latin")), QStringLiteral("Repetitio"));
    QCOMPARE(progresstexts::shareText(-1), QStringLiteral("–"));
    QCOMPARE(progresstexts::shareText(2.0 / 3), QStringLiteral("67 %"));
}

QTEST_GUILESS_MAIN(TestReviewForms)
#include "test_review_forms.moc"
