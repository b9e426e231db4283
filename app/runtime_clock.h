#pragma once
// The run time's millisecond clock: milliseconds since the program started,
// from a monotonic clock, as a 32-bit count.

#include <cstdint>

namespace sched {

std::uint32_t ClockMilliseconds();

}  // namespace sched
