#pragma once
// The program from start to end. The module-level state already holds its
// defaults and the random source its start state (static initialisation).
// Then, inside one guarded block: the application object's initialisation,
// the creation of Form1, showing it and taking events until it is closed. An
// error leaving that block is shown with the error display. Always returns 0,
// the process's exit status.

#include <functional>

namespace sched {

int RunProgram(int& argc, char** argv);

// The same, with `started` run once inside the guarded block, after the
// window has been shown and before the first event is taken. For programs
// that drive the window (the tests' helper).
int RunProgram(int& argc, char** argv, const std::function<void()>& started);

}  // namespace sched
