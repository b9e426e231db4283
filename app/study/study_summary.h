#pragma once
// The tables of a study, built from its run records one at a time, so that a
// live view and a merge of shard files make the same tables as a finished
// run. Memory holds a few numbers per run present (each configuration's
// makespans by instance and replicate, for medians and paired tests), never
// the records, and nothing for the runs a study declares but has not run.
//
// The tables do not depend on the order in which the records come, to the
// last bit: the makespans are taken in the order of (instance, replicate),
// and the sums behind the mean time and the mean convergence are exact
// (exact_sum.h), rounded once.
//
// Per configuration and per recorded method of the genetic algorithm (ga,
// hybrid): the runs, the runs in which the method ended in an error (left
// out of every statistic; an error of a reference leaves the method's value
// counted), mean, standard deviation, minimum, median and maximum of the
// Cmax and, where the optimum is recorded, of the gap; the share of runs
// that reach the optimum; the mean time; and the paired Wilcoxon test
// against the method's best configuration.
//
// Where the study records the optimum but an instance's exact optimum is out
// of reach (its runs carry neither the optimum nor an error of it,
// instance_references.h), the gaps and the share at the optimum on that
// instance are measured against the best value found instead: the least
// makespan of any method (ga, hybrid, heuristic) in any run present. It is
// taken from all the records added, so shards merged give it as a whole run
// does, and the study's tables say which instances it concerns.
//
// The best configurations of a method have the least mean gap, or the least
// mean Cmax when the optimum is not recorded: every configuration whose mean
// equals the least one exactly is best. The best of the lowest index is the
// reference: each other configuration, tied ones included, is compared with
// it over the (instance, replicate) pairs both have, on the gap (or on the
// Cmax), so that instances of different size weigh alike.

#include "app/study/descriptive_statistics.h"
#include "app/study/exact_sum.h"
#include "app/study/run_record.h"
#include "app/study/study_resolution.h"
#include "app/study/wilcoxon_signed_rank.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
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
  std::int64_t runs = 0;    // with the method's value
  std::int64_t errors = 0;  // in which the method ended in a computation error
  std::optional<Description> cmax;
  std::optional<Description> gap;
  std::optional<double> optimumShare;
  std::optional<double> meanSeconds;
  bool best = false;       // the least mean of its method, ties included
  bool reference = false;  // the best of the lowest index, which the tests compare with
  std::optional<WilcoxonResult> versusBest;  // none for the reference and for a configuration without runs
  std::vector<ConvergencePoint> convergence;  // mean record per generation, when runs recorded it
};

struct InstanceSummary {
  std::string name;
  std::int32_t jobCount = 0;
  std::optional<float> heuristic;
  std::optional<float> optimum;
  std::string heuristicError;  // the message of the error that ended it, or empty
  std::string optimumError;
  // The exact optimum out of reach: gaps on this instance are to bestFound.
  bool gapToBestFound = false;
  std::optional<float> bestFound;  // the least makespan of any method in the runs present
};

struct StudySummary {
  std::string name;
  std::int64_t totalRuns = 0;
  std::int64_t finishedRuns = 0;
  std::vector<ConfigurationSummary> rows;  // by configuration, then ga before hybrid
  std::vector<InstanceSummary> instances;
};

// The instances whose gaps are to the best value found, by index.
std::vector<std::size_t> InstancesWithGapToBestFound(const StudySummary& summary);

// The values a method's configurations are compared on, as the paired tests
// take them: the gap where the study records the optimum, else the Cmax; per
// configuration, one per (instance, replicate) pair present, by pair
// (instance * replicates + replicate). A run without the method's value
// (an error) or without the optimum it needs has none.
struct ComparedValue {
  std::int64_t pair = 0;
  double value = 0;
};

struct ComparedValues {
  std::string method;  // "ga" or "hybrid"
  bool byGap = false;
  std::int64_t replicates = 0;
  std::vector<std::vector<ComparedValue>> byConfiguration;
};

class SummaryAccumulator {
 public:
  explicit SummaryAccumulator(const ResolvedStudy& study);

  // Throws StudyError for a run outside the study or one added before.
  void Add(const RunRecord& record);
  std::int64_t Runs() const { return static_cast<std::int64_t>(seen_.size()); }

  StudySummary Summarize() const;
  // Per recorded method, ga before hybrid (configuration_comparison.h ranks them).
  std::vector<ComparedValues> Compared() const;

 private:
  struct PairValue {
    std::int64_t pair;  // instance * replicates + replicate
    float cmax;
  };
  struct MethodValues {
    std::string name;
    std::vector<PairValue> cmax;  // in the order added
    std::int64_t errors = 0;
  };
  struct ConvergenceSums {
    ExactSum best, mean, worst;
    std::int64_t ms = 0;
    std::int64_t runs = 0;
  };
  struct ConfigurationValues {
    std::vector<MethodValues> methods;
    ExactSum seconds;
    std::int64_t secondsCount = 0;
    std::vector<ConvergenceSums> convergence;
  };

  // The value gaps on the instance of `pair` are measured to: its optimum,
  // or the best value found where the optimum is out of reach.
  const std::optional<float>& GapReference(std::int64_t pair) const;

  ResolvedStudy study_;
  std::unordered_set<std::int64_t> seen_;
  std::vector<ConfigurationValues> configurations_;
  std::vector<InstanceSummary> instances_;
};

}  // namespace sched
