// quintaro-screenshots <directory> [language]: renders every window of the
// program to a PNG file named after the window, offscreen, for the
// documentation and for checking the designed layouts by eye.
// quintaro-screenshots --icons <directory>: writes the program icon as PNG
// files of the desktop icon sizes (NxN.png).
// quintaro-screenshots --pictures <directory>: writes the pictures that the
// program keeps pre-rendered (<window>-<control>.png, src/base/prerendered).

#include "base/pause.h"
#include "base/sound_player.h"
#include "tools/all_designs.h"
#include "base/app_context.h"
#include "base/application.h"
#include "base/help_launcher.h"
#include "base/layout_builder.h"
#include "base/layout_design.h"
#include "app/main_menu.h"
#include "app/prerendered.h"
#include "base/pictures.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "app/navigator.h"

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
#include <QDir>
#include <QTextStream>
#include <cstring>

namespace {
class Silent final : public SoundPlayer {
public:
    void play(const QString &) override {}
};
class NoHelp final : public HelpLauncher {
public:
    void showTopic(int, QWidget *) override {}
};

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The window as a pupil first sees it; drills are started through their
// choosers, so they show a real question.
// as-designed: windows go by their designed names ("Declination" is the
// declension drill).
QWidget *windowFor(Navigator &w, const char *name)
{
    const auto is = [name](const char *n) { return std::strcmp(name, n) == 0; };
    if (is("Conjugation")) {
        w.mainMenu()->openConjugation();
        settle(); // the chooser is up and active before the pupil picks a row
        w.window<ConjugationChoose>("ConjugationChoose")->acceptConjugation();
        settle();
        return w.created<Conjugation>("Conjugation");
    }
    if (is("Declination")) {
        w.mainMenu()->openDeclension();
        settle(); // the chooser is up and active before the pupil picks a row
        w.window<DeclensionChoose>("DeclinationChoose")->acceptDeclension();
        settle();
        return w.created<Declension>("Declination");
    }
    if (is("PronounSingular")) {
        w.mainMenu()->openPronouns();
        settle(); // the chooser is up and active before the pupil picks a row
        w.window<PronounChooser>("PronounChooser")->pronounStartGroup();
        settle();
        return w.created<PronounSingular>("PronounSingular");
    }
    return w.window(name);
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    application::configure(app);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.at(0) == QLatin1String("--icons")) {
        QDir icons(args.at(1));
        if (!icons.mkpath(QStringLiteral(".")))
            return 1;
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            if (!pictures::icon(size).save(icons.filePath(QStringLiteral("%1x%1.png").arg(size))))
                return 1;
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("--pictures")) {
        QDir pictures(args.at(1));
        if (!pictures.mkpath(QStringLiteral(".")))
            return 1;
        for (const pictures::Prerendered &pre : pictures::prerendered()) {
            const layout::Control *box = layout::findControl(pre.design(), QString::fromUtf8(pre.control));
            if (!box)
                return 1;
            const QSize size(layout::twipsToPixels(box->width), layout::twipsToPixels(box->height));
            const QString file = QStringLiteral("%1-%2.png").arg(QLatin1String(pre.window), QLatin1String(pre.control));
            if (!pictures::paint(pre.window, pre.control, size).save(pictures.filePath(file)))
                return 1;
        }
        return 0;
    }
    if (args.size() < 1 || args.size() > 2) {
        err << "usage: quintaro-screenshots <directory> [language]\n";
        return 2;
    }
    QDir out(QDir(args.at(0)).absolutePath());
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    // Windows read the working directory's settings file; keep it out of the way.
    QDir::setCurrent(QDir::tempPath());

    ProgramState state;
    if (args.size() == 2)
        state.uiLanguage = args.at(1);
    ScriptedRandom random({0.1, 0.5, 0.3, 0.7, 0.9});
    Silent sound;
    NoHelp help;
    Pause pause{std::chrono::nanoseconds(0)};
    AppContext ctx{state, random, sound, help, pause};
    Navigator windows(ctx);
    state.delayFactor = 0;
    const QString language = state.uiLanguage;
    windows.mainMenu();
    state.uiLanguage = language;
    windows.mainMenu()->selectLanguage(uilanguage::fromSetting(language));

    for (const layout::Window *designPtr : allDesigns()) {
        const layout::Window &design = *designPtr;
        QWidget *w = windowFor(windows, design.name);
        if (!w)
            continue;
        w->show();
        settle();
        const QString file = out.filePath(QString::fromUtf8(design.name) + QStringLiteral(".png"));
        if (!w->grab().save(file))
            err << "could not write " << file << "\n";
        w->hide();
        windows.mainMenu()->hide();
        for (QWidget *top : QApplication::topLevelWidgets())
            top->hide();
    }
    return 0;
}
