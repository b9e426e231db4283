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
//
// The scheme runs on the makespans alone, each paired with the index of its
// record (one 8-byte pair and one 4-byte word of scratch per record;
// sort_pairs.h). Every decision of the scheme depends on makespans only, so
// the records end ranked as the scheme run on the records themselves ranks
// them (SortPopulationLiteral). After a generation, when few records are out
// of order, partitions examine little more than those
// (sort_nearly_sorted_pairs.h).

// The whole population, with the scratch obtained with it: this sort asks for
// no memory, and it reorders the population's ranking, not its records
// (population.h). A cancelled sort leaves the ranking unusable.
template <class Record>
void SortPopulation(PopulationOf<Record>& population, RunControl* control = nullptr);

// Records left to right inclusive, not held in a Population, with scratch of
// its own; the records are moved once, to their places, at the end. Nothing
// happens when left >= right.
template <class Record>
void SortPopulation(Record* records, std::int64_t left, std::int64_t right, RunControl* control = nullptr);

// The sort on records 0 .. count-1 with the given scratch (count entries each).
template <class Record>
void SortRecords(Record* records, std::int64_t count, SortScratch scratch, RunControl* control = nullptr);

}  // namespace sched
