#pragma once
// What every window is handed: the program's state and its services. Created
// in main() (or by a test fixture); nothing here is global. The windows are
// not part of it: each says what happened through its signals, and the
// navigator (src/app/navigator.h) decides which window comes next.

struct ProgramState;
class RandomSource;
class SoundPlayer;
class HelpLauncher;
class Pause;

struct AppContext {
    ProgramState &state;
    RandomSource &random;
    SoundPlayer &sound;
    HelpLauncher &help;
    Pause &pause;
};
