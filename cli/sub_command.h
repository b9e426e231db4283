#pragma once
// A sub-command of shortsched-cli, as it registers itself: each
// cli/*_command.cpp adds its sub-command with its options to the program and
// hands back how to run it once the command line is parsed, so main only
// assembles them.

#include <CLI/CLI.hpp>

#include <functional>

namespace sched::cli {

struct SubCommand {
  CLI::App* command;         // parsed() once the command line names it
  const char* usage;         // the usage line printed after a bad argument to it
  std::function<int()> run;  // runs it on the parsed options; returns the exit status
};

}  // namespace sched::cli
