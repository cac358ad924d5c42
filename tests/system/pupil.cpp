#include "system/pupil.h"

#include "nouns/declination.h"
#include "nouns/declination_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// A failed check ends the step; the caller sees QTest::currentTestFailed().
#define PUPIL_CHECK(cond, what)                                                 \
    do {                                                                        \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, what, __FILE__, __LINE__)) \
            return -1;                                                          \
    } while (false)

namespace {
// No drill of this program asks this many questions; more means it never ends.
constexpr int RunawayDrill = 2000;
} // namespace

Pupil::Pupil(TestApp &app) : app_(app) {}

bool Pupil::inFront(QWidget *window)
{
    const bool active = QTest::qWaitForWindowActive(window);
    testing::settle();
    return active;
}

void Pupil::showMainMenu()
{
    MainMenu *menu = app_.windows.mainMenu();
    menu->show();
    menu->raise();
    menu->activateWindow();
    QVERIFY(inFront(menu));
}

void Pupil::open(const char *button, QWidget *chooser)
{
    MainMenu *menu = app_.windows.mainMenu();
    QTest::mouseClick(layout::control<QPushButton>(menu, QString::fromLatin1(button)), Qt::LeftButton);
    testing::settle();
    QVERIFY2(inFront(chooser), button);
    QVERIFY(!menu->isVisible());
}

void Pupil::leave(QWidget *chooser)
{
    escape(chooser);
    QVERIFY(!chooser->isVisible());
    QVERIFY(inFront(app_.windows.mainMenu()));
}

void Pupil::escape(QWidget *window)
{
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key_Escape);
    testing::settle();
}

bool Pupil::answer(QLineEdit *box, const QString &expected)
{
    // The offscreen platform activates every window it shows, the feedback
    // windows too (a real window system leaves them without the keyboard).
    // Shown and hidden within one step, as with a delay factor of 0, the
    // hidden feedback window is left the active one; give the activation
    // back where a window system would have left it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QWidget *active = QApplication::activeWindow();
        if (active && !active->isVisible())
            box->window()->activateWindow();
    }
    // The pupil types where the cursor is; that must be the box asked.
    const auto hasKeyboard = [box] { return QApplication::focusWidget() == box; };
    if (!QTest::qWaitFor(hasKeyboard, 5000)) {
        const QWidget *f = QApplication::focusWidget();
        QTest::qFail(qPrintable(QStringLiteral("the box asked (%1, expecting \"%2\") does not have the keyboard; %3 has")
                                    .arg(box->objectName(), expected, f ? f->objectName() : QStringLiteral("nothing"))),
                     __FILE__, __LINE__);
        return false;
    }
    if (showEvery_ && questions_++ % showEvery_ == 0) {
        if (beforePause_)
            beforePause_();
        ++shown_;
        QTest::keyClicks(box, QStringLiteral("?"));
        testing::settle();
        if (!QTest::qVerify(box->text().isEmpty(), "box->text().isEmpty()", "the shown form stayed in the box",
                            __FILE__, __LINE__)
            || !QTest::qVerify(QTest::qWaitFor(hasKeyboard, 5000), "hasKeyboard",
                               "the keyboard did not come back to the box after the shown form", __FILE__, __LINE__))
            return false;
    }
    const bool right = !(wrongEvery_ && given_ % wrongEvery_ == wrongEvery_ - 1);
    testing::typeText(box, right ? expected : expected + QLatin1Char('x'));
    if (beforePause_)
        beforePause_();
    QTest::keyClick(box, Qt::Key_Return);
    ++given_;
    if (right)
        ++right_;
    if (recordCourse_)
        course_ << expected + (right ? QLatin1Char('+') : QLatin1Char('-'));
    testing::settle();
    return right;
}

int Pupil::conjugation(int row, int quitAfter)
{
    ConjugationChoose *chooser = app_.windows.conjugationChoose();
    auto *list = chooser->control<QListWidget>(QStringLiteral("ConjugationList"));
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
    testing::settle();

    QPointer<Conjugation> drill = app_.windows.conjugation();
    PUPIL_CHECK(drill, "no conjugation drill");
    PUPIL_CHECK(inFront(drill), "the conjugation drill is not in front");
    const ProgramState &s = app_.state;
    int rights = 0;
    quitLast_ = false;
    for (int answers = 0; drill; ++answers) {
        PUPIL_CHECK(answers < RunawayDrill, "the conjugation drill does not end");
        if (answers == quitAfter || limitReached()) {
            quitLast_ = true;
            escape(drill);
            PUPIL_CHECK(!drill, "Escape did not quit the conjugation drill");
            break;
        }
        if (answer(drill->answerBox(s.PersonIndex), s.Paradigm(s.ChosenConjugation, s.FormOffset + 1)))
            ++rights;
        if (QTest::currentTestFailed())
            return -1;
    }
    PUPIL_CHECK(inFront(s.TenseMode == 1 ? static_cast<QWidget *>(app_.windows.tenseMoodChooser()) : chooser),
                "the chooser is not in front after the drill");
    return rights;
}

int Pupil::tenseDrill(int row, int quitAfter)
{
    ConjugationChoose *chooser = app_.windows.conjugationChoose();
    auto *list = chooser->control<QListWidget>(QStringLiteral("ConjugationList"));
    list->setCurrentRow(7); // a single tense or mood
    QTest::keyClick(list, Qt::Key_Return);
    testing::settle();
    TenseMoodChooser *tenses = app_.windows.tenseMoodChooser();
    PUPIL_CHECK(inFront(tenses), "the tense chooser is not in front");
    auto *tenseList = tenses->control<QListWidget>(QStringLiteral("TenseMood"));
    tenseList->setCurrentRow(row);
    QTest::keyClick(tenseList, Qt::Key_Return);
    testing::settle();

    QPointer<Conjugation> drill = app_.windows.conjugation();
    PUPIL_CHECK(drill, "no tense drill");
    PUPIL_CHECK(inFront(drill), "the tense drill is not in front");
    const ProgramState &s = app_.state;
    int rights = 0;
    quitLast_ = false;
    for (int answers = 0; drill; ++answers) {
        PUPIL_CHECK(answers < RunawayDrill, "the tense drill does not end");
        if (answers == quitAfter || limitReached()) {
            quitLast_ = true;
            escape(drill);
            PUPIL_CHECK(!drill, "Escape did not quit the tense drill");
            break;
        }
        if (answer(drill->answerBox(s.PersonIndex), s.Paradigm(s.ChosenConjugation, s.FormOffset + 1)))
            ++rights;
        if (QTest::currentTestFailed())
            return -1;
    }
    PUPIL_CHECK(inFront(tenses), "the tense chooser is not in front after the drill");
    escape(tenses);
    PUPIL_CHECK(inFront(chooser), "Escape in the tense chooser did not lead to the conjugation chooser");
    return rights;
}

int Pupil::noun(int position, int quitAfter)
{
    DeclinationChoose *chooser = app_.windows.declinationChoose();
    auto *list = chooser->control<QListWidget>(QStringLiteral("DeclinationList"));
    list->setCurrentRow(position);
    QTest::keyClick(list, Qt::Key_Return);
    testing::settle();

    QPointer<Declination> drill = app_.windows.declination();
    PUPIL_CHECK(drill, "no declension drill");
    PUPIL_CHECK(inFront(drill), "the declension drill is not in front");
    const NounState &n = app_.state.nouns;
    int rights = 0;
    quitLast_ = false;
    for (int answers = 0; drill; ++answers) {
        PUPIL_CHECK(answers < RunawayDrill, "the declension drill does not end");
        if (answers == quitAfter || limitReached()) {
            quitLast_ = true;
            escape(drill);
            PUPIL_CHECK(!drill, "Escape did not quit the declension drill");
            break;
        }
        if (answer(drill->answerBox(n.CaseIndex), n.Paradigms.NounForms[n.DeclensionClass][n.CaseIndex]))
            ++rights;
        if (QTest::currentTestFailed())
            return -1;
    }
    PUPIL_CHECK(inFront(chooser), "the declension chooser is not in front after the drill");
    return rights;
}

int Pupil::pronouns(int group, int quitAfter)
{
    PronounChooser *chooser = app_.windows.pronounChooser();
    auto *list = chooser->control<QListWidget>(QStringLiteral("PronounChooseList"));
    list->setCurrentRow(group);
    QTest::keyClick(list, Qt::Key_Return);
    testing::settle();

    QPointer<PronounSingular> drill = app_.windows.pronounSingular();
    PUPIL_CHECK(drill, "no pronoun drill");
    PUPIL_CHECK(inFront(drill), "the pronoun drill is not in front");
    const PronounState &p = app_.state.pronouns;
    int rights = 0;
    quitLast_ = false;
    for (int answers = 0; drill; ++answers) {
        PUPIL_CHECK(answers < RunawayDrill, "the pronoun drill does not end");
        if (answers == quitAfter || limitReached()) {
            quitLast_ = true;
            escape(drill);
            PUPIL_CHECK(!drill, "Escape did not quit the pronoun drill");
            break;
        }
        if (answer(drill->field(p.PronounField), p.PronounTable(p.PronounRow, p.PronounFormNumber)))
            ++rights;
        if (QTest::currentTestFailed())
            return -1;
    }
    PUPIL_CHECK(inFront(chooser), "the pronoun chooser is not in front after the drill");
    return rights;
}
