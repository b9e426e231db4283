#pragma once
// The computations of the window's two compute commands, apart from their
// display: each runs on the program's state (jobInstance, gaSettings,
// randomSource, the shared orders) and hands back what it produced, together
// with the error that ended it, if any. What completed before an error is
// kept, so the display shows exactly the results that exist: the heuristic
// when the population cannot be obtained, the genetic algorithm's records
// when the hybrid fails. No Qt, so the computation can move to a worker.

#include "app/program_state.h"
#include "model/job_instance.h"
#include "solvers/exhaustive_search.h"
#include "solvers/generation_record.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/ratio_heuristic.h"
#include "model/run_control.h"

#include <exception>
#include <optional>

namespace sched {

struct HeuristicResult {
  float heuristicCmax;
  HeuristicOrder heuristicOrder;
};

// Button1: heuristic, genetic algorithm, hybrid.
struct MainRunResult {
  int jobCount = 0;  // the number of jobs each order holds
  JobInstance instance;  // the instance the run computed on
  std::optional<HeuristicResult> heuristic;
  GaReport geneticAlgorithm;
  GenerationLog generationLog;  // the genetic algorithm's per-generation record (window runs)
  // The time the genetic algorithm took, its hybrid included, from the
  // monotonic clock (computing_time.h), when its records are there; the
  // window's time label keeps the algorithm's own reading (gaElapsedSeconds).
  std::optional<double> gaSeconds;
  std::exception_ptr error;
};

// In this order: refuse settings the run cannot use (CheckRunSettings; then
// nothing else runs), set the first jobCount entries of candidateOrder,
// bestOrder and heuristicOrder to the identity, run the ratio heuristic, run
// the genetic algorithm with its hybrid. Timed by `clock`. The per-generation
// record goes into the result's generationLog.
MainRunResult ComputeMainRun(MillisecondClock clock, RunControl* control = nullptr);
// The same, with the per-generation record put into `log` (none when null).
MainRunResult ComputeMainRun(MillisecondClock clock, RunControl* control, GenerationLog* log);

// Button2: exhaustive search. Resets nothing; leaves its order in bestOrder.
struct SearchRunResult {
  int jobCount = 0;
  JobInstance instance;  // the instance the search ran on
  std::optional<ExhaustiveResult> search;
  JobOrder bestOrder{};
  std::optional<double> searchSeconds;  // from the monotonic clock, when the search completed
  std::exception_ptr error;
};

SearchRunResult ComputeSearchRun(MillisecondClock clock, RunControl* control = nullptr);

}  // namespace sched
