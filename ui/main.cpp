// shortsched: scheduling jobs whose processing times shrink with their start
// time, on one processor. Opens the main window, with the instance file the
// command line names (ui/program.h).

#include "ui/program.h"

int main(int argc, char** argv) { return sched::RunProgram(argc, argv); }
