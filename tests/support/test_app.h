#pragma once
// A whole program for window tests: state, scripted randomness, recording
// sound and help, a pause of zero length, and the navigator with its windows.

#include "base/pause.h"
#include "base/sound_player.h"
#include "base/app_context.h"
#include "base/help_launcher.h"
#include "base/program_state.h"
#include "base/random_source.h"
#include "app/navigator.h"

#include <QStringList>
#include <QList>
#include <memory>

class RecordingSound final : public SoundPlayer {
public:
    void play(const QString &fileName) override { played << fileName; }
    QStringList played;
};

class RecordingHelp final : public HelpLauncher {
public:
    void showTopic(int topic, QWidget *) override { topics << topic; }
    QList<int> topics;
};

class TestApp {
public:
    // Windows are created on first use, so a test may set the state (or the
    // working directory's settings file) before it asks for one.
    TestApp();
    ~TestApp();

    ProgramState state;
    ScriptedRandom random;
    RecordingSound sound;
    RecordingHelp help;
    Pause pause{std::chrono::nanoseconds(0)};
    AppContext ctx{state, random, sound, help, pause};
    Navigator navigator{ctx};
    Navigator &windows = navigator; // the name most tests reach the windows by
};

namespace testing {
// Sends text to a widget one character at a time, non-ASCII included.
void typeText(QWidget *widget, const QString &text);
// Types into the control that has the keyboard and presses Enter, as a
// pupil answers; then lets the feedback window judge and call back.
void answer(const QString &text);
// Removes quintaro.ini (file or directory) from the working directory.
void removeSettingsFile();
// Lets queued work (deferred feedback steps, deleteLater) run.
void settle();
} // namespace testing
