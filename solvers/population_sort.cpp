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
void Sort(Individual* records, std::int64_t left, std::int64_t right, std::vector<float>& suffixMin,
          RunControl* control) {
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

}  // namespace sched
