#include "app/study/run_execution.h"

#include "app/computing_time.h"
#include "app/study/run_seed.h"
#include "model/rand15.h"
#include "solvers/genetic_algorithm.h"

#include <stdexcept>

namespace sched {

StudyShape ShapeOf(const ResolvedStudy& study) {
  return {static_cast<std::int32_t>(study.configurations.size()), static_cast<std::int32_t>(study.instances.size()),
          study.replicates};
}

RunRecord ExecuteRun(const ResolvedStudy& study, std::int64_t run, ReferenceCache& references,
                     MillisecondClock clock, RunControl* control, SecondsMeter seconds) {
  RunRecord record;
  record.run = run;
  record.key = RunKeyOf(ShapeOf(study), run);
  record.seed = RunSeed(study.seed, record.key.configuration, record.key.instance, record.key.replicate);

  const InstanceReferences known = references.Get(record.key.instance, control);
  record.heuristic = known.heuristic;
  record.optimum = known.optimum;
  if (!known.heuristicError.empty()) record.errors["heuristic"] = known.heuristicError;
  if (!known.optimumError.empty()) record.errors["optimum"] = known.optimumError;

  const JobInstance instance = study.instances[record.key.instance].instance;
  const GaSettings settings = study.configurations[record.key.configuration];
  Rand15 random = Rand15::Seeded(record.seed);
  JobOrder candidateOrder = IdentityOrder();
  JobOrder bestOrder = IdentityOrder();
  GaReport report;
  // The per-generation record, when the study asks for it; recording reads
  // the population only, so the run's other values stay the same.
  GenerationLog log;
  GaContext context{instance, settings, random, candidateOrder, bestOrder, clock, control};
  if (study.recordGenerations) context.log = &log;
  // An error ends the genetic algorithm, or only its hybrid when the
  // algorithm's records are there; it is the error of the methods it ended.
  std::string error;
  const ComputingClock::time_point start = ComputingClock::now();
  try {
    RunGeneticAlgorithm(context, report);
  } catch (const OutOfMemoryError&) {
    throw;
  } catch (const Exception& e) {
    error = e.what();
  } catch (const std::length_error& e) {
    // More jobs than the algorithm takes: recorded as its error, as a
    // computation error is, so that the other methods' values stay.
    error = e.what();
  }
  const double taken = seconds(start);
  if (report.summary) {
    if (study.methods.ga) record.ga = report.summary->best.cmax;
    record.seconds = taken;
  } else if (study.methods.ga) {
    record.errors["ga"] = error;
  }
  if (report.hybrid) {
    if (study.methods.hybrid) record.hybrid = report.hybrid->hybridCmax;
  } else if (study.methods.hybrid) {
    record.errors["hybrid"] = error;
  }
  for (const GenerationRecord& g : log) {
    record.generations.push_back({g.best, static_cast<double>(g.mean), g.worst, g.milliseconds});
  }
  return record;
}

}  // namespace sched
