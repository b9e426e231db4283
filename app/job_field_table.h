#pragma once
// The job field table: the forty job fields in table order. Entry k-1 is the
// field of baseTime[k-1] ("ak"), entry 19+k that of shorteningRate[k-1]
// ("bk"), k = 1..20, so entries i and i+20 belong to job index i. The job
// count rule and "losuj" reach the fields through it.

#include "app/field_id.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sched {

using JobFieldTable = std::array<FieldId, kJobFieldCount>;

// a1..a20, then b1..b20.
constexpr JobFieldTable JobFieldsInTableOrder() {
  JobFieldTable table{};
  for (int entry = 0; entry < kJobFieldCount; ++entry) table[entry] = JobFieldId(entry);
  return table;
}

struct FieldEnabled {
  FieldId field;
  bool enabled;
  bool operator==(const FieldEnabled&) const = default;
};

// The job field enabling rule for a job count n, in the order it is applied:
// the fields of table entries i and i+20 disabled for i from 19 down to n
// (an a field, then its b field), then those of entries i and i+20 enabled
// for i from 0 up to n-1. A disabled field keeps its text.
std::vector<FieldEnabled> JobFieldEnabling(std::int32_t jobCount, const JobFieldTable& table);

}  // namespace sched
