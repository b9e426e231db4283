#pragma once
// The exhaustive search at speed, with the literal search's result: every one
// of the n! orders is evaluated, and the result is the least makespan with
// the lexicographically first order reaching it. No pruning, no draws; only
// the first n entries of `best` are written, and only once, at the end.
//
// The orders are cut into chunks by their first few jobs; all cores take
// chunks in lexicographic order. Within a chunk the orders are enumerated
// depth first in lexicographic order, carrying each prefix's completion time
// so that an order costs only its changed suffix. Two ways to evaluate:
//  - exact: every step in extended precision, as the makespan rule says;
//  - vector (when VectorStepApplies): the last five levels in double-precision
//    vectors (last_levels_kernel.h). A lane with a step too near a rounding
//    midpoint is dropped when its approximate value cannot reach the best
//    found so far, else evaluated again with exact steps accepted; a lane
//    still undecided, or whose least value could beat or tie the best, is
//    redone in extended precision, so every value that decides the result
//    is exact.
// Chunks share the best (value, chunk) key found so far; a tie goes to the
// lower chunk, and within a chunk to the earlier order, which together is the
// lexicographic order.
//
// Overflow: the vector way runs only when no order can overflow. The exact
// way finishes every chunk before the one holding the first overflowing order
// in lexicographic order, and that chunk up to it; it then writes into `best`
// the first least order before the overflowing one (nothing when the identity
// itself overflows) and throws FloatOverflowError, exactly as the literal
// search leaves things.
//
// Cancellation: every thread polls the RunControl after at most 65 536 orders
// (well under a millisecond); a cancelled search throws RunCancelled and
// leaves `best` untouched. Progress is the share of the n! orders evaluated,
// never decreasing, and 1 at the end.

#include "model/job_instance.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

struct SearchOptions {
  int threads = 0;         // 0: one per core of the machine
  bool useVector = true;   // false: the exact way even where the vector way applies
};

// What a search did, for tests and benchmarks.
struct SearchStats {
  bool vectorWay = false;
  int threads = 0;
  std::uint64_t vectorLanes = 0;       // lanes the kernel evaluated (5! orders each)
  std::uint64_t candidateRedos = 0;    // lanes redone exactly because they could beat or tie
  std::uint64_t undecidedSkips = 0;    // lanes with a step near a midpoint that could not reach the best
  std::uint64_t exactStepLanes = 0;    // such lanes evaluated again with exact steps accepted
  std::uint64_t midpointRedos = 0;     // lanes redone exactly because a step near a midpoint was not exact
};

float SearchAllOrders(const JobInstance& instance, JobOrder& best, RunControl* control = nullptr,
                      const SearchOptions& options = {}, SearchStats* stats = nullptr);

}  // namespace sched
