/*
 * Computes the two-sided paired signed-rank test. Zero differences are dropped, and the rest are
 * ranked by absolute value with tied ranks averaged. W+ is summed in doubled ranks, so every value
 * stays a whole number. Up to kWilcoxonExactLimit differences the p-value comes from ExactPValue's
 * count of sign patterns; above it, NormalPValue gives it.
 */
#include "app/study/wilcoxon_signed_rank.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace sched {

namespace {

struct Ranked {
  std::vector<std::int64_t> doubledRanks;  // 2 x rank, so shared ranks stay whole
  std::vector<bool> positive;
  double tieTerm = 0;                      // sum of t^3 - t over groups of t shared ranks
};

// Sorting indices rather than values puts each rank at its difference's own position. Equal
// absolute values form one run, first..last, in the sorted order.
Ranked RankAbsoluteDifferences(const std::vector<double>& differences) {
  std::vector<std::size_t> order(differences.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::fabs(differences[a]) < std::fabs(differences[b]);
  });
  Ranked ranked;
  ranked.doubledRanks.resize(differences.size());
  ranked.positive.resize(differences.size());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t last = first;
    while (last + 1 < order.size() &&
           std::fabs(differences[order[last + 1]]) == std::fabs(differences[order[first]])) {
      ++last;
    }
    // Ranks first + 1 .. last + 1 share their mean; twice it is first + last + 2.
    const auto doubled = static_cast<std::int64_t>(first + last + 2);
    for (std::size_t k = first; k <= last; ++k) ranked.doubledRanks[order[k]] = doubled;
    // Three equal values at sorted positions 2..4 get doubled rank 2 + 4 + 2 = 8 (rank 4) and add
    // 27 - 3 = 24 to tieTerm; a lone value adds 0.
    const double t = static_cast<double>(last - first + 1);
    ranked.tieTerm += t * t * t - t;
    first = last + 1;
  }
  for (std::size_t i = 0; i < differences.size(); ++i) ranked.positive[i] = differences[i] > 0;
  return ranked;
}

// P(W+ <= w) and P(W+ >= w) over the 2^n sign patterns, in doubled units.
double ExactPValue(const Ranked& ranked, std::int64_t doubledWPlus) {
  // The doubled ranks sum to n(n+1) whatever the ties, 2550 for n = 50, so the table stays small.
  std::int64_t total = 0;
  for (const std::int64_t r : ranked.doubledRanks) total += r;
  std::vector<double> ways(static_cast<std::size_t>(total) + 1, 0.0);  // counts below 2^51: exact in a double
  ways[0] = 1;
  std::int64_t reach = 0;
  for (const std::int64_t r : ranked.doubledRanks) {
    reach += r;
    // Going down from reach keeps each rank used at most once per pattern, and reach limits the
    // loop to sums already possible.
    for (std::int64_t s = reach; s >= r; --s) ways[s] += ways[s - r];
  }
  double lower = 0, upper = 0;
  for (std::int64_t s = 0; s <= total; ++s) {
    if (s <= doubledWPlus) lower += ways[s];
    if (s >= doubledWPlus) upper += ways[s];
  }
  const double patterns = std::ldexp(1.0, static_cast<int>(ranked.doubledRanks.size()));
  // Both tails include w itself, so twice the smaller can pass 1 when w sits at the centre.
  return std::min(1.0, 2.0 * std::min(lower, upper) / patterns);
}

double NormalPValue(const Ranked& ranked, double wPlus) {
  const double n = static_cast<double>(ranked.doubledRanks.size());
  const double mean = n * (n + 1) / 4;
  const double variance = n * (n + 1) * (2 * n + 1) / 24 - ranked.tieTerm / 48;
  // The negated test also sends a NaN variance to p = 1.
  if (!(variance > 0)) return 1.0;
  const double offset = wPlus - mean;
  // With n = 51 the mean is 663, so a W+ of 700 gives an offset of 37, moved half a step toward
  // the mean to 36.5.
  const double correction = offset > 0 ? 0.5 : offset < 0 ? -0.5 : 0.0;
  const double z = (offset - correction) / std::sqrt(variance);
  const boost::math::normal_distribution<double> normal;
  const double lowerTail = boost::math::cdf(normal, z);
  const double upperTail = boost::math::cdf(boost::math::complement(normal, z));
  return std::min(1.0, 2.0 * std::min(lowerTail, upperTail));
}

}  // namespace

WilcoxonResult WilcoxonSignedRank(const std::vector<double>& x, const std::vector<double>& y) {
  if (x.size() != y.size()) throw std::invalid_argument("WilcoxonSignedRank: samples of different sizes");
  WilcoxonResult result;
  result.pairs = static_cast<std::int64_t>(x.size());
  std::vector<double> differences;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double d = x[i] - y[i];
    if (d != 0) differences.push_back(d);
  }
  result.nonZero = static_cast<std::int64_t>(differences.size());
  // With no non-zero difference, the defaults stand: wPlus 0, p-value 1, exact.
  if (differences.empty()) return result;

  const Ranked ranked = RankAbsoluteDifferences(differences);
  std::int64_t doubledWPlus = 0;
  for (std::size_t i = 0; i < differences.size(); ++i) {
    if (ranked.positive[i]) doubledWPlus += ranked.doubledRanks[i];
  }
  result.wPlus = static_cast<double>(doubledWPlus) / 2;
  result.exact = result.nonZero <= kWilcoxonExactLimit;
  result.pValue = result.exact ? ExactPValue(ranked, doubledWPlus) : NormalPValue(ranked, result.wPlus);
  return result;
}

}  // namespace sched
