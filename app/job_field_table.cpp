#include "app/job_field_table.h"

#include "model/job_instance.h"

#include <algorithm>

namespace sched {

std::string JobFieldName(int entry) {
  std::string name(1, entry < kMaxJobs ? 'a' : 'b');
  name += std::to_string(entry % kMaxJobs + 1);
  return name;
}

std::vector<FieldEnabled> JobFieldEnabling(std::int32_t jobCount) {
  jobCount = std::clamp<std::int32_t>(jobCount, 0, kMaxJobs);
  std::vector<FieldEnabled> steps;
  for (int i = kMaxJobs - 1; i >= jobCount; --i) {
    steps.push_back({JobFieldName(i), false});
    steps.push_back({JobFieldName(i + kMaxJobs), false});
  }
  for (int i = 0; i < jobCount; ++i) {
    steps.push_back({JobFieldName(i), true});
    steps.push_back({JobFieldName(i + kMaxJobs), true});
  }
  return steps;
}

}  // namespace sched
