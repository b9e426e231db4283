#pragma once
// The initial fill's exchange walk on positions alone. One record's walk
// takes n(n-1)/2 steps; step (k, m) exchanges the entries at positions m and
// m+k of the best order when its draw says so. Which positions a step
// exchanges is fixed, so the whole walk moves entries by a permutation of
// positions that depends on its draws only: the order after the walk holds at
// position i what the order before it held at position walk[i].
//
// The permutation is built in packed 64-bit words (4 bits per position up to
// 16 jobs, 5 bits up to 20), every exchange made or not without a branch, and
// the walks of two consecutive records are built side by side: the second
// starts from the source's state n(n-1)/2 draws on. A draw kept or not is a
// coin toss for the branch predictor; the exchanges on the order itself were
// most of the fill's time.

#include "model/rand15.h"

#include <cstdint>

namespace sched {

// The most jobs a packed walk takes.
inline constexpr int kPackedWalkMaxJobs = 20;

// A walk's outcome: the permutation, and whether its last step was kept.
struct PackedWalk {
  std::int8_t from[kPackedWalkMaxJobs];
  bool lastKept;
};

// The walks of the next two records from `source` (2 <= n <= 20), which is
// left 2·n(n-1)/2 draws on.
void WalkTwoRecords(int n, Rand15& source, PackedWalk& first, PackedWalk& second);

// The walk of the next record alone.
void WalkOneRecord(int n, Rand15& source, PackedWalk& walk);

}  // namespace sched
