#pragma once
// The studentized range distribution with infinite degrees of freedom: the
// range of k independent standard normal values. Its quantile is the q_alpha
// of the Nemenyi critical difference (rank_comparisons.h); Boost.Math has no
// such distribution, so the distribution function is integrated here with
// Boost.Math's adaptive Gauss-Kronrod quadrature:
//
//   P(range <= q) = k * Integral phi(z) * (Phi(z) - Phi(z - q))^(k-1) dz,
//
// phi and Phi the standard normal density and distribution function
// (Boost.Math's; the difference Phi(z) - Phi(z - q) taken between upper
// tails for z - q > 0, so that it keeps its digits where both are near 1).
// The integrand is below 1e-31 outside -12 <= z <= 12, which bounds the
// integral. The quantile is the root of P(q) = p by Boost.Math's TOMS 748
// solver. The distribution function agrees with values integrated by mpmath
// at 30 digits to 1e-12 relative; R's ptukey(q, k, Inf) is less exact (its
// Gauss-Legendre rule is off by up to 3e-7 relative at k = 20, q = 3.3), and
// R's qtukey stops its search at a step of 1e-4 (both checked in
// tests/study_comparison_test.cpp).

namespace sched {

// P(range of k standard normal values <= q); k >= 2 (else std::invalid_argument), 0 for q <= 0.
double StudentizedRangeCdf(double q, int k);

// The q with StudentizedRangeCdf(q, k) = p, for 0 < p < 1 (else std::invalid_argument).
double StudentizedRangeQuantile(double p, int k);

}  // namespace sched
