/*
 * Returns bytes of memory: MemAvailable from /proc/meminfo (kilobytes times 1024), else total
 * physical pages times page size.
 */
#include "solvers/memory_probe.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace sched {

std::uint64_t AvailablePhysicalMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit) {
    if (key == "MemAvailable:") return kilobytes * 1024u;
  }
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages > 0 && pageSize > 0) return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  // Neither source gave a positive answer: the largest value, no bound at all.
  return UINT64_MAX;
}

}  // namespace sched
