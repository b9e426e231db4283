#pragma once
// The program from start to end. The module-level state already holds its
// defaults and the random source its start state (static initialisation).
// Then, inside one guarded block: the application object's initialisation,
// the creation of Form1, showing it and taking events until it is closed. An
// error leaving that block is shown with the error display. Returns the
// process's exit status: 0 once the window has opened.
//
// The command line, after the toolkit has taken its own options (-platform,
// -style, ...): `shortsched [FILE]` opens the instance file FILE in the
// window once it is shown; a file that cannot be read is reported in the
// error box and the window starts with its defaults. --help and --version
// print and return 0 without a window; anything else (an unknown option, a
// second file) prints the usage on stderr and returns 2. All three are
// answered before the toolkit starts, so they work where no display is;
// --help-all, which lists the toolkit's options, needs the toolkit.

#include <functional>

namespace sched {

int RunProgram(int& argc, char** argv);

// The same, with `started` run once inside the guarded block, after the
// window has been shown (and the file opened) and before the first event is
// taken. For programs that drive the window (the tests' helper).
int RunProgram(int& argc, char** argv, const std::function<void()>& started);

}  // namespace sched
