// shortsched: scheduling jobs whose processing times shrink with their start
// time, on one processor. Opens the main window; the command line is left to
// the window toolkit.

#include "ui/program.h"

int main(int argc, char** argv) { return sched::RunProgram(argc, argv); }
