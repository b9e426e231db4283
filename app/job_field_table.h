#pragma once
// The forty job fields in the order of the window's job field table: entry
// k-1 is the base-time field "ak", entry 19+k the rate field "bk" (k = 1..20),
// so entries i and i+20 belong to job index i.

#include <cstdint>
#include <string>
#include <vector>

namespace sched {

inline constexpr int kJobFieldCount = 40;

// Object name of table entry 0..39: "a1".."a20", then "b1".."b20".
std::string JobFieldName(int entry);

struct FieldEnabled {
  std::string field;  // object name
  bool enabled;
  bool operator==(const FieldEnabled&) const = default;
};

// What EnableJobFields does for a job count n, in its order: the fields of
// jobs 19 down to n disabled (a field, then its b field), then those of jobs
// 0 up to n-1 enabled. A disabled field keeps its text.
std::vector<FieldEnabled> JobFieldEnabling(std::int32_t jobCount);

}  // namespace sched
