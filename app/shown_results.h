#pragma once
// The results the window shows, kept as values so that the result views and
// "Zapisz wyniki…" read exactly what the labels show. A command writes the
// labels of the parts it completed and leaves the others with their texts;
// Take does the same here: each completed part replaces the one kept, the
// parts a failed run did not reach stay as they were.

#include "app/compute_commands.h"
#include "model/job_instance.h"
#include "solvers/generation_record.h"

#include <optional>

namespace sched {

struct ShownResults {
  // Main run (Button1). Each part keeps the instance it was computed on: a
  // later run may have replaced the heuristic and failed before the rest.
  JobInstance heuristicInstance;
  std::optional<HeuristicResult> heuristic;
  JobInstance geneticAlgorithmInstance;
  std::optional<GaSummary> geneticAlgorithm;
  std::optional<double> geneticAlgorithmSeconds;  // MainRunResult::gaSeconds of that run
  GenerationLog generationLog;  // of the run whose summary is kept
  // A run whose hybrid failed keeps the earlier run's hybrid, and with it
  // that run's instance.
  JobInstance hybridInstance;
  std::optional<HybridResult> hybrid;

  // Exhaustive search (Button2).
  JobInstance searchInstance;
  std::optional<ExhaustiveResult> search;
  std::optional<double> searchSeconds;
  JobOrder searchOrder{};

  // Each instance's jobCount is the number of jobs its orders hold.
  bool HasAny() const { return heuristic || geneticAlgorithm || hybrid || search; }

  void Take(const MainRunResult& result);
  void Take(const SearchRunResult& result);
};

}  // namespace sched
