/*
 * Builds a study's tables incrementally: the constructor lays out one slot per configuration and
 * recorded ga or hybrid method and one per instance, Add folds each record into them, and
 * Summarize and Compared read them without changing them. Add keeps per-pair makespans, error
 * counts, exact sums for times and convergence, and each instance's references; which value an
 * instance's gaps are measured to is decided only when reading, through GapReference, so it
 * reflects every record added. Summarize sorts each configuration's values by pair, describes
 * them, picks each method's best and reference configurations, and runs paired Wilcoxon tests over
 * the pairs shared with the reference.
 */
#include "app/study/study_summary.h"

#include "app/study/results_file.h"
#include "app/study/study_error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sched {

SummaryAccumulator::SummaryAccumulator(const ResolvedStudy& study) : study_(study) {
  configurations_.resize(study.configurations.size());
  for (ConfigurationValues& values : configurations_) {
    // Every configuration gets the same method list in the same order, ga before hybrid, so index
    // m names the same method in all of them; Summarize and Compared rely on this.
    if (study.methods.ga) values.methods.push_back({"ga", {}, 0});
    if (study.methods.hybrid) values.methods.push_back({"hybrid", {}, 0});
  }
  for (const NamedInstance& named : study.instances) {
    // instances_ is indexed as study.instances, so record.key.instance indexes it once
    // CheckRecordBelongs has accepted the record.
    instances_.push_back({named.name, named.instance.jobCount, std::nullopt, std::nullopt, {}, {}});
  }
}

void SummaryAccumulator::Add(const RunRecord& record) {
  CheckRecordBelongs(record, study_);
  // Both checks throw before anything is folded in, so a refused record leaves the tables
  // unchanged.
  if (!seen_.insert(record.run).second) throw StudyError("run " + std::to_string(record.run) + " appears twice");

  // The references are the same for every run on the instance; of differing
  // messages (lines of earlier versions) the first in text order is kept.
  InstanceSummary& instance = instances_[record.key.instance];
  if (record.heuristic) instance.heuristic = record.heuristic;
  if (record.optimum) instance.optimum = record.optimum;
  const auto keep = [&record](const char* method, bool recorded, std::string& kept) {
    const std::string* error = record.ErrorOf(method);
    if (recorded && error && (kept.empty() || *error < kept)) kept = *error;
  };
  keep("heuristic", study_.methods.heuristic, instance.heuristicError);
  keep("optimum", study_.methods.optimum, instance.optimumError);
  // Set by the first run that carries neither the optimum nor an error of it, and never cleared,
  // so one such run switches the whole instance to the best value found.
  if (study_.methods.optimum && !record.optimum && record.ErrorOf("optimum") == nullptr) {
    instance.gapToBestFound = true;
  }
  // The least makespan of ga, hybrid and heuristic over every record added, whatever configuration
  // it came from.
  for (const std::optional<float>& found : {record.ga, record.hybrid, record.heuristic}) {
    if (found && (!instance.bestFound || *found < *instance.bestFound)) instance.bestFound = found;
  }

  ConfigurationValues& values = configurations_[record.key.configuration];
  // With 5 replicates, instance 2 and replicate 3 give pair 13; GapReference recovers the instance
  // as 13 / 5 = 2.
  const std::int64_t pair = std::int64_t{record.key.instance} * study_.replicates + record.key.replicate;
  for (MethodValues& method : values.methods) {
    const std::optional<float>& cmax = method.name == "ga" ? record.ga : record.hybrid;
    // An error of the method counts the run as an error even if a value is present; a run with
    // neither adds nothing.
    if (record.ErrorOf(method.name)) {
      ++method.errors;
    } else if (cmax) {
      method.cmax.push_back({pair, *cmax});
    }
  }
  if (record.seconds) {
    values.seconds.Add(*record.seconds);
    ++values.secondsCount;
  }
  // The sums grow to the longest generation list added; each generation counts only the runs that
  // reached it, so later generations average over fewer runs.
  if (values.convergence.size() < record.generations.size()) values.convergence.resize(record.generations.size());
  for (std::size_t g = 0; g < record.generations.size(); ++g) {
    ConvergenceSums& sums = values.convergence[g];
    sums.best.Add(record.generations[g].best);
    sums.mean.Add(record.generations[g].mean);
    sums.worst.Add(record.generations[g].worst);
    sums.ms += record.generations[g].ms;
    ++sums.runs;
  }
}

std::vector<std::size_t> InstancesWithGapToBestFound(const StudySummary& summary) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < summary.instances.size(); ++i) {
    if (summary.instances[i].gapToBestFound) found.push_back(i);
  }
  return found;
}

const std::optional<float>& SummaryAccumulator::GapReference(std::int64_t pair) const {
  const InstanceSummary& instance = instances_[static_cast<std::size_t>(pair / study_.replicates)];
  return instance.gapToBestFound ? instance.bestFound : instance.optimum;
}

StudySummary SummaryAccumulator::Summarize() const {
  StudySummary summary;
  summary.name = study_.name;
  // totalRuns is the study's declared count, finishedRuns the records added so far.
  summary.totalRuns = RunCount(study_);
  summary.finishedRuns = Runs();
  summary.instances = instances_;

  // byGap follows whether the study records the optimum, not whether each instance has a
  // reference: a pair without one still counts in cmax but has no gap and is left out of the
  // tests.
  const bool byGap = study_.methods.optimum;
  const auto optimumAt = [&](std::int64_t pair) -> const std::optional<float>& { return GapReference(pair); };
  // The value a method is compared on at a pair: its gap, or its Cmax; NaN without the optimum.
  const auto measure = [&](const PairValue& value) -> double {
    if (!byGap) return value.cmax;
    const std::optional<float>& optimum = optimumAt(value.pair);
    return optimum ? GapPercent(value.cmax, *optimum) : std::numeric_limits<double>::quiet_NaN();
  };

  const std::size_t methodCount = configurations_.empty() ? 0 : configurations_.front().methods.size();
  for (std::size_t m = 0; m < methodCount; ++m) {
    // Each configuration's values of this method by pair, whatever order they came in.
    std::vector<std::vector<PairValue>> byPair;
    for (const ConfigurationValues& values : configurations_) {
      std::vector<PairValue> sorted = values.methods[m].cmax;
      // Sorting by pair makes Describe's input and the merge below independent of the order
      // records arrived in.
      std::sort(sorted.begin(), sorted.end(), [](const PairValue& a, const PairValue& b) { return a.pair < b.pair; });
      byPair.push_back(std::move(sorted));
    }
    const std::size_t firstRow = summary.rows.size();
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      const ConfigurationValues& values = configurations_[c];
      const MethodValues& method = values.methods[m];
      ConfigurationSummary row;
      row.configuration = c;
      row.settings = study_.configurations[c];
      row.method = method.name;
      row.errors = method.errors;
      std::vector<double> cmaxes, gaps;
      std::int64_t withOptimum = 0, atOptimum = 0;
      for (const auto& [pair, cmax] : byPair[c]) {
        cmaxes.push_back(cmax);
        if (const std::optional<float>& optimum = optimumAt(pair)) {
          gaps.push_back(GapPercent(cmax, *optimum));
          ++withOptimum;
          // Exact float equality counts as reaching the optimum.
          if (cmax == *optimum) ++atOptimum;
        }
      }
      row.runs = static_cast<std::int64_t>(cmaxes.size());
      row.cmax = Describe(std::move(cmaxes));
      row.gap = Describe(std::move(gaps));
      // With no pair having a reference the share stays empty rather than 0.
      if (withOptimum > 0) row.optimumShare = static_cast<double>(atOptimum) / static_cast<double>(withOptimum);
      if (values.secondsCount > 0) {
        row.meanSeconds = values.seconds.Value() / static_cast<double>(values.secondsCount);
      }
      for (const ConvergenceSums& sums : values.convergence) {
        // Each generation slot was created by a record that also added to it, so k is at least 1.
        const double k = static_cast<double>(sums.runs);
        row.convergence.push_back({sums.best.Value() / k, sums.mean.Value() / k, sums.worst.Value() / k,
                                   static_cast<double>(sums.ms) / k, sums.runs});
      }
      summary.rows.push_back(std::move(row));
    }

    // The least mean of this method, the best configurations, then the paired
    // tests against the reference.
    std::optional<std::size_t> best;
    double bestMean = 0;
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      const ConfigurationSummary& row = summary.rows[firstRow + c];
      const std::optional<Description>& compared = byGap ? row.gap : row.cmax;
      // The strict < keeps the lowest index among exact ties, which then becomes the reference.
      if (compared && (!best || compared->mean < bestMean)) {
        best = c;
        bestMean = compared->mean;
      }
    }
    // When no configuration has a compared description, the method gets no best, no reference and
    // no tests.
    if (!best) continue;
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      ConfigurationSummary& row = summary.rows[firstRow + c];
      const std::optional<Description>& compared = byGap ? row.gap : row.cmax;
      row.best = compared && compared->mean == bestMean;
    }
    summary.rows[firstRow + *best].reference = true;
    const std::vector<PairValue>& bestValues = byPair[*best];
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      ConfigurationSummary& row = summary.rows[firstRow + c];
      // A configuration with runs but no pair in common with the reference still gets a test, on
      // empty vectors.
      if (c == *best || row.runs == 0) continue;
      // The pairs both have, in order.
      std::vector<double> x, y;
      auto other = bestValues.begin();
      for (const PairValue& value : byPair[c]) {
        while (other != bestValues.end() && other->pair < value.pair) ++other;
        if (other == bestValues.end() || other->pair != value.pair) continue;
        const double a = measure(value);
        const double b = measure(*other);
        // NaN marks a pair whose instance has no gap reference; such pairs leave both vectors.
        if (std::isnan(a) || std::isnan(b)) continue;
        x.push_back(a);
        y.push_back(b);
      }
      row.versusBest = WilcoxonSignedRank(x, y);
    }
  }
  // Rows by configuration, ga before hybrid.
  std::stable_sort(summary.rows.begin(), summary.rows.end(),
                   [](const ConfigurationSummary& a, const ConfigurationSummary& b) {
                     return a.configuration < b.configuration;
                   });
  return summary;
}

std::vector<ComparedValues> SummaryAccumulator::Compared() const {
  std::vector<ComparedValues> compared;
  const bool byGap = study_.methods.optimum;
  const std::size_t methodCount = configurations_.empty() ? 0 : configurations_.front().methods.size();
  for (std::size_t m = 0; m < methodCount; ++m) {
    ComparedValues values;
    // Unlike Summarize, pairs without a gap reference are dropped here rather than carried as NaN.
    values.method = configurations_.front().methods[m].name;
    values.byGap = byGap;
    values.replicates = study_.replicates;
    for (const ConfigurationValues& configuration : configurations_) {
      std::vector<ComparedValue> byPair;
      for (const PairValue& value : configuration.methods[m].cmax) {
        if (!byGap) {
          byPair.push_back({value.pair, value.cmax});
        } else if (const std::optional<float>& optimum = GapReference(value.pair)) {
          byPair.push_back({value.pair, GapPercent(value.cmax, *optimum)});
        }
      }
      std::sort(byPair.begin(), byPair.end(),
                [](const ComparedValue& a, const ComparedValue& b) { return a.pair < b.pair; });
      values.byConfiguration.push_back(std::move(byPair));
    }
    compared.push_back(std::move(values));
  }
  return compared;
}

}  // namespace sched
