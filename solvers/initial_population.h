#pragma once
// The initial population: every record made by a random exchange walk from
// the best order, then the population sorted.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "model/run_control.h"
#include "solvers/population.h"

namespace sched {

// Fills every record by a random exchange walk from `best` (which carries over
// from one record to the next), evaluates it, and sorts the population.
// Draws populationSize * n(n-1)/2 values. The walk, for each record: for
// exchange distance k = 1 .. n-1 and position m = 0 .. n-k-1, the candidate
// is `best` with entries m and m+k exchanged; a draw a = 1 + floor(r*(n-1)/32768)
// above n/2 makes the candidate the new best. The record takes the last
// candidate's first n entries; `candidate` and `best` are left as the walk of
// the last record leaves them. Record l is stored in place l and given rank l
// before the sort, so the population's ranking needs no other start.
//
// The walks are built as permutations of positions, two records at a time
// (solvers/packed_exchange_walk.h), for 2 to 20 jobs, and made step by step
// on the order otherwise; `walk` asks for the step-by-step way whatever n is,
// with the same result (the bench compares the two).
enum class FillWalk { packedWhereItApplies, stepByStep };
template <class Record>
void FillInitialPopulation(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                           PopulationOf<Record>& population, RunControl* control = nullptr,
                           FillWalk walk = FillWalk::packedWhereItApplies);

}  // namespace sched
