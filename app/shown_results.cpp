/*
 * Copies a completed run's parts into the kept results, each with the instance of that run. A part
 * the run did not complete leaves the kept part, and that part's instance, as they were.
 */
#include "app/shown_results.h"

namespace sched {

void ShownResults::Take(const MainRunResult& result) {
  if (!result.heuristic) return;  // a run that completed nothing shows nothing
  heuristicInstance = result.instance;
  heuristic = result.heuristic;
  // The summary, its seconds and its generation log are replaced together, so the kept log and
  // seconds are those of the kept summary.
  if (result.geneticAlgorithm.summary) {
    geneticAlgorithmInstance = result.instance;
    geneticAlgorithm = result.geneticAlgorithm.summary;
    geneticAlgorithmSeconds = result.gaSeconds;
    generationLog = result.generationLog;
  }
  if (result.geneticAlgorithm.hybrid) {
    hybridInstance = result.instance;
    hybrid = result.geneticAlgorithm.hybrid;
  }
}

void ShownResults::Take(const SearchRunResult& result) {
  if (!result.search) return;
  searchInstance = result.instance;
  search = result.search;
  searchSeconds = result.searchSeconds;
  searchOrder = result.bestOrder;
}

}  // namespace sched
