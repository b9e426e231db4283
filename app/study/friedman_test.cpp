/*
 * Computes the Friedman test. RankBlock ranks each block on its own and returns that block's tie
 * term; FriedmanTest adds the ranks into per-treatment sums and the tie terms over all blocks,
 * then forms Q and its chi-squared upper tail. MidRanks exposes the same ranking for a single
 * sample.
 */
#include "app/study/friedman_test.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace sched {

namespace {

// The ranks and the block's sum of t^3 - t over groups of t equal values.
struct RankedBlock {
  std::vector<double> ranks;
  double tieTerm = 0;
};

RankedBlock RankBlock(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorting indices by value puts equal values next to each other, so each run of ties is found by
  // scanning forward.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  RankedBlock ranked;
  ranked.ranks.resize(values.size());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) ++last;
    // For example, values {3, 1, 3} give rank 1 to the 1 and (1 + 2 + 2) / 2 = 2.5 to each 3, and
    // the pair of ties adds 2³ − 2 = 6 to the tie term.
    const double rank = static_cast<double>(first + last + 2) / 2;  // the mean of first + 1 .. last + 1
    for (std::size_t i = first; i <= last; ++i) ranked.ranks[order[i]] = rank;
    const double t = static_cast<double>(last - first + 1);
    ranked.tieTerm += t * t * t - t;
    first = last + 1;
  }
  return ranked;
}

}  // namespace

std::vector<double> MidRanks(const std::vector<double>& values) { return RankBlock(values).ranks; }

FriedmanResult FriedmanTest(const std::vector<std::vector<double>>& blocks) {
  if (blocks.empty()) throw std::invalid_argument("FriedmanTest: no blocks");
  // The first block fixes k; every block, the first included, is checked against it in the loop
  // below.
  const std::size_t k = blocks.front().size();
  if (k < 2) throw std::invalid_argument("FriedmanTest: fewer than two treatments");
  FriedmanResult result;
  result.blocks = static_cast<std::int64_t>(blocks.size());
  result.treatments = static_cast<std::int64_t>(k);
  result.degreesOfFreedom = static_cast<double>(k - 1);

  std::vector<double> rankSums(k, 0.0);
  double tieTerm = 0;
  for (const std::vector<double>& block : blocks) {
    if (block.size() != k) throw std::invalid_argument("FriedmanTest: blocks of different sizes");
    const RankedBlock ranked = RankBlock(block);
    for (std::size_t j = 0; j < k; ++j) rankSums[j] += ranked.ranks[j];
    tieTerm += ranked.tieTerm;
  }
  const double n = static_cast<double>(blocks.size());
  const double kk = static_cast<double>(k);
  double squares = 0;
  for (const double sum : rankSums) {
    // Under no difference each rank sum expects N(k+1)/2; for N = 4 and k = 3 that is 8.
    const double offset = sum - n * (kk + 1) / 2;
    squares += offset * offset;
  }
  for (const double sum : rankSums) result.meanRanks.push_back(sum / n);
  // A block that is all ties cancels exactly: for k = 3, t = 3 adds 24, and 24 / 2 = 12 = 1·3·4,
  // so the denominator is 0 only when every block is all ties.
  const double denominator = n * kk * (kk + 1) - tieTerm / (kk - 1);
  // Written as a negation so that a NaN denominator also takes this branch.
  if (!(denominator > 0)) {
    result.statistic = result.pValue = std::numeric_limits<double>::quiet_NaN();
    return result;
  }
  result.statistic = 12 * squares / denominator;
  const boost::math::chi_squared_distribution<double> chiSquared(result.degreesOfFreedom);
  // The complement gives the upper tail directly, which keeps small p-values precise where 1 − cdf
  // would lose them.
  result.pValue = boost::math::cdf(boost::math::complement(chiSquared, result.statistic));
  return result;
}

}  // namespace sched
