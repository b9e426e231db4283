/*
 * Computes the ratio heuristic. S is the truncated running sum of base times, and each job's key
 * is S times its rate over its base time, in extended precision. The keys are sorted by an
 * exchange sort that carries the job indices along, and the resulting order's makespan is
 * returned.
 */
#include "solvers/ratio_heuristic.h"

#include "model/errors.h"
#include "model/extended_precision.h"
#include "model/makespan.h"

#include <cmath>
#include <utility>

namespace sched {

std::int32_t BaseTimeSum(const JobInstance& instance) {
  std::int32_t sum = 0;
  for (int j = 0; j < instance.jobCount; ++j) {
    // Each addition is truncated toward zero; for example, a sum of 3 plus a base time of 2.7
    // gives trunc(5.7) = 5.
    const Extended total = std::trunc(static_cast<Extended>(sum) + static_cast<Extended>(instance.baseTime[j]));
    // Truncating to an integer that the 32-bit range cannot hold is an invalid operation.
    if (!(total >= -2147483648.0L && total <= 2147483647.0L)) throw FloatInvalidOperationError();
    sum = static_cast<std::int32_t>(total);
  }
  return sum;
}

namespace {

float HeuristicKey(std::int32_t baseTimeSum, float rate, float baseTime) {
  const Extended numerator = static_cast<Extended>(baseTimeSum) * static_cast<Extended>(rate);  // exact
  const Extended denominator = static_cast<Extended>(baseTime);
  if (denominator == 0) {
    // A zero base time is 0/0, an invalid operation, when the numerator is also zero; otherwise it
    // is a division by zero.
    if (numerator == 0) throw FloatInvalidOperationError();
    throw FloatZeroDivideError();
  }
  const float key = static_cast<float>(numerator / denominator);
  // A quotient too large for float becomes infinite when narrowed and is reported as an overflow.
  if (!std::isfinite(key)) throw FloatOverflowError();
  return key;
}

}  // namespace

void SortByHeuristicKey(int n, HeuristicKeys& keys, HeuristicOrder& order) {
  for (int i = 1; i < n; ++i) {
    for (int j = n - 1; j >= i; --j) {
      if (keys[j] < keys[j - 1]) {
        std::swap(keys[j], keys[j - 1]);
        std::swap(order[j], order[j - 1]);
      }
    }
  }
}

float RunRatioHeuristic(const JobInstance& instance, HeuristicKeys& keys, HeuristicOrder& order) {
  EnsureExtendedPrecisionFpu();
  const int n = instance.jobCount;
  // Starting from the identity means that after the sort, order[i] is the job with the i-th
  // smallest key.
  for (int i = 0; i < n; ++i) order[i] = i;
  const std::int32_t baseTimeSum = BaseTimeSum(instance);
  for (int k = 0; k < n; ++k) {
    keys[k] = HeuristicKey(baseTimeSum, instance.shorteningRate[k], instance.baseTime[k]);
  }
  SortByHeuristicKey(n, keys, order);
  return MakespanOfSequence(instance, order.data(), n);
}

}  // namespace sched
