/*
 * Post-hoc tests on mean ranks. Compare turns the difference between two mean ranks into a z score
 * and a two-sided normal p-value. CompareWithControl and CompareAllPairs build a family of such
 * comparisons, and Adjust then fills in Holm's adjusted p-values over that family alone.
 * NemenyiCriticalDifference uses the same standard error, and NotSignificantlyDifferentGroups uses
 * the resulting difference to join treatments for the diagram.
 */
#include "app/study/rank_comparisons.h"

#include "app/study/holm_correction.h"
#include "app/study/studentized_range.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace sched {

namespace {

// sqrt(k (k + 1) / (6 N)); for example, k = 4 and N = 10 give sqrt(20 / 60) ≈ 0.577.
double StandardError(std::size_t treatments, std::int64_t blocks) {
  const double k = static_cast<double>(treatments);
  return std::sqrt(k * (k + 1) / (6 * static_cast<double>(blocks)));
}

RankComparison Compare(const std::vector<double>& meanRanks, std::int64_t blocks, std::size_t first,
                       std::size_t second) {
  // With no blocks the standard error would divide by zero.
  if (blocks < 1) throw std::invalid_argument("rank comparison without blocks");
  RankComparison comparison;
  comparison.first = first;
  comparison.second = second;
  // Example: mean ranks 1.5 and 2.5 with k = 4 and N = 10 give z = 1 / 0.577 ≈ 1.73, so p ≈ 0.083.
  comparison.z = (meanRanks[second] - meanRanks[first]) / StandardError(meanRanks.size(), blocks);
  const boost::math::normal_distribution<double> normal;
  // complement() gives the upper tail directly instead of as 1 - cdf, so very small p-values keep
  // their precision; the cap at 1 only matters at z = 0.
  comparison.pValue = std::min(1.0, 2 * boost::math::cdf(boost::math::complement(normal, std::fabs(comparison.z))));
  return comparison;
}

void Adjust(std::vector<RankComparison>& family) {
  std::vector<double> p;
  for (const RankComparison& comparison : family) p.push_back(comparison.pValue);
  // Holm's method runs over exactly the family passed in, so the same pair can get different
  // adjusted p-values in the control family and in the all-pairs family.
  const std::vector<double> adjusted = HolmAdjusted(p);
  for (std::size_t i = 0; i < family.size(); ++i) family[i].adjustedPValue = adjusted[i];
}

}  // namespace

std::size_t BestRanked(const std::vector<double>& meanRanks) {
  return static_cast<std::size_t>(std::min_element(meanRanks.begin(), meanRanks.end()) - meanRanks.begin());
}

std::vector<RankComparison> CompareWithControl(const std::vector<double>& meanRanks, std::int64_t blocks,
                                               std::size_t control) {
  std::vector<RankComparison> family;
  for (std::size_t j = 0; j < meanRanks.size(); ++j) {
    // The control is skipped, leaving k - 1 comparisons in index order.
    if (j != control) family.push_back(Compare(meanRanks, blocks, control, j));
  }
  Adjust(family);
  return family;
}

std::vector<RankComparison> CompareAllPairs(const std::vector<double>& meanRanks, std::int64_t blocks) {
  std::vector<RankComparison> family;
  for (std::size_t i = 0; i < meanRanks.size(); ++i) {
    // Gives k (k - 1) / 2 comparisons.
    for (std::size_t j = i + 1; j < meanRanks.size(); ++j) family.push_back(Compare(meanRanks, blocks, i, j));
  }
  Adjust(family);
  return family;
}

double NemenyiCriticalDifference(int treatments, std::int64_t blocks, double alpha) {
  if (blocks < 1) throw std::invalid_argument("NemenyiCriticalDifference: no blocks");
  // Example: k = 4 at alpha 0.05 gives q ≈ 3.633 and q / sqrt 2 ≈ 2.569; with N = 10 this makes CD
  // ≈ 2.569 * 0.577 ≈ 1.48.
  const double q = StudentizedRangeQuantile(1 - alpha, treatments);
  return q / std::sqrt(2.0) * StandardError(static_cast<std::size_t>(treatments), blocks);
}

std::vector<std::vector<std::size_t>> NotSignificantlyDifferentGroups(const std::vector<double>& meanRanks,
                                                                       double criticalDifference) {
  std::vector<std::size_t> order(meanRanks.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort leaves tied mean ranks in index order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return meanRanks[a] < meanRanks[b]; });
  std::vector<std::vector<std::size_t>> groups;
  std::size_t reached = 0;  // the end of the last group kept; a run ending there or before lies inside it
  for (std::size_t first = 0; first < order.size(); ++first) {
    std::size_t last = first;
    // The test is strict, so a rank exactly CD from the run's first treatment ends the run.
    while (last + 1 < order.size() && meanRanks[order[last + 1]] - meanRanks[order[first]] < criticalDifference) {
      ++last;
    }
    // Example: ranks 1.0, 1.5, 2.0, 2.4 with CD 1.1. From the first treatment the run is 0..2, and
    // reached becomes 3. From the second it is 1..3, which is kept because it ends past reached,
    // and reached becomes 4. From the third the run 2..3 ends within reached and is dropped.
    if (last > first && last + 1 > reached) {
      groups.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(first),
                          order.begin() + static_cast<std::ptrdiff_t>(last) + 1);
      reached = last + 1;
    }
  }
  return groups;
}

}  // namespace sched
