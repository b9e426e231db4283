#pragma once
// The base problem's one-job step and its overflow check; makespan.h says how
// an order is evaluated with them.

#include "model/errors.h"
#include "model/extended_precision.h"

#include <cmath>

namespace sched {

// One job after a completion time c: the job's completion time, rounded to float.
// May be infinite; callers check their final value (an infinity never turns
// finite again, so checking once at the end catches every overflow).
inline float MakespanStep(float c, float a, float b) {
  const Extended t1 = static_cast<Extended>(b) * static_cast<Extended>(c);
  const Extended t2 = static_cast<Extended>(a) - t1;
  const Extended t3 = t2 + static_cast<Extended>(c);
  return static_cast<float>(t3);
}

// Throws FloatOverflowError unless c is finite.
inline float CheckedMakespan(float c) {
  if (!std::isfinite(c)) throw FloatOverflowError();
  return c;
}

}  // namespace sched
