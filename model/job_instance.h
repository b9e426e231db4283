#pragma once
// The problem data: n jobs on one processor, job i started at S takes
// a_i - b_i * S. Only job indices 0 .. jobCount-1 take part in a computation;
// the entries above keep their values so that raising jobCount again brings
// the earlier jobs back.

#include <array>
#include <cstdint>

namespace sched {

inline constexpr int kMaxJobs = 20;
inline constexpr int kMinJobs = 6;

struct JobInstance {
  std::int32_t jobCount = 10;
  std::array<float, kMaxJobs> baseTime{};        // a_i
  std::array<float, kMaxJobs> shorteningRate{};  // b_i

  bool operator==(const JobInstance&) const = default;
};

// The twenty compiled-in jobs with jobCount 10.
JobInstance DefaultJobInstance();

// A job order: the first jobCount entries are a permutation of 0 .. jobCount-1,
// entry 0 runs first; the other entries carry no meaning.
using JobOrder = std::array<std::int16_t, kMaxJobs>;

// 0, 1, ..., 19.
JobOrder IdentityOrder();

// A member of the genetic algorithm's population: its order and its makespan.
struct Individual {
  std::array<std::int8_t, kMaxJobs> genes;
  float cmax;
};
static_assert(sizeof(Individual) == 24);

// Sets entries 0 .. jobCount-1 of both orders to the identity; the other
// entries stay.
void ResetJobOrders(std::int32_t jobCount, JobOrder& candidateOrder, JobOrder& bestOrder);

}  // namespace sched
