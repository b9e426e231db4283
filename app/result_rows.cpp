/*
 * Turns run results into result rows. A main run gives the heuristic, four genetic-algorithm
 * individuals and the hybrid; a search run gives the optimum. Each row's order is cut to the job
 * count. ShownResultRows wraps each separately shown result in a run result of its own so the same
 * builders apply, then tags every row with its own instance's fingerprint.
 */
#include "app/result_rows.h"

#include "app/jobs_fingerprint.h"

#include <utility>

namespace sched {

std::vector<ResultRow> MainRunRows(const MainRunResult& result) {
  const int n = result.jobCount;
  std::vector<ResultRow> rows;
  if (const auto& heuristic = result.heuristic) {
    // Only the genetic-algorithm and search rows carry a time; the heuristic and hybrid rows leave
    // seconds empty.
    rows.push_back({"heuristic", heuristic->heuristicCmax, FirstJobs(heuristic->heuristicOrder, n), std::nullopt, {}});
  }
  if (const auto& summary = result.geneticAlgorithm.summary) {
    // All four genetic-algorithm rows share the one gaSeconds value.
    const auto row = [&](const char* method, const ReportedIndividual& individual) {
      rows.push_back({method, individual.cmax, FirstJobs(individual.genes, n), result.gaSeconds, {}});
    };
    row("ga-best", summary->best);
    row("ga-second", summary->second);
    row("ga-pool", summary->pool);
    row("ga-last", summary->last);
  }
  if (const auto& hybrid = result.geneticAlgorithm.hybrid) {
    rows.push_back({"hybrid", hybrid->hybridCmax, FirstJobs(hybrid->hybridOrder, n), std::nullopt, {}});
  }
  return rows;
}

std::vector<ResultRow> SearchRunRows(const SearchRunResult& result) {
  if (!result.search) return {};
  return {{"optimum", result.search->searchCmax, FirstJobs(result.bestOrder, result.jobCount),
           result.searchSeconds, {}}};
}

std::vector<ResultRow> ShownResultRows(const ShownResults& shown) {
  // Each part gets a run result of its own because the shown results may come from different jobs,
  // and FirstJobs must cut each order to that part's own job count.
  MainRunResult heuristic;
  heuristic.jobCount = shown.heuristicInstance.jobCount;
  heuristic.heuristic = shown.heuristic;
  MainRunResult geneticAlgorithm;
  geneticAlgorithm.jobCount = shown.geneticAlgorithmInstance.jobCount;
  geneticAlgorithm.geneticAlgorithm.summary = shown.geneticAlgorithm;
  geneticAlgorithm.gaSeconds = shown.geneticAlgorithmSeconds;
  MainRunResult hybrid;
  hybrid.jobCount = shown.hybridInstance.jobCount;
  hybrid.geneticAlgorithm.hybrid = shown.hybrid;
  SearchRunResult search;
  search.jobCount = shown.searchInstance.jobCount;
  search.search = shown.search;
  search.bestOrder = shown.searchOrder;
  search.searchSeconds = shown.searchSeconds;

  std::vector<ResultRow> rows;
  const std::pair<const MainRunResult*, const JobInstance*> parts[] = {
      {&heuristic, &shown.heuristicInstance},
      {&geneticAlgorithm, &shown.geneticAlgorithmInstance},
      {&hybrid, &shown.hybridInstance}};
  for (const auto& [part, instance] : parts) {
    for (ResultRow& row : MainRunRows(*part)) {
      // Each row gets the fingerprint of the instance its part was computed on, not of the current
      // jobs.
      row.instance = JobsFingerprint(*instance);
      rows.push_back(std::move(row));
    }
  }
  for (ResultRow& row : SearchRunRows(search)) {
    row.instance = JobsFingerprint(shown.searchInstance);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace sched
