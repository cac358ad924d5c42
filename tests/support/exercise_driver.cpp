/*
 * Plays a pupil's part in one exercise by clicking and typing into the program's own widgets.
 * Switches over the Kind give the control names, the chooser and the exercise window, and the
 * other methods build on these. The question asked and its right answer are read from the shared
 * program state or from the open drill, so they follow the program as it moves on. A test calls
 * open() first, then answers, presses Enter and lets settle() run the feedback. For the review the
 * driver also owns a record of missed forms, which it lends to the program for its own lifetime.
 */
#include "support/exercise_driver.h"

#include "adjectives/adjective_chooser.h"
#include "adjectives/adjective_drill_window.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "quiz/quiz_item.h"
#include "record/progress.h"
#include "record/progress_record.h"
#include "record/review_drill.h"
#include "feedback/bravo.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// The designed names of each exercise's controls.
struct Names {
    const char *mainButton; // on the main window
    const char *list;       // the chooser's list
    const char *ok;         // the exercise window's OK
    const char *quit;       // its Quit or Cancel
};

// Two entries are null: the quiz has no list, and the adjectives have no button on the main
// window. chooserList() tests for the first, and openChooser() takes another way in before it
// would use the second.
Names namesOf(ExerciseDriver::Kind kind)
{
    switch (kind) {
    case ExerciseDriver::Verbs: return {"ConjugationButton", "ConjugationList", "Ccontinue", "Cquit"};
    case ExerciseDriver::Tenses: return {"ConjugationButton", "TenseMood", "Ccontinue", "Cquit"};
    case ExerciseDriver::Declensions: return {"DeclensionButton", "DeclinationList", "Continue", "DeclQuitButton"};
    case ExerciseDriver::Pronouns: return {"PronounButton", "PronounChooseList", "Pcontinue", "PronounQuit"};
    case ExerciseDriver::Quiz: return {"QuizButton", nullptr, "QuizOK", "QuizCancel"};
    // Unlike the others, this main button sits on the progress window. open() therefore looks for
    // it in chooser(), after openChooser() has brought that window up.
    case ExerciseDriver::Review: return {"ProgressReview", nullptr, "ReviewOK", "ReviewQuit"};
    case ExerciseDriver::Adjectives: return {nullptr, "AdjectiveList", "AdjOK", "AdjQuit"};
    }
    return {};
}

// The one place the driver reaches the program's windows.
Navigator &windowsOf(TestApp &app) { return app.windows; }

// The kind is a parameter and not taken from the driver, because openChooser() needs the verbs'
// chooser while it drives the tenses.
QWidget *chooserOf(TestApp &app, ExerciseDriver::Kind kind)
{
    Navigator &w = windowsOf(app);
    switch (kind) {
    case ExerciseDriver::Verbs: return w.window<ConjugationChoose>("ConjugationChoose");
    case ExerciseDriver::Tenses: return w.window<TenseMoodChooser>("TenseMoodChooser");
    case ExerciseDriver::Declensions: return w.window<DeclensionChoose>("DeclinationChoose");
    case ExerciseDriver::Pronouns: return w.window<PronounChooser>("PronounChooser");
    case ExerciseDriver::Quiz: return w.probatio();
    case ExerciseDriver::Review: return w.progress();
    case ExerciseDriver::Adjectives: return w.window<AdjectiveChooser>("AdjectiveChooser");
    }
    return nullptr;
}

// The result can be nullptr when the drill does not exist, and callers have to reckon with that.
// Verbs and Tenses share one window class, and the quiz window is both chooser and exercise.
QWidget *exerciseOf(TestApp &app, ExerciseDriver::Kind kind)
{
    Navigator &w = windowsOf(app);
    switch (kind) {
    case ExerciseDriver::Verbs:
    case ExerciseDriver::Tenses: return w.created<Conjugation>("Conjugation");
    case ExerciseDriver::Declensions: return w.created<Declension>("Declination");
    case ExerciseDriver::Pronouns: return w.created<PronounSingular>("PronounSingular");
    case ExerciseDriver::Quiz: return w.probatio();
    case ExerciseDriver::Review: return w.reviewDrill();
    case ExerciseDriver::Adjectives: return w.created<AdjectiveDrill>("AdjectiveDrill");
    }
    return nullptr;
}

// The forms a pupil missed in the first conjugation's drill (the first verb
// of the lexicon, persons 2 to 6 of the present): due in the review today.
void recordMissedForms(record::ProgressRecord &progress)
{
    progress.open();
    progress.flush();
    // Five answers are recorded, for forms 2 to 6 of the same verb, so the review has five
    // separate forms to ask.
    for (int form = 2; form <= 6; ++form) {
        record::JudgedAnswer a;
        a.exercise = record::Conjugation;
        a.lemma = QStringLiteral("lauda:re");
        a.item = record::itemKey(1, 1);
        a.form = form;
        a.expected = QStringLiteral("?");
        a.typed = QStringLiteral("xyz");
        a.language = QStringLiteral("English");
        a.at = QDateTime::currentDateTime();
        progress.record(a);
    }
    // The answers are flushed before the constructor hands the record to the program.
    progress.flush();
}

} // namespace

// The kind is used as an index, so the order of these names must match the order of the enum:
// Review is 5 and gives "review". A new kind needs its name at the same place.
QString ExerciseDriver::name(Kind kind)
{
    static const char *const names[] = {"verbs", "tense drill", "nouns", "pronouns", "quiz", "review", "adjectives"};
    return QString::fromLatin1(names[kind]);
}

ExerciseDriver::ExerciseDriver(TestApp &testApp, Kind kind) : app(testApp), kind_(kind)
{
    // The main window reads the settings file when it is made; options set
    // by a test come after that.
    windowsOf(app).mainMenu();
    if (kind_ == Review) {
        record_ = std::make_unique<record::ProgressRecord>(recordDir_.path());
        // The record lives in a temporary directory of its own. recordDir_ is declared before
        // record_ in the class, so it is destroyed after it, and the directory outlasts the record
        // that uses it.
        recordMissedForms(*record_);
        windowsOf(app).setRecord(record_.get());
    }
}

// The program holds only a plain pointer to the record. It is taken back here, before the members
// are destroyed and the record goes with them; the TestApp must therefore outlive the driver.
ExerciseDriver::~ExerciseDriver()
{
    if (record_)
        windowsOf(app).setRecord(nullptr);
}

// Only the state is changed. The main window has been made by the constructor already, so call
// this before open() for the chooser and the drill to be made in the new language.
void ExerciseDriver::setLanguage(const QString &language)
{
    app.state.uiLanguage = language;
}

// A null window counts as not in front, so callers can pass chooser() or window() unchecked. The
// result is kept from before settle(), whose handlers may move the activation on.
bool ExerciseDriver::inFront(QWidget *window)
{
    if (!window)
        return false;
    const bool active = QTest::qWaitForWindowActive(window);
    settle();
    return active;
}

// The namespace has to be written out: a bare settle() would call this method again without end.
void ExerciseDriver::settle() { testing::settle(); }

QWidget *ExerciseDriver::mainWindow() const { return windowsOf(app).mainMenu(); }
QWidget *ExerciseDriver::chooser() const { return chooserOf(app, kind_); }
QWidget *ExerciseDriver::window() const { return exerciseOf(app, kind_); }

QListWidget *ExerciseDriver::chooserList() const
{
    const char *list = namesOf(kind_).list;
    return list ? layout::control<QListWidget>(chooser(), QString::fromLatin1(list)) : nullptr;
}

bool ExerciseDriver::exerciseOpen() const
{
    QWidget *w = window();
    return w && (isDrill() || w->isVisible());
}

QWidget *ExerciseDriver::returnWindow() const
{
    return kind_ == Quiz ? mainWindow() : chooser();
}

bool ExerciseDriver::openChooser()
{
    auto *menu = static_cast<MainMenu *>(mainWindow());
    menu->show();
    settle();
    // The progress and adjectives windows are opened from menus, so their handlers are called
    // directly instead of clicking a button.
    if (kind_ == Review)
        menu->openProgress(); // the menu bar's Progress
    else if (kind_ == Adjectives)
        menu->openAdjectives(); // the File menu's Adjectives
    else
        layout::control<QPushButton>(menu, QString::fromLatin1(namesOf(kind_).mainButton))->click();
    settle();
    // The tense chooser is reached only through the verbs' chooser, so that window must be in
    // front first. Enter on one of its entries then brings up the tense chooser that the last line
    // waits for.
    if (kind_ == Tenses) {
        QWidget *verbs = chooserOf(app, Verbs);
        if (!inFront(verbs))
            return false;
        auto *list = layout::control<QListWidget>(verbs, QStringLiteral("ConjugationList"));
        // Rows count from 0, so this is the eighth entry.
        list->setCurrentRow(7); // a single tense or mood
        QTest::keyClick(list, Qt::Key_Return);
        settle();
    }
    return inFront(chooser());
}

// The row counts from 0 and matters only for kinds with a chooser list; the quiz and the review
// ignore it.
bool ExerciseDriver::open(int row)
{
    if (!openChooser())
        return false;
    if (kind_ == Quiz)
        return true;
    if (kind_ == Review) {
        layout::control<QPushButton>(chooser(), QString::fromLatin1(namesOf(kind_).mainButton))->click();
        settle();
        // Being in front is not enough: typeAnswer() writes to whatever has the focus, so wait up
        // to 5000 ms for the cursor to reach the asked box.
        return inFront(window()) && QTest::qWaitFor([this] { return QApplication::focusWidget() == askedBox(); }, 5000);
    }
    QListWidget *list = chooserList();
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    return inFront(window()) && QTest::qWaitFor([this] { return QApplication::focusWidget() == askedBox(); }, 5000);
}

// Without a window the list is empty. The casts rely on exerciseOf() giving the matching class for
// each kind, so the two switches must change together.
QList<QLineEdit *> ExerciseDriver::boxes() const
{
    QList<QLineEdit *> out;
    QWidget *w = window();
    if (!w)
        return out;
    switch (kind_) {
    case Verbs:
    case Tenses:
        for (int i = 0; i < 6; ++i)
            out << static_cast<Conjugation *>(w)->answerBox(i);
        break;
    case Declensions:
        for (int i = 0; i < 10; ++i)
            out << static_cast<Declension *>(w)->answerBox(i);
        break;
    case Pronouns:
        // Pronoun fields count from 1, so field(1) lands at index 0 of the list and field(15) at
        // index 14.
        for (int i = 1; i <= 15; ++i)
            out << static_cast<PronounSingular *>(w)->field(i);
        break;
    case Review: out << static_cast<ReviewDrill *>(w)->answerBox(); break;
    case Adjectives:
        for (int i = 0; i < adjectives::BoxCount; ++i)
            out << static_cast<AdjectiveDrill *>(w)->answerBox(i);
        break;
    case Quiz: break;
    }
    return out;
}

// For the drills with several boxes the result is an index into boxes(), counted from 0. That is
// why the pronoun field loses one: field 1 is question 0.
int ExerciseDriver::asked() const
{
    const ProgramState &s = app.state;
    switch (kind_) {
    case Verbs:
    case Tenses: return s.personIndex;
    case Declensions: return s.nouns.caseIndex;
    case Pronouns: return s.pronouns.pronounField - 1;
    case Quiz: return s.answersGiven;
    case Review: return window() ? static_cast<ReviewDrill *>(window())->position() : 0;
    case Adjectives: return window() ? static_cast<AdjectiveDrill *>(window())->asked() : 0;
    }
    return -1;
}

QLineEdit *ExerciseDriver::askedBox() const
{
    const QList<QLineEdit *> all = boxes();
    // The review asks all its questions in one box, so its position, which may be 3 or 4, must not
    // be used as an index.
    const int i = kind_ == Review ? 0 : asked();
    // The range check also covers a drill that is gone, where boxes() is empty and the result is
    // nullptr.
    return isDrill() && i >= 0 && i < all.size() ? all.at(i) : nullptr;
}

// The verbs, nouns and pronouns are looked up in the program's tables by its current position, so
// read this before the answer is judged and the position moves on. The review and the adjectives
// ask their window and give an empty string once it is gone.
QString ExerciseDriver::expected() const
{
    const ProgramState &s = app.state;
    switch (kind_) {
    case Verbs:
    // The offset counts from 0 and the paradigm from 1: offset 1 asks for form 2.
    case Tenses: return s.paradigm(s.chosenConjugation, s.formOffset + 1);
    case Declensions: return s.nouns.paradigms.nounForms[s.nouns.declensionClass][s.nouns.caseIndex];
    case Pronouns: return s.pronouns.pronounTable(s.pronouns.pronounRow, s.pronouns.pronounFormNumber);
    case Review: return window() ? static_cast<ReviewDrill *>(window())->asked().expected : QString();
    case Adjectives: return window() ? static_cast<AdjectiveDrill *>(window())->expected() : QString();
    case Quiz: return QString();
    }
    return QString();
}

// The text goes to the widget that has the keyboard and not to askedBox(), so a cursor left in the
// wrong place shows up in the test. A failed QVERIFY2 leaves only this method; the calling test
// runs on with the failure noted.
void ExerciseDriver::typeAnswer(const QString &text)
{
    keyboardBack();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard");
    testing::typeText(focused, text);
}

void ExerciseDriver::typeRightAnswer()
{
    if (isDrill()) {
        typeAnswer(expected());
        return;
    }
    // The analysis fills in person, number, conjugation and tense on a copy, so the quiz in the
    // program's state stays as it was.
    QuizState analysed = app.state.quiz;
    quizAnalyseItem(analysed);
    QWidget *w = window();
    static const char *const persons[] = {"QuizFirst", "QuizSecond", "QuizThird"};
    // Persons count from 1: person 2 takes persons[1], "QuizSecond".
    layout::control<QRadioButton>(w, QString::fromLatin1(persons[analysed.quizPerson - 1]))->setChecked(true);
    layout::control<QRadioButton>(w, analysed.quizNumber == QLatin1String("Plural") ? QStringLiteral("QuizPlural")
                                                                                    : QStringLiteral("QuizSing"))
        ->setChecked(true);
    // The conjugation counts from 1 and the combo box from 0, hence the subtraction; the tense
    // index is already a row and goes in unchanged.
    layout::control<QComboBox>(w, QStringLiteral("QuizConjList"))->setCurrentIndex(analysed.quizConjugation - 1);
    layout::control<QComboBox>(w, QStringLiteral("QuizTenseList"))->setCurrentIndex(analysed.quizTenseIndex);
}

void ExerciseDriver::keyboardBack() const
{
    // The offscreen platform activates every window it shows, the feedback
    // windows too (a real window system leaves them without the keyboard).
    // Shown and hidden within one step, as with a delay factor of 0, the
    // hidden feedback window is left the active one; give the activation
    // back where a window system would have left it.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    QWidget *active = QApplication::activeWindow();
    // A feedback window that is still visible keeps the activation. Only when the active window is
    // missing or hidden, and the exercise is on screen, is the exercise activated again.
    if ((!active || !active->isVisible()) && window() && window()->isVisible()) {
        window()->activateWindow();
        (void)QTest::qWaitForWindowActive(window());
    }
}

void ExerciseDriver::pressEnter()
{
    keyboardBack();
    QWidget *focused = QApplication::focusWidget();
    QVERIFY2(focused, "nothing has the keyboard");
    QTest::keyClick(focused, Qt::Key_Return);
}

void ExerciseDriver::clickOk()
{
    QTest::mouseClick(layout::control<QPushButton>(window(), QString::fromLatin1(namesOf(kind_).ok)), Qt::LeftButton);
}

void ExerciseDriver::clickQuit()
{
    QTest::mouseClick(layout::control<QPushButton>(window(), QString::fromLatin1(namesOf(kind_).quit)), Qt::LeftButton);
}

void ExerciseDriver::pressQuestion()
{
    // In a drill the "?" is sent straight to the asked box, which must exist, so the drill has to
    // be open. The quiz has a label for it, and a label has no click() of its own, so a mouse
    // event is sent.
    if (isDrill()) {
        keyboardBack();
        QTest::keyClicks(askedBox(), QStringLiteral("?"));
    } else {
        QTest::mouseClick(layout::control<QLabel>(window(), QStringLiteral("QuizQuestion")), Qt::LeftButton);
    }
}

void ExerciseDriver::answerRight()
{
    typeRightAnswer();
    pressEnter();
    settle();
}

QWidget *ExerciseDriver::rightWindow() const { return windowsOf(app).bravo(); }

// The cast gives null both for a missing window and for one that is not an Exercise, so either
// case ends in the empty string, as does an Exercise without a score label.
QString ExerciseDriver::score() const
{
    if (auto *e = dynamic_cast<Exercise *>(window()))
        if (QLabel *label = e->scoreLabel())
            return label->text();
    return QString();
}

QString ExerciseDriver::textOf(QWidget *window, const QString &control)
{
    // The window title has to be handled first, because the pattern below needs at least one
    // character for the name.
    if (control.isEmpty())
        return window->windowTitle();
    // "List[2]" gives the name "List" and the index "2"; "List[]" gives the name and an empty
    // index; "Box/accessible" fills the third group instead.
    static const QRegularExpression form(QStringLiteral("^(\\w+)(?:\\[(\\d*)\\]|/(accessible))?$"));
    const QRegularExpressionMatch m = form.match(control);
    if (!m.hasMatch())
        return QStringLiteral("<bad control %1>").arg(control);
    QWidget *c = layout::control<QWidget>(window, m.captured(1));
    if (!m.captured(3).isEmpty())
        return c->accessibleName();
    // An empty index and no brackets at all both have length 0, so "List[]" is told from "List" by
    // its ending.
    if (m.capturedLength(2) || control.endsWith(QLatin1String("[]"))) {
        auto *list = qobject_cast<QListWidget *>(c);
        auto *combo = qobject_cast<QComboBox *>(c);
        // The number of entries is asked for; a control that is neither a list nor a combo box
        // answers -1, which no real count can equal.
        if (m.captured(2).isEmpty())
            return QString::number(list ? list->count() : combo ? combo->count()
                                                                : -1);
        // For a list widget the index must be that of an existing entry, since the item is used at
        // once.
        const int i = m.captured(2).toInt();
        return list ? list->item(i)->text() : combo ? combo->itemText(i)
                                                    : QString();
    }
    if (auto *g = qobject_cast<QGroupBox *>(c))
        return g->title();
    if (auto *l = qobject_cast<QLabel *>(c))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return e->text();
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        return b->text();
    // The control's name is put into the result, so a failed comparison shows which control had no
    // text to read.
    return QStringLiteral("<no text in %1>").arg(control);
}
