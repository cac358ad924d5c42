#pragma once
// Values of this subsystem that live for the whole run (one instance, inside
// ProgramState).

struct QuizState {
};
