#pragma once
// Timing readings of the solvers. A start reading is ms * 0.001 (the double
// nearest 0.001, multiplied with a 64-bit significand) kept as a float; the
// elapsed time is the end reading formed the same way minus the widened start
// reading, kept extended. The float start reading is why equal readings give
// tiny non-zero times: that is the rule, not noise.

#include "model/extended_precision.h"

#include <cstdint>

namespace sched {

float StartReading(std::uint32_t milliseconds);
Extended ElapsedSeconds(float startReading, std::uint32_t endMilliseconds);

}  // namespace sched
