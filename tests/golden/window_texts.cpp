// quintaro-window-texts <language>: every window of the program, built
// offscreen in that interface language and shown as a pupil first sees it
// (opened from the main window, drills through their choosers, on the first entry of each list, with the
// first word of each lexicon), written as text: for each control its class,
// object name, caption or title, list entries, check state of the menu
// entries and accessible name. The golden files in this folder are its output
// for each language (tests/golden/golden.sh).

#include "adjectives/adjective_chooser.h"
#include "adjectives/adjective_drill_window.h"
#include "support/test_app.h"

#include "feedback/bravo.h"
#include "options/delay_interval.h"
#include "options/dummy.h"
#include "record/drill_summary.h"
#include "record/progress.h"
#include "record/review_drill.h"
#include "feedback/wrong.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "app/about.h"
#include "base/application.h"
#include "app/main_menu.h"
#include "tools/all_designs.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstring>

namespace {

// Line breaks and tabs inside a text would break the one-line format.
QString quoted(const QString &text)
{
    QString out = text;
    // Backslashes go first: done later, this would double the ones added for line breaks and tabs.
    // In this order a real line break gives \n, and a backslash followed by an n gives \\n, so the
    // two stay distinct.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Brings up the window of a design by the steps a pupil would take. The names compared are those
// of the designs, which can differ from the class: "Declination" gives a Declension. A null result
// makes main stop.
QWidget *windowFor(Navigator &w, const char *name)
{
    // The names are plain C strings, so == would compare addresses instead of text.
    const auto is = [name](const char *n) { return std::strcmp(name, n) == 0; };
    if (is("ConjugationChoose")) {
        w.mainMenu()->openConjugation();
        return w.window<ConjugationChoose>("ConjugationChoose");
    }
    if (is("TenseMoodChooser")) {
        w.mainMenu()->openConjugation();
        testing::settle();
        // Rows count from 0, so this is the eighth entry. It is chosen before accepting because
        // the way to the tense chooser leads through it; the branch for "Conjugation" accepts the
        // list as it stands and goes on to the drill.
        w.window<ConjugationChoose>("ConjugationChoose")->control<QListWidget>(QStringLiteral("ConjugationList"))->setCurrentRow(7);
        w.window<ConjugationChoose>("ConjugationChoose")->acceptConjugation();
        return w.window<TenseMoodChooser>("TenseMoodChooser");
    }
    if (is("Conjugation")) {
        w.mainMenu()->openConjugation();
        testing::settle();
        w.window<ConjugationChoose>("ConjugationChoose")->acceptConjugation();
        testing::settle();
        return w.created<Conjugation>("Conjugation");
    }
    if (is("DeclinationChoose")) {
        w.mainMenu()->openDeclension();
        return w.window<DeclensionChoose>("DeclinationChoose");
    }
    if (is("Declination")) {
        w.mainMenu()->openDeclension();
        testing::settle();
        w.window<DeclensionChoose>("DeclinationChoose")->acceptDeclension();
        testing::settle();
        return w.created<Declension>("Declination");
    }
    if (is("AdjectiveChooser")) {
        w.mainMenu()->openAdjectives();
        return w.window<AdjectiveChooser>("AdjectiveChooser");
    }
    if (is("AdjectiveDrill")) {
        w.mainMenu()->openAdjectives();
        testing::settle();
        w.window<AdjectiveChooser>("AdjectiveChooser")->acceptChoice();
        testing::settle();
        return w.created<AdjectiveDrill>("AdjectiveDrill");
    }
    if (is("PronounChooser")) {
        w.mainMenu()->openPronouns();
        return w.window<PronounChooser>("PronounChooser");
    }
    if (is("PronounSingular")) {
        w.mainMenu()->openPronouns();
        testing::settle();
        w.window<PronounChooser>("PronounChooser")->pronounStartGroup();
        testing::settle();
        return w.created<PronounSingular>("PronounSingular");
    }
    if (is("Probatio")) {
        w.mainMenu()->openQuiz();
        return w.probatio();
    }
    if (is("DrillSummary")) {
        // The summary gets fixed sample values, so no drill has to be played and the output does
        // not change from run to run.
        w.drillSummary()->present(QStringLiteral("lauda:re"), 9, 10, DrillSummary::Due{2, 3});
        return w.drillSummary();
    }
    // Windows that need no steps beforehand are asked for by name.
    return w.window(name);
}

// Writes one line for the control, then one for each list entry or column heading below it.
void writeControl(QTextStream &out, QWidget *c)
{
    // The fields are collected before anything is written, because whether the control gets a line
    // at all depends on them.
    QStringList fields;
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        fields << QStringLiteral("text=") + quoted(b->text());
    else if (auto *l = qobject_cast<QLabel *>(c))
        fields << QStringLiteral("text=") + quoted(l->text());
    else if (auto *g = qobject_cast<QGroupBox *>(c))
        fields << QStringLiteral("title=") + quoted(g->title());
    else if (auto *e = qobject_cast<QLineEdit *>(c))
        fields << QStringLiteral("text=") + quoted(e->text());
    if (!c->accessibleName().isEmpty())
        fields << QStringLiteral("accessible=") + quoted(c->accessibleName());
    // This passes over nameless helpers such as the inner widgets of a list. A nameless label is
    // still written, even when empty, since its text="" counts as a field. A list needs an object
    // name or an accessible name for its entries to appear.
    if (c->objectName().isEmpty() && fields.isEmpty())
        return;
    out << "  " << c->metaObject()->className() << ' '
        << (c->objectName().isEmpty() ? QStringLiteral("-") : c->objectName());
    for (const QString &f : fields)
        out << ' ' << f;
    out << '\n';
    if (auto *list = qobject_cast<QListWidget *>(c)) {
        for (int i = 0; i < list->count(); ++i)
            out << "    [" << i << "] " << quoted(list->item(i)->text()) << '\n';
    } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
        for (int i = 0; i < combo->count(); ++i)
            out << "    [" << i << "] " << quoted(combo->itemText(i)) << '\n';
    } else if (auto *tree = qobject_cast<QTreeView *>(c); tree && tree->model()) {
        // Of a tree only the column headings are written, not its rows.
        for (int i = 0; i < tree->model()->columnCount(); ++i)
            out << "    head " << i << ' ' << quoted(tree->model()->headerData(i, Qt::Horizontal).toString()) << '\n';
    }
}

// Each level is indented by two more blanks: the entries of a menu in the bar start at depth 2,
// with four blanks, and those of a submenu have six.
void writeMenu(QTextStream &out, QMenu *menu, int depth)
{
    for (QAction *a : menu->actions()) {
        out << QString(2 * depth, QLatin1Char(' ')) << "QAction "
            << (a->objectName().isEmpty() ? QStringLiteral("-") : a->objectName());
        if (a->isSeparator())
            out << " separator";
        else
            out << " text=" << quoted(a->text());
        // An entry that cannot be checked gets neither word, so a change in that property shows up
        // as well.
        if (a->isCheckable())
            out << (a->isChecked() ? " checked" : " unchecked");
        if (!a->isEnabled())
            out << " disabled";
        out << '\n';
        if (a->menu())
            writeMenu(out, a->menu(), depth + 1);
    }
}

void writeWindow(QTextStream &out, const char *design, QWidget *window)
{
    out << "== " << design << '\n';
    out << "  title=" << quoted(window->windowTitle()) << '\n';
    // The search goes through all levels, but the controls are written at one indent, in the order
    // of the object tree. Changing the order in which controls are made therefore changes the
    // output. Visibility is not looked at, so hidden controls are written too.
    for (QWidget *c : window->findChildren<QWidget *>()) {
        // Names starting with qt_ belong to Qt's own inner widgets. Menus are widgets too, and are
        // left to the walk through the menu bar below, which keeps their order and nesting.
        if (c->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QMenu *>(c))
            continue;
        writeControl(out, c);
    }
    // Only a main window is asked for its menu bar, and menuBar() would make an empty one if there
    // were none.
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        for (QAction *a : main->menuBar()->actions()) {
            if (!a->menu()) { // an entry of the menu bar itself
                out << "  QAction " << a->objectName() << " text=" << quoted(a->text()) << '\n';
                continue;
            }
            out << "  QMenu " << (a->menu()->objectName().isEmpty() ? QStringLiteral("-") : a->menu()->objectName())
                << " title=" << quoted(a->text()) << '\n';
            writeMenu(out, a->menu(), 2);
        }
    }
}

// Only the texts go out; the offscreen platform's notes are not wanted.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

} // namespace

// Returns 2 for a wrong command line and 1 when the working folder or a window cannot be had. In
// the latter case the windows before it have already been written, so the exit code has to be
// checked before the output is used.
int main(int argc, char *argv[])
{
    // Has to stand before the QApplication, which picks its platform while it is being made. The
    // message handler comes before it too, to catch what is said during the start.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication qapp(argc, argv);
    application::configure(qapp);
    // Windows come and go between the designs, and the last one to close must not ask the program
    // to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QTextStream err(stderr);
    const QStringList args = qapp.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: quintaro-window-texts <language>\n";
        return 2;
    }
    // The windows read the working directory's settings file: a fresh one
    // keeps the output the same wherever it is made.
    QTemporaryDir work;
    // The folder has to be the current one before TestApp exists. As it is declared earlier, it is
    // also removed only after the windows are gone.
    if (!work.isValid() || !QDir::setCurrent(work.path()))
        return 1;

    TestApp app;
    const QString language = args.at(0);
    app.windows.mainMenu();
    // The language is chosen before the loop opens the other windows, by the same call on the main
    // menu that serves the program.
    app.windows.mainMenu()->selectLanguage(uilanguage::fromSetting(language));

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    // The list of designs decides what is written and in which order; a new design without a way
    // to open it ends the run with an error instead of being left out silently.
    for (const layout::Window *design : allDesigns()) {
        QWidget *w = windowFor(app.windows, design->name);
        if (!w) {
            err << "no way to open the window " << design->name << " (add it to windowFor)\n";
            return 1;
        }
        w->show();
        testing::settle();
        writeWindow(out, design->name, w);
        // This includes the main window and any chooser passed on the way. They are hidden, not
        // deleted, so the next design starts with nothing on the screen.
        for (QWidget *top : QApplication::topLevelWidgets())
            top->hide();
        testing::settle();
    }
    return 0;
}
