#pragma once
// The genetic algorithm's population: populationSize Individual records in one
// array, obtained at the start of a run and released at its end, together
// with the scratch space its sort needs, so that a run asks for no memory
// after its first draw.

#include "model/job_instance.h"
#include "solvers/memory_probe.h"

#include <cstdint>
#include <memory>

namespace sched {

class Population {
 public:
  Population(std::unique_ptr<Individual[]> records, std::unique_ptr<float[]> sortScratch, std::int32_t size)
      : records_(std::move(records)), sortScratch_(std::move(sortScratch)), size_(size) {}
  Individual& operator[](std::int64_t i) { return records_[i]; }
  const Individual& operator[](std::int64_t i) const { return records_[i]; }
  Individual* data() { return records_.get(); }
  std::int32_t size() const { return size_; }
  // One float per record, for the sort.
  float* sortScratch() { return sortScratch_.get(); }

 private:
  std::unique_ptr<Individual[]> records_;
  std::unique_ptr<float[]> sortScratch_;
  std::int32_t size_;
};

// Bytes a run needs for a population of the given size (records and the
// sort's scratch).
std::uint64_t PopulationBytes(std::int64_t size);

// Obtains an uncleared array of `size` records and the sort's scratch. Throws
// OutOfMemoryError, before allocating anything, when they would not fit in
// `availableBytes`, and when an allocation fails.
Population ObtainPopulation(std::int32_t size, std::uint64_t availableBytes = AvailablePhysicalMemory());

// Gives the population's memory back on a thread of its own, so that the
// caller goes on at once: returning hundreds of megabytes of touched pages to
// the system takes a noticeable fraction of a second.
void ReleaseInBackground(Population&& population);

}  // namespace sched
