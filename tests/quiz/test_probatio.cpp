// The quiz window driven as a pupil drives it: opened from the main window,
// identifying items right and wrong, asking for the solution, leaving and
// coming back, in every interface language.

#include "quiz_draws.h"

#include "support/test_app.h"

#include "feedback/bravo.h"
#include "feedback/wrong.h"
#include "quiz/probatio.h"
#include "quiz/quiz_item.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "base/pointer.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

using quiztest::item;

namespace {

struct Quiz {
    explicit Quiz(TestApp &a) : app(a) {}

    TestApp &app;

    // Opens the quiz the way the main window's Quiz button does.
    Probatio *open()
    {
        MainMenu *menu = app.windows.mainMenu();
        menu->show();
        menu->openQuiz();
        testing::settle();
        // On a real X server the window manager activates it a moment later.
        if (!QTest::qWaitForWindowActive(app.windows.probatio()))
            qWarning("the quiz window did not become active");
        return app.windows.probatio();
    }

    Probatio *window() const { return app.windows.probatio(); }
    template <class T>
    T *get(const char *name) const
    {
        return layout::control<T>(window(), QString::fromLatin1(name));
    }

    QString item() const { return get<DesignedLabel>("QuizItem")->text(); }
    QString baseForm() const { return get<DesignedLabel>("QuizBaseForm")->text(); }
    QString panel() const { return get<DesignedLabel>("QuizYourAnswer")->text(); }
    DesignedLabel *answerLabel() const { return get<DesignedLabel>("YourAnswerLabel"); }
    QComboBox *conjList() const { return get<QComboBox>("QuizConjList"); }
    QComboBox *tenseList() const { return get<QComboBox>("QuizTenseList"); }
    QRadioButton *option(const char *name) const { return get<QRadioButton>(name); }

    QRadioButton *person(int p) const
    {
        static const char *const names[] = {"QuizFirst", "QuizSecond", "QuizThird"};
        return option(names[p - 1]);
    }
    QRadioButton *number(bool plural) const { return option(plural ? "QuizPlural" : "QuizSing"); }

    // Person, number ("Sing"/"Plural"), conjugation position and tense position as shown.
    struct Shown {
        int person;
        bool plural;
        int conjPosition;
        int tensePosition;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const
    {
        int p = 0;
        for (int i = 1; i <= 3; ++i)
            if (person(i)->isChecked())
                p = i;
        return {p, number(true)->isChecked(), conjList()->currentIndex(), tenseList()->currentIndex()};
    }

    void select(int p, bool plural, int conjPosition, int tensePosition)
    {
        QTest::mouseClick(person(p), Qt::LeftButton);
        QTest::mouseClick(number(plural), Qt::LeftButton);
        conjList()->setCurrentIndex(conjPosition);
        tenseList()->setCurrentIndex(tensePosition);
    }

    // The right identification of the item on show.
    void selectRight()
    {
        QuizState analysed = app.state.quiz;
        quizAnalyseItem(analysed);
        select(analysed.quizPerson, analysed.quizNumber == QLatin1String("Plural"),
               analysed.quizConjugation - 1, analysed.quizTenseIndex);
    }

    // OK, then the feedback window's counting, pause and step.
    void check()
    {
        QTest::mouseClick(get<QPushButton>("QuizOK"), Qt::LeftButton);
        testing::settle();
    }
};

QString foreground(QWidget *w) { return w->palette().color(w->foregroundRole()).name(); }
QString background(QWidget *w) { return w->palette().color(QPalette::Window).name(); }

} // namespace

class TestProbatio : public QObject {
    Q_OBJECT
private slots:
    void opensFromTheMainWindow()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        Probatio *w = quiz.open();

        QVERIFY(w->isVisible());
        QVERIFY(!app.windows.mainMenu()->isVisible());
        QVERIFY(!pointer::isBusy());
        QCOMPARE(w->windowTitle(), QStringLiteral("Verb Quiz"));
        QCOMPARE(quiz.item(), QStringLiteral("lauda:vit"));
        QCOMPARE(quiz.baseForm(), QStringLiteral("lauda:re"));
        QCOMPARE(app.state.lengthMark, QString()); // the option is off
        QCOMPARE(quiz.shown(), (Quiz::Shown{1, false, 0, 0}));
        QCOMPARE(quiz.conjList()->count(), 7);
        QCOMPARE(quiz.tenseList()->count(), 21);
        QCOMPARE(quiz.panel(), QStringLiteral("1st Person Sing, Present Indicative, First Conjugation"));
        QCOMPARE(app.state.quiz.quizAnswerText, quiz.panel());
        QVERIFY(!quiz.get<DesignedLabel>("QuizCorrect")->isVisible());
    }

    void rightAnswerBringsTheNextItem()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        quiz.open();

        app.random.setValues(item(3, 100));
        quiz.select(3, false, 0, 3);
        QCOMPARE(quiz.panel(), QStringLiteral("3rd Person Sing, Perfect Indicative, First Conjugation"));
        quiz.check();

        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, 1);
        QCOMPARE(app.state.scorePercent, qint16(100));
        QVERIFY(!app.windows.bravo()->isVisible());
        QVERIFY(!app.windows.isCreated("Wrong"));
        QCOMPARE(quiz.item(), QStringLiteral("ducti: erimus"));
        QCOMPARE(quiz.baseForm(), QStringLiteral("du:cere"));
        QCOMPARE(quiz.shown(), (Quiz::Shown{1, false, 0, 0}));
        QCOMPARE(quiz.panel(), QStringLiteral("1st Person Sing, Present Indicative, First Conjugation"));
        QCOMPARE(app.state.quiz.quizSavedConjIndex, qint16(0));
        QCOMPARE(app.state.quiz.quizSavedTenseIndex, qint16(0));
    }

    // Person, number and conjugation right, the tense wrong: the same item
    // and the same four selections for another try.
    void wrongTenseKeepsItemAndSelections()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        quiz.open();

        quiz.select(3, false, 0, 4);
        const QString composed = quiz.panel();
        const int drawn = app.random.drawn;
        QSignalSpy judged(quiz.window(), &Probatio::judged);
        quiz.check();
        QCOMPARE(judged.count(), 1); // the Wrong window's line names the wrong part
        QCOMPARE(judged.at(0).at(1).toString(), QStringLiteral("The tense is not Pluperfect Indicative."));

        QCOMPARE(app.state.answersGiven, 1);
        QCOMPARE(app.state.rightAnswers, 0);
        QCOMPARE(app.state.scorePercent, qint16(0));
        QVERIFY(!app.windows.wrong()->isVisible());
        QCOMPARE(app.random.drawn, drawn); // no new item
        QCOMPARE(quiz.item(), QStringLiteral("lauda:vit"));
        QCOMPARE(quiz.shown(), (Quiz::Shown{3, false, 0, 4}));
        QCOMPARE(quiz.panel(), composed);
        QCOMPARE(app.state.quiz.quizSavedTenseIndex, qint16(4));

        // The next try is right.
        app.random.setValues(item(2, 1));
        quiz.select(3, false, 0, 3);
        quiz.check();
        QCOMPARE(app.state.answersGiven, 2);
        QCOMPARE(app.state.rightAnswers, 1);
        QCOMPARE(app.state.scorePercent, qint16(50));
        QCOMPARE(quiz.item(), QStringLiteral("moneo:"));
    }

    void panelFollowsEverySelection()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        quiz.open();

        QTest::mouseClick(quiz.person(3), Qt::LeftButton);
        QVERIFY(quiz.panel().startsWith(QStringLiteral("3rd Person ")));
        QTest::mouseClick(quiz.person(1), Qt::LeftButton);
        QVERIFY(quiz.panel().startsWith(QStringLiteral("1st Person Sing, ")));
        QTest::mouseClick(quiz.number(true), Qt::LeftButton);
        QVERIFY(quiz.panel().startsWith(QStringLiteral("1st Person Plur, ")));

        quiz.conjList()->setFocus();
        QTest::keyClick(quiz.conjList(), Qt::Key_Down);
        QVERIFY(quiz.panel().endsWith(QStringLiteral(", Second Conjugation")));
        quiz.tenseList()->setFocus();
        QTest::keyClick(quiz.tenseList(), Qt::Key_End);
        QCOMPARE(quiz.panel(), QStringLiteral("1st Person Plur, Passive Pluperfect Subjunctive, Second Conjugation"));
    }

    // Without a mouse: Alt and the underlined letter choose the options, the
    // arrow keys the list entries, Enter checks.
    void answerByKeyboard()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        Probatio *w = quiz.open();
        QCOMPARE(QApplication::focusWidget(), quiz.conjList());

        // An accelerator presses its button with a short animation.
        QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(quiz.person(3)->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(quiz.number(true)->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(quiz.number(false)->isChecked());
        quiz.tenseList()->setFocus();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(quiz.tenseList(), Qt::Key_Down);
        QCOMPARE(quiz.panel(), QStringLiteral("3rd Person Sing, Perfect Indicative, First Conjugation"));
        QTest::keyClick(quiz.tenseList(), Qt::Key_Return);
        testing::settle();
        QCOMPARE(app.state.rightAnswers, 1);
    }

    // The correct text on green under "Correct Answer" for three times the
    // feedback pause, then the user's own text again; nothing typed or
    // clicked meanwhile arrives, and it is no answer.
    void showSolution()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        Probatio *w = quiz.open();
        quiz.select(2, true, 2, 5);
        const QString own = quiz.panel();
        QCOMPARE(own, QStringLiteral("2nd Person Plur, Future Perfect Indicative, Third Conjugation"));
        const QString grey = background(quiz.get<DesignedLabel>("QuizYourAnswer"));

        app.state.delayFactor = 400; // three times 100 ms
        app.pause.setStep(std::chrono::microseconds(250));
        QString panelDuring, labelDuring, panelColourDuring, labelColourDuring;
        bool busyDuring = false;
        QTimer::singleShot(150, [&] {
            panelDuring = quiz.panel();
            panelColourDuring = background(quiz.get<DesignedLabel>("QuizYourAnswer"));
            labelDuring = quiz.answerLabel()->text();
            labelColourDuring = foreground(quiz.answerLabel());
            busyDuring = pointer::isBusy();
            // A pupil's keys and clicks meanwhile go nowhere.
            QTest::keyClick(quiz.conjList(), Qt::Key_Down);
            QTest::mouseClick(quiz.person(1), Qt::LeftButton);
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        });
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(quiz.get<DesignedLabel>("QuizQuestion"), Qt::LeftButton);
        const qint64 elapsed = clock.elapsed();
        testing::settle();

        QVERIFY2(elapsed >= 290, qPrintable(QString::number(elapsed)));
        QCOMPARE(panelDuring, QStringLiteral("3rd Person Sing., Perfect Indicative, First Conjugation"));
        QCOMPARE(panelColourDuring, QStringLiteral("#00ff00"));
        QCOMPARE(labelDuring, QStringLiteral("Correct Answer"));
        QCOMPARE(labelColourDuring, QStringLiteral("#00ff00"));
        QVERIFY(busyDuring);

        QCOMPARE(quiz.panel(), own);
        QCOMPARE(background(quiz.get<DesignedLabel>("QuizYourAnswer")), grey);
        QCOMPARE(quiz.answerLabel()->text(), QStringLiteral("Your Answer"));
        QCOMPARE(foreground(quiz.answerLabel()), QStringLiteral("#ffff00"));
        QVERIFY(!pointer::isBusy());
        QCOMPARE(quiz.shown(), (Quiz::Shown{2, true, 2, 5}));
        QCOMPARE(quiz.item(), QStringLiteral("lauda:vit"));
        QCOMPARE(app.state.answersGiven, 0);
        QVERIFY(!app.windows.isCreated("Bravo"));
        QVERIFY(!app.windows.isCreated("Wrong"));
    }

    // Leaving keeps the item, the option buttons and the positions saved at
    // the last check; selections made since then are not kept by the lists.
    // Reopened after a change of language, every text is in the new one.
    void leaveAndComeBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void leaveAndComeBack()
    {
        QFETCH(QString, how);
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        Probatio *w = quiz.open();

        quiz.select(3, true, 2, 5);
        quiz.check(); // wrong: saves positions 2 and 5
        quiz.select(2, true, 4, 7);
        app.state.lengthMark = QStringLiteral(":");
        const int drawn = app.random.drawn;

        if (how == QLatin1String("cancel"))
            QTest::mouseClick(quiz.get<QPushButton>("QuizCancel"), Qt::LeftButton);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(w, Qt::Key_Escape);
        else
            w->close();
        testing::settle();

        MainMenu *menu = app.windows.mainMenu();
        QVERIFY(!w->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(app.state.lengthMark, QString());

        menu->selectLanguage(uilanguage::Language::German);
        menu->openQuiz();
        testing::settle();

        QCOMPARE(app.windows.probatio(), w);
        QVERIFY(w->isVisible());
        QVERIFY(!menu->isVisible());
        QCOMPARE(app.random.drawn, drawn);
        QCOMPARE(quiz.item(), QStringLiteral("lauda:vit"));
        QCOMPARE(quiz.shown(), (Quiz::Shown{2, true, 2, 5}));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Verbenprüfung"));
        QCOMPARE(quiz.conjList()->currentText(), QStringLiteral("3. Konjugation"));
        QCOMPARE(quiz.get<QPushButton>("QuizCancel")->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(quiz.panel(), QStringLiteral("2. Person Plur., Futur Perfekt Indikativ, 3. Konjugation"));
        QCOMPARE(app.state.answersGiven, 1);
    }

    // The chosen entry of each list is shown whole, in a smaller size where
    // it is long: a German or Latin tense cut off at the arrow would leave
    // "... Perfectum Indicativum" and "... Perfectum Subjunctivum" alike.
    void listsShowTheChosenEntryWhole_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Latin"})
            QTest::newRow(language) << language;
    }

    void listsShowTheChosenEntryWhole()
    {
        QFETCH(QString, language);
        TestApp app;
        app.windows.mainMenu()->selectLanguage(uilanguage::fromSetting(language)); // Options > Language
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        quiz.open();

        for (QComboBox *list : {quiz.conjList(), quiz.tenseList()}) {
            QStyleOptionComboBox option;
            option.initFrom(list);
            option.editable = false;
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i) {
                list->setCurrentIndex(i);
                const QImage image = list->grab().toImage();
                // The text is dark on the box's white; the columns where the
                // arrow's edge begins hold none of it.
                int textColumns = 0;
                int rightmost = -1;
                for (int x = field.left(); x <= field.right(); ++x) {
                    bool dark = false;
                    for (int y = field.top(); y <= field.bottom() && !dark; ++y)
                        dark = qGray(image.pixel(x * image.width() / list->width(), y * image.height() / list->height())) < 128;
                    if (dark) {
                        ++textColumns;
                        rightmost = x;
                    }
                }
                QVERIFY2(textColumns > 0, qPrintable(list->itemText(i)));
                QVERIFY2(rightmost < field.right() - 1, qPrintable(list->itemText(i)));
            }
        }
    }

    // A verb drill opened while the quiz is hidden draws other verbs: the
    // quiz comes back with its own item and verb, in the notation the options
    // now ask for, and its answers are told under that verb.
    void itemKeepsItsVerbAcrossADrill()
    {
        TestApp app;
        app.random.setValues(item(1, 21));
        Quiz quiz(app);
        Probatio *w = quiz.open();
        QTest::keyClick(w, Qt::Key_Escape);
        testing::settle();

        MainMenu *menu = app.windows.mainMenu();
        app.random.setValues({0.5, 0.5, 0.5, 0.5, 0.5});
        menu->openConjugation();
        app.windows.window<ConjugationChoose>("ConjugationChoose")->acceptConjugation();
        testing::settle();
        QVERIFY(app.state.verbs.currentVerb[1].entry != 1);
        QTest::keyClick(app.windows.created<Conjugation>("Conjugation"), Qt::Key_Escape); // Quit
        QTest::keyClick(app.windows.window<ConjugationChoose>("ConjugationChoose"), Qt::Key_Escape); // Cancel
        testing::settle();

        app.state.vowelLengthFlag = 1;
        app.state.macronLetters = true;
        menu->openQuiz();
        testing::settle();
        QCOMPARE(quiz.item(), QString::fromUtf8("laudāvit"));
        QCOMPARE(quiz.baseForm(), QString::fromUtf8("laudāre"));

        QSignalSpy judged(&app.navigator, &Navigator::answerJudged);
        app.random.setValues(item(2, 1));
        quiz.select(3, false, 0, 3);
        quiz.check();
        QCOMPARE(judged.count(), 1);
        const auto answer = judged.at(0).at(0).value<record::JudgedAnswer>();
        QVERIFY(answer.correct);
        QCOMPARE(answer.form, 21);
        QCOMPARE(answer.item, record::itemKey(1, 1));
        QCOMPARE(answer.lemma, QString::fromUtf8("laudāre"));
    }

    // Twenty-one right answers through the window, with the window hidden and
    // shown again now and then: every conjugation three times, also when a
    // full conjugation is drawn again; the 22nd item starts a new block.
    void blockOfTwentyOneThroughTheWindow()
    {
        static const int order[] = {1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 1, 3, 5, 7, 2, 4, 6};
        // Conjugation 1 is full after the 15th item; from then on it is
        // drawn first and must be drawn again.
        const auto draws = [](int k) {
            QList<double> values = quiztest::firstVerbs();
            if (k >= 15)
                values << quiztest::conjugation(1);
            const int c = k < 21 ? order[k] : 1;
            return values << quiztest::conjugation(c) << quiztest::form(c, 1 + (k * 37) % 60);
        };

        TestApp app;
        app.random.setValues(draws(0));
        Quiz quiz(app);
        Probatio *w = quiz.open();
        QList<int> shown;
        for (int k = 0; k < 21; ++k) {
            shown << app.state.quiz.quizConjugation;
            QCOMPARE(quiz.item(), app.state.paradigm(order[k], 1 + (k * 37) % 60));
            if (k % 5 == 4) {
                QTest::keyClick(w, Qt::Key_Escape);
                app.windows.mainMenu()->openQuiz();
                testing::settle();
            }
            app.random.setValues(draws(k + 1));
            quiz.selectRight();
            quiz.check();
            QCOMPARE(app.state.rightAnswers, k + 1);
        }
        for (int c = 1; c <= 7; ++c)
            QCOMPARE(shown.count(c), 3);
        QCOMPARE(shown, QList<int>(std::begin(order), std::end(order)));
        QCOMPARE(app.state.quiz.quizConjugation, qint16(1));
        QCOMPARE(app.state.quiz.quizItemCount, qint16(1));
        QCOMPARE(app.state.answersGiven, 21);
    }
};

QTEST_MAIN(TestProbatio)
#include "test_probatio.moc"
