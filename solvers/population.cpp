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

std::uint64_t PopulationBytes(std::int64_t size, int jobCount) {
  if (size <= 0) return 0;
  const std::uint64_t record = jobCount <= kGaJobCapacity ? sizeof(Individual) : sizeof(WideIndividual);
  return static_cast<std::uint64_t>(size) * (record + kSortScratchBytesPerRecord);
}

SortScratchStore ObtainSortScratch(std::int64_t size) {
  const auto count = static_cast<std::size_t>(std::max<std::int64_t>(size, 0));
  return SortScratchStore(std::unique_ptr<std::uint64_t[]>(new (std::nothrow) std::uint64_t[count]),
                          std::unique_ptr<std::uint32_t[]>(new (std::nothrow) std::uint32_t[count]));
}

template <class Record>
PopulationOf<Record> ObtainPopulationOf(std::int32_t size, std::uint64_t availableBytes,
                                        typename PopulationOf<Record>::Ranking ranking) {
  const std::uint64_t needed =
      size <= 0 ? 0 : static_cast<std::uint64_t>(size) * (sizeof(Record) + kSortScratchBytesPerRecord);
  if (size < 0 || needed > availableBytes) throw OutOfMemoryError();
  // Not value-initialised: the initial fill writes every record before anything reads it.
  std::unique_ptr<Record[]> records(new (std::nothrow) Record[static_cast<std::size_t>(size)]);
  SortScratchStore scratch = ObtainSortScratch(size);
  if ((!records || !scratch.Complete()) && size > 0) throw OutOfMemoryError();
  return PopulationOf<Record>(std::move(records), std::move(scratch), size, ranking);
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

template <class Record>
void ReleaseInBackground(PopulationOf<Record>&& population) {
  try {
    std::thread([released = std::move(population)]() mutable {
      const auto size = static_cast<std::size_t>(released.size());
      const SortScratch scratch = released.sortScratch();
      DropPages(released.data(), size * sizeof(Record));
      DropPages(scratch.pairs, size * sizeof(std::uint64_t));
      DropPages(scratch.words, size * sizeof(std::uint32_t));
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the population is released here when it goes.
  }
}

template Population ObtainPopulationOf<Individual>(std::int32_t, std::uint64_t, Population::Ranking);
template WidePopulation ObtainPopulationOf<WideIndividual>(std::int32_t, std::uint64_t, WidePopulation::Ranking);
template void ReleaseInBackground<Individual>(Population&&);
template void ReleaseInBackground<WideIndividual>(WidePopulation&&);

}  // namespace sched
