#include "solvers/population_sort.h"

#include "solvers/population_partition.h"

#include <algorithm>
#include <vector>

namespace sched {

namespace {

// Stops the sort when a cancel was requested; called once per block of
// kPartitionBlock records in every long loop, so a cancel is seen within a
// fraction of a millisecond even on a range of hundreds of millions.
void StopIfCancelled(RunControl* control) {
  if (control != nullptr && control->CancelRequested()) throw RunCancelled();
}

// The literal scheme, except that it recurses into the shorter side only and
// skips runs of pivot steps that would move nothing: when a partition moved
// nothing, the range's suffix minima are built once and every following
// record that is not greater than all records after it is peeled off in O(1).
// Neither changes which records move where.
// `scratch` holds one float for each record of the range.
void Sort(Individual* records, std::int64_t left, std::int64_t right, float* scratch, RunControl* control) {
  const auto check = [control] { StopIfCancelled(control); };
  while (left < right) {
    const std::int64_t last = PartitionAroundFirst(records, left, right, check);
    if (last == left) {
      // Nothing moved: the pivot step only peeled records[left]. Build the
      // suffix minima of what remains and peel every further record that is
      // not greater than all later ones.
      ++left;
      if (left >= right) return;
      float* minFrom = scratch - left;  // minFrom[i] = min cmax of records[i .. right]
      minFrom[right] = records[right].cmax;
      for (std::int64_t block = right - 1; block >= left; block -= kPartitionBlock) {
        const std::int64_t blockEnd = std::max(left, block - kPartitionBlock + 1);
        for (std::int64_t i = block; i >= blockEnd; --i) {
          minFrom[i] = records[i].cmax < minFrom[i + 1] ? records[i].cmax : minFrom[i + 1];
        }
        check();
      }
      for (std::int64_t peeled = 0; left < right && !(minFrom[left + 1] < records[left].cmax); ++left) {
        if (++peeled == kPartitionBlock) {
          peeled = 0;
          check();
        }
      }
      continue;
    }
    if (last - left < right - last) {
      Sort(records, left, last - 1, scratch, control);
      left = last + 1;
    } else {
      Sort(records, last + 1, right, scratch, control);
      right = last - 1;
    }
  }
}

}  // namespace

void SortPopulation(Population& population, RunControl* control) {
  Sort(population.data(), 0, static_cast<std::int64_t>(population.size()) - 1, population.sortScratch(), control);
}

void SortPopulation(Individual* records, std::int64_t left, std::int64_t right, RunControl* control) {
  std::vector<float> scratch(left < right ? static_cast<std::size_t>(right - left + 1) : 0);
  Sort(records, left, right, scratch.data(), control);
}

}  // namespace sched
