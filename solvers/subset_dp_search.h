#pragma once
// The exhaustive search's result without visiting the n! orders: the least
// makespan over all orders, the lexicographically first order reaching it,
// and the same overflow error, found over the 2^n sets of jobs. It applies
// where every step of the makespan rule is non-decreasing in the completion
// time it starts from (step_monotonicity.h); the program falls back to the
// enumeration (fast_exhaustive_search.h) elsewhere.
//
// In this order:
//  1. Optimum: for every set S of jobs, M[S] = the least completion time of
//     any order of S, the minimum over j in S of step_j(M[S - j]); a single
//     job gives its base time. Monotone steps make this exact: the best
//     prefix always gives the best extension. M[all jobs] is the optimum.
//  2. Overflow: some order overflows exactly when the least or the largest
//     completion time over the orders of some set does; where the
//     completion-time bound cannot rule it out, a maximum pass runs first.
//  3. Thresholds, backwards: T[S] = the largest completion time of S from
//     which the other jobs can still finish at the optimum, the maximum over
//     j outside S of the largest float c with step_j(c) <= T[S + j] (found by
//     bisection on the ordered float bit patterns, starting from the
//     real-number solution). Only the sets that an optimal order passes
//     through (M[S] <= T[S]) are expanded: about n + 1 sets on random
//     instances, every set when all jobs are equal.
//  4. Order, forwards: at each position the smallest free job whose new
//     prefix completion time stays within the threshold of its set. That is
//     the lexicographically first optimal order; its makespan is evaluated by
//     the makespan rule, so the value returned is bit for bit the one the
//     enumeration keeps.
// Memory: one float per set (4 MB at n = 20) plus one bit per set; an
// allocation that fails is the error "Out of memory".
//
// Interchangeable jobs (the same a, b and r, bit for bit, with every base
// time above 0) are taken as groups: a set's entries equal those of the
// canonical set holding the lowest-numbered members of each group, so only
// canonical sets are computed (n + 1 when all jobs are equal), and the order
// found is the same (subset_dp_search.cpp says why).
//
// When some order overflows, the orders are taken in lexicographic order as
// the literal search visits them, up to kOverflowWalkOrders of them: if the
// first overflowing order comes within them, `best` receives exactly what
// the literal search leaves (nothing when the identity itself overflows);
// otherwise it receives the best of those first orders, which is what the
// literal search holds at that point. Either way FloatOverflowError follows.
// The orders are not visited one by one (lexicographic_walk.h does that, and
// serves as the reference) but by blocks sharing a prefix, each block by the
// search over sets started from the prefix's completion time.
//
// Cancellation: the RunControl is polled after at most a few thousand sets
// (well under a millisecond); a cancelled search throws RunCancelled and
// leaves `best` untouched. Progress never decreases and ends at 1.

#include "model/job_instance.h"
#include "model/run_control.h"

#include <cstdint>
#include <optional>

namespace sched {

// The most jobs the search takes: 2^24 sets, 64 MB of tables.
inline constexpr int kMaxSubsetSearchJobs = 24;

// 2^24 orders: every order up to n = 10, a small fraction of a second.
inline constexpr std::uint64_t kOverflowWalkOrders = std::uint64_t{1} << 24;

struct SubsetSearchOptions {
  std::uint64_t overflowWalkOrders = kOverflowWalkOrders;
  // Evaluate the first orders one by one (WalkFirstOrders) instead of
  // deriving them by blocks; the same outcome, for comparison.
  bool walkEveryOrder = false;
  // Take interchangeable jobs as groups (only canonical sets computed); off,
  // every set is computed, with the same outcome, for comparison.
  bool groupEqualJobs = true;
};

// What a search did, for tests and benchmarks.
struct SubsetSearchStats {
  bool maximumPass = false;            // overflow could not be ruled out beforehand
  std::uint64_t pathSets = 0;          // sets some optimal order passes through (canonical sets only,
                                       // where interchangeable jobs are grouped)
  std::uint64_t inverseSteps = 0;      // steps evaluated to find thresholds
  std::uint64_t walkedOrders = 0;      // orders walked after an overflow was found
  std::uint64_t bytes = 0;             // memory allocated for the tables, at its peak
};

// The search over sets of jobs, for an instance of any kind (the steps are
// those of variant_makespan.h). Throws std::length_error beyond
// kMaxSubsetSearchJobs jobs. Returns nothing, and changes nothing, when
// the steps are not shown monotone for this instance. Otherwise writes the
// first n entries of `best` and returns the optimum, or throws as described
// above (FloatOverflowError, RunCancelled, OutOfMemoryError).
std::optional<float> SearchBySubsets(const JobInstance& instance, JobOrder& best, RunControl* control = nullptr,
                                     const SubsetSearchOptions& options = {}, SubsetSearchStats* stats = nullptr);

// The program's exhaustive search: SearchBySubsets where it applies, the
// enumeration of all orders (SearchAllOrders) elsewhere, which takes at most
// kMaxEnumeratedJobs jobs (std::length_error beyond). Same result, same
// error and the same guarantees on cancel and progress either way.
float SearchBestOrder(const JobInstance& instance, JobOrder& best, RunControl* control = nullptr);

}  // namespace sched
