#pragma once
// The computations of the window's two compute commands, apart from their
// display: each runs on the inputs it is handed (the instance, the settings,
// the random source and the job orders the commands share) and hands back
// what it produced, together with the error that ended it, if any. The
// window hands its program state, the command line a state of its own. What
// completed before an error is kept, so the display shows exactly the
// results that exist: the heuristic when the population cannot be obtained,
// the genetic algorithm's records when the hybrid fails. No Qt, so the
// computation can move to a worker.

#include "app/heuristic_run.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "model/run_control.h"
#include "solvers/exhaustive_search.h"
#include "solvers/ga_settings.h"
#include "solvers/generation_record.h"
#include "solvers/genetic_algorithm.h"

#include <exception>
#include <optional>

namespace sched {

// What a compute command reads, draws from and leaves behind for the next
// command: the random source goes on from where the last command left it,
// and the genetic algorithm and the search start from the job orders the
// last command left.
struct ComputeInputs {
  const JobInstance& instance;
  const GaSettings& settings;
  Rand15& random;
  JobOrder& candidateOrder;
  JobOrder& bestOrder;
};

// Button1: heuristic, genetic algorithm, hybrid.
struct MainRunResult {
  int jobCount = 0;  // the number of jobs each order holds
  JobInstance instance;  // the instance the run computed on
  std::optional<HeuristicResult> heuristic;
  GaReport geneticAlgorithm;
  GenerationLog generationLog;  // the genetic algorithm's per-generation record, when asked for
  // The time the genetic algorithm took, its hybrid included, from the
  // monotonic clock (computing_time.h), when its records are there; the
  // window's time label keeps the algorithm's own reading (gaElapsedSeconds).
  std::optional<double> gaSeconds;
  std::exception_ptr error;
};

// In this order: refuse settings the run cannot use (CheckRunSettings; then
// nothing else runs), set the first jobCount entries of candidateOrder and
// bestOrder to the identity, run the ratio heuristic (ComputeHeuristic), run
// the genetic algorithm with its hybrid. Timed by `clock`. With
// `recordGenerations` the per-generation record goes into the result's
// generationLog; recording reads the population only, so every other value
// is the same without it.
MainRunResult ComputeMainRun(const ComputeInputs& inputs, MillisecondClock clock, RunControl* control = nullptr,
                             bool recordGenerations = true);

// The ratio heuristic alone, reported as the main run reports it; draws
// nothing and resets no order.
MainRunResult ComputeHeuristicRun(const JobInstance& instance);

// Button2: exhaustive search. Resets nothing; leaves its order in bestOrder.
struct SearchRunResult {
  int jobCount = 0;
  JobInstance instance;  // the instance the search ran on
  std::optional<ExhaustiveResult> search;
  JobOrder bestOrder{};
  std::optional<double> searchSeconds;  // from the monotonic clock, when the search completed
  std::exception_ptr error;
};

SearchRunResult ComputeSearchRun(const JobInstance& instance, JobOrder& bestOrder, MillisecondClock clock,
                                 RunControl* control = nullptr);

}  // namespace sched
