/*
 * Runs one generation in a single loop. For each pair index c, record c is the first parent; the
 * loop draws a second parent and two child slots from 3 * parentPoolSize on, and fills both
 * children by PMX over [pmxFrom, pmxTo). RepairPass removes the duplicates that PMX leaves, one
 * shared draw may mutate both children, and both are rescored. After the last pair the whole
 * population is sorted, and every pair costs exactly four draws.
 */
#pragma once
// The generation cycle exactly as it was written before its operators had
// files of their own: selection, crossover and mutation inline in one loop,
// kept frozen so that the operators chosen by default can be compared with it
// draw for draw and record for record.

#include "model/job_instance.h"
#include "model/makespan.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"
#include "solvers/population.h"
#include "solvers/population_sort.h"

#include <cstdint>
#include <utility>

namespace sched::literal {

// Replaces each gene in [xBegin, xEnd) that equals child[d], following the mapping from segment[d]
// through one left-to-right scan of the segment. For example, with parents 0..9 and
// {3,9,2,8,5,7,0,1,6,4} and segment [4,6), childV holds 5,7 there plus a second 7 at position 7.
// For d = 5, val starts at 5; q = 4 holds 5, so val becomes 4, and position 7 gets 4.
inline void RepairPass(std::int8_t* child, const std::int8_t* segment, int d, int from, int to, int xBegin,
                       int xEnd) {
  for (int x = xBegin; x < xEnd; ++x) {
    if (child[x] != child[d]) continue;
    std::int8_t val = segment[d];
    for (int q = from; q < to; ++q) {
      if (child[q] == val) val = segment[q];
    }
    child[x] = val;
  }
}

inline void RunGenerationCycle(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                               Population& population) {
  const int n = instance.jobCount;
  const std::int64_t size = settings.populationSize;
  const std::int64_t pool = settings.parentPoolSize;
  const std::int64_t pairs = pool / 2;
  const std::int64_t childBase = 3 * pool;
  const int from = settings.pmxFrom;
  const int to = settings.pmxTo;
  for (std::int64_t c = 0; c < pairs; ++c) {
    // Draws are taken in a fixed order for each pair: second parent, slot v, slot w, then the
    // mutation chance.
    const std::int64_t p2 = DrawInteger(random, pairs, 2 * c + 1);
    const std::int64_t v = DrawInteger(random, size - childBase, childBase);
    const std::int64_t w = DrawInteger(random, size - childBase, childBase);
    std::int8_t* childV = population[v].genes.data();
    std::int8_t* childW = population[w].genes.data();
    const std::int8_t* parent1 = population[c].genes.data();
    const std::int8_t* parent2 = population[p2].genes.data();
    for (int x = 0; x < n; ++x) {
      childV[x] = parent1[x];
      childW[x] = parent2[x];
    }
    // Only entries from to to-1 are written or read, so to must not exceed kMaxJobs.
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
    // A draw below mutationPerMille mutates both children, so 0 or a negative chance never mutates
    // and 1000 always does; the draw is taken either way.
    if (DrawInteger(random, 1000, 0) < settings.mutationPerMille) {
      std::swap(childV[1], childV[2]);
      std::swap(childW[n - 2], childW[n - 1]);
    }
    population[v].cmax = MakespanOfIndividual(instance, population[v]);
    population[w].cmax = MakespanOfIndividual(instance, population[w]);
  }
  // Sorting once after all pairs keeps ranks fixed while pairs are formed; afterwards cmax ascends
  // with index.
  SortPopulation(population);
}

}  // namespace sched::literal
