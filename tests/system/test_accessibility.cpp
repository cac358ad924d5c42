// The program for a pupil who uses a screen reader or no mouse: every window,
// reached as a pupil reaches it, names every control that can take the
// keyboard; the answer boxes name the form they ask; Escape does what each
// window's Cancel, Quit or OK does; the main window's buttons answer Alt and
// their underlined letter.

#include "adjectives/adjective_chooser.h"
#include "adjectives/adjective_drill_window.h"
#include "system/pupil.h"
#include "tools/all_designs.h"

#include "feedback/bravo.h"
#include "options/delay_interval.h"
#include "options/dummy.h"
#include "feedback/wrong.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "record/drill_summary.h"
#include "record/progress.h"
#include "record/review_drill.h"
#include "app/about.h"
#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QPointer>
#include <QTimer>

namespace {

// Every window of the program, by design name.
const QStringList AllWindows = [] {
    // Taken from the design list, so a new design is tested without a change here. It does need a
    // branch in reach(), or a special case like those for Bravo, Wrong and Dummy; otherwise
    // reach() returns null and its test fails.
    QStringList names;
    for (const layout::Window *design : allDesigns())
        names << QString::fromUtf8(design->name);
    return names;
}();

// Falls back from the object name to the class name, and to "?" where the interface has no object,
// which Qt allows for parts that are not widgets.
QString describe(QAccessibleInterface *iface)
{
    const QObject *o = iface->object();
    return QStringLiteral("%1 (role %2)")
        .arg(o && !o->objectName().isEmpty() ? o->objectName()
                                             : QString::fromLatin1(o ? o->metaObject()->className() : "?"))
        .arg(int(iface->role()));
}

// What a screen reader would read out for a control that can take the
// keyboard: nothing is a failure, and so is the control's own object name
// (a name made for the program, not for the pupil), and for a button any
// other words than those on it.
void checkName(QAccessibleInterface *iface, QStringList &failures)
{
    // Trimmed, so that a name made of blanks counts as no name.
    const QString name = iface->text(QAccessible::Name).trimmed();
    const QObject *o = iface->object();
    if (name.isEmpty()) {
        failures << QStringLiteral("%1 has no name").arg(describe(iface));
    } else if (o && name == o->objectName()) {
        failures << QStringLiteral("%1 is named only by its object name").arg(describe(iface));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(o)) {
        // Compared as plain text, because Qt leaves the mnemonic ampersand out of a button's
        // accessible name. A button that shows no words passes here with whatever name it has, as
        // long as that is neither empty nor its object name.
        const QString caption = layout::plainText(button->text()).trimmed();
        if (!caption.isEmpty() && name != caption)
            failures << QStringLiteral("%1 is named \"%2\" but shows \"%3\"").arg(describe(iface), name, caption);
    }
}

// The accessibility tree of a window, and every widget in it, for controls
// that can take the keyboard (focusable, enabled, shown) without a name.
QStringList unnamedControls(QWidget *window)
{
    QStringList failures;
    // A std::function, since the lambda has to call itself. The depth limit ends the walk even if
    // an interface should lead back to one of its ancestors; the window is depth 0, and levels
    // down to 20 are looked at.
    std::function<void(QAccessibleInterface *, int)> walk = [&](QAccessibleInterface *iface, int depth) {
        if (!iface || depth > 20)
            return;
        const QAccessible::State s = iface->state();
        // The filter decides only whether this node is checked. Its children are walked in either
        // case, because a container that cannot take the keyboard may hold controls that can.
        if (s.focusable && !s.disabled && !s.invisible && !s.offscreen)
            checkName(iface, failures);
        for (int i = 0; i < iface->childCount(); ++i)
            walk(iface->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window), 0);
    // The second pass goes by the widgets' own properties, so it also finds a control that the
    // accessibility tree leaves out or reports as not focusable or offscreen. The window itself is
    // not among its own children; only the walk above looks at it.
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled() || !w->isVisible())
            continue;
        if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w))
            checkName(iface, failures);
        else
            failures << QStringLiteral("%1 has no accessible interface").arg(w->objectName());
    }
    // A control found by both passes gives the same message twice.
    failures.removeDuplicates();
    return failures;
}

QListWidget *list(QWidget *window, const char *name)
{
    return layout::control<QListWidget>(window, QString::fromLatin1(name));
}

// Settles before returning, because callers ask at once for the window that Enter was to open.
void pressEnter(QWidget *w)
{
    QTest::keyClick(w, Qt::Key_Return);
    testing::settle();
}

// Brings a window up the way a pupil reaches it and returns it in front. The
// drills are started through their choosers by keyboard.
QWidget *reach(TestApp &app, Pupil &pupil, const QString &name,
               const QString &language = QStringLiteral("English"))
{
    // Starts from the main window in front, since the buttons and menu commands used below belong
    // to it. Bravo, Wrong and Dummy have no branch here: they are up only during a pause, so the
    // test that needs them brings them up itself.
    pupil.showMainMenu();
    MainMenu *menu = app.windows.mainMenu();
    if (language != app.state.uiLanguage)
        menu->selectLanguage(uilanguage::fromSetting(language)); // Options > Language, before any other window is made
    QWidget *w = nullptr;
    if (name == QLatin1String("MainMenu")) {
        w = menu;
    } else if (name == QLatin1String("About")) {
        menu->openAbout(true);
        w = app.windows.about();
    } else if (name == QLatin1String("DelayInterval")) {
        menu->openDelayDialog();
        w = app.windows.delayInterval();
    } else if (name == QLatin1String("Progress") || name == QLatin1String("ReviewDrill")) {
        // The menu bar's entry, then the progress window's Review button.
        menu->openProgress();
        Progress *progress = app.windows.progress();
        w = progress;
        if (name == QLatin1String("ReviewDrill")) {
            QTest::mouseClick(layout::control<QPushButton>(progress, QStringLiteral("ProgressReview")), Qt::LeftButton);
            w = app.windows.reviewDrill();
        }
    } else if (name == QLatin1String("DrillSummary")) {
        // Shown directly with made-up figures, so no drill has to be answered to its end first.
        DrillSummary *summary = app.windows.drillSummary();
        summary->present(QStringLiteral("lauda:re"), 9, 10, DrillSummary::Due{2, 3});
        summary->bringToFront();
        w = summary;
    } else if (name == QLatin1String("Probatio")) {
        pupil.open("QuizButton", app.windows.probatio());
        w = app.windows.probatio();
    } else if (name == QLatin1String("ConjugationChoose") || name == QLatin1String("TenseMoodChooser")
               || name == QLatin1String("Conjugation")) {
        // Fetched before the click, because open() needs the chooser to wait until it is the
        // active window.
        ConjugationChoose *chooser = app.windows.window<ConjugationChoose>("ConjugationChoose");
        pupil.open("ConjugationButton", chooser);
        w = chooser;
        if (name != QLatin1String("ConjugationChoose")) {
            QListWidget *rows = list(chooser, "ConjugationList");
            // Row 0 starts a conjugation drill at once, while row 7 leads to the tense chooser.
            // One Enter therefore serves both names, and only the window looked up afterwards
            // differs.
            rows->setCurrentRow(name == QLatin1String("Conjugation") ? 0 : 7);
            pressEnter(rows);
            w = name == QLatin1String("Conjugation") ? static_cast<QWidget *>(app.windows.created<Conjugation>("Conjugation"))
                                                     : app.windows.window<TenseMoodChooser>("TenseMoodChooser");
        }
    } else if (name == QLatin1String("DeclinationChoose") || name == QLatin1String("Declination")) {
        DeclensionChoose *chooser = app.windows.window<DeclensionChoose>("DeclinationChoose");
        pupil.open("DeclensionButton", chooser);
        w = chooser;
        if (name == QLatin1String("Declination")) {
            // No row is picked here, so Enter acts on the row the chooser came up with.
            pressEnter(list(chooser, "DeclinationList"));
            w = app.windows.created<Declension>("Declination");
        }
    } else if (name == QLatin1String("AdjectiveChooser") || name == QLatin1String("AdjectiveDrill")) {
        // The File menu's entry.
        menu->openAdjectives();
        AdjectiveChooser *chooser = app.windows.window<AdjectiveChooser>("AdjectiveChooser");
        w = chooser;
        // The menu command does not wait as pupil.open() does, so the chooser has to become active
        // before it is sent a key.
        if (name == QLatin1String("AdjectiveDrill") && Pupil::inFront(chooser)) {
            pressEnter(list(chooser, "AdjectiveList"));
            w = app.windows.created<AdjectiveDrill>("AdjectiveDrill");
        }
    } else if (name == QLatin1String("PronounChooser") || name == QLatin1String("PronounSingular")) {
        PronounChooser *chooser = app.windows.window<PronounChooser>("PronounChooser");
        pupil.open("PronounButton", chooser);
        w = chooser;
        if (name == QLatin1String("PronounSingular")) {
            QListWidget *groups = list(chooser, "PronounChooseList");
            groups->setCurrentRow(1); // is-ea-id: the gender columns
            pressEnter(groups);
            w = app.windows.created<PronounSingular>("PronounSingular");
        }
    }
    // A window that does not come to the front is only logged, and the caller still gets it to
    // judge by its own checks. A name that no branch knows leaves w null.
    if (w && !Pupil::inFront(w))
        qWarning("%s is not in front", qPrintable(name));
    return w;
}

// Escape in the window in front, and in each one it leads back to, until the
// main window is up again.
void backToMainWindow(TestApp &app)
{
    MainMenu *menu = app.windows.mainMenu();
    // From a conjugation drill it takes two steps, to the chooser and then to the main window, and
    // the same from the tense chooser. The limit of three leaves one to spare and keeps a window
    // that ignores Escape from looping forever.
    for (int step = 0; step < 3 && !menu->isVisible(); ++step) {
        // The window just left may stay the active one for a moment, though hidden; a key sent to
        // it then would be lost. A failure here leaves only this function, so the caller has to
        // ask QTest::currentTestFailed().
        QVERIFY(QTest::qWaitFor(
            [] { return QApplication::activeWindow() && QApplication::activeWindow()->isVisible(); }, 1000));
        QWidget *front = QApplication::activeWindow();
        QTest::keyClick(front->focusWidget() ? front->focusWidget() : front, Qt::Key_Escape);
        testing::settle();
    }
    QVERIFY(menu->isVisible());
}

// What leaving a window led to: the windows shown, the one in front, and the
// values a Cancel must not touch.
QString outcome(TestApp &app)
{
    QStringList shown;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible())
            shown << top->objectName();
    }
    // Sorted, because topLevelWidgets() promises no order and the texts of two separate runs are
    // compared as strings.
    shown.sort();
    const QWidget *active = QApplication::activeWindow();
    return QStringLiteral("shown: %1; in front: %2; delay factor %3; tense mode %4")
        .arg(shown.join(QLatin1Char(' ')), active ? active->objectName() : QStringLiteral("none"))
        .arg(app.state.delayFactor)
        .arg(app.state.tenseMode);
}

} // namespace

// Each test function builds its own TestApp, so program state does not carry over from one row to
// the next. What can outlast a test is quintaro.ini in the working directory, which is why it is
// removed before the first test and again around the one that saves it.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tests close the last visible window again and again; by default Qt would take that
        // as the end of the application and quit.
        QApplication::setQuitOnLastWindowClosed(false);
        testing::removeSettingsFile();
    }

    void everyControlThatTakesTheKeyboardHasAName_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("language");
        // Each design is paired with each of the three languages, since a name may be present in
        // one language and forgotten in another.
        for (const char *language : {"English", "German", "Latin"}) {
            for (const QString &w : AllWindows)
                QTest::addRow("%s %s", qPrintable(w), language) << w << QString::fromLatin1(language);
        }
    }

    void everyControlThatTakesTheKeyboardHasAName()
    {
        QFETCH(QString, window);
        QFETCH(QString, language);
        TestApp app;
        // Gives the pause a real length for the windows that are up only while it lasts: 400 steps
        // of 250 microseconds make 100 ms, so a timer of 30 ms fires well inside it. With
        // TestApp's delay factor of 0 the pause still has no steps, so the branches below also
        // raise the factor.
        app.pause.setStep(std::chrono::microseconds(250));
        Pupil pupil(app);
        QStringList failures;

        if (window == QLatin1String("Bravo") || window == QLatin1String("Wrong")) {
            // Looked at while it is up, during the pause after an answer.
            reach(app, pupil, QStringLiteral("Declination"), language);
            QWidget *feedback = window == QLatin1String("Bravo") ? static_cast<QWidget *>(app.windows.bravo())
                                                                 : app.windows.wrong();
            bool seen = false;
            // Set before the answer is sent, because the window comes and goes while the key is
            // being handled. The lambda writes to locals of this block, so it must have run before
            // the block ends; with the feedback window as its context, it is dropped if that
            // window is destroyed first.
            QTimer::singleShot(30, feedback, [&] {
                seen = feedback->isVisible();
                failures = unnamedControls(feedback);
            });
            // Raised from the 0 that TestApp sets; without steps the window would be hidden again
            // before the timer looks at it.
            app.state.delayFactor = 400; // 100 ms
            const NounState &n = app.state.nouns;
            // caseIndex is the case being asked and picks both the box and the form. The exact
            // form brings up Bravo, and the form with an x added brings up Wrong.
            QLineEdit *box = app.windows.created<Declension>("Declination")->answerBox(n.caseIndex);
            const QString form = n.paradigms.nounForms[n.declensionClass][n.caseIndex];
            testing::typeText(box, window == QLatin1String("Bravo") ? form : form + QLatin1Char('x'));
            QTest::keyClick(box, Qt::Key_Return);
            testing::settle();
            // Without this check an empty failure list could simply mean that the timer never ran
            // or found the window hidden.
            QVERIFY2(seen, "the feedback window was not up during its pause");
        } else if (window == QLatin1String("Dummy")) {
            // Up while the delay dialog's test runs.
            QWidget *dialog = reach(app, pupil, QStringLiteral("DelayInterval"), language);
            // The bar counts in hundreds, so 4 stands for a factor of 400.
            layout::control<QScrollBar>(dialog, QStringLiteral("DelayScroll"))->setValue(4); // 400 steps, 100 ms
            bool seen = false;
            Dummy *dummy = app.windows.dummy();
            // Same pattern as for the feedback windows: the timer has to be waiting before the
            // click that starts the pause.
            QTimer::singleShot(30, dummy, [&] {
                seen = dummy->isVisible();
                failures = unnamedControls(dummy);
            });
            QTest::mouseClick(layout::control<QPushButton>(dialog, QStringLiteral("DelayTest")), Qt::LeftButton);
            testing::settle();
            QVERIFY2(seen, "the test window was not up during its pause");
        } else {
            QWidget *w = reach(app, pupil, window, language);
            QVERIFY(w);
            QVERIFY(w->isVisible());
            failures = unnamedControls(w);
            if (window == QLatin1String("MainMenu")) {
                // The menus' entries are read out by their texts.
                for (QMenu *m : w->findChildren<QMenu *>()) {
                    // The actions are read instead of widgets, because a closed menu is not
                    // visible and unnamedControls() passes over what is not shown. Separators
                    // carry no text by nature.
                    for (QAction *a : m->actions()) {
                        if (!a->isSeparator() && a->text().isEmpty())
                            failures << QStringLiteral("menu entry %1 has no text").arg(a->objectName());
                    }
                }
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    // What a screen reader says for each answer box: the form it asks.
    void answerBoxesNameWhatTheyAsk_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("name");
        // The position in the array is the box number, so the order must follow the drill's boxes:
        // singular 0 to 2, plural 3 to 5.
        const char *const persons[] = {"1st person singular", "2nd person singular", "3rd person singular",
                                       "1st person plural", "2nd person plural", "3rd person plural"};
        for (int i = 0; i < 6; ++i)
            QTest::addRow("conjugation %d", i) << "Conjugation" << i << persons[i];
        const char *const cases[] = {"nominative", "genitive", "dative", "accusative", "ablative"};
        // Boxes 0 to 4 are the singular and 5 to 9 the plural, both in the order of the cases
        // array. Box 7 gives 7 % 5 = 2, so its name is "dative plural".
        for (int i = 0; i < 10; ++i)
            QTest::addRow("declension %d", i)
                << "Declination" << i
                << QStringLiteral("%1 %2").arg(QLatin1String(cases[i % 5]), i < 5 ? "singular" : "plural");
        // The is-ea-id group, singular pass: cases down, genders across.
        const char *const genders[] = {"masculine", "feminine", "neuter"};
        // Fields count from 1, with three genders to a case. Field 5 gives (5 - 1) / 3 = 1 and (5
        // - 1) % 3 = 1, the genitive feminine; field 15 gives 4 and 2, the ablative neuter. The
        // sample takes the whole first row, one field from the second and both ends of the last.
        for (int field : {1, 2, 3, 5, 13, 15})
            QTest::addRow("pronoun %d", field)
                << "PronounSingular" << field
                << QStringLiteral("%1 singular %2")
                       .arg(QLatin1String(cases[(field - 1) / 3]), QLatin1String(genders[(field - 1) % 3]));
    }

    void answerBoxesNameWhatTheyAsk()
    {
        QFETCH(QString, window);
        QFETCH(int, box);
        QFETCH(QString, name);
        TestApp app;
        Pupil pupil(app);
        QWidget *w = reach(app, pupil, window);
        QVERIFY(w);
        // Box numbers mean something different in each drill, so the window's class decides which
        // accessor gets the number. Another kind of window leaves edit null and fails just below.
        QLineEdit *edit = nullptr;
        if (auto *c = qobject_cast<Conjugation *>(w))
            edit = c->answerBox(box);
        else if (auto *d = qobject_cast<Declension *>(w))
            edit = d->answerBox(box);
        else if (auto *p = qobject_cast<PronounSingular *>(w))
            edit = p->field(box);
        QVERIFY(edit);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(iface);
        // The role matters as much as the name: it tells a screen reader that the control takes
        // typed text.
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // A drill's question mark shows the expected form; it is read out as
    // what it does, in the interface language, never as its caption " &?".
    void questionMarksSayWhatTheyDo_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        const struct {
            const char *window, *label;
        } drills[] = {
            {"Conjugation", "ConjQuestion"}, {"Declination", "DeclQuestion"}, {"PronounSingular", "PQuestion"}};
        // French stands for the interface languages that have no wording of their own for this and
        // fall back to English.
        const struct {
            const char *language, *name;
        } names[] = {
            {"English", "Show the correct answer"},
            {"German", "Korrekte Antwort zeigen"},
            {"Latin", "Responsum rectum monstra"},
            {"French", "Show the correct answer"},
        };
        for (const auto &d : drills) {
            for (const auto &n : names)
                QTest::addRow("%s %s", d.window, n.language) << d.window << d.label << n.language << n.name;
        }
    }

    void questionMarksSayWhatTheyDo()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QString, language);
        QFETCH(QString, name);
        TestApp app;
        Pupil pupil(app);
        QWidget *w = reach(app, pupil, window, language);
        QVERIFY(w);
        // Looked up as a plain QWidget, so the test does not depend on which class the question
        // mark is made of.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(layout::control<QWidget>(w, label));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // The names the program gives the controls without a caption of their
    // own (answer boxes, parking boxes, lists, the delay bar) are German and
    // Latin in those languages and English in every other; also when the
    // language is switched in the main window after the window was made.
    void ownNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("madeIn"); // the language the window was first made in; empty: none
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("text");
        QTest::addColumn<QString>("expected");
        // The enum values travel through the test table as int and are cast back to
        // QAccessible::Text where they are used.
        const int name = QAccessible::Name;
        const int description = QAccessible::Description;
        // Rows with madeIn filled visit the window twice, in two languages, and expect the second
        // language's name. The others make it once, straight in the language tested. Spanish,
        // French and Italian expect the English words. PQuestion is asked for its description,
        // since its name has a test of its own above.
        const struct {
            const char *window, *control, *madeIn, *language;
            int text;
            const char *expected;
        } rows[] = {
            {"Conjugation", "ConjText_0", "", "German", name, "1. Person Singular"},
            {"Conjugation", "ConjText_5", "", "Latin", name, "persona tertia pluralis"},
            {"Conjugation", "ConjText_4", "", "Spanish", name, "2nd person plural"},
            {"Conjugation", "CDummy", "German", "Latin", name, "responsum monstratum"},
            {"Conjugation", "CDummy", "Latin", "French", name, "answer shown"},
            {"Declination", "DeclText_1", "", "German", name, "Genitiv Singular"},
            {"Declination", "DeclText_9", "", "Latin", name, "ablativus pluralis"},
            {"Declination", "DDummy", "", "German", name, "gezeigte Antwort"},
            {"PronounSingular", "Pronoun_1", "", "German", name, "Nominativ Singular Maskulinum"},
            {"PronounSingular", "Pronoun_14", "", "Latin", name, "ablativus singularis feminini generis"},
            {"PronounSingular", "Pdummy", "", "German", name, "gezeigte Form"},
            {"PronounSingular", "PQuestion", "", "Latin", description, "formam exspectatam monstrat"},
            {"PronounSingular", "PQuestion", "", "Italian", description, "shows the expected form"},
            {"ConjugationChoose", "ConjugationList", "English", "German", name, "Konjugationen"},
            {"ConjugationChoose", "ConjugationList", "German", "English", name, "conjugations"},
            {"TenseMoodChooser", "TenseMood", "German", "Latin", name, "tempora et modi"},
            {"TenseMoodChooser", "TenseMood", "Latin", "Spanish", name, "tenses and moods"},
            {"DeclinationChoose", "DeclinationList", "English", "Latin", name, "declinationes"},
            {"DeclinationChoose", "DeclinationList", "German", "Spanish", name, "declensions"},
            {"DelayInterval", "DelayScroll", "English", "German", name, "Verzögerungsfaktor / 100"},
            {"DelayInterval", "DelayScroll", "German", "Latin", name, "mora / 100"},
            {"DelayInterval", "DelayScroll", "Latin", "French", name, "Delay factor / 100"},
        };
        for (const auto &r : rows) {
            // The language change goes into the row's name, as in "Conjugation CDummy German to
            // Latin"; without madeIn only the tested language follows the control. The expected
            // text is decoded as UTF-8 because of the umlaut in "Verzögerungsfaktor".
            QTest::addRow("%s %s %s%s%s", r.window, r.control, *r.madeIn ? r.madeIn : "", *r.madeIn ? " to " : "",
                          r.language)
                << r.window << r.control << r.madeIn << r.language << r.text << QString::fromUtf8(r.expected);
        }
    }

    void ownNamesFollowTheLanguage()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, madeIn);
        QFETCH(QString, language);
        QFETCH(int, text);
        QFETCH(QString, expected);
        TestApp app;
        Pupil pupil(app);
        // Both visits use the same app. A name set once in the first language and not renewed at
        // the switch would therefore still be there at the second visit and fail the comparison.
        if (!madeIn.isEmpty()) {
            QVERIFY(reach(app, pupil, window, madeIn));
            backToMainWindow(app);
            // A failed QVERIFY in backToMainWindow() leaves only that function, so the test has to
            // stop itself here.
            QVERIFY(!QTest::currentTestFailed());
        }
        QWidget *w = reach(app, pupil, window, language);
        QVERIFY(w);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(layout::control<QWidget>(w, control));
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Text(text)), expected);
    }

    // The conjugation drill's row captions are read out as they show, also
    // in a language that keeps the designed captions.
    void personCaptionsAreReadAsTheyShow_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"English", "German", "Latin", "French", "Italian"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    void personCaptionsAreReadAsTheyShow()
    {
        QFETCH(QString, language);
        TestApp app;
        Pupil pupil(app);
        QWidget *w = reach(app, pupil, QStringLiteral("Conjugation"), language);
        QVERIFY(w);
        // These captions are line edits, and Qt reports a line edit's text as its value, not as
        // its name. The name is therefore set apart from the text, and the two could drift apart
        // when the language changes.
        for (const char *caption : {"FirstPerson", "SecondPerson", "ThirdPerson"}) {
            auto *box = layout::control<QLineEdit>(w, QString::fromLatin1(caption));
            // An empty caption would match an empty name and let the comparison below pass.
            QVERIFY(!box->text().isEmpty());
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            QVERIFY(iface);
            QCOMPARE(iface->text(QAccessible::Name), box->text());
        }
    }

    // Escape in a window with a Cancel, Quit or OK command leads exactly where
    // that command leads.
    void escapeIsTheWindowsOwnCommand_data()
    {
        QTest::addColumn<QString>("window");
        // The command is the button's object name. Names such as "Command2" occur in more than one
        // window, so the button is searched for inside the window that was reached.
        QTest::addColumn<QString>("command");
        QTest::newRow("About: OK") << "About" << "Command1";
        QTest::newRow("ConjugationChoose: Cancel") << "ConjugationChoose" << "Command2";
        QTest::newRow("TenseMoodChooser: Cancel") << "TenseMoodChooser" << "TenseMoodCancel";
        QTest::newRow("Conjugation: Quit") << "Conjugation" << "Cquit";
        QTest::newRow("DeclinationChoose: Cancel") << "DeclinationChoose" << "Command2";
        QTest::newRow("Declination: Quit") << "Declination" << "DeclQuitButton";
        QTest::newRow("PronounChooser: Cancel") << "PronounChooser" << "PronounChooseCancel";
        QTest::newRow("PronounSingular: Quit") << "PronounSingular" << "PronounQuit";
        QTest::newRow("Probatio: Cancel") << "Probatio" << "QuizCancel";
        QTest::newRow("DelayInterval: Cancel") << "DelayInterval" << "DelayCancel";
    }

    void escapeIsTheWindowsOwnCommand()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);

        // Makes a whole visit in a fresh program, so both ways of leaving start from the same
        // state. Problems come back as text, because QVERIFY returns without a value and so does
        // not fit a lambda that returns a string.
        const auto leave = [&](bool byEscape) {
            TestApp app;
            Pupil pupil(app);
            QPointer<QWidget> w = reach(app, pupil, window); // a drill window goes when it is left
            if (!w)
                return QStringLiteral("not reached");
            // Only the delay dialog has this bar. If Escape kept the change and Cancel dropped it,
            // the delay factors in the two outcome texts would differ.
            if (auto *bar = w->findChild<QScrollBar *>(QStringLiteral("DelayScroll")))
                bar->setValue(bar->value() + 3); // a change that Cancel must drop
            if (byEscape) {
                QTest::keyClick(w->focusWidget() ? w->focusWidget() : w.data(), Qt::Key_Escape);
            } else {
                auto *button = w->findChild<QPushButton *>(command);
                if (!button)
                    return QStringLiteral("no button %1").arg(command);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            testing::settle();
            // A null w means the window was destroyed, which counts as left just as being hidden
            // does.
            if (w && w->isVisible())
                return QStringLiteral("%1 stayed up").arg(window);
            // The window a command leads to becomes active a moment later.
            // (Offscreen, a hidden window may stay the active one.)
            (void)QTest::qWaitFor([] { return QApplication::activeWindow() && QApplication::activeWindow()->isVisible(); },
                                  1000);
            return outcome(app);
        };

        // The command's result is the yardstick: no expected outcome is written down in the table,
        // only that Escape must give the same one.
        const QString byCommand = leave(false);
        // Checks that fail inside reach() are only recorded and do not end the lambda's run, so
        // they are asked for after each visit.
        QVERIFY(!QTest::currentTestFailed());
        const QString byEscape = leave(true);
        QVERIFY(!QTest::currentTestFailed());
        // If neither way closed the window, both texts would say "stayed up" and compare as equal;
        // this rules that out first.
        QVERIFY2(!byCommand.contains(QLatin1String("stayed up")), qPrintable(byCommand));
        QCOMPARE(byEscape, byCommand);
    }

    // Alt and the underlined letter of the main window's buttons and menus, in English.
    void mainWindowAccelerators_data()
    {
        QTest::addColumn<int>("key");
        // The object name of what the key opens: a window of its own for the first four rows, a
        // menu of the main window for the last three. The test finds out which by looking for a
        // menu of that name.
        QTest::addColumn<QString>("opens");
        QTest::newRow("Alt+N Nouns") << int(Qt::Key_N) << "DeclinationChoose";
        QTest::newRow("Alt+V Verbs") << int(Qt::Key_V) << "ConjugationChoose";
        QTest::newRow("Alt+P Pronouns") << int(Qt::Key_P) << "PronounChooser";
        QTest::newRow("Alt+Q Quiz") << int(Qt::Key_Q) << "Probatio";
        QTest::newRow("Alt+F File") << int(Qt::Key_F) << "FileChoices";
        QTest::newRow("Alt+O Options") << int(Qt::Key_O) << "MainOptions";
        QTest::newRow("Alt+H Help") << int(Qt::Key_H) << "MainHelp";
    }

    void mainWindowAccelerators()
    {
        QFETCH(int, key);
        QFETCH(QString, opens);
        TestApp app;
        Pupil pupil(app);
        pupil.showMainMenu();
        MainMenu *menu = app.windows.mainMenu();
        // The letters in the table belong to the English captions, so another start-up language
        // would make the rows meaningless.
        QCOMPARE(app.state.uiLanguage, QStringLiteral("English"));
        QWidget *target = menu->focusWidget() ? menu->focusWidget() : menu;
        QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
        testing::settle();

        // Menus are children of the main window and choosers are top-level windows, so a hit here
        // means the key should have dropped a menu. The main window then stays up, whereas a
        // button's window replaces it.
        if (auto *m = menu->findChild<QMenu *>(opens)) {
            QTRY_VERIFY(m->isVisible());
            QVERIFY(menu->isVisible());
            // An open menu takes the keyboard for itself, so it is closed before the program is
            // torn down.
            QTest::keyClick(m, Qt::Key_Escape);
            testing::settle();
            QTRY_VERIFY(!m->isVisible());
            return;
        }
        // A button's accelerator clicks it at once.
        const auto find = [&opens]() -> QWidget * {
            // Searched for among the windows on screen, not asked of the navigator, which makes a
            // window on first use and so could supply one that the key never opened.
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (top->objectName() == opens && top->isVisible())
                    return top;
            }
            return nullptr;
        };
        QTRY_VERIFY(find());
        // QTRY_VERIFY only waits until find() gives something and does not hand the pointer on, so
        // it is looked up once more.
        QWidget *opened = find();
        QVERIFY(Pupil::inFront(opened));
        QVERIFY(!menu->isVisible());
    }

    // Alt+X: Exit saves the options and ends the program.
    void altXExits()
    {
        // A file left from an earlier run could pass for the one that Exit is to write.
        testing::removeSettingsFile();
        TestApp app;
        Pupil pupil(app);
        pupil.showMainMenu();
        MainMenu *menu = app.windows.mainMenu();
        // The spy has to listen before the key is sent, or it would miss a signal emitted while
        // the key is handled.
        QSignalSpy ending(menu, &MainMenu::programEnding);
        QTest::keyClick(menu->focusWidget() ? menu->focusWidget() : menu, Qt::Key_X, Qt::AltModifier);
        // Waits for the signal before the file is opened. The exact count also catches an exit
        // announced twice.
        QTRY_COMPARE(ending.count(), 1);
        QFile saved(QStringLiteral("quintaro.ini"));
        // Opened without the Text flag, so Qt leaves the line ends as they are and the CR LF pairs
        // can be checked.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Compared byte for byte: the order of the four lines, the quotes around the language and
        // the line end after the last one all belong to the format.
        QCOMPARE(saved.readAll(), QByteArray("0\r\n0\r\n4000\r\n\"English\"\r\n"));
        // Closed first, because some platforms do not delete a file that is still open. It is then
        // removed so that no later program starts from these settings.
        saved.close();
        testing::removeSettingsFile();
    }
};

// The test class is declared in this source file and not in a header, so the moc output for its
// Q_OBJECT has to be included below it.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
