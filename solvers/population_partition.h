#pragma once
// The partition step of the population sort, as its literal reference runs it
// on the records (SortPopulation runs the same step on the makespans alone): records[left] is the pivot; every later record strictly
// smaller than it is swapped, in index order, into the next place after the
// pivot's range; finally the pivot is swapped with the last such record.

#include "model/job_instance.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace sched {

// Records examined between two calls of a partition's `betweenBlocks`.
constexpr std::int64_t kPartitionBlock = std::int64_t{1} << 16;

// Partitions [left, right] (left <= right); returns the pivot's final index.
// Calls `betweenBlocks` after every kPartitionBlock records examined: a long
// partition's chance to stop (by throwing).
template <typename Record, typename BetweenBlocks>
inline std::int64_t PartitionAroundFirst(Record* records, std::int64_t left, std::int64_t right,
                                         BetweenBlocks betweenBlocks) {
  const float pivot = records[left].cmax;
  std::int64_t last = left;
  for (std::int64_t block = left + 1; block <= right; block += kPartitionBlock) {
    const std::int64_t blockEnd = std::min(right, block + kPartitionBlock - 1);
    for (std::int64_t i = block; i <= blockEnd; ++i) {
      if (records[i].cmax < pivot) {
        ++last;
        std::swap(records[last], records[i]);
      }
    }
    betweenBlocks();
  }
  std::swap(records[left], records[last]);
  return last;
}

template <typename Record>
inline std::int64_t PartitionAroundFirst(Record* records, std::int64_t left, std::int64_t right) {
  return PartitionAroundFirst(records, left, right, [] {});
}

}  // namespace sched
