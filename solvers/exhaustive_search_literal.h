#pragma once
// The exhaustive search step by step, the reference that the fast search
// (fast_exhaustive_search.h) is checked and measured against: the identity is
// evaluated, then exactly n! permutation steps are made in lexicographic
// order, each order evaluated; the least makespan wins, a later equal value
// never replaces it. Draws nothing.

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/run_control.h"

namespace sched {

// x! for a whole x from 0 to 20, exact in extended precision.
Extended Factorial(double x);

// Writes the best order into the first n entries of `best` (whenever it
// improves) and returns its makespan. Throws FloatOverflowError when a
// makespan leaves the float range, RunCancelled when cancelled.
float SearchAllOrdersLiteral(const JobInstance& instance, JobOrder& best, RunControl* control = nullptr);

}  // namespace sched
