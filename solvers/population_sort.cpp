#include "solvers/population_sort.h"

#include "solvers/population_partition.h"

#include <vector>

namespace sched {

namespace {

constexpr std::int64_t kCancelCheckLength = 1 << 16;

// The literal scheme, except that it recurses into the shorter side only and
// skips runs of pivot steps that would move nothing: when a partition moved
// nothing, the range's suffix minima are built once and every following
// record that is not greater than all records after it is peeled off in O(1).
// Neither changes which records move where.
// `scratch` holds one float for each record of the range.
void Sort(Individual* records, std::int64_t left, std::int64_t right, float* scratch, RunControl* control) {
  while (left < right) {
    if (right - left >= kCancelCheckLength && control != nullptr && control->CancelRequested()) {
      throw RunCancelled();
    }
    const std::int64_t last = PartitionAroundFirst(records, left, right);
    if (last == left) {
      // Nothing moved: the pivot step only peeled records[left]. Build the
      // suffix minima of what remains and peel every further record that is
      // not greater than all later ones.
      ++left;
      if (left >= right) return;
      float* minFrom = scratch - left;  // minFrom[i] = min cmax of records[i .. right]
      minFrom[right] = records[right].cmax;
      for (std::int64_t i = right - 1; i >= left; --i) {
        minFrom[i] = records[i].cmax < minFrom[i + 1] ? records[i].cmax : minFrom[i + 1];
      }
      while (left < right && !(minFrom[left + 1] < records[left].cmax)) ++left;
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
