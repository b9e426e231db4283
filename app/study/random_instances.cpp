#include "app/study/random_instances.h"

#include "app/field_rules.h"

#include <string>

namespace sched {

JobInstance DrawRandomInstance(std::int32_t jobCount, const InstanceRanges& ranges, Rand15& random) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = jobCount;
  // The window's own rule; the texts it returns for the fields are not needed.
  RandomInstanceRule(instance, ranges, random, U'.');
  return instance;
}

std::vector<NamedInstance> DrawRandomInstances(const std::vector<std::int32_t>& jobCounts, std::int32_t count,
                                               const InstanceRanges& ranges, std::uint32_t seed) {
  Rand15 random = Rand15::Seeded(seed);
  std::vector<NamedInstance> instances;
  for (const std::int32_t n : jobCounts) {
    for (std::int32_t k = 1; k <= count; ++k) {
      instances.push_back({"random n=" + std::to_string(n) + " #" + std::to_string(k) + " seed " +
                               std::to_string(seed),
                           DrawRandomInstance(n, ranges, random)});
    }
  }
  return instances;
}

}  // namespace sched
