// shortsched-cli: the scheduling engine without a window. Solves instance
// files with the window's methods, draws random instances as the window
// does, and runs and summarises tuning studies, for scripts, tuners such as
// irace, clusters and machines without a display. Each sub-command registers
// itself (cli/*_command.h); main assembles them, parses and runs the one named.

#include "cli/exit_status.h"
#include "cli/generate_command.h"
#include "cli/report_command.h"
#include "cli/solve_command.h"
#include "cli/study_command.h"
#include "cli/sub_command.h"
#include "cli/summarize_command.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <vector>

namespace sched::cli {

namespace {

const char* const kUsageLine = "Usage: shortsched-cli solve|generate|study|summarize|report [OPTIONS] ...";

int Main(int argc, char** argv) {
  CLI::App app{"Schedules jobs whose processing times shrink with their start time (p = a - b*S) on one "
               "processor, minimising Cmax: ratio heuristic, genetic algorithm, genetic-descent hybrid, "
               "exhaustive search.",
               "shortsched-cli"};
  app.set_version_flag("--version", std::string("shortsched-cli " SHORTSCHED_VERSION));
  app.require_subcommand(1);
  app.footer("Exit status: 0 success; 1 a computation failed or output could not be written; 2 bad arguments, "
             "a bad instance, study or results file, or settings the genetic algorithm cannot use; 3 a study "
             "complete but with runs that ended in an error (recorded in its results file); 128 + the signal's "
             "number after a study cancelled by SIGINT or SIGTERM.\nSee shortsched-cli(1).");
  const std::vector<SubCommand> commands{AddSolveCommand(app), AddGenerateCommand(app), AddStudyCommand(app),
                                         AddSummarizeCommand(app), AddReportCommand(app)};

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    const char* usage = kUsageLine;
    for (const SubCommand& command : commands) {
      if (command.command->parsed()) usage = command.usage;
    }
    std::cerr << "shortsched-cli: " << e.what() << "\n" << usage << "\nTry 'shortsched-cli --help'.\n";
    return kUsage;
  }
  for (const SubCommand& command : commands) {
    if (command.command->parsed()) return command.run();
  }
  return kUsage;  // not reached: one sub-command is required
}

}  // namespace
}  // namespace sched::cli

int main(int argc, char** argv) {
  try {
    return sched::cli::Main(argc, argv);
  } catch (const std::bad_alloc&) {
    std::cerr << "shortsched-cli: Out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "shortsched-cli: " << e.what() << "\n";
  }
  return sched::cli::kFailure;
}
