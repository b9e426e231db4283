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
// Draws populationSize * n(n-1)/2 values.
void FillInitialPopulation(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                           Population& population, RunControl* control = nullptr);

}  // namespace sched
