// The windows as the desktop meets them: no window but the main window can be
// minimised away, empty titles show no text, no desktop palette spoils the
// designed colours, the feedback windows leave the keyboard with the drill
// under a compositor, and the desktop knows the windows by their entry.
// Runs offscreen, on X11 (Xvfb with openbox) and under Wayland (weston).

#include "feedback/bravo.h"
#include "options/delay_interval.h"
#include "options/dummy.h"
#include "feedback/wrong.h"
#include "help/help_viewer.h"
#include "nouns/declension.h"
#include "nouns/declension_choose.h"
#include "pronouns/pronoun_chooser.h"
#include "pronouns/pronoun_singular.h"
#include "quiz/probatio.h"
#include "record/progress.h"
#include "record/review_drill.h"
#include "app/about.h"
#include "base/application.h"
#include "base/program_look.h"
#include "app/main_menu.h"
#include "support/test_app.h"
#include "tools/all_designs.h"
#include "verbs/conjugation.h"
#include "verbs/conjugation_choose.h"
#include "verbs/tense_mood_chooser.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSettings>
#include <QStyleFactory>
#include <QTest>

#include <memory>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>

namespace {

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// A property of a window as the X server holds it (xprop's line for it).
QString xprop(QWidget *w, const char *property)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(w->winId()), QString::fromLatin1(property)});
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The quoted value of an xprop line (`NAME(TYPE) = "value"`).
QString quoted(const QString &line)
{
    const qsizetype first = line.indexOf(QLatin1Char('"'));
    const qsizetype last = line.lastIndexOf(QLatin1Char('"'));
    return first >= 0 && last > first ? line.mid(first + 1, last - first - 1) : QString();
}

// One of the program's windows by its design name, shown as the program shows it.
QWidget *window(TestApp &app, const QString &name)
{
    QWidget *shown = app.windows.window(name.toUtf8().constData());
    Q_ASSERT(shown);
    shown->show();
    shown->raise();
    shown->activateWindow();
    return shown;
}

// Every window of the program, by design name.
const QStringList AllWindows = [] {
    QStringList names;
    for (const layout::Window *design : allDesigns())
        names << QString::fromUtf8(design->name);
    return names;
}();

// --- contrast ---------------------------------------------------------------

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// One text a window shows: where it is, and how to take it away and put it back.
struct Text {
    QString what;
    QWidget *widget;
    QRect rect; // in the window's coordinates
    std::function<void(bool)> blank;
};

QList<Text> textsOf(QWidget *top)
{
    QList<Text> texts;
    const auto place = [top](QWidget *w, QRect r = QRect()) {
        if (r.isNull())
            r = w->rect();
        return QRect(w->mapTo(top, r.topLeft()), r.size());
    };
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || w->width() == 0)
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().trimmed().isEmpty()) {
            const QString t = l->text();
            texts.append({name, w, place(w), [l, t](bool b) { l->setText(b ? QString() : t); }});
        } else if (auto *b = qobject_cast<QAbstractButton *>(w); b && !b->text().trimmed().isEmpty()) {
            const QString t = b->text();
            texts.append({name, w, place(w), [b, t](bool x) { b->setText(x ? QString() : t); }});
        } else if (auto *g = qobject_cast<QGroupBox *>(w); g && !g->title().isEmpty()) {
            const QString t = g->title();
            texts.append({name, w, place(w), [g, t](bool x) { g->setTitle(x ? QString() : t); }});
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const QString t = e->text();
            const QString filled = t.isEmpty() ? QStringLiteral("amamus") : t;
            texts.append({name, w, place(w), [e, filled](bool x) { e->setText(x ? QString() : filled); }});
        } else if (auto *c = qobject_cast<QComboBox *>(w); c && c->count() > 0) {
            const int i = c->currentIndex() < 0 ? 0 : c->currentIndex();
            const QString t = c->itemText(i);
            texts.append({name, w, place(w), [c, i, t](bool x) { c->setCurrentIndex(i); c->setItemText(i, x ? QString() : t); }});
        } else if (auto *list = qobject_cast<QListWidget *>(w)) {
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem *item = list->item(row);
                const QRect r = list->visualItemRect(item);
                if (!list->viewport()->rect().contains(r))
                    continue;
                const QString t = item->text();
                texts.append({QStringLiteral("%1 row %2").arg(name).arg(row), w,
                              QRect(list->viewport()->mapTo(top, r.topLeft()), r.size()),
                              [item, t](bool x) { item->setText(x ? QString() : t); }});
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            for (QAction *a : bar->actions()) {
                const QString t = a->text();
                texts.append({QStringLiteral("menu %1").arg(layout::plainText(t)), w, place(w, bar->actionGeometry(a)),
                              [a, t](bool x) { a->setText(x ? QStringLiteral(" ") : t); }});
            }
        } else if (auto *browser = qobject_cast<QTextBrowser *>(w)) {
            // Each paragraph in view: a heading, a link and body text each
            // have their own colour. Taken away by drawing it transparent.
            QTextDocument *doc = browser->document();
            const QPoint scrolled(browser->horizontalScrollBar()->value(), browser->verticalScrollBar()->value());
            for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
                const QRect blockRect = doc->documentLayout()->blockBoundingRect(block).toRect();
                const QRect r = blockRect.translated(-scrolled).intersected(browser->viewport()->rect());
                if (r.height() < 8 || block.text().trimmed().isEmpty())
                    continue;
                const QString html = browser->toHtml();
                const int position = block.position(), length = block.length() - 1;
                texts.append({QStringLiteral("%1 \"%2\"").arg(name, block.text().left(20)), w,
                              QRect(browser->viewport()->mapTo(top, r.topLeft()), r.size()),
                              [browser, html, position, length, scrolled](bool x) {
                                  if (x) {
                                      QTextCursor cursor(browser->document());
                                      cursor.setPosition(position);
                                      cursor.setPosition(position + length, QTextCursor::KeepAnchor);
                                      QTextCharFormat clear;
                                      clear.setForeground(Qt::transparent);
                                      cursor.mergeCharFormat(clear);
                                  } else {
                                      browser->setHtml(html);
                                  }
                                  browser->horizontalScrollBar()->setValue(scrolled.x());
                                  browser->verticalScrollBar()->setValue(scrolled.y());
                              }});
            }
        }
    }
    return texts;
}

// The strongest contrast between a text's own pixels and what lies under
// them: the window drawn with the text and without it.
double contrastOf(QWidget *top, const Text &text)
{
    const QImage with = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    text.blank(true);
    QCoreApplication::processEvents();
    const QImage without = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    text.blank(false);
    QCoreApplication::processEvents();
    const qreal dpr = with.devicePixelRatio();
    const QRect r = QRect(text.rect.topLeft() * dpr, text.rect.size() * dpr).intersected(with.rect());
    double best = 1.0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a != b)
                best = std::max(best, contrast(a, b));
        }
    }
    return best;
}

// The desktop's palette: a light one, or one like Plasma's Breeze Dark.
QPalette desktopPalette(bool dark)
{
    if (!dark)
        return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")))->standardPalette();
    QPalette p(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    const QColor text(0xfc, 0xfc, 0xfc);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                      QPalette::HighlightedText, QPalette::ToolTipText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
    return p;
}

// Every text of a window under a desktop palette, by name.
std::map<QString, double> contrastsUnder(bool dark, const QString &name)
{
    QApplication::setPalette(desktopPalette(dark)); // what the desktop gives the program
    application::configure(*qApp);
    std::map<QString, double> result;
    TestApp app;
    std::unique_ptr<HelpViewer> viewer;
    QWidget *top = nullptr;
    if (name == QLatin1String("HelpViewer")) {
        viewer = std::make_unique<HelpViewer>(QStringLiteral(QUINTARO_HELP_DOCUMENT));
        viewer->showTopic(2);
        viewer->show();
        top = viewer.get();
    } else {
        top = window(app, name);
    }
    if (!QTest::qWaitForWindowExposed(top))
        qWarning("%s was not exposed", qPrintable(name));
    for (const Text &t : textsOf(top))
        result[t.what] = contrastOf(top, t);
    top->hide();
    return result;
}

} // namespace

class TestWindowSystem : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testing::removeSettingsFile();
        application::configure(*qApp);
    }

    // A window manager's minimise button (openbox offers one whatever the
    // window asks for): the dialog comes back, as a message box does.
    void dialogsComeBackWhenMinimised_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &w : AllWindows) {
            if (w != QLatin1String("MainMenu") && w != QLatin1String("Bravo") && w != QLatin1String("Wrong")
                && w != QLatin1String("Dummy"))
                QTest::newRow(qPrintable(w)) << w;
        }
        QTest::newRow("message box") << QStringLiteral("message box");
    }
    void dialogsComeBackWhenMinimised()
    {
        QFETCH(QString, name);
        TestApp app;
        QWidget *main = window(app, QStringLiteral("MainMenu"));
        std::unique_ptr<QMessageBox> box;
        QWidget *w = nullptr;
        if (name == QLatin1String("message box")) {
            box = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Quintaro"),
                                                QStringLiteral("The settings could not be saved."), QMessageBox::Ok, main);
            box->open();
            w = box.get();
        } else {
            main->hide();
            w = window(app, name);
        }
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        if (onX11()) {
            QVERIFY(!xprop(w, "_MOTIF_WM_HINTS").isEmpty());
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(w->winId())});
        } else if (!onWayland()) {
            w->showMinimized();
        } else {
            QSKIP("a Wayland client cannot tell whether the compositor has minimised it");
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w->isMinimized() && w->isVisible(), 3000);
        if (onX11())
            QTRY_VERIFY_WITH_TIMEOUT(xprop(w, "WM_STATE").contains(QLatin1String("Normal")), 3000);
    }

    // Windows designed without a title, and the drill's title for esse and
    // velle: the title bar shows no text (not the program's name).
    void emptyTitlesShowNoText_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *w : {"About", "TenseMoodChooser", "Bravo", "Wrong", "Dummy", "Conjugation"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }
    void emptyTitlesShowNoText()
    {
        QFETCH(QString, name);
        TestApp app;
        QWidget *w = window(app, name);
        if (name == QLatin1String("Conjugation"))
            w->setWindowTitle(QString()); // as the grammar labels do for esse and velle
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QString());
        // What every window system is given; an empty one it fills with the program's name.
        const QString given = w->windowHandle()->title();
        QVERIFY2(!given.isEmpty() && given.trimmed().isEmpty(), qPrintable(given));
        if (onX11()) {
            const QString shown = xprop(w, "_NET_WM_NAME"); // what the window manager shows
            QVERIFY2(shown.contains(QLatin1Char('"')) && quoted(shown).trimmed().isEmpty(), qPrintable(shown));
            const QString old = xprop(w, "WM_NAME");
            QVERIFY2(quoted(old).trimmed().isEmpty(), qPrintable(old));
        }
    }

    // Whatever the desktop's palette, every text keeps the contrast it has
    // on a light desktop (at least 3:1 where the design gives it that much).
    void textKeepsItsContrastOnADarkDesktop_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &w : AllWindows)
            QTest::newRow(qPrintable(w)) << w;
        QTest::newRow("HelpViewer") << QStringLiteral("HelpViewer");
    }
    void textKeepsItsContrastOnADarkDesktop()
    {
        QFETCH(QString, name);
        const std::map<QString, double> light = contrastsUnder(false, name);
        const std::map<QString, double> dark = contrastsUnder(true, name);
        QVERIFY(!light.empty());
        QStringList faint;
        for (const auto &[what, onLight] : light) {
            const auto it = dark.find(what);
            const double onDark = it == dark.end() ? 1.0 : it->second;
            if (onDark < std::min(3.0, onLight) * 0.95)
                faint << QStringLiteral("%1 %2:1 (light desktop %3:1)").arg(what).arg(onDark, 0, 'f', 1).arg(onLight, 0, 'f', 1);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
        QApplication::setPalette(desktopPalette(false));
        application::configure(*qApp);
    }

    // Qt fills every colour the program leaves unset from the desktop's
    // palette: none may be left unset.
    void noDesktopColourShowsThrough()
    {
        QApplication::setPalette(QPalette());
        application::configure(*qApp);
        const QPalette ours = QApplication::palette();
        QCOMPARE(ours.resolve(desktopPalette(true)), ours);
    }

    // Under a dark desktop theme the style's own palette is dark too (Fusion
    // follows the theme): the program's palette is the same as on a light desktop.
    void paletteStaysLightWhenTheStyleFollowsADarkTheme()
    {
        struct DarkStyle : QProxyStyle {
            DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
            QPalette standardPalette() const override { return desktopPalette(true); }
        };
        application::configure(*qApp);
        const QPalette light = QApplication::palette();
        programlook::apply(*qApp, new DarkStyle);
        const QPalette underDark = QApplication::palette();
        application::configure(*qApp);
        QCOMPARE(underDark, light);
        QCOMPARE(light.color(QPalette::Base), QColor(Qt::white));
    }

    // Under a compositor the right/wrong window is a pop-up inside the drill
    // (beside it, it was off the screen for a drill at the screen's edge): the
    // drill keeps the keyboard through the pause, and the pause still drops
    // what is typed.
    void feedbackLeavesTheKeyboardWithTheDrill_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("Bravo") << true;
        QTest::newRow("Wrong") << false;
    }
    void feedbackLeavesTheKeyboardWithTheDrill()
    {
        QFETCH(bool, right);
        TestApp app;
        app.pause.setStep(std::chrono::microseconds(250));
        DeclensionChoose *chooser = app.windows.window<DeclensionChoose>("DeclinationChoose");
        chooser->bringToFront();
        QVERIFY(QTest::qWaitForWindowActive(chooser));
        chooser->acceptDeclension();
        testing::settle();
        Declension *drill = app.windows.created<Declension>("Declination");
        QVERIFY(drill);
        QVERIFY(QTest::qWaitForWindowActive(drill));
        const NounState &n = app.state.nouns;
        QLineEdit *box = drill->answerBox(n.caseIndex);
        const QString form = n.paradigms.nounForms[n.declensionClass][n.caseIndex];
        testing::typeText(box, right ? form : form + QLatin1Char('x'));
        QWidget *feedback = right ? static_cast<QWidget *>(app.windows.bravo()) : app.windows.wrong();

        bool up = false;
        QWindow *keyboardDuring = nullptr;
        QRect feedbackAt, drillAt;
        QTimer::singleShot(150, drill, [&] {
            up = feedback->isVisible();
            keyboardDuring = QGuiApplication::focusWindow();
            feedbackAt = feedback->frameGeometry();
            drillAt = drill->frameGeometry();
            if (QWidget *f = QApplication::focusWidget())
                QTest::keyClicks(f, QStringLiteral("zz"));
        });
        app.state.delayFactor = 2000; // half a second
        QTest::keyClick(box, Qt::Key_Return);
        testing::settle();
        QVERIFY(up);
        if (onX11() || onWayland()) { // offscreen, every window that shows is active
            QCOMPARE(keyboardDuring, drill->windowHandle());
            QTRY_COMPARE(QGuiApplication::focusWindow(), drill->windowHandle());
        }
        QVERIFY(!feedback->isVisible());
        for (int i = 0; i < 10; ++i)
            QVERIFY2(!drill->answerBox(i)->text().contains(QLatin1String("zz")), "typed during the pause");
        if (onWayland())
            QVERIFY2(drillAt.contains(feedbackAt), "the feedback window stands outside the drill");
    }

    // Under a compositor a dialog opened from a window that stays up belongs
    // to it, so that the compositor places it there.
    void dialogsBelongToTheWindowTheyAreOpenedFrom_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("About") << QStringLiteral("About");
        QTest::newRow("DelayInterval") << QStringLiteral("DelayInterval");
    }
    void dialogsBelongToTheWindowTheyAreOpenedFrom()
    {
        QFETCH(QString, name);
        if (!onWayland())
            QSKIP("window managers keep the program's own placement");
        TestApp app;
        MainMenu *main = app.windows.mainMenu();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QWidget *dialog = nullptr;
        if (name == QLatin1String("About")) {
            main->openAbout(false);
            dialog = app.windows.about();
        } else {
            main->openDelayDialog();
            dialog = app.windows.delayInterval();
        }
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowHandle()->transientParent(), main->windowHandle());
    }

    // The desktop entry and the windows name each other.
    void desktopKnowsTheWindows()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quintaro.Quintaro"));
        const QSettings entry(QStringLiteral(QUINTARO_DESKTOP_ENTRY), QSettings::IniFormat);
        QVERIFY(QStringLiteral(QUINTARO_DESKTOP_ENTRY).endsWith(QGuiApplication::desktopFileName() + QStringLiteral(".desktop")));
        const QString wmClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
        QCOMPARE(wmClass, QCoreApplication::applicationName());
        if (onX11()) {
            TestApp app;
            QWidget *w = window(app, QStringLiteral("MainMenu"));
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY2(xprop(w, "WM_CLASS").endsWith(QStringLiteral("\"%1\"").arg(wmClass)), qPrintable(xprop(w, "WM_CLASS")));
        }
    }
};

QTEST_MAIN(TestWindowSystem)
#include "test_window_system.moc"
