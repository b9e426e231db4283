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
// that was not accepted is reported undecided; its least makespan is then
// only near the exact one (see below). Run-time CPU dispatch picks the widest
// vector unit the machine has, with a portable fallback.
//
// Error budget, relative to the exact x = a + (1 - b)*C >= 0: 1 - b rounded to
// double, the product and the sum each at most 2^-53; in extended precision
// a - b*C at most 2^-64*(a + |b|*C) <= 2^-64 * 2^14 * x (rates <= 1 - 2^-14)
// and the sum 2^-64. Together below 2^-49.
//
// Undecided lanes. A step not accepted still rounds to one of the two floats
// around y, at most one float unit (2^-23 relative) from y, while the exact
// rule rounds within 2^-24. With a >= 0 and 1 - b > 0 a step never widens the
// ratio of two completion times, so after five steps the kernel's least
// makespan and the exact one differ by a factor below 1 + 2^-19: a lane whose
// reported value exceeds a makespan some order reaches by more than a factor
// 1 + 2^-16 cannot hold the result.
//
// Exact steps. Steps on a midpoint are common where the values have few
// bits (rates of 0, 1/2, k/64, integer base times); there the step is exact
// and only the tie rule decides. EvaluateLaneGroupExactSteps rounds ties to
// even and accepts a step near a midpoint when it proves the step exact:
// with q the exponent of a unit all of a, C, b*C and (1 - b)*C are whole
// multiples of, and y < 2^(q + 49), the values a - b*C, x and y all fit their
// formats without rounding (a + |b|*C <= 2^14 * x), so t = y = x. Slower, it
// serves the undecided lanes.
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
  // For the exact-step evaluation only: ExactStepLimits of the p-th remaining
  // job of each lane.
  alignas(64) std::int64_t exactTopExponent[kVectorLevels][kLaneGroupSize];
  alignas(64) std::int64_t exactGrowth[kVectorLevels][kLaneGroupSize];
  // Result: each lane's least makespan over its 120 orders, exact unless the
  // lane is undecided (non-zero): a step came too near a float rounding
  // midpoint, and the value is only within a factor 1 + 2^-19 of the exact one.
  alignas(64) float leastMakespan[kLaneGroupSize];
  alignas(64) std::int64_t undecided[kLaneGroupSize];
};

// True when every step of every order of the instance can take the double
// step: base times +0 or positive normal floats, rates finite and at most
// 1 - 2^-14 (so that a - b*C loses at most 14 bits to cancellation), every
// completion time 0 or a positive normal float (base times of 0 with
// positive rates could shrink it below), and no completion time of any order
// within a factor 2 of the float range (so nothing overflows).
bool VectorStepApplies(const JobInstance& instance);

// Fills group.leastMakespan and group.undecided from the inputs (the exact
// step limits are not read).
void EvaluateLaneGroup(LaneGroup& group);

// The same with exact steps near midpoints accepted and ties rounded to even.
void EvaluateLaneGroupExactSteps(LaneGroup& group);

// When the step of job (a, b) after a completion time C is exact, as biased
// double exponents: a step of value y is exact when exponent(y) <= topExponent
// and exponent(y) - exponent(C) <= growth.
struct ExactStepLimit {
  std::int64_t topExponent;
  std::int64_t growth;
};
ExactStepLimit ExactStepLimits(float a, float b);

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
