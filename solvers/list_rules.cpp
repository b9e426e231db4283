// The list rules of list_rules.h. The dynamic rules follow the completion
// time by the instance's own steps, so the time a rule decides by is the
// time the makespan rule computes.

#include "solvers/list_rules.h"

#include "model/extended_precision.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace sched {

namespace {

Extended Ratio(const JobInstance& instance, int j) {
  const Extended a = instance.baseTime[j];
  const Extended b = instance.shorteningRate[j];
  if (a == 0) return b < 0 ? -std::numeric_limits<Extended>::infinity() : std::numeric_limits<Extended>::infinity();
  return b / a;
}

float Release(const JobInstance& instance, int j) {
  return HasReleaseTimes(instance.kind) ? instance.releaseTime[j] : 0.0f;
}

// Builds the order position by position: `better(i, j, c)` says whether job
// i goes before job j at completion time c (c = 0 before the first job),
// among the jobs released by c, or all jobs of the earliest release when
// none is.
template <typename Better>
float Dispatch(const JobInstance& instance, HeuristicOrder& order, Better better) {
  EnsureExtendedPrecisionFpu();
  const int n = instance.jobCount;
  bool placed[kJobCapacity] = {};
  return WithKindSteps(instance, [&](const auto& steps) {
    float c = 0;
    for (int position = 0; position < n; ++position) {
      float earliest = std::numeric_limits<float>::infinity();
      bool anyReady = false;
      for (int j = 0; j < n; ++j) {
        if (placed[j]) continue;
        earliest = std::min(earliest, Release(instance, j));
        anyReady = anyReady || !(c < Release(instance, j));
      }
      int chosen = -1;
      for (int j = 0; j < n; ++j) {
        if (placed[j]) continue;
        const bool candidate = anyReady ? !(c < Release(instance, j)) : Release(instance, j) == earliest;
        if (!candidate) continue;
        if (chosen < 0 || better(j, chosen, c)) chosen = j;
      }
      if (chosen < 0) chosen = static_cast<int>(std::find(placed, placed + n, false) - placed);  // NaN data
      placed[chosen] = true;
      order[position] = chosen;
      c = position == 0 ? steps.First(chosen) : steps.Step(c, chosen);
    }
    return MakespanOfSequence(instance, order.data(), n);
  });
}

}  // namespace

float EarliestReleaseFirst(const JobInstance& instance, HeuristicOrder& order) {
  EnsureExtendedPrecisionFpu();
  const int n = instance.jobCount;
  std::iota(order.begin(), order.begin() + n, 0);
  std::stable_sort(order.begin(), order.begin() + n, [&](int i, int j) {
    const float ri = Release(instance, i), rj = Release(instance, j);
    if (ri != rj) return ri < rj;
    return Ratio(instance, i) < Ratio(instance, j);
  });
  return MakespanOfSequence(instance, order.data(), n);
}

float ReadyRatioFirst(const JobInstance& instance, HeuristicOrder& order) {
  return Dispatch(instance, order, [&](int i, int j, float) { return Ratio(instance, i) < Ratio(instance, j); });
}

float SmallestRateUntilStart(const JobInstance& instance, HeuristicOrder& order) {
  const bool bounded = HasBoundedShortening(instance.kind);
  return Dispatch(instance, order, [&](int i, int j, float c) {
    if (bounded && !(c > instance.shorteningStart)) {
      return instance.shorteningRate[i] < instance.shorteningRate[j];
    }
    return Ratio(instance, i) < Ratio(instance, j);
  });
}

}  // namespace sched
