/*
 * Recursive quicksort of records[left..right] by makespan, each range partitioned by
 * PartitionAroundFirst with no cancel check.
 */
#include "solvers/population_sort_literal.h"

#include "solvers/population_partition.h"

namespace sched {

template <class Record>
void SortPopulationLiteral(Record* records, std::int64_t left, std::int64_t right) {
  if (left >= right) return;
  const std::int64_t last = PartitionAroundFirst(records, left, right);
  // The pivot already sits at its final index, last, so neither recursion includes it; the left
  // side is sorted first.
  SortPopulationLiteral(records, left, last - 1);
  SortPopulationLiteral(records, last + 1, right);
}

template void SortPopulationLiteral<Individual>(Individual*, std::int64_t, std::int64_t);
template void SortPopulationLiteral<WideIndividual>(WideIndividual*, std::int64_t, std::int64_t);

}  // namespace sched
