#pragma once
// The problem data: n jobs on one processor, job i started at S takes
// a_i - b_i * S. Only job indices 0 .. jobCount-1 take part in a computation;
// the entries above keep their values so that raising jobCount again brings
// the earlier jobs back.
//
// An instance may be of a variant kind: jobs with release times r_i (a job
// starts no earlier than its r_i, the machine idles until then), a common
// window d <= D outside which the shortening stops (bounded shortening), or
// both. variant_makespan.h states the arithmetic of each kind; a base
// instance reads none of the variant fields.

#include <array>
#include <cstdint>
#include <limits>

namespace sched {

// How many jobs the model and the solvers can hold.
inline constexpr int kJobCapacity = 30;
// The job counts the main window offers.
inline constexpr int kMinJobs = 6;
inline constexpr int kMaxJobs = 20;
// The most jobs an instance file, the command line or a study takes.
inline constexpr int kMaxInstanceJobs = kJobCapacity;
static_assert(kMaxJobs <= kMaxInstanceJobs && kMaxInstanceJobs <= kJobCapacity);

enum class InstanceKind : std::uint8_t {
  base,               // S = C_prev (0 for the first job), p = a - b*S
  releaseTimes,       // S = max(C_prev, r)
  boundedShortening,  // p = a - b*(min(max(S, d), D) - d)
  releaseAndBounded,  // both
};

constexpr bool HasReleaseTimes(InstanceKind kind) {
  return kind == InstanceKind::releaseTimes || kind == InstanceKind::releaseAndBounded;
}
constexpr bool HasBoundedShortening(InstanceKind kind) {
  return kind == InstanceKind::boundedShortening || kind == InstanceKind::releaseAndBounded;
}

struct JobInstance {
  std::int32_t jobCount = 10;
  std::array<float, kJobCapacity> baseTime{};        // a_i
  std::array<float, kJobCapacity> shorteningRate{};  // b_i
  InstanceKind kind = InstanceKind::base;
  // Read only by the kinds that have them.
  std::array<float, kJobCapacity> releaseTime{};  // r_i
  float shorteningStart = 0;                      // d
  float shorteningEnd = std::numeric_limits<float>::infinity();  // D

  bool operator==(const JobInstance&) const = default;
};

// The twenty compiled-in jobs with jobCount 10.
JobInstance DefaultJobInstance();

// A job order: the first jobCount entries are a permutation of 0 .. jobCount-1,
// entry 0 runs first; the other entries carry no meaning.
using JobOrder = std::array<std::int16_t, kJobCapacity>;

// 0, 1, ..., kJobCapacity - 1.
JobOrder IdentityOrder();

// The most jobs the genetic algorithm's record holds. Kept at 20 so that a
// record stays 24 bytes: 30 genes make it 36 and the default run 10 % more
// instructions and half again as many cache misses (measured by cachegrind).
// To be raised for n up to 30 by a second record type of 32 genes (40 bytes)
// that the population, the sort, the operators and the reports take as a
// template parameter, chosen by n, so that n <= 20 keeps this layout.
inline constexpr int kGaJobCapacity = 20;
static_assert(kMaxJobs <= kGaJobCapacity && kGaJobCapacity <= kJobCapacity);

// A member of the genetic algorithm's population: its order and its makespan.
struct Individual {
  std::array<std::int8_t, kGaJobCapacity> genes;
  float cmax;
};
static_assert(sizeof(Individual) == 24);

// Sets entries 0 .. jobCount-1 of both orders to the identity; the other
// entries stay.
void ResetJobOrders(std::int32_t jobCount, JobOrder& candidateOrder, JobOrder& bestOrder);

}  // namespace sched
