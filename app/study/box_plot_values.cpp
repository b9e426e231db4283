/*
 * Computes a box plot's five numbers by sorting a copy of the sample and interpolating each
 * quartile at position q * (n - 1).
 */
#include "app/study/box_plot_values.h"

#include <algorithm>
#include <cmath>

namespace sched {

std::optional<BoxPlotValues> BoxPlotOf(std::vector<double> sample) {
  if (sample.empty()) return std::nullopt;
  std::sort(sample.begin(), sample.end());
  const auto quantile = [&](double q) {
    // For example, with n = 6 and q = 0.25 the position is 1.25, so below = 1, above = 2, share =
    // 0.25, and the result is s[1] + 0.25 * (s[2] - s[1]). With n = 1 above is clamped to 0.
    const double position = q * static_cast<double>(sample.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sample.size() - 1);
    const double share = position - static_cast<double>(below);
    return sample[below] + share * (sample[above] - sample[below]);
  };
  return BoxPlotValues{sample.front(), quantile(0.25), quantile(0.5), quantile(0.75), sample.back()};
}

}  // namespace sched
