#include "app/compute_commands.h"

#include "app/computing_time.h"
#include "app/program_state.h"
#include "solvers/run_settings_check.h"

#include <utility>

namespace sched {

MainRunResult ComputeMainRun(MillisecondClock clock, RunControl* control, GenerationLog* log) {
  MainRunResult result;
  result.jobCount = jobInstance.jobCount;
  result.instance = jobInstance;
  ComputingClock::time_point gaStart;
  try {
    CheckRunSettings(gaSettings);
    ResetJobOrders(jobInstance.jobCount, candidateOrder, bestOrder);
    for (int i = 0; i < jobInstance.jobCount; ++i) heuristicOrder[i] = i;
    const float heuristicCmax = RunRatioHeuristic(jobInstance, heuristicKey, heuristicOrder);
    result.heuristic = HeuristicResult{heuristicCmax, heuristicOrder};
    const GaContext context{jobInstance, gaSettings, randomSource, candidateOrder, bestOrder, clock, control, log};
    gaStart = ComputingClock::now();
    RunGeneticAlgorithm(context, result.geneticAlgorithm);
  } catch (...) {
    result.error = std::current_exception();
  }
  if (result.geneticAlgorithm.summary) result.gaSeconds = SecondsSince(gaStart);
  return result;
}

MainRunResult ComputeMainRun(MillisecondClock clock, RunControl* control) {
  GenerationLog log;
  MainRunResult result = ComputeMainRun(clock, control, &log);
  result.generationLog = std::move(log);
  return result;
}

SearchRunResult ComputeSearchRun(MillisecondClock clock, RunControl* control) {
  SearchRunResult result;
  result.jobCount = jobInstance.jobCount;
  result.instance = jobInstance;
  try {
    const ComputingClock::time_point start = ComputingClock::now();
    result.search = RunExhaustiveSearch(jobInstance, bestOrder, clock, control);
    result.searchSeconds = SecondsSince(start);
    result.bestOrder = bestOrder;
  } catch (...) {
    result.error = std::current_exception();
  }
  return result;
}

}  // namespace sched
