#pragma once
// The genetic algorithm's population: populationSize Individual records in one
// array, obtained at the start of a run and released at its end, sorted
// ascending by makespan after the initial fill and after every generation.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "model/run_control.h"

#include <cstdint>
#include <memory>

namespace sched {

struct GaSettings {
  std::int32_t populationSize = 5000;   // N
  std::int32_t generationCount = 20;
  std::int32_t parentPoolSize = 1000;   // M: M/2 pairs per cycle, children at 3M and above
  std::int32_t pmxFrom = 4;             // first crossover position, inclusive
  std::int32_t pmxTo = 6;               // end of the crossover segment, exclusive
  std::int32_t mutationPerMille = 10;

  bool operator==(const GaSettings&) const = default;
};

class Population {
 public:
  Population(std::unique_ptr<Individual[]> records, std::int32_t size)
      : records_(std::move(records)), size_(size) {}
  Individual& operator[](std::int64_t i) { return records_[i]; }
  const Individual& operator[](std::int64_t i) const { return records_[i]; }
  Individual* data() { return records_.get(); }
  std::int32_t size() const { return size_; }

 private:
  std::unique_ptr<Individual[]> records_;
  std::int32_t size_;
};

// Bytes a run needs for a population of the given size (records and the
// sort's scratch).
std::uint64_t PopulationBytes(std::int64_t size);

// Physical memory that can be had now without swapping (MemAvailable), or the
// machine's total when the system does not tell.
std::uint64_t AvailablePhysicalMemory();

// Obtains an uncleared array of `size` records. Throws OutOfMemoryError,
// before allocating anything, when it would not fit in `availableBytes`, and
// when the allocation fails.
Population ObtainPopulation(std::int32_t size, std::uint64_t availableBytes = AvailablePhysicalMemory());

// Refuses settings with which the cycles or the display would index outside
// the population: a negative pool, 3*pool >= population, a population below 2.
// Throws SettingsError with a message naming the settings and the rule.
void CheckRunSettings(const GaSettings& settings);

// Quicksort with the first record of each range as pivot, records moved only
// when strictly smaller than the pivot; the order among equal makespans is
// the one this scheme produces, and later steps depend on it. Indices left to
// right inclusive; nothing happens when left >= right.
void SortPopulation(Individual* records, std::int64_t left, std::int64_t right, RunControl* control = nullptr);

// Fills every record by a random exchange walk from `best` (which carries over
// from one record to the next), evaluates it, and sorts the population.
// Draws populationSize * n(n-1)/2 values.
void FillInitialPopulation(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                           Population& population, RunControl* control = nullptr);

}  // namespace sched
