/*
 * Turns solve's options into runs of the window's computations on a fresh ProgramState. GA setting
 * texts are first checked as integers; then the instance is loaded and the settings applied and
 * corrected. The main run (GA and hybrid, or the heuristic alone), the list rules and the
 * exhaustive search follow in that order, each skipped after an earlier error. The gathered rows
 * are filtered to the methods asked for and printed in one format. The exit status is then chosen
 * from the refusal and the error. AddSolveCommand stores the parsed values in a shared
 * SolveArguments, and ReadMethods reads the method list only when the command runs.
 */
#include "cli/solve_command.h"

#include "app/compute_commands.h"
#include "app/program_state.h"
#include "app/conversions.h"
#include "app/ga_settings_table.h"
#include "app/generation_log_file.h"
#include "app/instance_file.h"
#include "app/instance_kind_text.h"
#include "app/instance_loading.h"
#include "app/list_rule_rows.h"
#include "app/instance_ranges.h"
#include "app/result_rows.h"
#include "app/results_file.h"
#include "app/runtime_clock.h"
#include "app/settings_refusal_text.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "model/errors.h"
#include "model/rand15.h"
#include "solvers/run_settings_check.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

namespace sched::cli {

namespace {

// The usage line, with an option for each GA setting.
const std::string kSolveUsage = [] {
  std::string usage = "Usage: shortsched-cli solve [--methods LIST]";
  // Adds one " [OPTION N]" part per GA setting row, in the rows' order, so a new row appears in
  // the usage line with no change here.
  for (const GaSettingRow& row : GaSettingRows()) usage.append(" [").append(row.option).append(" N]");
  return usage + " [--seed S] [--format text|json|csv] [--log FILE] [INSTANCE]";
}();

void Complain(const std::string& message) { std::cerr << "shortsched-cli: " << message << "\n"; }

std::string OptionOf(std::string_view setting) { return std::string(GaSettingRowOf(setting)->option); }

// A solve as the command line states it, before its method list is read.
struct SolveArguments {
  SolveOptions options;
  std::string methods = "heuristic,ga,hybrid";
  std::string instance;
};

// Reads the method list and checks the options that depend on it; after a
// bad list, tells why and returns false.
bool ReadMethods(const std::string& methods, SolveOptions& solve) {
  // Starts with every method off, overriding SolveOptions' defaults, so only the listed methods
  // run; "ga,erd" turns on geneticAlgorithm and the list rule at erd's position in
  // kListRuleMethods.
  solve.heuristic = solve.geneticAlgorithm = solve.hybrid = solve.optimum = false;
  solve.listRules = {};
  std::stringstream list(methods);
  for (std::string method; std::getline(list, method, ',');) {
    const auto rule = std::find(kListRuleMethods.begin(), kListRuleMethods.end(), method);
    if (rule != kListRuleMethods.end()) {
      solve.listRules[static_cast<std::size_t>(rule - kListRuleMethods.begin())] = true;
    } else if (method == "heuristic") {
      solve.heuristic = true;
    } else if (method == "ga") {
      solve.geneticAlgorithm = true;
    } else if (method == "hybrid") {
      solve.hybrid = true;
    } else if (method == "optimum") {
      solve.optimum = true;
    } else if (method == "all") {
      // Names may repeat, and "all" can be combined with other names; it only ever turns methods
      // on, never the list rules.
      solve.heuristic = solve.geneticAlgorithm = solve.hybrid = solve.optimum = true;
    } else {
      std::cerr << "shortsched-cli: --methods: unknown method '" << method
                << "' (heuristic, ga, hybrid, optimum, all, erd, ready-ratio, least-rate)\n"
                << kSolveUsage << "\n";
      return false;
    }
  }
  // A list rule counts as a chosen method too, so "--methods erd" alone passes.
  const bool rules = std::find(solve.listRules.begin(), solve.listRules.end(), true) != solve.listRules.end();
  if (!(solve.heuristic || solve.geneticAlgorithm || solve.hybrid || solve.optimum || rules)) {
    std::cerr << "shortsched-cli: --methods: no method chosen\n" << kSolveUsage << "\n";
    return false;
  }
  // Checked here rather than at parsing because it depends on the list: --log with "heuristic"
  // alone is refused.
  if (solve.log && !(solve.geneticAlgorithm || solve.hybrid)) {
    std::cerr << "shortsched-cli: --log needs the genetic algorithm (--methods with ga or hybrid)\n"
              << kSolveUsage << "\n";
    return false;
  }
  return true;
}

int RunSolveArguments(SolveArguments arguments) {
  SolveOptions& solve = arguments.options;
  // An empty positional means no instance was given, so the compiled-in instance stays.
  if (!arguments.instance.empty()) solve.instance = arguments.instance;
  if (!ReadMethods(arguments.methods, solve)) return kUsage;
  return RunSolve(solve);
}

// Maps a result row's method name back to the options; any name not matched above falls to the GA
// flag.
bool Wanted(const SolveOptions& options, const std::string& method) {
  if (method == "heuristic") return options.heuristic;
  if (method == "hybrid") return options.hybrid;
  if (method == "optimum") return options.optimum;
  const auto rule = std::find(kListRuleMethods.begin(), kListRuleMethods.end(), method);
  if (rule != kListRuleMethods.end()) return options.listRules[static_cast<std::size_t>(rule - kListRuleMethods.begin())];
  return options.geneticAlgorithm;  // ga-best, ga-second, ga-pool, ga-last
}

// The exit status of an error that ended a computation, after telling it.
int Report(const std::exception_ptr& error) {
  try {
    // Rethrowing is how the exception's type is told: a settings refusal is a usage error
    // (kUsage); anything else gives kFailure.
    std::rethrow_exception(error);
  } catch (const RunSettingsError& e) {
    Complain(EnglishRefusalText(e.Refusal()));
    return kUsage;
  } catch (const std::exception& e) {
    Complain(e.what());
  } catch (...) {
    Complain("unknown error");
  }
  return kFailure;
}

}  // namespace

int RunSolve(const SolveOptions& options) {
  // A state of its own, as a fresh window has it, the random source from the seed.
  ProgramState state;
  state.randomSource = Rand15::Seeded(options.seed);

  // A text that is no integer is refused before anything else, naming its option.
  for (const GaSettingRow& row : GaSettingRows()) {
    try {
      // StrToInt's value is discarded; only whether it throws matters here.
      if (const std::optional<std::string>& text = options.settings[row.key]) StrToInt(*text);
    } catch (const EConvertError& e) {
      Complain(std::string(row.option) + ": " + e.what());
      return kUsage;
    }
  }

  try {
    if (options.instance) {
      LoadInstanceRule(ReadInstanceFile(*options.instance), state.jobInstance, state.gaSettings,
                       state.instanceRanges, U'.');
      // The candidate and best orders are reset to the loaded instance's job count before any
      // computation uses them.
      ResetJobOrders(state.jobInstance.jobCount, state.candidateOrder, state.bestOrder);
    }
    // Command-line settings override those from the file and are corrected against the job count.
    // Each correction is told, marked "(in force)" when the corrected value was not given on the
    // command line.
    const std::vector<SettingCorrection> corrections =
        ApplySettingsTexts(options.settings, state.gaSettings, state.jobInstance.jobCount);
    for (const SettingCorrection& c : corrections) {
      Complain(OptionOf(c.setting) + " " + c.asked + (c.given ? "" : " (in force)") + " corrected to " +
               std::to_string(c.value));
    }
  } catch (const FileError& e) {
    // A FileError while loading or applying settings is a bad argument, so the exit status is
    // kUsage.
    Complain(e.what());
    return kUsage;
  }

  // Settings the genetic algorithm cannot run with refuse it and the hybrid;
  // the other methods chosen still run and print their rows.
  const std::optional<SettingsRefusal> refusal =
      options.geneticAlgorithm || options.hybrid ? FindSettingsRefusal(state.gaSettings) : std::nullopt;
  // mainRun is false when neither GA method is chosen or the settings are refused; the heuristic
  // alone may then still run.
  const bool mainRun = (options.geneticAlgorithm || options.hybrid) && !refusal;
  const ComputeInputs inputs{state.jobInstance, state.gaSettings, state.randomSource, state.candidateOrder,
                             state.bestOrder};
  std::vector<ResultRow> rows;
  std::exception_ptr error;
  if (mainRun || options.heuristic) {
    RunControl control;
    MainRunResult result;
    {
      ProgressLine progress("shortsched-cli: genetic algorithm", control);
      // Without the main run the heuristic rows come from ComputeHeuristicRun. The last argument
      // asks for the per-generation log only when --log was given. The progress line's scope ends
      // right after, so the line is erased before any rows print.
      result = mainRun ? ComputeMainRun(inputs, ClockMilliseconds, &control, options.log.has_value())
                       : ComputeHeuristicRun(state.jobInstance);
    }
    for (ResultRow& row : MainRunRows(result)) rows.push_back(std::move(row));
    error = result.error;
    // The log is written only when the GA produced a summary. A write failure becomes the error
    // only if none came earlier, so the computation's own error keeps precedence.
    if (options.log && result.geneticAlgorithm.summary) {
      try {
        WriteTextFile(*options.log, GenerationLogCsv(result.generationLog));
      } catch (const FileError& e) {
        Complain(e.what());
        if (!error) error = std::current_exception();
      }
    }
  }
  // After an error, the later methods are skipped; the rows already gathered still print.
  if (!error) {
    try {
      for (ResultRow& row : ListRuleRows(state.jobInstance, options.listRules)) rows.push_back(std::move(row));
    } catch (...) {
      error = std::current_exception();
    }
  }
  if (options.optimum && !error) {
    RunControl control;
    SearchRunResult result;
    {
      ProgressLine progress("shortsched-cli: exhaustive search", control);
      result = ComputeSearchRun(state.jobInstance, state.bestOrder, ClockMilliseconds, &control);
    }
    for (ResultRow& row : SearchRunRows(result)) rows.push_back(std::move(row));
    error = result.error;
  }

  // Rows of methods not asked for, which the computations may return alongside the ones asked for,
  // are dropped here.
  std::erase_if(rows, [&](const ResultRow& row) { return !Wanted(options, row.method); });
  ResultsHeader header;
  if (options.instance) header.instance = *options.instance;
  header.jobCount = state.jobInstance.jobCount;
  // The kind enters the header only when it is not base, so a base instance prints no "instance
  // kind" line.
  if (state.jobInstance.kind != InstanceKind::base) header.kind = std::string(InstanceKindName(state.jobInstance.kind));
  header.seed = options.seed;
  // Settings appear in the header only when the GA actually ran.
  if (mainRun) header.settings = state.gaSettings;
  // Results are printed when there are some, or when nothing failed.
  if (!rows.empty() || (!error && !refusal)) {
    if (options.format == "json") {
      std::cout << ResultsJson(rows, header);
    } else if (options.format == "csv") {
      std::cout << ResultsCsv(rows);
    } else {
      if (header.kind) std::cout << "instance kind: " << *header.kind << "\n";
      std::cout << ResultsText(rows);
    }
  }
  std::cout.flush();
  // A write error on stdout, detected once the stream is flushed, gives kFailure ahead of any
  // refusal or computation error.
  if (!std::cout) {
    Complain("cannot write the results: " + std::string(std::strerror(errno)));
    return kFailure;
  }
  // A refusal outranks a computation error: the error is still told, but the status is kUsage.
  if (refusal) {
    Complain(EnglishRefusalText(*refusal) + "; change the pool or the population (--pool, --population, or \"ga\" "
             "in the instance file)");
    if (error) Report(error);
    return kUsage;
  }
  if (error) {
    // A FileError was told when the log write failed, so only kFailure is returned; any other
    // error is told and classified by Report.
    try {
      std::rethrow_exception(error);
    } catch (const FileError&) {
      return kFailure;  // told above
    } catch (...) {
    }
    return Report(error);
  }
  return kSuccess;
}

SubCommand AddSolveCommand(CLI::App& app) {
  const auto arguments = std::make_shared<SolveArguments>();
  // solve refers into the shared arguments, which the option lambdas below capture by reference.
  // The returned run closure holds the shared pointer, which keeps those references valid.
  SolveOptions& solve = arguments->options;
  CLI::App* command = app.add_subcommand("solve", "Run the chosen methods on an instance and print the results");
  command->add_option("INSTANCE", arguments->instance,
                      "Instance file (JSON or an \"a b\" table); without it the compiled-in instance the window "
                      "starts with")
      ->type_name("FILE");
  command->add_option("-m,--methods", arguments->methods,
                      "Comma-separated: heuristic, ga, hybrid, optimum, or all [heuristic,ga,hybrid]; also the list "
                      "rules erd, ready-ratio and least-rate, the references on release times and bounded shortening")
      ->type_name("LIST");
  // One option per GA setting row stores the raw text. It is checked and converted only in
  // RunSolve, so a bad value is refused there, naming its option.
  for (const GaSettingRow& row : GaSettingRows()) {
    std::optional<std::string>& text = solve.settings[row.key];
    command
        ->add_option_function<std::string>(
            std::string(row.option), [&text](const std::string& value) { text = value; }, std::string(row.optionHelp))
        ->type_name("N");
  }
  command->add_option("-s,--seed", solve.seed, "Seed of the random source; 1 is the window's [1]")->type_name("S");
  command->add_option("-f,--format", solve.format, "Output: text, json or csv [text]")
      ->check(CLI::IsMember({"text", "json", "csv"}));
  // A callback sets the optional only when --log appears, so an absent option leaves log empty.
  command->add_option_function<std::string>(
      "--log", [&solve](const std::string& file) { solve.log = file; },
      "Write the genetic algorithm's per-generation best, mean and worst Cmax and time to FILE (CSV)")
      ->type_name("FILE");
  return {command, kSolveUsage.c_str(), [arguments] { return RunSolveArguments(*arguments); }};
}

}  // namespace sched::cli
