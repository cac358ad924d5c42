// The texts of the feedback windows and of the delay dialog by interface
// language, and the languages that have none (the windows keep their text).

#include "options/delay_factor.h"
#include "feedback/feedback_texts.h"

#include <QTest>

// Checks the feedback captions and the delay dialog's texts from tables: Qt Test runs each test
// slot once for every row that its _data slot adds. Both tests pass the row's setting string
// through uilanguage::fromSetting and hand the result to the lookup, so a row covers the two steps
// together. QFETCH finds a column by its name and type, so a column and its fetch must be changed
// together.
class TestFeedbackTexts : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("right"); // empty: no text, the caption stays
        QTest::addColumn<QString>("wrong");
        QTest::newRow("English") << "English" << "Right!" << "Wrong!";
        QTest::newRow("French") << "French" << "Right!" << "Wrong!";
        QTest::newRow("Spanish") << "Spanish" << "Right!" << "Wrong!";
        QTest::newRow("Italian") << "Italian" << "Right!" << "Wrong!";
        QTest::newRow("German") << "German" << "Richtig!" << "Falsch!";
        QTest::newRow("Latin") << "Latin" << "Verum" << "Falsum";
        // The setting is matched with its case: "english" yields no caption although "English"
        // does.
        QTest::newRow("lower case") << "english" << "" << "";
        QTest::newRow("Norwegian") << "Norwegian" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }
    void captions()
    {
        QFETCH(QString, language);
        QFETCH(QString, right);
        QFETCH(QString, wrong);
        // A missing caption becomes a null QString, which QCOMPARE treats as equal to the "" in
        // the row.
        QCOMPARE(feedbacktexts::rightCaption(uilanguage::fromSetting(language)).value_or(QString()), right);
        QCOMPARE(feedbacktexts::wrongCaption(uilanguage::fromSetting(language)).value_or(QString()), wrong);
    }

    void delayTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts"); // title, test, OK, cancel, test word; empty: none
        const QStringList english{"Set Delay Factor", "&Test", "&OK", "&Cancel", "Delay"};
        QTest::newRow("English") << "English" << english;
        QTest::newRow("French") << "French" << english;
        QTest::newRow("Spanish") << "Spanish" << english;
        QTest::newRow("Italian") << "Italian" << english;
        QTest::newRow("German") << "German"
                                << QStringList{"Verzögerungsintervall", "&Probe", "&OK", "&Abbrechen", "Verzögerung"};
        QTest::newRow("Latin") << "Latin"
                               << QStringList{"Moram electronicam ordina!", "&Probatio", "&Ita", "&Reverte!", "Mora"};
        QTest::newRow("Norwegian") << "Norwegian" << QStringList{};
        QTest::newRow("lower case") << "german" << QStringList{};
    }
    void delayTexts()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        const auto got = delayfactor::textsFor(uilanguage::fromSetting(language));
        // An empty list in the row means that no texts may come back, so for Norwegian has_value()
        // must be false and the field comparison below is skipped.
        QCOMPARE(got.has_value(), !texts.isEmpty());
        // The fields are listed in the order of the row's texts; the extra parentheses keep the
        // commas inside the braces from splitting the macro's arguments.
        if (got)
            QCOMPARE((QStringList{got->title, got->test, got->ok, got->cancel, got->testWord}), texts);
    }
};

QTEST_APPLESS_MAIN(TestFeedbackTexts)
#include "test_feedback_texts.moc"
