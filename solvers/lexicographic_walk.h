#pragma once
// The first orders of the exhaustive search, walked as the literal search
// visits them: the identity, then each next order in lexicographic order,
// keeping the first that is strictly better. Prefix completion times are
// shared along the way, so an order costs little more than one step.
//
// Walking up to the first overflowing order leaves in `best` exactly what
// the literal search leaves there before it fails. The search over sets of
// jobs derives the same outcome by blocks of orders (subset_dp_search.h);
// this walk is its reference, in the tests and in subset_dp_bench.

#include "model/job_instance.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

struct WalkOutcome {
  bool overflowFound = false;  // an order among the first `limit` overflows
  bool foundAny = false;       // some order before it (or before the limit) did not
  float bestValue = 0;         // least makespan of those, and the first order reaching it
  JobOrder bestOrder{};
  std::uint64_t orders = 0;    // orders evaluated, the overflowing one included
};

// Evaluates the orders in lexicographic order from the identity until one
// overflows or `limit` orders have been evaluated. Polls `control` and
// reports its share of `limit` (or of n!, when smaller) between
// `progressFrom` and `progressTo`; throws RunCancelled when cancelled.
WalkOutcome WalkFirstOrders(const JobInstance& instance, std::uint64_t limit, RunControl* control = nullptr,
                            double progressFrom = 0, double progressTo = 1);

}  // namespace sched
