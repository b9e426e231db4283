/*
 * Holm-adjusts p-values in input order. For example, p = {0.01, 0.04, 0.03}: sorted products are
 * 0.03, 0.06, 0.04, and the running maximum turns them into 0.03, 0.06, 0.06. An empty input gives
 * an empty result.
 */
#include "app/study/holm_correction.h"

#include <algorithm>
#include <numeric>

namespace sched {

std::vector<double> HolmAdjusted(const std::vector<double>& pValues) {
  const std::size_t m = pValues.size();
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return pValues[a] < pValues[b]; });
  std::vector<double> adjusted(m);
  double runningMaximum = 0;
  for (std::size_t i = 0; i < m; ++i) {
    runningMaximum = std::max(runningMaximum, static_cast<double>(m - i) * pValues[order[i]]);
    adjusted[order[i]] = std::min(1.0, runningMaximum);
  }
  return adjusted;
}

}  // namespace sched
