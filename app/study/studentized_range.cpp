/*
 * Computes the studentized range distribution function by integrating over the standard normal
 * with adaptive Gauss-Kronrod quadrature. The quantile finds its root with the TOMS 748 solver, so
 * each trial q costs one full integration.
 */
#include "app/study/studentized_range.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/tools/roots.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace sched {

double StudentizedRangeCdf(double q, int k) {
  if (k < 2) throw std::invalid_argument("StudentizedRangeCdf: fewer than two values");
  // Written as !(q > 0) so that a NaN q also returns 0 instead of reaching the integral.
  if (!(q > 0)) return 0;
  const boost::math::normal_distribution<double> normal;
  const auto integrand = [&](double z) {
    // Both branches give Phi(z) - Phi(z - q). When z - q > 0 both terms are near 1, so the branch
    // subtracts upper tails, Q(z - q) - Q(z), and keeps its digits.
    const double inside = z - q > 0 ? boost::math::cdf(boost::math::complement(normal, z - q)) -
                                          boost::math::cdf(boost::math::complement(normal, z))
                                    : boost::math::cdf(normal, z) - boost::math::cdf(normal, z - q);
    return boost::math::pdf(normal, z) * std::pow(inside, k - 1);
  };
  // The integrand is at most phi(z), below 1e-31 outside -12 <= z <= 12.
  constexpr double kReach = 12;
  constexpr unsigned kDepth = 15;
  constexpr double kTolerance = 1e-14;
  // Depth 15 and tolerance 1e-14 bound the adaptive splitting of [-12, 12] into smaller intervals.
  const double sum = boost::math::quadrature::gauss_kronrod<double, 31>::integrate(integrand, -kReach, kReach,
                                                                                     kDepth, kTolerance);
  const double result = static_cast<double>(k) * sum;
  // The result is clamped to [0, 1] because quadrature error can push the sum slightly past either
  // end.
  return std::min(1.0, std::max(0.0, result));
}

double StudentizedRangeQuantile(double p, int k) {
  // Written as a negation so that a NaN p is refused as well.
  if (!(p > 0 && p < 1)) throw std::invalid_argument("StudentizedRangeQuantile: p outside (0, 1)");
  if (k < 2) throw std::invalid_argument("StudentizedRangeQuantile: fewer than two values");
  // The difference rises with q. It equals -p at q = 0, where the distribution function is 0.
  const auto difference = [&](double q) { return StudentizedRangeCdf(q, k) - p; };
  // The range of k normal values stays below 40 but with a chance far smaller than a double holds.
  double low = 0, high = 1;
  while (difference(high) < 0 && high < 40) high *= 2;
  std::uintmax_t iterations = 200;
  // -p is passed as the low end's value, which saves one integration. The bracket doubles from 1
  // until the difference is not negative or high reaches 40 or more: 1, 2, 4, ..., 64 at most.
  // eps_tolerance(52) stops once the bracket is as narrow as a double allows, within 200
  // iterations.
  const auto [a, b] = boost::math::tools::toms748_solve(difference, low, high, -p, difference(high),
                                                         boost::math::tools::eps_tolerance<double>(52), iterations);
  // The midpoint of the final bracket [a, b].
  return (a + b) / 2;
}

}  // namespace sched
