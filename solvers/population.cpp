#include "solvers/population.h"

#include "model/errors.h"

#include <new>
#include <utility>

namespace sched {

std::uint64_t PopulationBytes(std::int64_t size) {
  if (size <= 0) return 0;
  // The records, plus one float per record for the sort's suffix minima.
  return static_cast<std::uint64_t>(size) * (sizeof(Individual) + sizeof(float));
}

Population ObtainPopulation(std::int32_t size, std::uint64_t availableBytes) {
  if (size < 0 || PopulationBytes(size) > availableBytes) throw OutOfMemoryError();
  // Not value-initialised: the initial fill writes every record before anything reads it.
  std::unique_ptr<Individual[]> records(new (std::nothrow) Individual[static_cast<std::size_t>(size)]);
  std::unique_ptr<float[]> sortScratch(new (std::nothrow) float[static_cast<std::size_t>(size)]);
  if ((!records || !sortScratch) && size > 0) throw OutOfMemoryError();
  return Population(std::move(records), std::move(sortScratch), size);
}

}  // namespace sched
