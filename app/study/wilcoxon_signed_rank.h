#pragma once
// The paired Wilcoxon signed-rank test, two-sided, as a study compares every
// configuration with the best one over the same instances and replicates.
//
// Conventions:
// - Zero differences are dropped before ranking (Wilcoxon's own rule, also
//   R's wilcox.test default); n counts the differences that remain.
// - Equal absolute differences share the mean of their ranks.
// - W+ is the sum of the ranks of the positive differences.
// - p-value: for n <= 50, exact: under the null hypothesis every difference
//   is positive or negative with chance 1/2, independently, the ranks as
//   observed (shared ranks included), so W+ is counted over all 2^n sign
//   patterns; p = min(1, 2 * min(P(W+ <= w), P(W+ >= w))). Above 50, the
//   normal approximation with the tie correction of the variance,
//   n(n+1)(2n+1)/24 - sum(t^3 - t)/48 over groups of t equal ranks, and a
//   continuity correction of 1/2 towards the mean; the normal distribution
//   is Boost.Math's.
// - No difference left (n = 0): p = 1.

#include <cstdint>
#include <vector>

namespace sched {

struct WilcoxonResult {
  std::int64_t pairs = 0;     // pairs compared
  std::int64_t nonZero = 0;   // n: pairs with a non-zero difference
  double wPlus = 0;           // W+
  double pValue = 1;
  bool exact = true;          // false: normal approximation
};

inline constexpr std::int64_t kWilcoxonExactLimit = 50;

// x[i] - y[i] over the pairs; x and y of equal length.
WilcoxonResult WilcoxonSignedRank(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace sched
