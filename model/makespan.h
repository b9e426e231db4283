#pragma once
// The makespan rule, shared by every solver so that one order always yields
// the same 32-bit value:
//   C := a[o0];  for each next job j:  C := float( (a_j - b_j*C) + C )
// with b_j*C exact, the subtraction and the addition rounded to the 64-bit
// significand, and C rounded to float after every job. A C beyond the float
// range is an error ("Floating point overflow"), never an infinity.

#include "model/errors.h"
#include "model/extended_precision.h"
#include "model/job_instance.h"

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

// Makespan of the first n entries of an order of any integer type.
template <typename Index>
float MakespanOfSequence(const JobInstance& instance, const Index* order, int n) {
  float c = instance.baseTime[order[0]];
  for (int k = 1; k < n; ++k) {
    const int j = order[k];
    c = MakespanStep(c, instance.baseTime[j], instance.shorteningRate[j]);
  }
  return CheckedMakespan(c);
}

// Makespan of the first jobCount entries of the order.
float MakespanOfOrder(const JobInstance& instance, const JobOrder& order);

// Makespan of the first jobCount genes; the caller stores it in the record.
float MakespanOfIndividual(const JobInstance& instance, const Individual& individual);

}  // namespace sched
