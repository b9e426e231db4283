#include "app/compute_commands.h"

#include "app/program_state.h"
#include "solvers/run_settings_check.h"

namespace sched {

MainRunResult ComputeMainRun(MillisecondClock clock, RunControl* control) {
  MainRunResult result;
  result.jobCount = jobInstance.jobCount;
  try {
    CheckRunSettings(gaSettings);
    ResetJobOrders(jobInstance.jobCount, candidateOrder, bestOrder);
    for (int i = 0; i < jobInstance.jobCount; ++i) heuristicOrder[i] = i;
    const float heuristicCmax = RunRatioHeuristic(jobInstance, heuristicKey, heuristicOrder);
    result.heuristic = HeuristicResult{heuristicCmax, heuristicOrder};
    const GaContext context{jobInstance, gaSettings, randomSource, candidateOrder, bestOrder, clock, control};
    RunGeneticAlgorithm(context, result.geneticAlgorithm);
  } catch (...) {
    result.error = std::current_exception();
  }
  return result;
}

SearchRunResult ComputeSearchRun(MillisecondClock clock, RunControl* control) {
  SearchRunResult result;
  result.jobCount = jobInstance.jobCount;
  try {
    result.search = RunExhaustiveSearch(jobInstance, bestOrder, clock, control);
    result.bestOrder = bestOrder;
  } catch (...) {
    result.error = std::current_exception();
  }
  return result;
}

}  // namespace sched
