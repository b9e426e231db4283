#pragma once
// Vector evaluation of the last five levels of the search tree. A lane holds
// one node five levels above the leaves: the completion time of its prefix and
// its five remaining jobs in ascending order. The kernel walks the 120 orders
// of those jobs in every lane at once and returns each lane's least makespan.
//
// Each job step is done in double precision, y = a + (1 - b)*C with one fused
// multiply-add (a multiply and an add where the unit has no FMA), and y is
// rounded to float on its bit pattern. Under the preconditions of
// VectorStepApplies the exact step's value t (b*C exact, a - b*C and + C
// rounded to 64 bits) lies within 2^-49*y of y, that is within 17 units in
// the last place of the double y. The step is accepted only when y is more
// than 64 such units away from every midpoint between two floats; then t and
// y round to the same float and the step is bit-exact. A lane with any step
// that was not accepted is reported as -1 and must be redone in extended
// precision by the caller. Run-time CPU dispatch picks the widest vector unit
// the machine has, with a portable fallback.
//
// Error budget, relative to the exact x = a + (1 - b)*C > 0: 1 - b rounded to
// double, the product and the sum each at most 2^-53; in extended precision
// a - b*C at most 2^-64*(a + |b|*C) <= 2^-64 * 2^14 * x (rates <= 1 - 2^-14)
// and the sum 2^-64. Together below 2^-49.

#include "model/job_instance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sched {

inline constexpr int kVectorLevels = 5;        // jobs placed by the kernel
inline constexpr int kVectorOrders = 120;      // 5!: orders per lane
inline constexpr int kLaneGroupSize = 8;       // lanes evaluated per call

struct LaneGroup {
  // Completion time of each lane's prefix (a float value).
  alignas(64) double startTime[kLaneGroupSize];
  // For the p-th remaining job of each lane: its base time a, and 1 - b
  // rounded to double.
  alignas(64) double baseTime[kVectorLevels][kLaneGroupSize];
  alignas(64) double keptShare[kVectorLevels][kLaneGroupSize];
  // Result: each lane's least makespan over its 120 orders, exact; or -1 when
  // a step came too near a float rounding midpoint.
  alignas(64) float leastMakespan[kLaneGroupSize];
};

// True when every step of every order of the instance can take the double
// step: base times positive normal floats (so every completion time is a
// positive normal float), rates finite and at most 1 - 2^-14 (so that a - b*C
// loses at most 14 bits to cancellation), and no completion time of any order
// can come within a factor 2 of the float range (so nothing overflows).
bool VectorStepApplies(const JobInstance& instance);

// Fills group.leastMakespan from the other fields.
void EvaluateLaneGroup(LaneGroup& group);

// The vector units this build can dispatch to that the machine supports, as
// Highway target bits with their names; for tests and benchmarks that force one.
struct VectorTarget {
  std::int64_t bits;
  std::string name;
};
std::vector<VectorTarget> AvailableVectorTargets();

// Restricts dispatch to one target (0: back to the best one the machine has).
void ForceVectorTarget(std::int64_t bits);

// Picks the vector unit (Highway target) that EvaluateLaneGroup runs on, if
// none is picked yet, and returns its name.
std::string SelectVectorUnit();

}  // namespace sched
