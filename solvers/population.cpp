#include "solvers/population.h"

#include "model/errors.h"
#include "model/makespan.h"

#include <unistd.h>

#include <fstream>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace sched {

std::uint64_t PopulationBytes(std::int64_t size) {
  if (size <= 0) return 0;
  // The records, plus one float per record that the sort may need for its
  // suffix minima.
  return static_cast<std::uint64_t>(size) * (sizeof(Individual) + sizeof(float));
}

std::uint64_t AvailablePhysicalMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit) {
    if (key == "MemAvailable:") return kilobytes * 1024u;
  }
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && pageSize > 0) return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  return UINT64_MAX;
}

Population ObtainPopulation(std::int32_t size, std::uint64_t availableBytes) {
  if (size < 0 || PopulationBytes(size) > availableBytes) throw OutOfMemoryError();
  // Not value-initialised: the initial fill writes every record before anything reads it.
  std::unique_ptr<Individual[]> records(new (std::nothrow) Individual[static_cast<std::size_t>(size)]);
  if (!records && size > 0) throw OutOfMemoryError();
  return Population(std::move(records), size);
}

void CheckRunSettings(const GaSettings& settings) {
  const std::int64_t pool = settings.parentPoolSize;
  const std::int64_t population = settings.populationSize;
  const std::string prefix = "Nie można uruchomić algorytmu genetycznego: ";
  if (pool < 0) {
    throw SettingsError(prefix + "pula rodzicielska (" + std::to_string(pool) + ") nie może być ujemna.");
  }
  if (3 * pool >= population) {
    throw SettingsError(prefix + "potrójna pula rodzicielska musi być mniejsza niż początkowa liczba osobników " +
                        "(3 · " + std::to_string(pool) + " ≥ " + std::to_string(population) +
                        "). Zmień pulę rodzicielską lub liczbę osobników.");
  }
  if (population < 2) {
    throw SettingsError(prefix + "początkowa liczba osobników (" + std::to_string(population) +
                        ") musi wynosić co najmniej 2.");
  }
}

namespace {

// One partition step on [left, right] with records[left] as pivot; returns
// the pivot's final index.
std::int64_t Partition(Individual* records, std::int64_t left, std::int64_t right) {
  const float pivot = records[left].cmax;
  std::int64_t last = left;
  for (std::int64_t i = left + 1; i <= right; ++i) {
    if (records[i].cmax < pivot) {
      ++last;
      std::swap(records[last], records[i]);
    }
  }
  std::swap(records[left], records[last]);
  return last;
}

constexpr std::int64_t kCancelCheckLength = 1 << 16;

// The literal scheme, except that it recurses into the shorter side only and
// skips runs of pivot steps that would move nothing: when a partition moved
// nothing, the range's suffix minima are built once and every following
// record that is not greater than all records after it is peeled off in O(1).
// Neither changes which records move where.
void Sort(Individual* records, std::int64_t left, std::int64_t right, std::vector<float>& suffixMin,
          RunControl* control) {
  while (left < right) {
    if (right - left >= kCancelCheckLength && control != nullptr && control->CancelRequested()) {
      throw RunCancelled();
    }
    const std::int64_t last = Partition(records, left, right);
    if (last == left) {
      // Nothing moved: the pivot step only peeled records[left]. Build the
      // suffix minima of what remains and peel every further record that is
      // not greater than all later ones.
      ++left;
      if (left >= right) return;
      if (suffixMin.size() < static_cast<std::size_t>(right - left + 1)) suffixMin.resize(right - left + 1);
      float* minFrom = suffixMin.data() - left;  // minFrom[i] = min cmax of records[i .. right]
      minFrom[right] = records[right].cmax;
      for (std::int64_t i = right - 1; i >= left; --i) {
        minFrom[i] = records[i].cmax < minFrom[i + 1] ? records[i].cmax : minFrom[i + 1];
      }
      while (left < right && !(minFrom[left + 1] < records[left].cmax)) ++left;
      continue;
    }
    if (last - left < right - last) {
      Sort(records, left, last - 1, suffixMin, control);
      left = last + 1;
    } else {
      Sort(records, last + 1, right, suffixMin, control);
      right = last - 1;
    }
  }
}

}  // namespace

void SortPopulation(Individual* records, std::int64_t left, std::int64_t right, RunControl* control) {
  std::vector<float> suffixMin;
  Sort(records, left, right, suffixMin, control);
}

void FillInitialPopulation(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                           Population& population, RunControl* control) {
  const int n = instance.jobCount;
  const std::int32_t size = population.size();
  for (std::int32_t l = 0; l < size; ++l) {
    if ((l & 0x3FF) == 0) CheckPoint(control, static_cast<double>(l) / size);
    for (int k = 1; k <= n - 1; ++k) {
      for (int m = 0; m <= n - k - 1; ++m) {
        candidate = best;
        std::swap(candidate[m], candidate[m + k]);
        const std::int64_t a = DrawInteger(random, n - 1, 1);
        if (a > n / 2) best = candidate;
      }
    }
    Individual& record = population[l];
    for (int x = 0; x < n; ++x) record.genes[x] = static_cast<std::int8_t>(candidate[x]);
    record.cmax = MakespanOfIndividual(instance, record);
  }
  SortPopulation(population.data(), 0, static_cast<std::int64_t>(size) - 1, control);
}

}  // namespace sched
