/*
 * Computes a sample's count, extremes, mean, sample standard deviation and median with Boost.Math.
 * The deviation is left empty for a single value.
 */
#include "app/study/descriptive_statistics.h"

#include <boost/math/statistics/univariate_statistics.hpp>

#include <algorithm>
#include <cmath>

namespace sched {

std::optional<Description> Describe(std::vector<double> sample) {
  if (sample.empty()) return std::nullopt;
  Description d;
  d.count = static_cast<std::int64_t>(sample.size());
  const auto [minimum, maximum] = std::minmax_element(sample.begin(), sample.end());
  d.minimum = *minimum;
  d.maximum = *maximum;
  // Boost's sample variance divides by n - 1, so it needs two values. A single value is its own
  // mean.
  if (sample.size() >= 2) {
    const auto [mean, variance] = boost::math::statistics::mean_and_sample_variance(sample);
    d.mean = mean;
    d.standardDeviation = std::sqrt(variance);
  } else {
    d.mean = sample.front();
  }
  // median may reorder the copy, which is why it runs after the extremes are read and why the
  // sample is taken by value.
  d.median = boost::math::statistics::median(sample);
  return d;
}

}  // namespace sched
