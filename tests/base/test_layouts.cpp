// The designed layouts: each window built from its design has every control
// with the designed name, kind, place, text, font, colours, parent and tab
// order; a few rows are checked against the design tables themselves; and
// every real window class carries its designed controls.

#include "base/layout_builder.h"
#include "app/main_menu.h"
#include "support/test_app.h"
#include "tools/all_designs.h"

#include "feedback/bravo.h"
#include "options/delay_interval.h"
#include "options/dummy.h"
#include "record/progress.h"
#include "record/review_drill.h"
#include "feedback/wrong.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "app/about.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cstring>
#include <memory>

using namespace layout;

namespace {

// The exact class name the widget's meta-object must give for a design row. The control is passed
// in for the sake of frames, whose text decides between two classes; the other kinds go by the
// kind alone.
const char *className(Kind kind, const Control &c)
{
    switch (kind) {
    case Kind::Button: return "QPushButton";
    case Kind::Label:
    case Kind::Panel: return "DesignedLabel";
    case Kind::TextBox: return "QLineEdit";
    case Kind::ListBox: return "QListWidget";
    case Kind::ComboBox: return "QComboBox";
    case Kind::Frame: return std::strlen(c.text) ? "QGroupBox" : "QFrame";
    case Kind::OptionButton: return "QRadioButton";
    case Kind::Image: return "PictureControl";
    case Kind::Line: return "LineControl";
    case Kind::Shape: return "QFrame";
    case Kind::HScrollBar: return "QScrollBar";
    }
    // A kind without a case ends here. The empty name equals no widget class, so the comparison
    // fails.
    return "";
}

// Tries the Qt classes in turn and gives the raw text: an & that marks a shortcut key, as in
// "P&robatio", stays in. A widget fits at most one of the classes, so the order of the casts does
// not matter.
QString shownText(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w)) return b->text();
    if (auto *l = qobject_cast<QLabel *>(w)) return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w)) return e->text();
    if (auto *g = qobject_cast<QGroupBox *>(w)) return g->title();
    // List boxes, combo boxes, scroll bars and untitled frames end up here. A null QString equals
    // an empty one, so their designs pass with an empty text.
    return QString();
}

// Where the control's colours live for its kind.
std::pair<QPalette::ColorRole, QPalette::ColorRole> colourRoles(Kind kind)
{
    // Qt paints buttons with the Button role and entry fields with Base, so a colour checked under
    // Window would say nothing about what is seen there.
    switch (kind) {
    case Kind::Button: return {QPalette::Button, QPalette::ButtonText};
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ComboBox: return {QPalette::Base, QPalette::Text};
    default: return {QPalette::Window, QPalette::WindowText};
    }
}

} // namespace

// Tests the designs on three levels: the builder on a bare dialog, the tables against values
// written out by hand, and the real windows of the program. A slot ending in _data fills the rows
// for the slot of the same name without it, which QTest runs once per row and QFETCH reads by
// column name.
class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { layout::installFontSubstitutions(); }

    void builtWindowMatchesDesign_data()
    {
        QTest::addColumn<QString>("window");
        // One row per design, so a window added to allDesigns() is tested without a change here.
        for (const Window *w : allDesigns())
            QTest::newRow(w->name) << QString::fromUtf8(w->name);
    }

    void builtWindowMatchesDesign()
    {
        QFETCH(QString, window);
        const Window &design = *designNamed(window);
        // A plain QDialog, so that the outcome rests on build() and the design, not on the code of
        // a window class.
        QDialog dialog;
        build(&dialog, &dialog, design);

        QCOMPARE(dialog.objectName(), window);
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8(design.title));
        QCOMPARE(dialog.size(), QSize(twipsToPixels(design.width), twipsToPixels(design.height)));
        QCOMPARE(dialog.palette().color(QPalette::Window), colour(design.background));
        // A border other than Sizable means a fixed size, which Qt expresses as equal minimum and
        // maximum sizes.
        if (design.border != Border::Sizable)
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

        std::vector<std::pair<int, QWidget *>> tabbed;
        for (const Control &c : design.controls) {
            const QString name = c.objectName();
            QWidget *w = dialog.findChild<QWidget *>(name);
            QVERIFY2(w, qPrintable(name));
            // QCOMPARE compares C strings by content. className() gives the most derived class, so
            // a subclass with its own Q_OBJECT would fail here even where a cast would succeed.
            QCOMPARE(w->metaObject()->className(), className(c.kind, c));
            // A control nested in a frame must be a true child of that frame, and its place below
            // is then relative to the frame.
            QWidget *expectedParent = c.parent ? dialog.findChild<QWidget *>(QString::fromUtf8(c.parent)) : &dialog;
            QCOMPARE(w->parentWidget(), expectedParent);
            // For a line the width and height fields hold the end point, not an extent. Both ends
            // are compared in the parent's coordinates, as the design gives them.
            if (c.kind == Kind::Line) {
                auto *line = static_cast<LineControl *>(w);
                QCOMPARE(line->mapToParent(line->from()), QPoint(twipsToPixels(c.left), twipsToPixels(c.top)));
                QCOMPARE(line->mapToParent(line->to()), QPoint(twipsToPixels(c.width), twipsToPixels(c.height)));
                QCOMPARE(line->lineWidth(), c.lineWidth);
            } else {
                QCOMPARE(w->geometry(), QRect(twipsToPixels(c.left), twipsToPixels(c.top),
                                              twipsToPixels(c.width), twipsToPixels(c.height)));
            }
            QCOMPARE(shownText(w), QString::fromUtf8(c.text));
            const QFont expectedFont = font(c.font);
            QCOMPARE(w->font().family(), expectedFont.family());
            QCOMPARE(w->font().pointSizeF(), expectedFont.pointSizeF());
            const auto [backRole, foreRole] = colourRoles(c.kind);
            if (c.back != NoColour)
                QCOMPARE(w->palette().color(backRole), colour(c.back));
            if (c.fore != NoColour && c.kind != Kind::Line)
                QCOMPARE(w->palette().color(foreRole), colour(c.fore));
            // isVisibleTo() tells what would show if the dialog were shown, which it never is
            // here. A control marked visible in a hidden frame must still give false.
            QCOMPARE(w->isVisibleTo(&dialog), c.visible && (!c.parent || expectedParent->isVisibleTo(&dialog)));
            // Tab numbers are given to labels too, as the spot checks show; widgets that take no
            // focus are left out because Tab passes them by.
            if (c.tab != NoTab && w->focusPolicy() != Qt::NoFocus)
                tabbed.emplace_back(c.tab, w);
        }
        // At least, not exactly: composite widgets such as list and combo boxes bring child
        // widgets of their own.
        QCOMPARE(dialog.findChildren<QWidget *>().size() >= qsizetype(design.controls.size()), true);

        // Tab moves through the focusable controls in designed order.
        std::stable_sort(tabbed.begin(), tabbed.end(), [](auto &a, auto &b) { return a.first < b.first; });
        for (size_t i = 1; i < tabbed.size(); ++i) {
            // Follows Qt's focus chain from the earlier of two neighbours. The chain also holds
            // hidden widgets and those without focus, so these are skipped before the comparison.
            QWidget *next = tabbed[i - 1].second->nextInFocusChain();
            while (next->focusPolicy() == Qt::NoFocus || !next->isVisibleTo(&dialog))
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), tabbed[i].second->objectName());
        }
    }

    // A window opens with the keyboard on its first control in tab order.
    void firstTabControlHasTheFocus_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("main window") << "MainMenu" << "DeclensionButton";
        QTest::newRow("declension chooser") << "DeclinationChoose" << "DeclinationList";
        QTest::newRow("pronoun chooser") << "PronounChooser" << "PronounChooseList";
        QTest::newRow("tense chooser") << "TenseMoodChooser" << "TenseMood";
    }

    void firstTabControlHasTheFocus()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QDialog dialog;
        build(&dialog, &dialog, *designNamed(window));
        dialog.show();
        dialog.activateWindow();
        // QApplication::focusWidget() stays null until a window of the program is active, so the
        // test waits for that before it asks.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), control);
    }

    // A handful of rows read straight off the design tables, so a wrong row in
    // the data cannot pass by agreeing with itself.
    void spotChecks_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        // Left, top, width and height in twips as the tables have them, not in pixels.
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("tab");
        QTest::newRow("quiz button") << "MainMenu" << "QuizButton" << QRect(5400, 3870, 1185, 1230) << "P&robatio" << "" << 8;
        QTest::newRow("title label") << "MainMenu" << "Label1" << QRect(3330, 345, 2895, 1845) << " Quintaro" << "" << 7;
        // The suffix counts from 0: box 0 has tab 2, and box 5, the sixth, has tab 7.
        QTest::newRow("first answer box") << "Conjugation" << "ConjText_0" << QRect(135, 495, 2535, 495) << "" << "Singular" << 2;
        QTest::newRow("sixth answer box") << "Conjugation" << "ConjText_5" << QRect(120, 1920, 2535, 495) << "" << "Plural" << 7;
        QTest::newRow("question label") << "Conjugation" << "ConjQuestion" << QRect(360, 5535, 615, 615) << " &?" << "" << 10;
        QTest::newRow("declension box 9") << "Declination" << "DeclText_9" << QRect(135, 2745, 2055, 420) << "" << "Frame2" << 10;
        QTest::newRow("ablative label") << "Declination" << "Label5" << QRect(120, 4650, 375, 255) << "Ab" << "" << 14;
        QTest::newRow("pronoun field 14") << "PronounSingular" << "Pronoun_14" << QRect(2700, 4950, 1290, 465) << "" << "" << 13;
        QTest::newRow("pronoun dummy") << "PronounSingular" << "Pdummy" << QRect(1650, 5175, 390, 390) << "Text1" << "" << 22;
        QTest::newRow("quiz third person") << "Probatio" << "QuizThird" << QRect(405, 720, 1680, 285) << "Third Person" << "Frame3D1" << 15;
        QTest::newRow("quiz plural") << "Probatio" << "QuizPlural" << QRect(1305, 135, 1140, 240) << "Plural" << "Frame3D2" << 18;
        QTest::newRow("tense label") << "TenseMoodChooser" << "TenseMoodLabel" << QRect(0, 135, 3810, 615) << "Select a Tense/Mood:" << "" << 3;
        QTest::newRow("right caption") << "Bravo" << "RightCaption" << QRect(45, 0, 2220, 855) << "Rectum!" << "" << 0;
        QTest::newRow("delay display") << "DelayInterval" << "DelayDisplay" << QRect(1080, 225, 1005, 330) << "XXX" << "" << 0;
        QTest::newRow("dummy label") << "Dummy" << "Label1" << QRect(315, 0, 2715, 600) << "Dilatio" << "" << 0;
    }

    void spotChecks()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(QString, text);
        QFETCH(QString, parent);
        QFETCH(int, tab);
        const Control *c = findControl(*designNamed(window), control);
        QVERIFY(c);
        QCOMPARE(QRect(c->left, c->top, c->width, c->height), twips);
        QCOMPARE(QString::fromUtf8(c->text), text);
        QCOMPARE(QString::fromUtf8(c->parent ? c->parent : ""), parent);
        QCOMPARE(c->tab, tab);
    }

    void conversions()
    {
        QCOMPARE(colour(0x0000FF00), QColor(0, 255, 0));
        // Red is in the lowest byte and blue in the third, where 0x80 is 128 of blue. The pure
        // green above would also pass with red and blue swapped.
        QCOMPARE(colour(0x00800000), QColor(0, 0, 128));
        // 1440 twips make an inch, and at 96 pixels an inch that is 15 twips a pixel: 6750 / 15 =
        // 450.
        QCOMPARE(twipsToPixels(6750), 450);
    }

    void realWindowsCarryTheirControls_data() { builtWindowMatchesDesign_data(); }

    void realWindowsCarryTheirControls()
    {
        QFETCH(QString, window);
        TestApp app;
        testing::removeSettingsFile();
        const Window &design = *designNamed(window);
        QWidget *w = app.windows.window(design.name);
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        // Names and classes are enough here; places, texts and colours are left to
        // builtWindowMatchesDesign.
        for (const Control &c : design.controls) {
            QWidget *child = w->findChild<QWidget *>(c.objectName());
            QVERIFY2(child, qPrintable(c.objectName()));
            QCOMPARE(child->metaObject()->className(), className(c.kind, c));
        }
        // The main window need not be a dialog; the others must be, and modeless.
        if (window != QLatin1String("MainMenu")) {
            auto *dialog = qobject_cast<QDialog *>(w);
            QVERIFY(dialog);
            QVERIFY(!dialog->isModal());
        }
    }

    // Windows without a Cancel, Quit or OK command have no close box and
    // stay up on Escape.
    void windowsWithoutCommandIgnoreEscape_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Bravo") << "Bravo";
        QTest::newRow("Wrong") << "Wrong";
        QTest::newRow("Dummy") << "Dummy";
    }

    void windowsWithoutCommandIgnoreEscape()
    {
        QFETCH(QString, window);
        TestApp app;
        QWidget *w = app.windows.window(window.toUtf8().constData());
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        w->show();
        // A plain QDialog hides on Escape and on close(), so both ways out are tried on the shown
        // window.
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        w->close();
        QVERIFY(w->isVisible());
        w->hide();
    }
};

// Makes a QApplication, which widgets need. The moc file below is included because the Q_OBJECT
// class is declared in a .cpp.
QTEST_MAIN(TestLayouts)
#include "test_layouts.moc"
