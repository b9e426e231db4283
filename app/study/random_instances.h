#pragma once
// Random instances for a study, drawn exactly as "losuj" draws them: for each
// job in turn its rate from 0 up to the rate range, then its base time from 0
// up to the base-time range; an entry's family (instance_families.h) adds its
// kind's data after each instance's jobs. One random source serves the whole source
// entry: seeded with `seed` and one value dropped (so seed 1 continues as the
// program does after start), it draws `count` instances for the first job
// count, then `count` for the next, in the order given.
//
// Drawing the first instance with seed 1 and preset 1 therefore gives the
// instance that a fresh window shows after choosing the first preset and
// pressing "losuj" with that job count.

#include "app/instance_ranges.h"
#include "app/study/instance_families.h"
#include "app/study/instance_json.h"
#include "model/rand15.h"

#include <cstdint>
#include <vector>

namespace sched {

// One instance of n jobs (up to kMaxInstanceJobs) from `random`, as "losuj"
// draws it; jobs n and above keep the compiled-in values.
JobInstance DrawRandomInstance(std::int32_t jobCount, const InstanceRanges& ranges, Rand15& random);

// The instances of one entry, named "random n=<n> #<k> seed <seed>" (k from 1).
std::vector<NamedInstance> DrawRandomInstances(const std::vector<std::int32_t>& jobCounts, std::int32_t count,
                                               const InstanceRanges& ranges, std::uint32_t seed,
                                               const InstanceFamily& family = {});

}  // namespace sched
