// What every exercise shares, run over the conjugation drill (whole verbs and
// single tenses), the declension drill, the pronoun drill, the quiz and the
// review, each driven from the main window: input before the feedback has had its turn,
// input during a pause, only the asked box taking the keyboard, the help
// topics, and the texts by interface language.

#include "support/exercise_driver.h"

#include "app/navigator.h"
#include "base/dialog_window.h"
#include "base/exercise_table.h"
#include "base/layout_builder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using Kind = ExerciseDriver::Kind;
Q_DECLARE_METATYPE(ExerciseDriver::Kind)

namespace {

const QList<Kind> AllExercises{ExerciseDriver::Verbs, ExerciseDriver::Declensions, ExerciseDriver::Pronouns,
                               ExerciseDriver::Quiz, ExerciseDriver::Review, ExerciseDriver::Adjectives};
const QList<Kind> Drills{ExerciseDriver::Verbs, ExerciseDriver::Declensions, ExerciseDriver::Pronouns,
                         ExerciseDriver::Adjectives};

QByteArray rowName(Kind kind, const char *what)
{
    return (ExerciseDriver::name(kind) + QStringLiteral(": ") + QLatin1String(what)).toUtf8();
}

// Every label's text of a window, to see that nothing on it changed.
QStringList labelTexts(QWidget *window)
{
    QStringList out;
    for (QLabel *l : window->findChildren<QLabel *>())
        out << l->objectName() + QLatin1Char('=') + l->text();
    return out;
}

// Takes the keyboard away from `window` and gives it back, as a pupil does
// by clicking another window and then this one.
bool reactivate(QWidget *window)
{
    QWidget elsewhere;
    elsewhere.resize(50, 50);
    elsewhere.show();
    elsewhere.activateWindow();
    if (!ExerciseDriver::inFront(&elsewhere))
        return false;
    window->activateWindow();
    return ExerciseDriver::inFront(window);
}

} // namespace

class TestExerciseContract : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        testing::removeSettingsFile();
    }

    // A second Enter, OK or Quit queued behind the Enter of a right answer,
    // before the feedback window has had its turn: one answer is counted; a
    // second Enter or OK does not judge the next question with the old
    // answer, and an exercise that has gone takes no call back.
    void inputBeforeTheFeedback_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("then");
        for (Kind kind : AllExercises) {
            QTest::newRow(rowName(kind, "second Enter")) << kind << "enter";
            QTest::newRow(rowName(kind, "OK")) << kind << "ok";
            QTest::newRow(rowName(kind, "Quit")) << kind << "quit";
        }
    }

    void inputBeforeTheFeedback()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, then);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        QVERIFY(exercise.open());
        const int first = exercise.asked();
        exercise.typeRightAnswer();
        exercise.pressEnter();
        if (then == QLatin1String("enter"))
            exercise.pressEnter();
        else if (then == QLatin1String("ok"))
            exercise.clickOk();
        else
            exercise.clickQuit();
        exercise.settle();
        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, 1);
        if (exercise.isDrill() && then != QLatin1String("quit"))
            QCOMPARE(exercise.score(), QStringLiteral(" 100% "));
        if (then == QLatin1String("quit")) {
            QVERIFY(!exercise.exerciseOpen());
            QVERIFY(ExerciseDriver::inFront(exercise.returnWindow()));
            if (exercise.isDrill())
                QCOMPARE(exercise.asked(), 0); // a new drill starts at its beginning
            return;
        }
        QVERIFY(exercise.exerciseOpen());
        if (exercise.isDrill()) {
            QCOMPARE(exercise.asked(), first + 1);
            QCOMPARE(QApplication::focusWidget(), exercise.askedBox());
            QCOMPARE(exercise.askedBox()->text(), QString());
        }
        // And the next question takes its answer.
        exercise.answerRight();
        QCOMPARE(app.state.answersGiven, 2);
        QCOMPARE(app.state.rightAnswers, 2);
    }

    // Every exercise has its entry in the exercise table, under the name its
    // answers go to the record with: its help topic is its window's, and it
    // opens with the window the table names.
    void inTheExerciseTable_data()
    {
        QTest::addColumn<Kind>("kind");
        for (Kind kind : AllExercises)
            QTest::newRow(rowName(kind, "entry")) << kind;
    }

    void inTheExerciseTable()
    {
        QFETCH(Kind, kind);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        QStringList names;
        connect(&app.navigator, &Navigator::answerJudged, this,
                [&names](const record::JudgedAnswer &answer) { names << answer.exercise; });
        QVERIFY(exercise.open());
        auto *window = qobject_cast<DialogWindow *>(exercise.window());
        QVERIFY(window);
        const int topic = window->helpTopic();
        exercise.answerRight();
        QCOMPARE(names.size(), 1);
        const exercises::Entry *entry = exercises::find(names.first());
        QVERIFY2(entry, qPrintable(names.first()));
        QCOMPARE(entry->helpTopic, topic);
        QCOMPARE(QString::fromLatin1(entry->firstWindow), exercise.chooser()->objectName());
    }

    // Keys and clicks during a pause (after a right answer, or while "?"
    // shows the expected form) are dropped, not delivered afterwards: the
    // next answer typed and entered, and OK.
    void inputDuringAPauseIsDropped_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("shown");
        for (Kind kind : AllExercises) {
            QTest::newRow(rowName(kind, "after a right answer")) << kind << false;
            QTest::newRow(rowName(kind, "while the form is shown")) << kind << true;
        }
    }

    void inputDuringAPauseIsDropped()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, shown);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        QVERIFY(exercise.open());
        const int first = exercise.asked();
        const QString expected = exercise.expected();
        const QString score = exercise.score();
        app.state.delayFactor = 400; // 100 ms
        app.pause.setStep(std::chrono::microseconds(250));
        bool rightUp = false;
        QTimer::singleShot(30, [&] {
            rightUp = exercise.rightWindow()->isVisible();
            QWidget *focused = QApplication::focusWidget();
            QTest::keyClicks(focused, QStringLiteral("ab"));
            QTest::keyClick(focused, Qt::Key_Return);
            exercise.clickOk();
        });
        if (shown)
            exercise.pressQuestion();
        else
            exercise.answerRight();
        QTRY_VERIFY(!exercise.rightWindow()->isVisible());
        app.state.delayFactor = 0;
        exercise.settle();
        QCOMPARE(rightUp, !shown);
        QVERIFY(app.pause.dropped() > 0);
        QCOMPARE(app.state.answersGiven, shown ? 0 : 1);
        QCOMPARE(app.state.rightAnswers, shown ? 0 : 1);
        if (exercise.isDrill()) {
            QCOMPARE(exercise.asked(), shown ? first : first + 1);
            if (shown)
                QCOMPARE(exercise.expected(), expected);
            QCOMPARE(exercise.askedBox()->text(), QString());
            QTRY_COMPARE(QApplication::focusWidget(), exercise.askedBox());
            QCOMPARE(exercise.score(), shown ? score : QStringLiteral(" 100% "));
        }
    }

    // Only the box being asked takes the keyboard and can be written into:
    // clicks on other boxes, Tab and Shift+Tab leave the cursor there, typing
    // into another box changes nothing, and re-activating the window asks the
    // same form again.
    void onlyTheAskedBoxTakesInput_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("how");
        for (Kind kind : Drills) {
            QTest::newRow(rowName(kind, "click on a later box")) << kind << "later";
            QTest::newRow(rowName(kind, "click on an answered box")) << kind << "answered";
            QTest::newRow(rowName(kind, "Tab")) << kind << "tab";
            QTest::newRow(rowName(kind, "Shift+Tab")) << kind << "backtab";
            // A pronoun field that is not asked takes keys sent straight to
            // it; a pupil's keys only reach the field with the cursor.
            if (kind != ExerciseDriver::Pronouns)
                QTest::newRow(rowName(kind, "typing into another box")) << kind << "type";
            QTest::newRow(rowName(kind, "re-activation")) << kind << "reactivate";
        }
    }

    void onlyTheAskedBoxTakesInput()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, how);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        QVERIFY(exercise.open());
        QLineEdit *answered = exercise.askedBox();
        const QString answeredForm = exercise.expected();
        exercise.answerRight();
        exercise.answerRight();
        QLineEdit *asked = exercise.askedBox();
        const QString expected = exercise.expected();
        QLineEdit *later = exercise.boxes().last();
        QVERIFY(later != asked);
        QCOMPARE(QApplication::focusWidget(), asked);
        QWidget *window = exercise.window();
        const QStringList before = labelTexts(window);

        if (how == QLatin1String("later"))
            QTest::mouseClick(later, Qt::LeftButton);
        else if (how == QLatin1String("answered"))
            QTest::mouseClick(answered, Qt::LeftButton);
        else if (how == QLatin1String("tab"))
            QTest::keyClick(asked, Qt::Key_Tab);
        else if (how == QLatin1String("backtab"))
            QTest::keyClick(asked, Qt::Key_Backtab, Qt::ShiftModifier);
        else if (how == QLatin1String("type")) {
            testing::typeText(later, QStringLiteral("y"));
            testing::typeText(answered, QStringLiteral("y"));
        } else
            QVERIFY(reactivate(window));
        exercise.settle();

        QTRY_COMPARE(QApplication::focusWidget(), asked);
        QCOMPARE(exercise.expected(), expected);
        QCOMPARE(later->text(), QString());
        QCOMPARE(answered->text(), answeredForm);
        QCOMPARE(asked->text(), QString());
        QCOMPARE(labelTexts(window), before);
        QCOMPARE(app.state.answersGiven, 2);

        exercise.answerRight();
        QCOMPARE(asked->text(), expected);
        QCOMPARE(app.state.rightAnswers, 3);
        QVERIFY(exercise.askedBox() != asked);
    }

    // F1 opens the help at the page of the window it is pressed in, and
    // types nothing.
    void helpTopics_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("inChooser");
        QTest::addColumn<int>("topic");
        QTest::newRow("verbs: conjugation chooser") << ExerciseDriver::Verbs << true << 6;
        QTest::newRow("verbs: drill") << ExerciseDriver::Verbs << false << 5;
        QTest::newRow("tense drill: tense chooser") << ExerciseDriver::Tenses << true << 7;
        QTest::newRow("tense drill: drill") << ExerciseDriver::Tenses << false << 5;
        QTest::newRow("nouns: chooser") << ExerciseDriver::Declensions << true << 3;
        QTest::newRow("nouns: drill") << ExerciseDriver::Declensions << false << 2;
        QTest::newRow("pronouns: chooser") << ExerciseDriver::Pronouns << true << 9;
        QTest::newRow("pronouns: drill") << ExerciseDriver::Pronouns << false << 8;
        QTest::newRow("quiz") << ExerciseDriver::Quiz << false << 15;
        QTest::newRow("review") << ExerciseDriver::Review << false << 17;
        QTest::newRow("adjectives: chooser") << ExerciseDriver::Adjectives << true << 19;
        QTest::newRow("adjectives: drill") << ExerciseDriver::Adjectives << false << 18;
    }

    void helpTopics()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, inChooser);
        QFETCH(int, topic);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        QVERIFY(inChooser ? exercise.openChooser() : exercise.open());
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_F1);
        exercise.settle();
        QCOMPARE(app.help.topics, QList<int>{topic});
        if (!inChooser && exercise.isDrill()) {
            QCOMPARE(exercise.askedBox()->text(), QString());
            QCOMPARE(app.state.answersGiven, 0);
        }
    }

    // The chooser's and the exercise window's texts in each interface
    // language; a language without texts of its own shows the English or the
    // designed ones. Each control that takes the keyboard has a name for
    // screen readers. Keys: "chooser:" or "window:", then the control (see
    // ExerciseDriver::textOf); each followed by the text expected.
    void textsByLanguage_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row"); // started in the chooser
        QTest::addColumn<QStringList>("texts");
        const Kind verbs = ExerciseDriver::Verbs;
        const Kind nouns = ExerciseDriver::Declensions;
        const Kind pronouns = ExerciseDriver::Pronouns;
        const Kind quiz = ExerciseDriver::Quiz;
        // clang-format off
        // The third conjugation; the scripted draw takes du:c.
        const QStringList verbKeys{"window:", "window:Ccontinue", "window:Cquit", "window:FirstPerson",
                                   "window:Plural", "window:Plural/accessible", "window:HelpLabel", "window:Ctransl"};
        const auto zip = [](const QStringList &keys, const QStringList &values) {
            QStringList out;
            for (int i = 0; i < keys.size(); ++i)
                out << keys.at(i) << values.at(i);
            return out;
        };
        QTest::newRow("verbs: English") << verbs << "English" << 2
            << zip(verbKeys, {"Third Conjugation", "&OK", "&Quit", "1st", "Plural", "Plural", "Help=F1", "I lead"});
        QTest::newRow("verbs: German") << verbs << "German" << 2
            << zip(verbKeys, {"3. Konjugation", "&OK", "&Abbrechen", "1.", "Mehrzahl", "Mehrzahl", "Hilfe=F1", "ich leite"});
        QTest::newRow("verbs: Latin") << verbs << "Latin" << 2
            << zip(verbKeys, {"Conjugatio III", "&Ita", "&Reverte!", "i", "Numerus Pluralis", "Numerus Pluralis", "Auxilium=F1", ""});
        // No captions of its own: the designed ones stay; English titles, no translation.
        QTest::newRow("verbs: Italian") << verbs << "Italian" << 2
            << zip(verbKeys, {"Third Conjugation", "&Ok", "&Quit", "1st", "Plural", "", "Help = F1", ""});

        const QStringList nounKeys{"chooser:", "chooser:SdeclOK", "chooser:Command2", "chooser:DeclinationList[0]",
                                   "window:", "window:HelpLabel", "window:Continue", "window:DeclQuitButton",
                                   "window:Frame1", "window:Frame2", "window:DeclName", "window:DTransGend"};
        const QStringList englishNouns{"Choose a Declension", "&OK", "&Cancel", "1st Declension (fem., puella -ae)",
                                       "Nouns", "Help = F1", "&OK", "&Quit", "Singular", "Plural", "First Declension:", "puella (f) = girl"};
        QTest::newRow("nouns: English") << nouns << "English" << 0 << zip(nounKeys, englishNouns);
        QTest::newRow("nouns: German") << nouns << "German" << 0
            << zip(nounKeys, {"Eine Deklination auswählen", "&OK", "&Abbrechen", "1. Deklination (f., puella -ae)",
                              "Substantive", "Hilfe = F1", "&OK", "&Abbrechen", "Einzahl", "Mehrzahl", "1. Deklination:", "puella (f) = Mädchen"});
        QTest::newRow("nouns: Latin") << nouns << "Latin" << 0
            << zip(nounKeys, {"Declinationem elige!", "&Ita", "&Reverte!", "Prima Declensio (fem., puella -ae)",
                              "Nomina", "Auxilium=F1", "&Ita", "&Reverte!", "numerus singularis", "numerus pluralis", "Declinatio Prima:", "puella (f)"});
        QTest::newRow("nouns: French") << nouns << "French" << 0 << zip(nounKeys, englishNouns);
        QTest::newRow("nouns: Norwegian") << nouns << "Norwegian" << 0
            << zip(nounKeys, {"Choose a Declension", "&OK", "&Cancel", "1st Declension (fem., puella -ae)",
                              "Noun Declension", "Help = F1", "&Ok", "&Quit", "Singular", "Plural", "", ""});

        const QStringList pronounKeys{"chooser:", "chooser:PronounChooseOK", "chooser:PronounChooseCancel",
                                      "chooser:PronounChooseList[0]", "chooser:PronounChooseList[]",
                                      "window:", "window:Pcontinue", "window:PronounQuit", "window:PronounSingLabel",
                                      "window:Label16", "window:Frame1"};
        const QStringList englishPronouns{"Select a Pronoun:", "&OK", "&Cancel", "ego-tu-* (he, she, [it])", "5",
                                          "Pronouns", "&OK", "&Quit", "Personal Pronouns: ego, tu, ***", "Help = F1",
                                          "1 Person Sing."};
        QTest::newRow("pronouns: English") << pronouns << "English" << 0 << zip(pronounKeys, englishPronouns);
        QTest::newRow("pronouns: German") << pronouns << "German" << 0
            << zip(pronounKeys, {"Ein Pronomen auswählen:", "&OK", "&Abbrechen", "ego-tu-* (ich, du, sich)", "5",
                                 "Pronomen", "&OK", "&Abbrechen", "Persönliche Pronomen: ego, tu, ***", "Hilfe = F1",
                                 "1 Person Sing."});
        QTest::newRow("pronouns: Latin") << pronouns << "Latin" << 0
            << zip(pronounKeys, {"Pronomen elige!", "&Ita", "&Reverte!", "ego-tu-*", "5",
                                 "Pronomina", "&Ita", "&Reverte!", "Pronomina Personalia: ego, tu, ***", "Auxilium=F1",
                                 "1 Person Sing."});
        QTest::newRow("pronouns: Spanish") << pronouns << "Spanish" << 0 << zip(pronounKeys, englishPronouns);

        const QStringList quizKeys{"window:", "window:QuizOK", "window:QuizFirst", "window:QuizPlural",
                                   "window:IdentifyLabel", "window:HelpLabel", "window:QuizConjList[0]",
                                   "window:QuizYourAnswer", "window:QuizFirst/accessible"};
        const QStringList englishQuiz{"Verb Quiz", "&OK", "&First Person", "&Plural", "Identify the grammar of this form:",
                                      "Help=F1", "First Conjugation", "1st Person Sing, Present Indicative, First Conjugation",
                                      "First Person"};
        QTest::newRow("quiz: English") << quiz << "English" << 0 << zip(quizKeys, englishQuiz);
        QTest::newRow("quiz: German") << quiz << "German" << 0
            << zip(quizKeys, {"Verbenprüfung", "&OK", "&Erste Person", "&Mehrzahl",
                              "Geben Sie die grammatischen Einzelheiten der folgenden Form an!", "Hilfe=F1", "1. Konjugation",
                              "1. Person Sing., Präsens Indikativ, 1. Konjugation", "Erste Person"});
        QTest::newRow("quiz: Latin") << quiz << "Latin" << 0
            << zip(quizKeys, {"Probatio", "&Ita", "Persona &prima", "&Pluralis", "Dona singula grammaticalia verbi sequentis:",
                              "Auxilium=F1", "Conjugatio I", "Persona i Sing., Praesens Indicativum, Conjugatio I", "Persona prima"});
        QTest::newRow("quiz: Spanish") << quiz << "Spanish" << 0 << zip(quizKeys, englishQuiz);
        // clang-format on
    }

    void textsByLanguage()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, language);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        exercise.setLanguage(language);
        QVERIFY(exercise.openChooser());
        QWidget *chooser = exercise.chooser();
        QStringList chooserTexts;
        for (int i = 0; i < texts.size(); i += 2)
            if (texts.at(i).startsWith(QLatin1String("chooser:")))
                chooserTexts << texts.at(i) << ExerciseDriver::textOf(chooser, texts.at(i).mid(8));
        QVERIFY(exercise.open(row));
        QWidget *window = exercise.window();
        QStringList shown;
        for (int i = 0; i < texts.size(); i += 2) {
            if (texts.at(i).startsWith(QLatin1String("chooser:")))
                shown << chooserTexts.takeFirst() << chooserTexts.takeFirst();
            else
                shown << texts.at(i) << ExerciseDriver::textOf(window, texts.at(i).mid(7));
        }
        QCOMPARE(shown, texts);
        QStringList unnamed;
        for (QWidget *w : {chooser, window}) {
            for (QWidget *control : w->findChildren<QWidget *>()) {
                if (control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(w)
                    && control->accessibleName().isEmpty())
                    unnamed << control->objectName();
            }
        }
        QCOMPARE(unnamed, QStringList());
    }

    // A chooser left and shown again after a change of language: the verb
    // and noun choosers take the new language, the pronoun chooser keeps the
    // texts it was made with.
    void chooserAfterALanguageChange_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::newRow("verbs") << ExerciseDriver::Verbs << "Eine Konjugation Auswählen";
        QTest::newRow("nouns") << ExerciseDriver::Declensions << "Eine Deklination auswählen";
        QTest::newRow("pronouns") << ExerciseDriver::Pronouns << "Select a Pronoun:";
    }

    void chooserAfterALanguageChange()
    {
        QFETCH(Kind, kind);
        TestApp app;
        ExerciseDriver exercise(app, kind);
        QVERIFY(exercise.open());
        exercise.clickQuit();
        exercise.settle();
        QWidget *chooser = exercise.chooser();
        QVERIFY(ExerciseDriver::inFront(chooser));
        exercise.setLanguage(QStringLiteral("German"));
        chooser->hide();
        exercise.settle();
        chooser->show();
        chooser->activateWindow();
        QVERIFY(ExerciseDriver::inFront(chooser));
        QTEST(chooser->windowTitle(), "title");
    }
};

QTEST_MAIN(TestExerciseContract)
#include "test_exercise_contract.moc"
