/*
 * Turns the window's shown results into one entry per method, in the order heuristic, four GA
 * individuals, hybrid, optimum. Each entry pairs its row with the instance it came from. A result
 * that is absent leaves no entry. Instances are compared bit for bit.
 */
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
    // All four GA entries share one instance, one fingerprint and the run's seconds.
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
  // Builds the whole list and moves out the first entry of that method; each method occurs at most
  // once.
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
  // Reached only for a value outside the enum.
  return "";
}

namespace {

// Bit equality: +0 and -0 differ, and NaNs with identical bits match.
bool SameBits(float x, float y) { return std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y); }

}  // namespace

bool SameJobs(const JobInstance& x, const JobInstance& y) {
  // Kind and job count must match before any time is compared.
  if (x.jobCount != y.jobCount || x.kind != y.kind) return false;
  const bool released = HasReleaseTimes(x.kind);
  // Per-job times are compared only up to jobCount, capped at kJobCapacity, and release times only
  // for kinds that have them.
  for (int i = 0; i < x.jobCount && i < kJobCapacity; ++i) {
    if (!SameBits(x.baseTime[i], y.baseTime[i]) || !SameBits(x.shorteningRate[i], y.shorteningRate[i]) ||
        (released && !SameBits(x.releaseTime[i], y.releaseTime[i]))) {
      return false;
    }
  }
  // The shortening window's d and D are compared only for bounded kinds.
  return !HasBoundedShortening(x.kind) ||
         (SameBits(x.shorteningStart, y.shorteningStart) && SameBits(x.shorteningEnd, y.shorteningEnd));
}

}  // namespace sched
