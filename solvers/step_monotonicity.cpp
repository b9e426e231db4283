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
//
// The variant kinds. A release kind's step is g(max(C, r)) with g the step
// from the start time S; max(C, r) is non-decreasing in C, so the step is
// wherever g is non-decreasing over the start times met.
// Claim 3: release times alone: g is the base step of S, so Claims 1 and 2
//   hold with S for C; every start time meets |S| <= max(X, R), R = max |r|.
// Claim 4: the bounded step, 0 <= d <= D, is non-decreasing on all finite S
//   when b <= 0, and when 0 < b < 1 with d = 0 or d >= 2^-14 |a|. The step
//   is fl32(t), t = fl(h + S), h = fl(a - q), q = fl(b*e), e the computed
//   value of e* = min(max(S, d), D) - d (0 for S <= d, else rounded once).
//   e* is non-decreasing in S, 1-Lipschitz, 0 <= e* <= max(S, 0).
//   - b <= 0: e non-decreasing, so q non-increasing, h non-decreasing and
//     h + S increasing: t and the step are non-decreasing.
//   - S1 < S2 consecutive floats, gap D', both <= d: h = a, t = fl(a + S).
//   - d = 0: for S > 0, e = S and q = b*S exactly (D - 0 = D too), so the
//     step is the base step of S up to D, and constant h from D on; Claim 1
//     orders consecutive floats on each side and across D. For S <= 0 the
//     step is fl32(fl(a + S)) <= a, the base step of 0, itself <= the base
//     step of any S > 0 by Claim 1.
//   - 0 < b < 1, d >= 2^-14 |a|, S2 > d: |e_i - e*_i| <= 2^-64 e*_i,
//     |q_i - b e_i| <= 2^-64 b e_i, |h_i - (a - q_i)| <= 2^-64 |a - q_i|, so
//     with E = e*_2 <= S2:  h1 - h2 <= b*D' + 2^-61 b E + 2^-63 |a|. Then
//     h1 + S1 <= h2 + S2 as soon as (1 - b) D' >= 2^-61 E + 2^-63 |a|; with
//     1 - b >= 2^-24 and D' >= 2^-24 S2 (subnormals too) it is enough that
//     S2 (2^-48 - 2^-61) >= 2^-63 |a|, which S2 > d >= 2^-14 |a| gives.
//     (Below that ratio the rounding of h can outweigh the slope and put
//     the two values on either side of a float rounding boundary; such
//     instances go to the enumeration.)
//   Release and bounded together: Claim 4 for g, with max(C, r) before it.
// The bound for the variant kinds: a step starts from |S| <= max(X_k, R)
// (R = 0 without release times) and the first job from max(0, R); the
// bounded step adds at most (1 + |b|)|S| to |a|, since e* <= |S|. So
// X_1 = step bound of max(0, R), X_(k+1) = (A + K max(X_k, R))(1 + 2^-20)
// + 2^-148 with K = max (1 + |b_j|(1 + 2^-62)) for the bounded kinds.

#include "solvers/step_monotonicity.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace sched {

namespace {

// The variant data the proof assumes: finite release times, 0 <= d <= D with
// d finite (D may be +infinity).
bool VariantDataExpected(const JobInstance& instance) {
  if (HasReleaseTimes(instance.kind)) {
    for (int j = 0; j < instance.jobCount; ++j) {
      if (!std::isfinite(instance.releaseTime[j])) return false;
    }
  }
  if (HasBoundedShortening(instance.kind)) {
    const float d = instance.shorteningStart;
    const float dEnd = instance.shorteningEnd;
    if (!std::isfinite(d) || !(d >= 0) || !(dEnd >= d)) return false;
  }
  return true;
}

// Claim 4's condition for one job of a bounded kind.
bool BoundedStepMonotone(double a, double b, double d) {
  if (b <= 0) return true;
  if (!(b < 1)) return false;
  return d == 0 || d >= 0x1p-14 * std::fabs(a);
}

}  // namespace

StepMonotonicity CheckStepMonotonicity(const JobInstance& instance) {
  const int n = instance.jobCount;
  const InstanceKind kind = instance.kind;
  const bool bounded = HasBoundedShortening(kind);
  StepMonotonicity result;
  if (!VariantDataExpected(instance)) {
    result.completionBound = std::numeric_limits<double>::infinity();
    return result;
  }
  double largestBase = 0;     // A
  double largestGrowth = 0;   // K
  double largestRelease = 0;  // R
  for (int j = 0; j < n; ++j) {
    const double a = instance.baseTime[j];
    const double b = instance.shorteningRate[j];
    if (!std::isfinite(a) || !std::isfinite(b)) {
      result.completionBound = std::numeric_limits<double>::infinity();
      return result;
    }
    largestBase = std::fmax(largestBase, std::fabs(a));
    const double growth =
        bounded ? 1.0 + std::fabs(b) * (1.0 + 0x1p-62) : std::fabs(1.0 - b) + 0x1p-63 * std::fabs(b);
    largestGrowth = std::fmax(largestGrowth, growth);
    if (HasReleaseTimes(kind)) largestRelease = std::fmax(largestRelease, std::fabs(instance.releaseTime[j]));
  }

  constexpr double kMargin = 1.0 + 0x1p-20;
  const auto next = [&](double x) {
    return (largestBase + largestGrowth * std::fmax(x, largestRelease)) * kMargin + 0x1p-148;
  };
  // X_1: the first job's completion time.
  const double first = kind == InstanceKind::base ? largestBase : next(0);
  double startBound = first;  // X_k for k = 1 .. n-1: what a step starts from
  for (int k = 1; k < n - 1; ++k) startBound = next(startBound);
  const double bound = n > 1 ? next(startBound) : first;
  // Every start time: at most max(X_(n-1), R).
  const double largestStart = std::fmax(startBound, largestRelease);
  result.completionBound = std::fmax(bound, largestStart);
  result.overflowExcluded = bound <= FLT_MAX;

  for (int j = 0; j < n; ++j) {
    const double b = instance.shorteningRate[j];
    if (bounded) {
      if (!BoundedStepMonotone(instance.baseTime[j], b, instance.shorteningStart)) return result;
      continue;
    }
    if (b < 1) continue;
    const double a = std::fabs(static_cast<double>(instance.baseTime[j]));
    // The margin covers the rounding of the product.
    const bool constant = b == 1 && a > 0 && largestStart * (1.0 + 0x1p-40) <= 0x1p37 * a;
    if (!constant) return result;
    result.constantStep[j] = true;
  }
  result.holds = true;
  return result;
}

}  // namespace sched
