#include "solvers/generation_cycle.h"

#include "model/makespan.h"
#include "solvers/population_sort.h"

#include <utility>

namespace sched {

namespace {

// For every gene of `child` outside [from, to) that repeats the gene at
// segment position d, follows the mapping of `segment` once in ascending
// order and writes the job it ends on.
void RepairPass(std::int8_t* child, const std::int8_t* segment, int d, int from, int to, int xBegin, int xEnd) {
  for (int x = xBegin; x < xEnd; ++x) {
    if (child[x] != child[d]) continue;
    std::int8_t val = segment[d];
    for (int q = from; q < to; ++q) {
      if (child[q] == val) val = segment[q];
    }
    child[x] = val;
  }
}

}  // namespace

void PmxCrossover(const std::int8_t* parent1, const std::int8_t* parent2, std::int8_t* childV, std::int8_t* childW,
                  int from, int to, int n) {
  for (int x = 0; x < n; ++x) {
    childV[x] = parent1[x];
    childW[x] = parent2[x];
  }
  std::int8_t segment1[kMaxJobs];
  std::int8_t segment2[kMaxJobs];
  for (int q = from; q < to; ++q) {
    segment1[q] = parent1[q];
    segment2[q] = parent2[q];
  }
  for (int q = from; q < to; ++q) {
    childV[q] = segment2[q];
    childW[q] = segment1[q];
  }
  for (int d = from; d < to; ++d) {
    RepairPass(childV, segment1, d, from, to, 0, from);
    RepairPass(childV, segment1, d, from, to, to, n);
    RepairPass(childW, segment2, d, from, to, 0, from);
    RepairPass(childW, segment2, d, from, to, to, n);
  }
}

void RunGenerationCycle(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                        Population& population, RunControl* control) {
  const int n = instance.jobCount;
  const std::int64_t size = settings.populationSize;
  const std::int64_t pool = settings.parentPoolSize;
  const std::int64_t pairs = pool / 2;
  const std::int64_t childBase = 3 * pool;
  for (std::int64_t c = 0; c < pairs; ++c) {
    if ((c & 0xFFFF) == 0xFFFF && control != nullptr && control->CancelRequested()) throw RunCancelled();
    const std::int64_t p2 = DrawInteger(random, pairs, 2 * c + 1);
    const std::int64_t v = DrawInteger(random, size - childBase, childBase);
    const std::int64_t w = DrawInteger(random, size - childBase, childBase);
    Individual& childV = population[v];
    Individual& childW = population[w];
    PmxCrossover(population[c].genes.data(), population[p2].genes.data(), childV.genes.data(), childW.genes.data(),
                 settings.pmxFrom, settings.pmxTo, n);
    if (DrawInteger(random, 1000, 0) < settings.mutationPerMille) {
      std::swap(childV.genes[1], childV.genes[2]);
      std::swap(childW.genes[n - 2], childW.genes[n - 1]);
    }
    childV.cmax = MakespanOfIndividual(instance, childV);
    childW.cmax = MakespanOfIndividual(instance, childW);
  }
  SortPopulation(population, control);
}

}  // namespace sched
