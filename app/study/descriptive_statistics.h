#pragma once
// Mean, sample standard deviation (divisor n - 1), minimum, median (the mean
// of the two middle values for an even count) and maximum of a sample, as a
// study's tables show them. Computed with Boost.Math's statistics.

#include <cstdint>
#include <optional>
#include <vector>

namespace sched {

struct Description {
  std::int64_t count = 0;
  double mean = 0;
  std::optional<double> standardDeviation;  // none for fewer than two values
  double minimum = 0;
  double median = 0;
  double maximum = 0;
};

// The sample is taken by value: the median reorders it. None for an empty sample.
std::optional<Description> Describe(std::vector<double> sample);

}  // namespace sched
