#pragma once
// The Friedman rank test: do k treatments (a study's configurations) differ,
// judged over N blocks (its instances), each block ranked on its own?
//
// - Within a block the values are ranked from 1 (the least) to k; equal
//   values share the mean of their ranks (mid-ranks).
// - The statistic is R's friedman.test's, with its tie correction:
//     Q = 12 * sum_j (R_j - N(k+1)/2)^2 / (N k (k+1) - sum(t^3 - t) / (k - 1)),
//   R_j the rank sum of treatment j, the sum in the denominator over every
//   group of t equal values in every block. Without ties it is Friedman's
//   own 12 / (N k (k+1)) * sum R_j^2 - 3 N (k+1).
// - p = P(chi^2 with k - 1 degrees of freedom >= Q), the chi-squared
//   distribution Boost.Math's.
// - When every block is all ties (the denominator 0), Q and p are NaN, as R
//   gives them.
// Mean ranks (R_j / N) are what the post-hoc comparisons and the
// critical-difference diagram use (rank_comparisons.h).

#include <cstdint>
#include <vector>

namespace sched {

struct FriedmanResult {
  std::int64_t blocks = 0;      // N
  std::int64_t treatments = 0;  // k
  double statistic = 0;         // Q
  double degreesOfFreedom = 0;  // k - 1
  double pValue = 1;
  std::vector<double> meanRanks;  // per treatment, 1 = the least value in every block
};

// Mid-ranks of a sample, 1 for the least value.
std::vector<double> MidRanks(const std::vector<double>& values);

// blocks[b][j]: the value of treatment j in block b; at least one block, at
// least two treatments, every block as long as the first (else
// std::invalid_argument).
FriedmanResult FriedmanTest(const std::vector<std::vector<double>>& blocks);

}  // namespace sched
