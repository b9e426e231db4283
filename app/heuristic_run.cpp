/*
 * Runs the ratio heuristic on the instance alone, with value-initialized keys and an identity
 * starting order, and returns the makespan and the order it leaves.
 */
#include "app/heuristic_run.h"

namespace sched {

HeuristicResult ComputeHeuristic(const JobInstance& instance) {
  HeuristicKeys keys{};
  HeuristicResult result{};
  for (int i = 0; i < kMaxJobs; ++i) result.heuristicOrder[i] = i;
  result.heuristicCmax = RunRatioHeuristic(instance, keys, result.heuristicOrder);
  return result;
}

}  // namespace sched
