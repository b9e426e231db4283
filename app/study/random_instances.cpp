/*
 * Draws and names a study entry's random instances through DrawFamilyInstance. A single Rand15 is
 * seeded once per entry, so each instance continues the sequence where the one before it stopped.
 */
#include "app/study/random_instances.h"

#include <string>

namespace sched {

JobInstance DrawRandomInstance(std::int32_t jobCount, const InstanceRanges& ranges, Rand15& random) {
  // The window's rule (RandomInstanceRule) for the base family, beyond 20 jobs too.
  return DrawFamilyInstance(jobCount, ranges, InstanceFamily{}, random);
}

std::vector<NamedInstance> DrawRandomInstances(const std::vector<std::int32_t>& jobCounts, std::int32_t count,
                                               const InstanceRanges& ranges, std::uint32_t seed,
                                               const InstanceFamily& family) {
  // Seeded once, outside both loops. Example: jobCounts {10, 20} with count 2 give n=10 #1, #2 and
  // then n=20 #1, #2, all from one stream; a count of 0 or less gives no instances.
  Rand15 random = Rand15::Seeded(seed);
  std::vector<NamedInstance> instances;
  for (const std::int32_t n : jobCounts) {
    for (std::int32_t k = 1; k <= count; ++k) {
      instances.push_back({"random n=" + std::to_string(n) + " #" + std::to_string(k) + " seed " +
                               std::to_string(seed),
                           DrawFamilyInstance(n, ranges, family, random)});
    }
  }
  return instances;
}

}  // namespace sched
