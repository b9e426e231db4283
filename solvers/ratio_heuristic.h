#pragma once
// Ratio heuristic: key_k = (S * b_k) / a_k with S the sum of the integer parts
// of the base times, jobs sorted by ascending key (a stable exchange sort, ties
// keep the lower index), the resulting order evaluated by the makespan rule
// of the instance's kind (variant_makespan.h; the keys read no release time,
// d or D). Draws nothing; touches neither shared order.

#include "model/job_instance.h"

#include <array>
#include <cstdint>

namespace sched {

using HeuristicKeys = std::array<float, kJobCapacity>;
using HeuristicOrder = std::array<std::int32_t, kJobCapacity>;

// S: the base times of jobs 0..n-1 added one by one, the running sum truncated
// to an integer after every addition. A sum outside the 32-bit range is an
// invalid operation.
std::int32_t BaseTimeSum(const JobInstance& instance);

// Bubbles the smallest remaining key to the front, exchanging equal keys never;
// every exchange is applied to `order` too. Only the first n entries take part.
void SortByHeuristicKey(int n, HeuristicKeys& keys, HeuristicOrder& order);

// Fills keys and order for the first jobCount jobs and returns heuristicCmax.
// Throws the floating-point errors of the key division (a zero base time) and
// of the makespan rule.
float RunRatioHeuristic(const JobInstance& instance, HeuristicKeys& keys, HeuristicOrder& order);

}  // namespace sched
