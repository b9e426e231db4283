/*
 * Runs the compute commands' work into result structs, catching every exception into the result's
 * error so whatever completed before it stays. ComputeMainRun checks the settings, resets the
 * orders, then runs the heuristic and the genetic algorithm. The other two run only the heuristic
 * or only the exhaustive search.
 */
#include "app/compute_commands.h"

#include "app/computing_time.h"
#include "solvers/run_settings_check.h"

namespace sched {

MainRunResult ComputeMainRun(const ComputeInputs& inputs, MillisecondClock clock, RunControl* control,
                             bool recordGenerations) {
  const JobInstance& instance = inputs.instance;
  MainRunResult result;
  result.jobCount = instance.jobCount;
  result.instance = instance;
  ComputingClock::time_point gaStart;
  try {
    // Checked first, so refused settings leave the shared job orders untouched.
    CheckRunSettings(inputs.settings);
    ResetJobOrders(instance.jobCount, inputs.candidateOrder, inputs.bestOrder);
    result.heuristic = ComputeHeuristic(instance);
    const GaContext context{instance,         inputs.settings, inputs.random, inputs.candidateOrder,
                            inputs.bestOrder, clock,           control,       recordGenerations ? &result.generationLog : nullptr};
    // Taken after the heuristic, so gaSeconds covers the genetic algorithm alone.
    gaStart = ComputingClock::now();
    RunGeneticAlgorithm(context, result.geneticAlgorithm);
  } catch (...) {
    result.error = std::current_exception();
  }
  // The run is timed only when the algorithm produced its summary; otherwise gaSeconds stays
  // empty.
  if (result.geneticAlgorithm.summary) result.gaSeconds = SecondsSince(gaStart);
  return result;
}

MainRunResult ComputeHeuristicRun(const JobInstance& instance) {
  MainRunResult result;
  result.jobCount = instance.jobCount;
  result.instance = instance;
  try {
    result.heuristic = ComputeHeuristic(instance);
  } catch (...) {
    result.error = std::current_exception();
  }
  return result;
}

SearchRunResult ComputeSearchRun(const JobInstance& instance, JobOrder& bestOrder, MillisecondClock clock,
                                 RunControl* control) {
  SearchRunResult result;
  result.jobCount = instance.jobCount;
  result.instance = instance;
  try {
    const ComputingClock::time_point start = ComputingClock::now();
    result.search = RunExhaustiveSearch(instance, bestOrder, clock, control);
    result.searchSeconds = SecondsSince(start);
    // The order is copied into the result only after the search returned.
    result.bestOrder = bestOrder;
  } catch (...) {
    result.error = std::current_exception();
  }
  return result;
}

}  // namespace sched
