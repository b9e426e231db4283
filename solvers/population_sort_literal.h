#pragma once
// The population sort in its plain recursive form, the reference that
// SortPopulation is checked and measured against: a recursive quicksort with
// the first record of each range as pivot, records moved only when strictly
// smaller than it, the left side sorted before the right. On a sorted range
// or one of equal makespans it recurses once per record (as deep as the range
// is long) and compares quadratically often, so use it on short ranges only.

#include "model/job_instance.h"

#include <cstdint>

namespace sched {

template <class Record>
void SortPopulationLiteral(Record* records, std::int64_t left, std::int64_t right);

}  // namespace sched
