#include "app/runtime_clock.h"

#include <chrono>

namespace sched {

namespace {
// Taken during static initialisation, before main runs.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();
}  // namespace

std::uint32_t ClockMilliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - programStart;
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace sched
