/*
 * Lists, for a job count, the ordered steps that disable the unused job fields and enable the used
 * ones.
 */
#include "app/job_field_table.h"

#include <algorithm>

namespace sched {

std::vector<FieldEnabled> JobFieldEnabling(std::int32_t jobCount, const JobFieldTable& table) {
  constexpr int kJobs = kJobFieldCount / 2;
  // Out-of-range counts are clamped: 25 enables all twenty pairs, and -3 disables them all.
  jobCount = std::clamp<std::int32_t>(jobCount, 0, kJobs);
  std::vector<FieldEnabled> steps;
  for (int i = kJobs - 1; i >= jobCount; --i) {
    steps.push_back({table[i], false});
    steps.push_back({table[i + kJobs], false});
  }
  for (int i = 0; i < jobCount; ++i) {
    steps.push_back({table[i], true});
    steps.push_back({table[i + kJobs], true});
  }
  return steps;
}

}  // namespace sched
