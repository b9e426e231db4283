#pragma once
// How much memory a population may take.

#include <cstdint>

namespace sched {

// Physical memory that can be had now without swapping (MemAvailable), or the
// machine's total when the system does not tell.
std::uint64_t AvailablePhysicalMemory();

}  // namespace sched
