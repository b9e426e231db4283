#pragma once
// The population sort: ascending by makespan, after the initial fill and
// after every generation.

#include "model/job_instance.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

// Quicksort with the first record of each range as pivot, records moved only
// when strictly smaller than the pivot; the order among equal makespans is
// the one this scheme produces, and later steps depend on it. Indices left to
// right inclusive; nothing happens when left >= right.
void SortPopulation(Individual* records, std::int64_t left, std::int64_t right, RunControl* control = nullptr);

}  // namespace sched
