/*
 * Evaluates every single-exchange neighbour of the genetic algorithm's best record against a fixed
 * base order. It keeps the lowest makespan found, with ties going to the later neighbour in scan
 * order.
 */
#include "solvers/hybrid_descent.h"

#include "model/makespan.h"

#include <stdexcept>
#include <utility>

namespace sched {

template <class Record>
HybridResult HybridDescent(const JobInstance& instance, const Record& best, JobOrder& candidateOrder,
                           JobOrder& bestOrder) {
  const int n = instance.jobCount;
  if (n > kJobCapacity || n > Record::kCapacity) throw std::length_error("hybrid descent: too many jobs");
  HybridResult result{best.cmax, {}};
  for (int j = 0; j < n; ++j) {
    bestOrder[j] = best.genes[j];
    candidateOrder[j] = best.genes[j];
    result.hybridOrder[j] = best.genes[j];
  }
  for (int l = 1; l <= n - 1; ++l) {
    for (int m = 0; m <= n - l - 1; ++m) {
      // Each candidate restarts from bestOrder, which the loop never changes, so every neighbour
      // is one exchange from the record rather than a chain of exchanges.
      candidateOrder = bestOrder;
      std::swap(candidateOrder[m], candidateOrder[m + l]);
      const float value = MakespanOfOrder(instance, candidateOrder);
      // Uses "not greater", so equal values replace; for example, two neighbours both at 42 leave
      // the later one's order.
      if (!(value > result.hybridCmax)) {
        result.hybridCmax = value;
        for (int j = 0; j < n; ++j) result.hybridOrder[j] = static_cast<std::int8_t>(candidateOrder[j]);
      }
    }
  }
  return result;
}

template HybridResult HybridDescent<Individual>(const JobInstance&, const Individual&, JobOrder&, JobOrder&);
template HybridResult HybridDescent<WideIndividual>(const JobInstance&, const WideIndividual&, JobOrder&, JobOrder&);

}  // namespace sched
