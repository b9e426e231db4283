#pragma once
// The makespan rule, shared by every solver so that one order always yields
// the same 32-bit value:
//   C := a[o0];  for each next job j:  C := float( (a_j - b_j*C) + C )
// with b_j*C exact, the subtraction and the addition rounded to the 64-bit
// significand, and C rounded to float after every job. A C beyond the float
// range is an error ("Floating point overflow"), never an infinity.
// Instances of a variant kind are evaluated by variant_makespan.h instead.

#include "model/job_instance.h"
#include "model/makespan_step.h"

#include <cstdint>

namespace sched {

// The makespan of an instance of a variant kind (variant_makespan.h), out of
// line so that the base rule's loop stays as small where it is inlined.
float VariantMakespanOf(const JobInstance& instance, const std::int8_t* order, int n);
float VariantMakespanOf(const JobInstance& instance, const std::int16_t* order, int n);
float VariantMakespanOf(const JobInstance& instance, const std::int32_t* order, int n);

// Makespan of the first n entries of an order of any integer type.
template <typename Index>
float MakespanOfSequence(const JobInstance& instance, const Index* order, int n) {
  if (instance.kind != InstanceKind::base) [[unlikely]] {
    return VariantMakespanOf(instance, order, n);
  }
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
