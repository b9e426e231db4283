#include "app/instance_ranges.h"

namespace sched {

InstanceRanges instanceRanges;

}  // namespace sched
