/*
 * Runs one genetic algorithm, choosing the record width from the job count. It fills and sorts the
 * population, then runs the cycles, logging each generation when asked and checking for
 * cancellation after the fill and after each cycle. At the end it reports four ranked records and
 * runs the hybrid descent from the best one. Timing starts before the fill and ends after the last
 * cycle, so the report and the descent fall outside the measured seconds. A cancellation hands the
 * population to background release and rethrows. std::bad_alloc becomes OutOfMemoryError.
 */
#include "solvers/genetic_algorithm.h"

#include "solvers/elapsed_time.h"
#include "solvers/generation_cycle.h"
#include "solvers/initial_population.h"
#include "solvers/population.h"
#include "solvers/run_settings_check.h"

#include <new>
#include <stdexcept>

namespace sched {

namespace {

template <class Record>
ReportedIndividual Report(const Record& record, int n) {
  // The genes array is value-initialized, so entries from n onward stay 0.
  ReportedIndividual reported{record.cmax, {}};
  for (int x = 0; x < n; ++x) reported.genes[x] = record.genes[x];
  return reported;
}

// Share of the run's work done, with the initial fill weighted by its draws
// against one sort-dominated cycle.
class ProgressScale {
 public:
  ProgressScale(const GaSettings& settings, int n) {
    // The fill makes one draw per exchange, n(n-1)/2 per record; for example, populationSize 100
    // and n 10 give a fill weight of 4500.
    fill_ = static_cast<double>(settings.populationSize) * n * (n - 1) / 2.0;
    cycle_ = static_cast<double>(settings.populationSize) * 8.0 + (settings.parentPoolSize / 2) * (4.0 + n);
    // A generationCount of zero or less adds no cycles, so the total is just the fill.
    total_ = fill_ + cycle_ * (settings.generationCount > 0 ? settings.generationCount : 0);
  }
  double AfterFill() const { return fill_ / total_; }
  // Cycle g is the (g+1)th, so after the last cycle the share is exactly 1.
  double AfterCycle(int g) const { return (fill_ + cycle_ * (g + 1)) / total_; }

 private:
  double fill_, cycle_, total_;
};

template <class Record>
void RunSteps(const GaContext& context, GaReport& report) {
  const GaSettings& settings = context.settings;
  PopulationOf<Record> population = ObtainPopulationOf<Record>(settings.populationSize, AvailablePhysicalMemory(),
                                                                PopulationOf<Record>::Ranking::leftToTheFill);

  GenerationLog* const log = context.log;
  if (log != nullptr) {
    log->clear();
    // Reserves one entry for the initial population plus one per cycle, so the pushes below never
    // reallocate.
    log->reserve(static_cast<std::size_t>(settings.generationCount > 0 ? settings.generationCount : 0) + 1);
  }

  const ProgressScale progress(settings, context.instance.jobCount);
  const std::uint32_t startMilliseconds = context.clock();
  const float gaStartSeconds = StartReading(startMilliseconds);
  try {
    FillInitialPopulation(context.instance, context.random, context.candidateOrder, context.bestOrder, population,
                          context.control);
    // The unsigned difference from the reading taken before the fill gives milliseconds since the
    // run's start.
    if (log != nullptr) log->push_back(RecordGeneration(population, 0, context.clock() - startMilliseconds));
    CheckPoint(context.control, progress.AfterFill());
    for (int g = 0; g < settings.generationCount; ++g) {
      RunGenerationCycle(context.instance, settings, context.random, population, context.control);
      if (log != nullptr) log->push_back(RecordGeneration(population, g + 1, context.clock() - startMilliseconds));
      CheckPoint(context.control, progress.AfterCycle(g));
    }
  } catch (const RunCancelled&) {
    // A cancelled run ends at once; its memory goes back while the caller
    // carries on.
    ReleaseInBackground(std::move(population));
    throw;
  }
  const Extended gaElapsedSeconds = ElapsedSeconds(gaStartSeconds, context.clock());

  const int n = context.instance.jobCount;
  // These indices rely on CheckRunSettings having refused settings that point outside the
  // population.
  report.summary = GaSummary{gaElapsedSeconds, Report(population[0], n), Report(population[1], n),
                             Report(population[settings.parentPoolSize], n),
                             Report(population[settings.populationSize - 1], n)};
  // Overwrites candidateOrder and bestOrder, which the fill also used, after the summary is
  // already stored.
  report.hybrid = HybridDescent(context.instance, population[0], context.candidateOrder, context.bestOrder);
}

}  // namespace

void RunGeneticAlgorithm(const GaContext& context, GaReport& report) {
  try {
    EnsureExtendedPrecisionFpu();
    CheckRunSettings(context.settings);
    const int n = context.instance.jobCount;
    if (n > kGaMaxJobs) throw std::length_error("genetic algorithm: too many jobs");
    if (n <= kGaJobCapacity) {
      RunSteps<Individual>(context, report);
    } else {
      RunSteps<WideIndividual>(context, report);
    }
  } catch (const std::bad_alloc&) {
    // The population and the sort's scratch are obtained before the first
    // draw; an allocation failing elsewhere is reported the same way.
    throw OutOfMemoryError();
  }
}

}  // namespace sched
