/*
 * Walks every order from the identity by single permutation steps, keeps the first order with the
 * least makespan, and reports progress along the way.
 */
#include "solvers/exhaustive_search_literal.h"

#include "model/makespan.h"
#include "solvers/permutation_step.h"

#include <cstdint>

namespace sched {

Extended Factorial(double x) {
  // The recursion ends at 0, and each level multiplies in extended precision: for example, 3 gives
  // 3*2*1*1 = 6.
  if (x == 0) return 1;
  return static_cast<Extended>(x) * Factorial(x - 1);
}

float SearchAllOrdersLiteral(const JobInstance& instance, JobOrder& best, RunControl* control) {
  const int n = instance.jobCount;
  JobOrder searchOrder = IdentityOrder();
  float searchCmax = MakespanOfOrder(instance, searchOrder);
  for (int i = 0; i < n; ++i) best[i] = searchOrder[i];

  const Extended steps = Factorial(n);
  const auto total = static_cast<std::uint64_t>(steps);
  for (std::uint64_t counter = 1; static_cast<Extended>(counter) <= steps; ++counter) {
    AdvancePermutation(searchOrder.data(), n);
    const float value = MakespanOfOrder(instance, searchOrder);
    if (value < searchCmax) {
      searchCmax = value;
      for (int i = 0; i < n; ++i) best[i] = searchOrder[i];
    }
    // Every 65 536 steps this passes counter/n! to CheckPoint; for example, n = 10 gives 3 628 800
    // steps and 55 checkpoints.
    if ((counter & 0xFFFF) == 0) CheckPoint(control, static_cast<double>(counter) / static_cast<double>(total));
  }
  return searchCmax;
}

}  // namespace sched
