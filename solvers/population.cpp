#include "solvers/population.h"

#include "model/errors.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <system_error>
#include <thread>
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

namespace {

// Gives the pages of [start, start + bytes) back to the system a slice at a
// time. Each slice holds the process's address-space lock only briefly and
// only for reading, so other threads that touch new pages meanwhile (the
// window's thread) are not kept waiting, as they would be behind one unmap
// of gigabytes.
void DropPages(void* start, std::size_t bytes) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGE_SIZE));
  const auto begin = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
  constexpr std::uintptr_t kSlice = std::uintptr_t{64} << 20;
  for (std::uintptr_t slice = begin; slice < end; slice += kSlice) {
    madvise(reinterpret_cast<void*>(slice), std::min(kSlice, end - slice), MADV_DONTNEED);
  }
}

}  // namespace

void ReleaseInBackground(Population&& population) {
  try {
    std::thread([released = std::move(population)]() mutable {
      const auto size = static_cast<std::size_t>(released.size());
      DropPages(released.data(), size * sizeof(Individual));
      DropPages(released.sortScratch(), size * sizeof(float));
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the population is released here when it goes.
  }
}

}  // namespace sched
