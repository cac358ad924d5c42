#pragma once
// What every window is handed: the program's state and its services. Created
// in main() (or by a test fixture); nothing here is global.

struct ProgramState;
class RandomSource;
class SoundPlayer;
class HelpLauncher;
class Pause;
class WindowSet;

struct AppContext {
    ProgramState &state;
    RandomSource &random;
    SoundPlayer &sound;
    HelpLauncher &help;
    Pause &pause;
    WindowSet *windowSet = nullptr; // set by WindowSet's constructor

    WindowSet &windows() const { return *windowSet; }
};
