#pragma once
// Genetic-descent hybrid: every order that differs from the best individual by
// one exchange of two positions is evaluated, exchange distance l = 1 .. n-1
// and within it position m = 0 .. n-l-1; the result is the smallest makespan
// among the individual and its neighbours, with the LAST candidate in scan
// order reaching it (ties replace). Leaves bestOrder holding the individual's
// order and candidateOrder the last candidate. Orders are evaluated by the
// makespan rule of the instance's kind. Takes up to kJobCapacity jobs and no
// more than the record holds (std::length_error beyond).

#include "model/job_instance.h"

#include <array>
#include <cstdint>

namespace sched {

struct HybridResult {
  float hybridCmax;
  std::array<std::int8_t, kJobCapacity> hybridOrder;  // the first n entries
};

template <class Record>
HybridResult HybridDescent(const JobInstance& instance, const Record& best, JobOrder& candidateOrder,
                           JobOrder& bestOrder);

}  // namespace sched
