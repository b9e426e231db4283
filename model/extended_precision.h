#pragma once
// The arithmetic of this program is the x87 80-bit extended format: a 64-bit
// significand, rounding to nearest with ties to even. GCC on x86-64 gives
// exactly that as `long double`.

#include <limits>

namespace sched {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<float>::digits == 24, "float must be IEEE single precision");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE double precision");

using Extended = long double;

// Puts the x87 unit into the state every computation assumes: 64-bit
// significand, round to nearest, all exceptions masked (errors are detected
// from the results and reported as exceptions by the caller). Libraries loaded
// into the process could have changed it; the compute entry points call this.
void EnsureExtendedPrecisionFpu();

// True when the x87 control word holds extended precision and round to nearest.
bool FpuInExtendedPrecision();

}  // namespace sched
