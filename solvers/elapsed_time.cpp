/*
 * Turns millisecond clock readings into seconds, forming each product extended and narrowing only
 * the start reading to float.
 */
#include "solvers/elapsed_time.h"

namespace sched {
namespace {
// The double nearest 0.001, held extended.
constexpr Extended kMillisecond = static_cast<Extended>(0.001);
}  // namespace

float StartReading(std::uint32_t milliseconds) {
  // The product is narrowed to float only after the extended multiply.
  return static_cast<float>(static_cast<Extended>(milliseconds) * kMillisecond);
}

Extended ElapsedSeconds(float startReading, std::uint32_t endMilliseconds) {
  const Extended end = static_cast<Extended>(endMilliseconds) * kMillisecond;
  return end - static_cast<Extended>(startReading);
}

}  // namespace sched
