/*
 * Groups each configuration's compared values by instance and replicate, and reduces every
 * instance to one mean per configuration over the replicates they all share. It then runs the
 * Friedman test on those block means. The best ranked configuration serves as the control for the
 * post-hoc tests and marks, and the Nemenyi critical difference and its groups are kept for
 * DiagramOf. CorrectVersusBest works apart from this: it Holm-adjusts the study's Wilcoxon
 * p-values within each method and marks them.
 */
#include "app/study/configuration_comparison.h"

#include "app/study/holm_correction.h"

#include <map>
#include <stdexcept>
#include <set>

namespace sched {

namespace {

// Each configuration's values on one instance by replicate.
using ReplicateValues = std::map<std::int64_t, double>;

}  // namespace

ConfigurationComparison CompareConfigurations(const ComparedValues& values, const ComparisonOptions& options) {
  ConfigurationComparison comparison;
  comparison.method = values.method;
  comparison.byGap = values.byGap;
  comparison.alpha = options.alpha;
  const std::size_t k = values.byConfiguration.size();
  // With no configuration, or with replicates below one (it is the divisor below), only method,
  // byGap and alpha are filled.
  if (k == 0 || values.replicates < 1) return comparison;

  // [instance][configuration] -> values by replicate.
  std::map<std::int64_t, std::vector<ReplicateValues>> byInstance;
  for (std::size_t c = 0; c < k; ++c) {
    for (const ComparedValue& value : values.byConfiguration[c]) {
      // pair encodes instance * replicates + replicate: with 3 replicates, pair 7 is instance 2,
      // replicate 1. After the first resize of an instance, resize(k) changes nothing.
      std::vector<ReplicateValues>& instance = byInstance[value.pair / values.replicates];
      instance.resize(k);
      instance[c][value.pair % values.replicates] = value.value;
    }
  }
  for (const auto& [instance, configurations] : byInstance) {
    std::set<std::int64_t> shared;
    // Intersects the replicate sets. It starts from the first configuration's set and keeps those
    // every other configuration also has; with k = 1 it is that configuration's own set.
    for (const auto& [replicate, value] : configurations.front()) shared.insert(replicate);
    for (std::size_t c = 1; c < k; ++c) {
      std::set<std::int64_t> kept;
      for (const std::int64_t replicate : shared) {
        if (configurations[c].count(replicate)) kept.insert(replicate);
      }
      shared = std::move(kept);
    }
    // An instance with no replicate shared by every configuration forms no block.
    if (shared.empty()) continue;
    std::vector<double> means;
    for (std::size_t c = 0; c < k; ++c) {
      double sum = 0;
      // at finds every replicate, since each shared replicate is in every configuration's map.
      for (const std::int64_t replicate : shared) sum += configurations[c].at(replicate);
      means.push_back(sum / static_cast<double>(shared.size()));
    }
    comparison.instances.push_back(static_cast<std::size_t>(instance));
    comparison.blockMeans.push_back(std::move(means));
  }
  // One configuration, or no block, gets block means only; friedman stays empty, and DiagramOf
  // refuses such a comparison.
  if (k < 2 || comparison.blockMeans.empty()) return comparison;

  comparison.friedman = FriedmanTest(comparison.blockMeans);
  const std::vector<double>& ranks = comparison.friedman->meanRanks;
  const std::int64_t blocks = comparison.friedman->blocks;
  comparison.bestRanked = BestRanked(ranks);
  // z is passed below as the direction, so its sign decides whether a significant difference is
  // Better or Worse.
  comparison.versusBestRanked = CompareWithControl(ranks, blocks, comparison.bestRanked);
  if (options.allPairs) comparison.allPairs = CompareAllPairs(ranks, blocks);
  // Marks start Similar, so the best ranked one, which has no comparison of its own, keeps that
  // mark.
  comparison.marks.assign(k, ComparisonMark::Similar);
  for (const RankComparison& versus : comparison.versusBestRanked) {
    comparison.marks[versus.second] = MarkAgainstReference(versus.adjustedPValue, options.alpha, versus.z);
  }
  comparison.criticalDifference = NemenyiCriticalDifference(static_cast<int>(k), blocks, options.alpha);
  comparison.groups = NotSignificantlyDifferentGroups(ranks, comparison.criticalDifference);
  return comparison;
}

CriticalDifferenceDiagram DiagramOf(const ConfigurationComparison& comparison, std::vector<std::string> labels) {
  if (!comparison.friedman) throw std::invalid_argument("DiagramOf: no Friedman test to draw");
  if (labels.size() != comparison.friedman->meanRanks.size()) {
    throw std::invalid_argument("DiagramOf: a label per configuration needed");
  }
  CriticalDifferenceDiagram diagram;
  diagram.labels = std::move(labels);
  diagram.meanRanks = comparison.friedman->meanRanks;
  diagram.criticalDifference = comparison.criticalDifference;
  diagram.alpha = comparison.alpha;
  diagram.blocks = comparison.friedman->blocks;
  diagram.groups = comparison.groups;
  return diagram;
}

// The Holm family is each method's tests. Rows are grouped by method name, and each group's
// p-values are adjusted together, in row order.
std::vector<CorrectedWilcoxon> CorrectVersusBest(const StudySummary& summary, double alpha) {
  std::vector<CorrectedWilcoxon> corrected;
  std::map<std::string, std::vector<std::size_t>> byMethod;  // indices into corrected
  for (std::size_t row = 0; row < summary.rows.size(); ++row) {
    const ConfigurationSummary& summaryRow = summary.rows[row];
    if (!summaryRow.versusBest) continue;
    byMethod[summaryRow.method].push_back(corrected.size());
    // adjustedPValue and mark stay placeholders until the method's family is adjusted below.
    corrected.push_back({row, summaryRow.versusBest->pValue, 1, ComparisonMark::Similar});
  }
  for (const auto& [method, family] : byMethod) {
    std::vector<double> p;
    for (const std::size_t i : family) p.push_back(corrected[i].pValue);
    const std::vector<double> adjusted = HolmAdjusted(p);
    for (std::size_t f = 0; f < family.size(); ++f) {
      CorrectedWilcoxon& test = corrected[family[f]];
      const WilcoxonResult& wilcoxon = *summary.rows[test.row].versusBest;
      test.adjustedPValue = adjusted[f];
      // W+ above its mean under the null hypothesis: the configuration's values exceed the best's.
      const double n = static_cast<double>(wilcoxon.nonZero);
      // For example, 8 non-zero differences give a null mean of 8 * 9 / 4 = 18. A W+ of 25 then
      // gives direction 7, so the mark is Worse when the adjusted p-value is below alpha.
      test.mark = MarkAgainstReference(test.adjustedPValue, alpha, wilcoxon.wPlus - n * (n + 1) / 4);
    }
  }
  return corrected;
}

}  // namespace sched
