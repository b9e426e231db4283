// Why the step is monotone, and the per-instance check.
//
// Notation: fl() rounds to the extended format (64-bit significand) to
// nearest, fl32() to float (to +-infinity beyond its range); both are
// non-decreasing. For float operands b*C is exact (48 bits), and the extended
// exponent range is so wide that nothing here is subnormal in it, so
// |fl(x) - x| <= 2^-64 |x|. The step is
//   u = fl(a - b*C),  t = fl(u + C),  step(C) = fl32(t),
// and s = a + (1 - b)*C is its exact value.
//
// Claim 1: b < 1 gives a non-decreasing step on all finite C.
//   It is enough to take consecutive floats C1 < C2, with D = C2 - C1: both
//   are multiples of D and |C1|, |C2| <= 2^24 D (subnormals and the binade
//   edges included). Write h_i = a - b*C_i and u_i, t_i for their values.
//   - b <= 0: h is non-decreasing in C, so u1 <= u2, u1 + C1 < u2 + C2, and
//     t1 <= t2 and step(C1) <= step(C2) follow since fl, fl32 are monotone.
//   - 0 < b < 1: b is a float, so 1 - b >= 2^-24. If u1 - u2 <= D then
//     u1 + C1 <= u2 + C2, and again t1 <= t2. Otherwise, with
//     H = max |h_i|: D < u1 - u2 <= (h1 - h2) + 2^-63 H = b*D + 2^-63 H, so
//     2^-24 D <= (1 - b) D < 2^-63 H, D < 2^-39 H and |C_i| < 2^-15 H.
//     Since |h_i| <= |a| + |C_i|, H < 2|a|: a is not 0 and C is tiny next
//     to it. Then
//       |t_i - a| <= (1 - b)|C_i| + |u_i - h_i| + |t_i - (u_i + C_i)|
//                 <  2^-39 H + 2^-64 H + 2^-64 * 2|a|  <  2^-37 |a|,
//     while every real within 2^-25 |a| of a rounds to a in float (a's
//     float neighbours lie at least 2^-24 |a| away: below a power of two,
//     next to FLT_MAX and among subnormals too). So step(C1) = step(C2) = a.
//
// Claim 2: b = 1 with |C| <= 2^37 |a| gives step(C) = a exactly.
//   h = a - C and |u - h| <= 2^-64 (1 + 2^37)|a| < 2^-26.9 |a|, so
//   u + C = a + (u - h) lies that close to a, t within another 2^-63 |a|:
//   closer to a than 2^-25 |a|, hence step(C) = a. (A rate above 1 is left to
//   the enumeration: the bound below is at least |a| itself, so (b - 1)|C|
//   could reach 2^-23 |a|, enough to change the result.)
//
// The completion-time bound. With A = max |a_j| and
// K = max (|1 - b_j| + 2^-63 |b_j|), one step takes |C| <= X to
//   |t| <= (|a| + |1 - b| X + 2^-64 (|a| + |b| X)) / (1 - 2^-64),
//   |step(C)| <= |t| (1 + 2^-24) + 2^-149,
// so X_1 = A, X_(k+1) = (A + K X_k)(1 + 2^-20) + 2^-148 bounds the k-th
// completion time of every order; the factor and the added term also cover
// the rounding of this double arithmetic. X_k grows with k. Rate-1 jobs are
// checked against X_(n-1), the largest completion time a step starts from;
// no order can overflow when X_n <= FLT_MAX.

#include "solvers/step_monotonicity.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace sched {

StepMonotonicity CheckStepMonotonicity(const JobInstance& instance) {
  const int n = instance.jobCount;
  StepMonotonicity result;
  double largestBase = 0;   // A
  double largestGrowth = 0; // K
  for (int j = 0; j < n; ++j) {
    const double a = instance.baseTime[j];
    const double b = instance.shorteningRate[j];
    if (!std::isfinite(a) || !std::isfinite(b)) {
      result.completionBound = std::numeric_limits<double>::infinity();
      return result;
    }
    largestBase = std::fmax(largestBase, std::fabs(a));
    largestGrowth = std::fmax(largestGrowth, std::fabs(1.0 - b) + 0x1p-63 * std::fabs(b));
  }

  constexpr double kMargin = 1.0 + 0x1p-20;
  double startBound = largestBase;  // X_k for k = 1 .. n-1: what a step starts from
  for (int k = 1; k < n - 1; ++k) startBound = (largestBase + largestGrowth * startBound) * kMargin + 0x1p-148;
  const double bound = n > 1 ? (largestBase + largestGrowth * startBound) * kMargin + 0x1p-148 : largestBase;
  result.completionBound = bound;
  result.overflowExcluded = bound <= FLT_MAX;

  for (int j = 0; j < n; ++j) {
    const double b = instance.shorteningRate[j];
    if (b < 1) continue;
    const double a = std::fabs(static_cast<double>(instance.baseTime[j]));
    // The margin covers the rounding of the product.
    const bool constant = b == 1 && a > 0 && startBound * (1.0 + 0x1p-40) <= 0x1p37 * a;
    if (!constant) return result;
    result.constantStep[j] = true;
  }
  result.holds = true;
  return result;
}

}  // namespace sched
