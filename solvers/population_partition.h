#pragma once
// The partition step of the population sort, shared by SortPopulation and its
// literal reference: records[left] is the pivot; every later record strictly
// smaller than it is swapped, in index order, into the next place after the
// pivot's range; finally the pivot is swapped with the last such record.

#include "model/job_instance.h"

#include <cstdint>
#include <utility>

namespace sched {

// Partitions [left, right] (left <= right); returns the pivot's final index.
inline std::int64_t PartitionAroundFirst(Individual* records, std::int64_t left, std::int64_t right) {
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

}  // namespace sched
