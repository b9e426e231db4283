#pragma once
// Exhaustive search: every order of the n jobs is evaluated, in lexicographic
// order from the identity; the result is the least makespan and the
// lexicographically first order that reaches it (a later equal value never
// replaces it). Draws nothing; writes only bestOrder of the shared orders.

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

struct ExhaustiveResult {
  float searchCmax;
  Extended searchElapsedSeconds;
};

// Next lexicographic permutation of [first, last); from the last (descending)
// permutation it returns to ascending order and answers false. Fewer than two
// values: unchanged, false.
bool NextPermutation(std::int16_t* first, std::int16_t* last);

// x! for a whole x from 0 to 20, exact in extended precision.
Extended Factorial(double x);

// The search itself, without timing: evaluates the identity and then makes
// exactly n! permutation steps, evaluating each order. Writes the best order
// into the first n entries of `best` (whenever it improves) and returns its
// makespan. Throws FloatOverflowError when a makespan leaves the float range,
// RunCancelled when cancelled.
float SearchAllOrdersLiteral(const JobInstance& instance, JobOrder& best, RunControl* control = nullptr);

// The timed search of the program: start reading, search, end reading. The
// search is SearchBestOrder (subset_dp_search.h): the literal search's result
// over sets of jobs, or on all cores by SearchAllOrders where that does not
// apply; on a cancel or an overflow it leaves `best` as described there.
ExhaustiveResult RunExhaustiveSearch(const JobInstance& instance, JobOrder& best, MillisecondClock clock,
                                     RunControl* control = nullptr);

}  // namespace sched
