#include "solvers/population_sort_literal.h"

#include <utility>

namespace sched {

void SortPopulationLiteral(Individual* records, std::int64_t left, std::int64_t right) {
  if (left >= right) return;
  std::int64_t last = left;
  for (std::int64_t i = left + 1; i <= right; ++i) {
    if (records[i].cmax < records[left].cmax) {
      ++last;
      std::swap(records[last], records[i]);
    }
  }
  std::swap(records[left], records[last]);
  SortPopulationLiteral(records, left, last - 1);
  SortPopulationLiteral(records, last + 1, right);
}

}  // namespace sched
