#pragma once
// What follows a Friedman test (friedman_test.h): which treatments differ,
// judged on their mean ranks over N blocks.
//
// Post-hoc comparisons. The pairwise test is the one on mean ranks of
// Demsar (2006, "Statistical comparisons of classifiers over multiple data
// sets", section 3.2.2): z = (R_i - R_j) / sqrt(k (k + 1) / (6 N)), two-sided
// p = 2 * P(Z >= |z|), Z standard normal (Boost.Math's). It is chosen for
// being the test of the same ranks the Friedman test and the
// critical-difference diagram show, so the three never tell different
// stories, and it is what Garcia and Herrera (2008) pair with Holm's
// correction for comparisons with a control. Its known weakness (Benavoli et
// al. 2016): the verdict on two configurations depends on which others are in
// the study. The study's paired Wilcoxon tests against the best over every
// run (wilcoxon_signed_rank.h, Holm-corrected in configuration_comparison.h)
// do not, and the report shows both. The p-values are corrected by Holm's
// method (holm_correction.h) over the family compared: the k - 1 comparisons
// with the control, or all k (k - 1) / 2 pairs.
//
// The Nemenyi critical difference: two mean ranks differ significantly at
// alpha when they are at least CD = q_alpha / sqrt(2) * sqrt(k (k + 1) / (6 N))
// apart, q_alpha the upper alpha quantile of the studentized range of k values
// with infinite degrees of freedom (studentized_range.h), R's
// qtukey(1 - alpha, k, Inf).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sched {

struct RankComparison {
  std::size_t first = 0;   // the control, or the first of a pair
  std::size_t second = 0;  // compared with it
  double z = 0;            // (R_second - R_first) / standard error: > 0 when second ranks worse
  double pValue = 1;       // two-sided, uncorrected
  double adjustedPValue = 1;  // Holm over the family
};

// The treatment of the least mean rank; of equal ones the first.
std::size_t BestRanked(const std::vector<double>& meanRanks);

// Every treatment against the control, in treatment order (the control left out).
std::vector<RankComparison> CompareWithControl(const std::vector<double>& meanRanks, std::int64_t blocks,
                                               std::size_t control);

// Every pair i < j, in the order (0, 1), (0, 2), ..., (1, 2), ...
std::vector<RankComparison> CompareAllPairs(const std::vector<double>& meanRanks, std::int64_t blocks);

// CD for k treatments over N blocks at alpha (0 < alpha < 1, k >= 2, N >= 1).
double NemenyiCriticalDifference(int treatments, std::int64_t blocks, double alpha);

// The groups of treatments whose mean ranks lie less than CD apart, as the
// diagram joins them: maximal runs of the treatments sorted by mean rank
// (ties in index order) whose first and last differ by less than CD, of two
// treatments or more, each given as its treatments in that order; a run
// inside another is left out. In the order of their first treatment.
std::vector<std::vector<std::size_t>> NotSignificantlyDifferentGroups(const std::vector<double>& meanRanks,
                                                                       double criticalDifference);

}  // namespace sched
