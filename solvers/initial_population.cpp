#include "solvers/initial_population.h"

#include "model/makespan.h"
#include "solvers/population_sort.h"

#include <utility>

namespace sched {

void FillInitialPopulation(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                           Population& population, RunControl* control) {
  const int n = instance.jobCount;
  const std::int32_t size = population.size();
  for (std::int32_t l = 0; l < size; ++l) {
    if ((l & 0x3FF) == 0) CheckPoint(control, static_cast<double>(l) / size);
    for (int k = 1; k <= n - 1; ++k) {
      for (int m = 0; m <= n - k - 1; ++m) {
        candidate = best;
        std::swap(candidate[m], candidate[m + k]);
        const std::int64_t a = DrawInteger(random, n - 1, 1);
        if (a > n / 2) best = candidate;
      }
    }
    Individual& record = population[l];
    for (int x = 0; x < n; ++x) record.genes[x] = static_cast<std::int8_t>(candidate[x]);
    record.cmax = MakespanOfIndividual(instance, record);
  }
  SortPopulation(population, control);
}

}  // namespace sched
