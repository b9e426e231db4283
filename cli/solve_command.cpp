#include "cli/solve_command.h"

#include "app/compute_commands.h"
#include "app/conversions.h"
#include "app/generation_log_file.h"
#include "app/instance_file.h"
#include "app/instance_loading.h"
#include "app/instance_ranges.h"
#include "app/result_rows.h"
#include "app/results_file.h"
#include "app/runtime_clock.h"
#include "app/settings_refusal_text.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "model/errors.h"
#include "model/rand15.h"
#include "solvers/ratio_heuristic.h"
#include "solvers/run_settings_check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>

namespace sched::cli {

namespace {

void Complain(const std::string& message) { std::cerr << "shortsched-cli: " << message << "\n"; }

// The random source as the window has it at start, from another seed.
Rand15 SeededSource(std::uint32_t seed) {
  Rand15 source(seed);
  source.rand15();
  return source;
}

const std::map<std::string, std::string> kOptionOfSetting{
    {"populationSize", "--population"}, {"generationCount", "--generations"}, {"parentPoolSize", "--pool"},
    {"pmxFrom", "--pmx-from"},          {"pmxTo", "--pmx-to"},                {"mutationPerMille", "--mutation"}};

// The heuristic alone, as the main run computes it.
MainRunResult HeuristicRun() {
  MainRunResult result;
  result.jobCount = jobInstance.jobCount;
  try {
    for (int i = 0; i < jobInstance.jobCount; ++i) heuristicOrder[i] = i;
    const float cmax = RunRatioHeuristic(jobInstance, heuristicKey, heuristicOrder);
    result.heuristic = HeuristicResult{cmax, heuristicOrder};
  } catch (...) {
    result.error = std::current_exception();
  }
  return result;
}

bool Wanted(const SolveOptions& options, const std::string& method) {
  if (method == "heuristic") return options.heuristic;
  if (method == "hybrid") return options.hybrid;
  if (method == "optimum") return options.optimum;
  return options.geneticAlgorithm;  // ga-best, ga-second, ga-pool, ga-last
}

// The exit status of an error that ended a computation, after telling it.
int Report(const std::exception_ptr& error) {
  try {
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
  // The window's state at start.
  jobInstance = DefaultJobInstance();
  gaSettings = GaSettings{};
  instanceRanges = InstanceRanges{};
  candidateOrder = IdentityOrder();
  bestOrder = IdentityOrder();
  randomSource = SeededSource(options.seed);

  // A text that is no integer is refused before anything else, naming its option.
  const std::pair<const std::optional<std::string>*, const char*> texts[] = {
      {&options.settings.populationSize, "populationSize"}, {&options.settings.generationCount, "generationCount"},
      {&options.settings.parentPoolSize, "parentPoolSize"}, {&options.settings.pmxFrom, "pmxFrom"},
      {&options.settings.pmxTo, "pmxTo"},                   {&options.settings.mutationPerMille, "mutationPerMille"}};
  for (const auto& [text, setting] : texts) {
    try {
      if (*text) StrToInt(**text);
    } catch (const EConvertError& e) {
      Complain(kOptionOfSetting.at(setting) + ": " + e.what());
      return kUsage;
    }
  }

  try {
    if (options.instance) {
      LoadInstanceRule(ReadInstanceFile(*options.instance), jobInstance, gaSettings, instanceRanges, U'.');
      ResetJobOrders(jobInstance.jobCount, candidateOrder, bestOrder);
    }
    for (const SettingCorrection& c : ApplySettingsTexts(options.settings, gaSettings, jobInstance.jobCount)) {
      const bool given = c.setting != "parentPoolSize" || options.settings.parentPoolSize;
      Complain(kOptionOfSetting.at(c.setting) + " " + c.asked + (given ? "" : " (in force)") + " corrected to " +
               std::to_string(c.value));
    }
  } catch (const FileError& e) {
    Complain(e.what());
    return kUsage;
  }

  // Settings the genetic algorithm cannot run with refuse it and the hybrid;
  // the other methods chosen still run and print their rows.
  const std::optional<SettingsRefusal> refusal =
      options.geneticAlgorithm || options.hybrid ? FindSettingsRefusal(gaSettings) : std::nullopt;
  const bool mainRun = (options.geneticAlgorithm || options.hybrid) && !refusal;
  GenerationLog log;
  std::vector<ResultRow> rows;
  std::exception_ptr error;
  if (mainRun || options.heuristic) {
    RunControl control;
    MainRunResult result;
    {
      ProgressLine progress("shortsched-cli: genetic algorithm", control);
      result = mainRun ? ComputeMainRun(ClockMilliseconds, &control, options.log ? &log : nullptr) : HeuristicRun();
    }
    for (ResultRow& row : MainRunRows(result)) rows.push_back(std::move(row));
    error = result.error;
    if (options.log && result.geneticAlgorithm.summary) {
      try {
        WriteTextFile(*options.log, GenerationLogCsv(log));
      } catch (const FileError& e) {
        Complain(e.what());
        if (!error) error = std::current_exception();
      }
    }
  }
  if (options.optimum && !error) {
    RunControl control;
    SearchRunResult result;
    {
      ProgressLine progress("shortsched-cli: exhaustive search", control);
      result = ComputeSearchRun(ClockMilliseconds, &control);
    }
    for (ResultRow& row : SearchRunRows(result)) rows.push_back(std::move(row));
    error = result.error;
  }

  std::erase_if(rows, [&](const ResultRow& row) { return !Wanted(options, row.method); });
  ResultsHeader header;
  if (options.instance) header.instance = *options.instance;
  header.jobCount = jobInstance.jobCount;
  header.seed = options.seed;
  if (mainRun) header.settings = gaSettings;
  // Results are printed when there are some, or when nothing failed.
  if (!rows.empty() || (!error && !refusal)) {
    if (options.format == "json") {
      std::cout << ResultsJson(rows, header);
    } else if (options.format == "csv") {
      std::cout << ResultsCsv(rows);
    } else {
      std::cout << ResultsText(rows);
    }
  }
  std::cout.flush();
  if (!std::cout) {
    Complain("cannot write the results: " + std::string(std::strerror(errno)));
    return kFailure;
  }
  if (refusal) {
    Complain(EnglishRefusalText(*refusal) + "; change the pool or the population (--pool, --population, or \"ga\" "
             "in the instance file)");
    if (error) Report(error);
    return kUsage;
  }
  if (error) {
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

}  // namespace sched::cli
