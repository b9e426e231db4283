#pragma once
// The exhaustive search at speed, with the literal search's result: every one
// of the n! orders is evaluated, and the result is the least makespan with
// the lexicographically first order reaching it. No pruning, no draws; only
// the first n entries of `best` are written, and only once, at the end.
//
// The orders are cut into chunks by their first few jobs; all cores take
// chunks in lexicographic order. Within a chunk the orders are enumerated
// depth first in lexicographic order, carrying each prefix's completion time
// so that an order costs only its changed suffix; every step is done in
// extended precision, as the makespan rule says, and the last four levels
// below a node are unrolled. Each chunk keeps its first least order; a tie
// goes to the lower chunk, which together is the lexicographic order.
//
// Every kind of instance is enumerated by its own steps (variant_makespan.h).
// The program enumerates only the instances that the search over sets of jobs
// (subset_dp_search.h) refuses: a rate above 1, a rate of 1 whose step is not
// shown constant, or a base time or rate that is not finite. Near and above a
// rate of 1, a - b*C can lose most of its bits to cancellation, so no cheaper
// evaluation in doubles is safe there: every step here is the exact one.
//
// Overflow: the search finishes every chunk before the one holding the first
// overflowing order in lexicographic order, and that chunk up to it; it then
// writes into `best` the first least order before the overflowing one
// (nothing when the identity itself overflows) and throws FloatOverflowError,
// exactly as the literal search leaves things.
//
// Cancellation: every thread polls the RunControl after at most 65 536 orders
// (well under a millisecond); a cancelled search throws RunCancelled and
// leaves `best` untouched. Progress is the share of the n! orders evaluated,
// never decreasing, and 1 at the end.

#include "model/job_instance.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

// The most jobs the enumeration takes (20! orders still count in 64 bits).
inline constexpr int kMaxEnumeratedJobs = 20;

struct SearchOptions {
  int threads = 0;  // 0: one per core of the machine
};

// What a search did, for tests and benchmarks.
struct SearchStats {
  int threads = 0;
};

// Any kind of instance (variant_makespan.h); std::length_error beyond
// kMaxEnumeratedJobs jobs.
float SearchAllOrders(const JobInstance& instance, JobOrder& best, RunControl* control = nullptr,
                      const SearchOptions& options = {}, SearchStats* stats = nullptr);

}  // namespace sched
