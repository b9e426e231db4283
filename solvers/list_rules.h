#pragma once
// Classical list rules for the variant kinds, as reference methods beside
// the ratio heuristic: each builds one order of jobs 0 .. n-1 by a fixed
// priority, evaluates it by the instance's makespan rule (variant_makespan.h)
// and returns its Cmax. They draw nothing and touch no shared order; the
// only error is the makespan's overflow.
//
// "Ratio" below is b_j / a_j in extended precision, smaller first: the order
// the exchange argument makes optimal for jobs that start one after another
// while both are being shortened (two jobs i, j started at S in that range
// end at the same time in either order up to b_i a_j - b_j a_i). A base time
// of 0 gives a ratio of +-infinity by the sign of b (+infinity for b = 0).
// Every tie goes to the lower job index.
//
//  - EarliestReleaseFirst (release kinds): release times ascending, ties by
//    ratio: the ERD rule, which is optimal for fixed processing times.
//  - ReadyRatioFirst (release kinds): list scheduling without unforced
//    idleness: at each completion time C the job of least ratio among those
//    released by C; when none is, the earliest release (ties by ratio).
//  - SmallestRateUntilStart (bounded kinds): while C <= d no job is
//    shortened, so the jobs that run then should be those that lose least
//    by it: the least rate b first; once C > d the ratio order, which is
//    optimal among jobs started between d and D (beyond D the order no
//    longer matters). With release times, only released jobs are candidates,
//    as in ReadyRatioFirst.
//
// Each works on any kind; on a kind without release times the first two
// reduce to the ratio order, and without bounded shortening the third is
// ReadyRatioFirst.

#include "model/job_instance.h"
#include "solvers/ratio_heuristic.h"

namespace sched {

float EarliestReleaseFirst(const JobInstance& instance, HeuristicOrder& order);
float ReadyRatioFirst(const JobInstance& instance, HeuristicOrder& order);
float SmallestRateUntilStart(const JobInstance& instance, HeuristicOrder& order);

}  // namespace sched
