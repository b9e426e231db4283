#include "solvers/hybrid_descent.h"

#include "model/makespan.h"

#include <utility>

namespace sched {

HybridResult HybridDescent(const JobInstance& instance, const Individual& best, JobOrder& candidate,
                           JobOrder& base) {
  const int n = instance.jobCount;
  HybridResult result{best.cmax, {}};
  for (int j = 0; j < n; ++j) {
    base[j] = best.genes[j];
    candidate[j] = best.genes[j];
    result.hybridOrder[j] = best.genes[j];
  }
  for (int l = 1; l <= n - 1; ++l) {
    for (int m = 0; m <= n - l - 1; ++m) {
      candidate = base;
      std::swap(candidate[m], candidate[m + l]);
      const float value = MakespanOfOrder(instance, candidate);
      if (!(value > result.hybridCmax)) {
        result.hybridCmax = value;
        for (int j = 0; j < n; ++j) result.hybridOrder[j] = static_cast<std::int8_t>(candidate[j]);
      }
    }
  }
  return result;
}

}  // namespace sched
