// shortsched-cli: the scheduling engine without a window. Solves instance
// files with the window's methods, draws random instances as the window
// does, and runs and summarises tuning studies, for scripts, tuners such as
// irace, clusters and machines without a display.

#include "cli/exit_status.h"
#include "cli/generate_command.h"
#include "cli/solve_command.h"
#include "cli/study_command.h"
#include "cli/summarize_command.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace sched::cli {

namespace {

const char* const kSolveUsage =
    "Usage: shortsched-cli solve [--methods LIST] [--population N] [--generations N] [--pool N] [--pmx-from N] "
    "[--pmx-to N] [--mutation N] [--seed S] [--format text|json|csv] [--log FILE] [INSTANCE]";
const char* const kGenerateUsage =
    "Usage: shortsched-cli generate [--preset 1-4 | --base-time-range A --rate-range B] [--jobs N] [--count K] "
    "[--seed S] [--output FILE]";
const char* const kStudyUsage =
    "Usage: shortsched-cli study [--threads T] [--shard K/M] [--results FILE] STUDY";
const char* const kSummarizeUsage = "Usage: shortsched-cli summarize [--format text|csv|json] RESULTS...";
const char* const kUsageLine = "Usage: shortsched-cli solve|generate|study|summarize [OPTIONS] ...";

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

  SolveOptions solve;
  std::string methods = "heuristic,ga,hybrid";
  std::string instance;
  CLI::App* solveCommand = app.add_subcommand("solve", "Run the chosen methods on an instance and print the results");
  solveCommand->add_option("INSTANCE", instance,
                           "Instance file (JSON or an \"a b\" table); without it the compiled-in instance the "
                           "window starts with")
      ->type_name("FILE");
  solveCommand->add_option("-m,--methods", methods,
                           "Comma-separated: heuristic, ga, hybrid, optimum, or all [heuristic,ga,hybrid]")
      ->type_name("LIST");
  const auto setting = [&](const char* name, std::optional<std::string>& text, const char* help) {
    solveCommand->add_option_function<std::string>(name, [&text](const std::string& value) { text = value; }, help)
        ->type_name("N");
  };
  setting("--population", solve.settings.populationSize, "Population size, at least 50 [5000]");
  setting("--generations", solve.settings.generationCount, "Number of generations, at least 2 [20]");
  setting("--pool", solve.settings.parentPoolSize, "Parent pool, 10 to 0.2 * population [1000]");
  setting("--pmx-from", solve.settings.pmxFrom, "First crossover point, 0 to n-3; the second follows at +2 [4]");
  setting("--pmx-to", solve.settings.pmxTo, "Second crossover point, 3 to n-1; the first follows at -2 [6]");
  setting("--mutation", solve.settings.mutationPerMille, "Mutation chance per pair, in thousandths [10]");
  solveCommand->add_option("-s,--seed", solve.seed, "Seed of the random source; 1 is the window's [1]")
      ->type_name("S");
  solveCommand->add_option("-f,--format", solve.format, "Output: text, json or csv [text]")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  solveCommand->add_option_function<std::string>(
      "--log", [&solve](const std::string& file) { solve.log = file; },
      "Write the genetic algorithm's per-generation best, mean and worst Cmax and time to FILE (CSV)")
      ->type_name("FILE");

  GenerateOptions generate;
  CLI::App* generateCommand =
      app.add_subcommand("generate", "Write random instances drawn as the window's \"losuj\" draws them");
  CLI::Option* preset =
      generateCommand->add_option_function<int>("-p,--preset", [&generate](int k) { generate.preset = k; },
                                                "Ranges of a preset of the menu Opcje > Parametry: 1 a(0,500) "
                                                "b(0,0.1), 2 a(0,500) b(0,0.05), 3 a(0,100) b(0,0.01), 4 a(0,10) "
                                                "b(0,0.1)")
          ->check(CLI::Range(1, 4));
  CLI::Option* baseRange = generateCommand->add_option_function<std::string>(
      "--base-time-range", [&generate](const std::string& a) { generate.baseTimeRange = a; },
      "Base times are drawn from 0 to below A [1000]");
  CLI::Option* rateRange = generateCommand->add_option_function<std::string>(
      "--rate-range", [&generate](const std::string& b) { generate.rateRange = b; },
      "Rates are drawn from 0 to below B [0.1]");
  preset->excludes(baseRange)->excludes(rateRange);
  generateCommand->add_option("-n,--jobs", generate.jobCount, "Number of jobs, 6 to 20 [10]")
      ->check(CLI::Range(6, 20));
  generateCommand->add_option("-c,--count", generate.count, "Number of instances [1]")
      ->check(CLI::Range(1, 1000000));
  generateCommand->add_option("-s,--seed", generate.seed, "Seed of the random source; 1 is the window's [1]")
      ->type_name("S");
  generateCommand->add_option("-o,--output", generate.output,
                              "File to write, - for stdout; \"{}\" becomes the instance's number [-]")
      ->type_name("FILE");

  StudyOptions study;
  CLI::App* studyCommand = app.add_subcommand(
      "study", "Run a study file (or one shard of it), streaming each finished run to its results file; run again, "
               "it resumes");
  studyCommand->add_option("STUDY", study.studyFile, "Study file (JSON)")->required()->type_name("FILE");
  studyCommand->add_option("-t,--threads", study.threads, "Runs at a time; 0 for one per core [0]")
      ->check(CLI::Range(0, 4096));
  studyCommand->add_option_function<std::string>(
      "--shard", [&study](const std::string& text) { study.shard = text; },
      "Run only the K-th of M disjoint parts (runs with run % M == K - 1)")
      ->type_name("K/M");
  studyCommand->add_option_function<std::string>(
      "-r,--results", [&study](const std::string& file) { study.results = file; },
      "Results file (JSON lines) [STUDY.results.jsonl, or STUDY.shard-K-of-M.jsonl with --shard]")
      ->type_name("FILE");

  SummarizeOptions summarize;
  CLI::App* summarizeCommand = app.add_subcommand(
      "summarize", "Merge results files (a whole study or its shards) into the per-configuration tables");
  summarizeCommand->add_option("RESULTS", summarize.files, "Results files of one study")
      ->required()
      ->type_name("FILE");
  summarizeCommand->add_option("-f,--format", summarize.format, "Output: text, csv or json [text]")
      ->check(CLI::IsMember({"text", "csv", "json"}));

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
    if (solveCommand->parsed()) usage = kSolveUsage;
    if (generateCommand->parsed()) usage = kGenerateUsage;
    if (studyCommand->parsed()) usage = kStudyUsage;
    if (summarizeCommand->parsed()) usage = kSummarizeUsage;
    std::cerr << "shortsched-cli: " << e.what() << "\n" << usage << "\nTry 'shortsched-cli --help'.\n";
    return kUsage;
  }

  if (solveCommand->parsed()) {
    if (!instance.empty()) solve.instance = instance;
    solve.heuristic = solve.geneticAlgorithm = solve.hybrid = solve.optimum = false;
    std::stringstream list(methods);
    for (std::string method; std::getline(list, method, ',');) {
      if (method == "heuristic") {
        solve.heuristic = true;
      } else if (method == "ga") {
        solve.geneticAlgorithm = true;
      } else if (method == "hybrid") {
        solve.hybrid = true;
      } else if (method == "optimum") {
        solve.optimum = true;
      } else if (method == "all") {
        solve.heuristic = solve.geneticAlgorithm = solve.hybrid = solve.optimum = true;
      } else {
        std::cerr << "shortsched-cli: --methods: unknown method '" << method
                  << "' (heuristic, ga, hybrid, optimum, all)\n"
                  << kSolveUsage << "\n";
        return kUsage;
      }
    }
    if (!(solve.heuristic || solve.geneticAlgorithm || solve.hybrid || solve.optimum)) {
      std::cerr << "shortsched-cli: --methods: no method chosen\n" << kSolveUsage << "\n";
      return kUsage;
    }
    if (solve.log && !(solve.geneticAlgorithm || solve.hybrid)) {
      std::cerr << "shortsched-cli: --log needs the genetic algorithm (--methods with ga or hybrid)\n"
                << kSolveUsage << "\n";
      return kUsage;
    }
    return RunSolve(solve);
  }
  if (studyCommand->parsed()) return RunStudyCommand(study);
  if (summarizeCommand->parsed()) return RunSummarize(summarize);
  return RunGenerate(generate);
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
