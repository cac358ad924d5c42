// Quintaro: drills in Latin conjugations, declensions and pronouns, and a
// verb-form quiz.

#include "base/pause.h"
#include "base/sound_player.h"
#include "base/app_context.h"
#include "base/application.h"
#include "base/command_line.h"
#include "base/help_launcher.h"
#include "app/main_menu.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "app/navigator.h"
#include "record/progress_record.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    commandline::Given none;
    if (const std::optional<int> status = commandline::read(commandline::Quintaro, argc, argv, 1, {}, none))
        return *status;
    if (!application::displayAvailable())
        return 1;
    QApplication app(argc, argv);
    application::configure(app);

    ProgramState state;
    ClockRandom random;
    WavePlayer sound;
    ViewerLauncher help;
    help.followLanguage(&state.uiLanguage);
    Pause pause;
    AppContext ctx{state, random, sound, help, pause};
    // The pupil's record, beside quintaro.ini; it outlives the windows and
    // opens (on a thread of its own) once the main window has been painted.
    record::ProgressRecord record(QDir::currentPath());
    application::afterFirstPaint(app, [&record] { record.open(); });
    Navigator navigator(ctx);
    navigator.setRecord(&record);

    MainMenu *main = navigator.mainMenu();
    // exit(), not quit(): quit() first asks every open window to close, and the
    // dialogs refuse (their close box runs their own command), so an open
    // about window or delay dialog would keep the program running.
    QObject::connect(main, &MainMenu::programEnding, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    main->show();
    return app.exec();
}
