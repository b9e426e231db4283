#pragma once
// The genetic algorithm's population: populationSize Individual records in one
// array, obtained at the start of a run and released at its end.

#include "model/job_instance.h"
#include "solvers/memory_probe.h"

#include <cstdint>
#include <memory>

namespace sched {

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

// Obtains an uncleared array of `size` records. Throws OutOfMemoryError,
// before allocating anything, when it would not fit in `availableBytes`, and
// when the allocation fails.
Population ObtainPopulation(std::int32_t size, std::uint64_t availableBytes = AvailablePhysicalMemory());

}  // namespace sched
