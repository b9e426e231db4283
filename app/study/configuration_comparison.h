#pragma once
// A study's configurations compared as a paper compares algorithms, per
// method of the genetic algorithm, on the values its tables test (the gap,
// or the Cmax without the optimum; SummaryAccumulator::Compared):
//
// 1. Blocks: the instances. A block's value for a configuration is the mean
//    over the replicates that every configuration has on that instance, in
//    replicate order; an instance where they share none is left out (as R's
//    friedman.test leaves out incomplete blocks).
// 2. The Friedman test over the blocks (friedman_test.h): do the
//    configurations differ at all? Mean ranks, 1 the best.
// 3. Post-hoc on the mean ranks (rank_comparisons.h), Holm-corrected: every
//    configuration against the best ranked one, and every pair on request;
//    with +/−/≈ marks against the best ranked at alpha.
// 4. The Nemenyi critical difference at alpha, and the groups the
//    critical-difference diagram joins (critical_difference_svg.h).
//
// Apart from that, the study's own paired Wilcoxon tests against the best
// configuration over every run (StudySummary's versusBest) get Holm-corrected
// p-values, over each method's tests, and their +/−/≈ marks.

#include "app/study/comparison_marks.h"
#include "app/study/critical_difference_svg.h"
#include "app/study/friedman_test.h"
#include "app/study/rank_comparisons.h"
#include "app/study/study_summary.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace sched {

struct ComparisonOptions {
  double alpha = 0.05;
  bool allPairs = false;
};

struct ConfigurationComparison {
  std::string method;
  bool byGap = false;
  double alpha = 0.05;
  std::vector<std::size_t> instances;         // the blocks' instances
  std::vector<std::vector<double>> blockMeans;  // [block][configuration]
  // The rest only with at least two configurations and one block.
  std::optional<FriedmanResult> friedman;
  std::size_t bestRanked = 0;
  std::vector<RankComparison> versusBestRanked;  // in configuration order, the best ranked left out
  std::vector<RankComparison> allPairs;          // on request
  std::vector<ComparisonMark> marks;             // per configuration against the best ranked (Similar for it)
  double criticalDifference = 0;
  std::vector<std::vector<std::size_t>> groups;  // NotSignificantlyDifferentGroups
};

ConfigurationComparison CompareConfigurations(const ComparedValues& values, const ComparisonOptions& options);

// The critical-difference diagram of a comparison with a Friedman test, one
// label per configuration (VariedSettingsLabels, say); labels of another
// count than the configurations' throw std::invalid_argument.
CriticalDifferenceDiagram DiagramOf(const ConfigurationComparison& comparison, std::vector<std::string> labels);

struct CorrectedWilcoxon {
  std::size_t row = 0;  // in StudySummary::rows
  double pValue = 1;
  double adjustedPValue = 1;  // Holm over the tests of the row's method
  ComparisonMark mark = ComparisonMark::Similar;
};

// One per row that has a test against the best (not the reference, not a
// configuration without runs), in row order.
std::vector<CorrectedWilcoxon> CorrectVersusBest(const StudySummary& summary, double alpha);

}  // namespace sched
