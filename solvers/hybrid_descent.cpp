#include "solvers/hybrid_descent.h"

#include "model/makespan.h"

#include <stdexcept>
#include <utility>

namespace sched {

HybridResult HybridDescent(const JobInstance& instance, const Individual& best, JobOrder& candidateOrder,
                           JobOrder& bestOrder) {
  const int n = instance.jobCount;
  if (n > kGaJobCapacity) throw std::length_error("hybrid descent: too many jobs");
  HybridResult result{best.cmax, {}};
  for (int j = 0; j < n; ++j) {
    bestOrder[j] = best.genes[j];
    candidateOrder[j] = best.genes[j];
    result.hybridOrder[j] = best.genes[j];
  }
  for (int l = 1; l <= n - 1; ++l) {
    for (int m = 0; m <= n - l - 1; ++m) {
      candidateOrder = bestOrder;
      std::swap(candidateOrder[m], candidateOrder[m + l]);
      const float value = MakespanOfOrder(instance, candidateOrder);
      if (!(value > result.hybridCmax)) {
        result.hybridCmax = value;
        for (int j = 0; j < n; ++j) result.hybridOrder[j] = static_cast<std::int8_t>(candidateOrder[j]);
      }
    }
  }
  return result;
}

}  // namespace sched
