#include "app/study/study_summary.h"

#include "app/study/results_file.h"
#include "app/study/study_error.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sched {

namespace {

constexpr float kNotYet = std::numeric_limits<float>::quiet_NaN();

}  // namespace

SummaryAccumulator::SummaryAccumulator(const ResolvedStudy& study)
    : study_(study), seen_(static_cast<std::size_t>(RunCount(study)), false) {
  const std::size_t pairs = study.instances.size() * static_cast<std::size_t>(study.replicates);
  configurations_.resize(study.configurations.size());
  for (ConfigurationValues& values : configurations_) {
    if (study.methods.ga) values.methods.push_back({"ga", std::vector<float>(pairs, kNotYet)});
    if (study.methods.hybrid) values.methods.push_back({"hybrid", std::vector<float>(pairs, kNotYet)});
  }
  for (const NamedInstance& named : study.instances) {
    instances_.push_back({named.name, named.instance.jobCount, std::nullopt, std::nullopt});
  }
}

void SummaryAccumulator::Add(const RunRecord& record) {
  CheckRecordBelongs(record, study_);
  if (seen_[record.run]) throw StudyError("run " + std::to_string(record.run) + " appears twice");
  seen_[record.run] = true;
  ++finished_;

  InstanceSummary& instance = instances_[record.key.instance];
  if (record.heuristic) instance.heuristic = record.heuristic;
  if (record.optimum) instance.optimum = record.optimum;

  ConfigurationValues& values = configurations_[record.key.configuration];
  if (!record.error.empty()) {
    ++values.errors;
    return;
  }
  const std::size_t pair = static_cast<std::size_t>(record.key.instance) * static_cast<std::size_t>(study_.replicates) +
                           static_cast<std::size_t>(record.key.replicate);
  for (MethodValues& method : values.methods) {
    const std::optional<float>& cmax = method.name == "ga" ? record.ga : record.hybrid;
    if (cmax) method.cmax[pair] = *cmax;
  }
  if (record.seconds) {
    values.secondsSum += *record.seconds;
    ++values.secondsCount;
  }
  if (values.convergenceSums.size() < record.generations.size()) {
    values.convergenceSums.resize(record.generations.size());
  }
  for (std::size_t g = 0; g < record.generations.size(); ++g) {
    ConvergencePoint& sum = values.convergenceSums[g];
    sum.best += record.generations[g].best;
    sum.mean += record.generations[g].mean;
    sum.worst += record.generations[g].worst;
    sum.ms += record.generations[g].ms;
    ++sum.runs;
  }
}

StudySummary SummaryAccumulator::Summarize() const {
  StudySummary summary;
  summary.name = study_.name;
  summary.totalRuns = static_cast<std::int64_t>(seen_.size());
  summary.finishedRuns = finished_;
  summary.instances = instances_;

  const std::size_t replicates = static_cast<std::size_t>(study_.replicates);
  const bool byGap = study_.methods.optimum;
  // The value a method is compared on at a pair: its gap, or its Cmax; NaN when missing.
  const auto measure = [&](const MethodValues& method, std::size_t pair) -> double {
    const float cmax = method.cmax[pair];
    if (std::isnan(cmax)) return std::numeric_limits<double>::quiet_NaN();
    if (!byGap) return cmax;
    const std::optional<float>& optimum = instances_[pair / replicates].optimum;
    return optimum ? GapPercent(cmax, *optimum) : std::numeric_limits<double>::quiet_NaN();
  };

  const std::size_t methodCount = configurations_.empty() ? 0 : configurations_.front().methods.size();
  for (std::size_t m = 0; m < methodCount; ++m) {
    const std::size_t firstRow = summary.rows.size();
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      const ConfigurationValues& values = configurations_[c];
      const MethodValues& method = values.methods[m];
      ConfigurationSummary row;
      row.configuration = c;
      row.settings = study_.configurations[c];
      row.method = method.name;
      row.errors = values.errors;
      std::vector<double> cmaxes, gaps;
      std::int64_t withOptimum = 0, atOptimum = 0;
      for (std::size_t pair = 0; pair < method.cmax.size(); ++pair) {
        const float cmax = method.cmax[pair];
        if (std::isnan(cmax)) continue;
        cmaxes.push_back(cmax);
        if (const std::optional<float>& optimum = instances_[pair / replicates].optimum) {
          gaps.push_back(GapPercent(cmax, *optimum));
          ++withOptimum;
          if (cmax == *optimum) ++atOptimum;
        }
      }
      row.runs = static_cast<std::int64_t>(cmaxes.size());
      row.cmax = Describe(std::move(cmaxes));
      row.gap = Describe(std::move(gaps));
      if (withOptimum > 0) row.optimumShare = static_cast<double>(atOptimum) / static_cast<double>(withOptimum);
      if (values.secondsCount > 0) row.meanSeconds = values.secondsSum / static_cast<double>(values.secondsCount);
      for (const ConvergencePoint& sum : values.convergenceSums) {
        const double k = static_cast<double>(sum.runs);
        row.convergence.push_back({sum.best / k, sum.mean / k, sum.worst / k, sum.ms / k, sum.runs});
      }
      summary.rows.push_back(std::move(row));
    }

    // The best configuration of this method, then the paired tests against it.
    std::optional<std::size_t> best;
    double bestMean = 0;
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      const ConfigurationSummary& row = summary.rows[firstRow + c];
      const std::optional<Description>& compared = byGap ? row.gap : row.cmax;
      if (compared && (!best || compared->mean < bestMean)) {
        best = c;
        bestMean = compared->mean;
      }
    }
    if (!best) continue;
    summary.rows[firstRow + *best].best = true;
    const MethodValues& bestValues = configurations_[*best].methods[m];
    for (std::size_t c = 0; c < configurations_.size(); ++c) {
      ConfigurationSummary& row = summary.rows[firstRow + c];
      if (c == *best || row.runs == 0) continue;
      const MethodValues& method = configurations_[c].methods[m];
      std::vector<double> x, y;
      for (std::size_t pair = 0; pair < method.cmax.size(); ++pair) {
        const double a = measure(method, pair);
        const double b = measure(bestValues, pair);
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

}  // namespace sched
