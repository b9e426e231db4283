#pragma once
// The five numbers of a box plot of a sample: minimum, lower quartile,
// median, upper quartile, maximum. Quartiles interpolate linearly between
// the sorted values (the position q * (n - 1), the default of R and NumPy),
// so the median equals the tables' median.

#include <optional>
#include <vector>

namespace sched {

struct BoxPlotValues {
  double minimum = 0;
  double lowerQuartile = 0;
  double median = 0;
  double upperQuartile = 0;
  double maximum = 0;
  bool operator==(const BoxPlotValues&) const = default;
};

// None for an empty sample. The sample is taken by value: it is sorted.
std::optional<BoxPlotValues> BoxPlotOf(std::vector<double> sample);

}  // namespace sched
