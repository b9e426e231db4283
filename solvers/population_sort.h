#pragma once
// The population sort: ascending by makespan, after the initial fill and
// after every generation.

#include "model/job_instance.h"
#include "model/run_control.h"
#include "solvers/population.h"

#include <cstdint>

namespace sched {

// Quicksort with the first record of each range as pivot, records moved only
// when strictly smaller than the pivot; the order among equal makespans is
// the one this scheme produces, and later steps depend on it.

// The whole population, with the scratch obtained with it: this sort asks for
// no memory.
void SortPopulation(Population& population, RunControl* control = nullptr);

// Records left to right inclusive, not held in a Population, with scratch of
// its own; nothing happens when left >= right.
void SortPopulation(Individual* records, std::int64_t left, std::int64_t right, RunControl* control = nullptr);

}  // namespace sched
