#include "solvers/exhaustive_search.h"

#include "model/makespan.h"
#include "solvers/elapsed_time.h"
#include "solvers/subset_dp_search.h"

#include <utility>

namespace sched {

namespace {

void Reverse(std::int16_t* front, std::int16_t* back) {
  while (front < back) std::swap(*front++, *back--);
}

}  // namespace

bool NextPermutation(std::int16_t* first, std::int16_t* last) {
  const std::ptrdiff_t m = last - first;
  if (m < 2) return false;
  std::ptrdiff_t i = m - 2;
  while (i >= 0 && !(first[i] < first[i + 1])) --i;
  if (i < 0) {
    Reverse(first, last - 1);
    return false;
  }
  std::ptrdiff_t j = m - 1;
  while (!(first[i] < first[j])) --j;
  std::swap(first[i], first[j]);
  Reverse(first + i + 1, last - 1);
  return true;
}

Extended Factorial(double x) {
  if (x == 0) return 1;
  return static_cast<Extended>(x) * Factorial(x - 1);
}

float SearchAllOrdersLiteral(const JobInstance& instance, JobOrder& best, RunControl* control) {
  const int n = instance.jobCount;
  JobOrder searchOrder = IdentityOrder();
  float searchCmax = MakespanOfOrder(instance, searchOrder);
  for (int i = 0; i < n; ++i) best[i] = searchOrder[i];

  const Extended steps = Factorial(n);
  const auto total = static_cast<std::uint64_t>(steps);
  for (std::uint64_t counter = 1; static_cast<Extended>(counter) <= steps; ++counter) {
    NextPermutation(searchOrder.data(), searchOrder.data() + n);
    const float value = MakespanOfOrder(instance, searchOrder);
    if (value < searchCmax) {
      searchCmax = value;
      for (int i = 0; i < n; ++i) best[i] = searchOrder[i];
    }
    if ((counter & 0xFFFF) == 0) CheckPoint(control, static_cast<double>(counter) / static_cast<double>(total));
  }
  return searchCmax;
}

ExhaustiveResult RunExhaustiveSearch(const JobInstance& instance, JobOrder& best, MillisecondClock clock,
                                     RunControl* control) {
  EnsureExtendedPrecisionFpu();
  const float searchStartSeconds = StartReading(clock());
  const float searchCmax = SearchBestOrder(instance, best, control);
  return {searchCmax, ElapsedSeconds(searchStartSeconds, clock())};
}

}  // namespace sched
