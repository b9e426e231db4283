/*
 * Brackets the search over all orders between two clock readings and returns its makespan with the
 * elapsed seconds.
 */
#include "solvers/exhaustive_search.h"

#include "solvers/elapsed_time.h"
#include "solvers/fast_exhaustive_search.h"

namespace sched {

ExhaustiveResult RunExhaustiveSearch(const JobInstance& instance, JobOrder& best, MillisecondClock clock,
                                     RunControl* control) {
  // This is set before the start reading, whose product is formed in extended precision.
  EnsureExtendedPrecisionFpu();
  const float searchStartSeconds = StartReading(clock());
  const float searchCmax = SearchAllOrders(instance, best, control);
  return {searchCmax, ElapsedSeconds(searchStartSeconds, clock())};
}

}  // namespace sched
