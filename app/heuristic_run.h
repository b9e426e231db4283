#pragma once
// The ratio heuristic as every front end runs it: on the instance alone, with
// keys and an order of its own that start from the identity. The window's
// main run, the command line's "heuristic" and a study's heuristic reference
// all come from here, so they agree to the last digit. Draws nothing and
// touches no shared state.

#include "model/job_instance.h"
#include "solvers/ratio_heuristic.h"

namespace sched {

struct HeuristicResult {
  float heuristicCmax;
  // The first jobCount entries are the heuristic's order; the rest stay the identity.
  HeuristicOrder heuristicOrder;
};

// Throws the heuristic's floating-point errors (a zero base time, the makespan rule's).
HeuristicResult ComputeHeuristic(const JobInstance& instance);

}  // namespace sched
