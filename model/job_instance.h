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

// A member of the genetic algorithm's population: its order (the first n
// genes) and its makespan. Two layouts, chosen by n: Individual holds up to 20
// genes in 24 bytes, WideIndividual up to 32 in 36 bytes. The population, its
// sort, the operators and the reports take the record type as a template
// parameter, so a run of n <= 20 keeps the small record: 30 genes in every
// record would make the default run 10 % more instructions and half again as
// many cache misses (measured by cachegrind).
template <int Capacity>
struct GaRecord {
  static constexpr int kCapacity = Capacity;
  std::array<std::int8_t, Capacity> genes;
  float cmax;
};

// The most jobs each record holds.
inline constexpr int kGaJobCapacity = 20;
inline constexpr int kWideGaJobCapacity = 32;
static_assert(kMaxJobs <= kGaJobCapacity && kJobCapacity <= kWideGaJobCapacity);

using Individual = GaRecord<kGaJobCapacity>;
using WideIndividual = GaRecord<kWideGaJobCapacity>;
static_assert(sizeof(Individual) == 24);
static_assert(sizeof(WideIndividual) == 36);

// The most jobs a genetic algorithm run takes (the wide record beyond 20).
inline constexpr int kGaMaxJobs = kJobCapacity;

// Sets entries 0 .. jobCount-1 of both orders to the identity; the other
// entries stay.
void ResetJobOrders(std::int32_t jobCount, JobOrder& candidateOrder, JobOrder& bestOrder);

}  // namespace sched
