#pragma once
// Exhaustive search: every order of the n jobs is evaluated, in lexicographic
// order from the identity; the result is the least makespan and the
// lexicographically first order that reaches it (a later equal value never
// replaces it). Draws nothing; writes only bestOrder of the shared orders.

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/run_control.h"

namespace sched {

struct ExhaustiveResult {
  float searchCmax;
  Extended searchElapsedSeconds;
};

// The timed search of the program: start reading, search, end reading. The
// search is SearchAllOrders (fast_exhaustive_search.h): the literal search's
// result (exhaustive_search_literal.h) on all cores; on a cancel or an
// overflow it leaves `best` as described there.
ExhaustiveResult RunExhaustiveSearch(const JobInstance& instance, JobOrder& best, MillisecondClock clock,
                                     RunControl* control = nullptr);

}  // namespace sched
