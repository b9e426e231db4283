#include "app/shown_result_list.h"

#include "app/jobs_fingerprint.h"
#include "app/result_rows.h"

#include <bit>
#include <cstdint>

namespace sched {

std::vector<ShownResult> ShownResultList(const ShownResults& shown) {
  std::vector<ShownResult> list;
  if (const auto& heuristic = shown.heuristic) {
    const JobInstance& instance = shown.heuristicInstance;
    list.push_back({ShownMethod::heuristic,
                    {MethodId(ShownMethod::heuristic), heuristic->heuristicCmax,
                     FirstJobs(heuristic->heuristicOrder, instance.jobCount), std::nullopt, JobsFingerprint(instance)},
                    instance});
  }
  if (const auto& summary = shown.geneticAlgorithm) {
    const JobInstance& instance = shown.geneticAlgorithmInstance;
    const auto record = [&](ShownMethod method, const ReportedIndividual& individual) {
      list.push_back({method,
                      {MethodId(method), individual.cmax, FirstJobs(individual.genes, instance.jobCount),
                       shown.geneticAlgorithmSeconds, JobsFingerprint(instance)},
                      instance});
    };
    record(ShownMethod::gaBest, summary->best);
    record(ShownMethod::gaSecond, summary->second);
    record(ShownMethod::gaPool, summary->pool);
    record(ShownMethod::gaLast, summary->last);
  }
  if (const auto& hybrid = shown.hybrid) {
    const JobInstance& instance = shown.hybridInstance;
    list.push_back({ShownMethod::hybrid,
                    {MethodId(ShownMethod::hybrid), hybrid->hybridCmax,
                     FirstJobs(hybrid->hybridOrder, instance.jobCount), std::nullopt, JobsFingerprint(instance)},
                    instance});
  }
  if (const auto& search = shown.search) {
    const JobInstance& instance = shown.searchInstance;
    list.push_back({ShownMethod::optimum,
                    {MethodId(ShownMethod::optimum), search->searchCmax, FirstJobs(shown.searchOrder, instance.jobCount),
                     shown.searchSeconds, JobsFingerprint(instance)},
                    instance});
  }
  return list;
}

std::optional<ShownResult> FindShownResult(const ShownResults& shown, ShownMethod method) {
  for (ShownResult& result : ShownResultList(shown)) {
    if (result.method == method) return std::move(result);
  }
  return std::nullopt;
}

const char* MethodId(ShownMethod method) {
  switch (method) {
    case ShownMethod::heuristic: return "heuristic";
    case ShownMethod::gaBest: return "ga-best";
    case ShownMethod::gaSecond: return "ga-second";
    case ShownMethod::gaPool: return "ga-pool";
    case ShownMethod::gaLast: return "ga-last";
    case ShownMethod::hybrid: return "hybrid";
    case ShownMethod::optimum: return "optimum";
  }
  return "";
}

bool SameJobs(const JobInstance& x, const JobInstance& y) {
  if (x.jobCount != y.jobCount) return false;
  for (int i = 0; i < x.jobCount && i < kMaxJobs; ++i) {
    if (std::bit_cast<std::uint32_t>(x.baseTime[i]) != std::bit_cast<std::uint32_t>(y.baseTime[i]) ||
        std::bit_cast<std::uint32_t>(x.shorteningRate[i]) != std::bit_cast<std::uint32_t>(y.shorteningRate[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace sched
