#pragma once
// The tables of a study, built from its run records one at a time, so that a
// live view and a merge of shard files make the same tables as a finished
// run. Memory holds a few numbers per run (each configuration's makespans by
// instance and replicate, for medians and paired tests), never the records.
//
// Per configuration and per recorded method of the genetic algorithm (ga,
// hybrid): the runs, the runs that ended in an error (left out of every
// statistic), mean, standard deviation, minimum, median and maximum of the
// Cmax and, where the optimum is recorded, of the gap; the share of runs
// that reach the optimum; the mean time; and the paired Wilcoxon test
// against the method's best configuration.
//
// The best configuration of a method has the least mean gap, or the least
// mean Cmax when the optimum is not recorded; equal means go to the lower
// index. Each other configuration is compared with it over the (instance,
// replicate) pairs both have, on the gap (or on the Cmax), so that instances
// of different size weigh alike.

#include "app/study/descriptive_statistics.h"
#include "app/study/run_record.h"
#include "app/study/study_resolution.h"
#include "app/study/wilcoxon_signed_rank.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sched {

struct ConvergencePoint {
  double best = 0;   // means over the runs that recorded the generation
  double mean = 0;
  double worst = 0;
  double ms = 0;
  std::int64_t runs = 0;
};

struct ConfigurationSummary {
  std::size_t configuration = 0;
  GaSettings settings;
  std::string method;  // "ga" or "hybrid"
  std::int64_t runs = 0;    // finished without an error
  std::int64_t errors = 0;  // finished with a computation error
  std::optional<Description> cmax;
  std::optional<Description> gap;
  std::optional<double> optimumShare;
  std::optional<double> meanSeconds;
  bool best = false;
  std::optional<WilcoxonResult> versusBest;  // none for the best and for a configuration without runs
  std::vector<ConvergencePoint> convergence;  // mean record per generation, when runs recorded it
};

struct InstanceSummary {
  std::string name;
  std::int32_t jobCount = 0;
  std::optional<float> heuristic;
  std::optional<float> optimum;
};

struct StudySummary {
  std::string name;
  std::int64_t totalRuns = 0;
  std::int64_t finishedRuns = 0;
  std::vector<ConfigurationSummary> rows;  // by configuration, then ga before hybrid
  std::vector<InstanceSummary> instances;
};

class SummaryAccumulator {
 public:
  explicit SummaryAccumulator(const ResolvedStudy& study);

  // Throws StudyError for a run outside the study or one added before.
  void Add(const RunRecord& record);
  std::int64_t Runs() const { return finished_; }

  StudySummary Summarize() const;

 private:
  struct MethodValues {
    std::string name;
    std::vector<float> cmax;  // by pair (instance * replicates + replicate); NaN: not yet
  };
  struct ConfigurationValues {
    std::vector<MethodValues> methods;
    std::int64_t errors = 0;
    double secondsSum = 0;
    std::int64_t secondsCount = 0;
    std::vector<ConvergencePoint> convergenceSums;
  };

  ResolvedStudy study_;
  std::int64_t finished_ = 0;
  std::vector<bool> seen_;
  std::vector<ConfigurationValues> configurations_;
  std::vector<InstanceSummary> instances_;
};

}  // namespace sched
