#pragma once
// What a genetic algorithm run can leave behind for each generation: the
// makespans of its sorted population (best = record 0, worst = the last
// record, the mean over all records) and the milliseconds since the run's
// start reading. Entry 0 describes the initial population after its sort,
// entry g the population after cycle g. Recording reads the population only:
// it draws nothing and changes no result.

#include "model/extended_precision.h"
#include "solvers/population.h"

#include <cstdint>
#include <vector>

namespace sched {

struct GenerationRecord {
  std::int32_t generation;  // 0 = initial population, g = after cycle g
  float best;               // cmax of record 0
  Extended mean;            // sum of every record's cmax (in extended precision) / populationSize
  float worst;              // cmax of record populationSize - 1
  std::uint32_t milliseconds;  // since the run's start reading
};

using GenerationLog = std::vector<GenerationRecord>;

// The record of a sorted, non-empty population.
template <class Record>
GenerationRecord RecordGeneration(const PopulationOf<Record>& population, std::int32_t generation,
                                  std::uint32_t milliseconds);

}  // namespace sched
