#pragma once
// One genetic algorithm run, in this order:
//   1. refuse settings that would index outside the population;
//   2. obtain the population and its sort's scratch (uncleared; refused when
//      they cannot fit in memory), so that nothing is drawn when they fail;
//   3. start reading; initial fill and sort; generationCount cycles; end reading;
//   4. report records 0, 1, parentPoolSize and populationSize-1;
//   5. hybrid descent from record 0;
//   6. release the population.
// The report fills in as the run goes, so a caller that catches an error still
// finds what completed before it (the summary stays when the hybrid fails).
// A run given a GenerationLog appends one record for the initial population
// and one per cycle; it reads the population for them and nothing else.
// Takes up to kGaMaxJobs (30) jobs (std::length_error beyond, before the
// population is obtained): records of 20 genes (Individual) for n <= 20, of
// 32 (WideIndividual) beyond, with the same draws and results either way. Every evaluation uses the makespan rule of the
// instance's kind
// (variant_makespan.h); the draws do not depend on the kind.

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/generation_record.h"
#include "solvers/hybrid_descent.h"
#include "solvers/ga_settings.h"
#include "model/run_control.h"

#include <optional>

namespace sched {

struct ReportedIndividual {
  float cmax;
  std::array<std::int8_t, kJobCapacity> genes;  // the first n entries; the rest 0
};

struct GaSummary {
  Extended gaElapsedSeconds;
  ReportedIndividual best;    // record 0
  ReportedIndividual second;  // record 1
  ReportedIndividual pool;    // record parentPoolSize
  ReportedIndividual last;    // record populationSize - 1
};

struct GaReport {
  std::optional<GaSummary> summary;
  std::optional<HybridResult> hybrid;
};

// What a run reads and writes besides its population.
struct GaContext {
  const JobInstance& instance;
  const GaSettings& settings;
  Rand15& random;
  JobOrder& candidateOrder;
  JobOrder& bestOrder;
  MillisecondClock clock;
  RunControl* control = nullptr;
  GenerationLog* log = nullptr;  // when set, cleared and filled by the run
};

void RunGeneticAlgorithm(const GaContext& context, GaReport& report);

}  // namespace sched
