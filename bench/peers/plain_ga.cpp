// The program's genetic algorithm as a researcher would write it in plain
// C++: the same scheme and operators, with std::mt19937 for the draws and
// std::sort for the ranking. It does not reproduce the program's draws or its
// order among equal makespans; it does the same work per evaluation.
//   1. Initial population: an exchange walk from the identity order. For each
//      record, for distance k = 1 .. n-1 and position m = 0 .. n-k-1: the
//      candidate is the best order with positions m and m+k exchanged; a draw
//      a in 1 .. n-1 keeps it as the best order when a > n/2. The record is
//      the last candidate. Then the population is sorted by makespan.
//   2. Each generation, with N records, pool M and H = M/2 pairs: pair c
//      mates record c with record 2c+1+u (u uniform in 0 .. H-1); the two
//      children (PMX on the fixed segment [from, to)) replace records drawn
//      uniformly from 3M .. N-1; with probability perMille/1000 per pair,
//      genes 1 and 2 of the first child and genes n-2 and n-1 of the second
//      are exchanged. Then the population is sorted by makespan.
//   3. The makespan: C := a[o0]; C := float((a_j - b_j*C) + C) per next job,
//      in long double (the x87 80-bit format).
// Usage: plain_ga --case FILE --population N --generations G --pool M [--seed S]

#include "bench/peers/bench_case.h"
#include "bench/peers/plain_ga_operators.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <random>
#include <vector>

namespace {

using peers::PlainIndividual;
using peers::PlainOrder;
using peers::PlainMakespan;
using peers::PlainPmx;

void SortByMakespan(std::vector<PlainIndividual>& population) {
  std::sort(population.begin(), population.end(),
            [](const PlainIndividual& x, const PlainIndividual& y) { return x.cmax < y.cmax; });
}

std::vector<PlainIndividual> InitialPopulation(const peers::BenchCase& bench, int size, std::mt19937& random) {
  const int n = bench.jobs;
  std::uniform_int_distribution<int> step(1, n - 1);
  PlainOrder best{};
  for (int j = 0; j < n; ++j) best[j] = static_cast<std::int8_t>(j);
  PlainOrder candidate = best;
  std::vector<PlainIndividual> population(static_cast<std::size_t>(size));
  for (PlainIndividual& record : population) {
    for (int k = 1; k <= n - 1; ++k) {
      for (int m = 0; m + k < n; ++m) {
        candidate = best;
        std::swap(candidate[m], candidate[m + k]);
        if (step(random) > n / 2) best = candidate;
      }
    }
    record.genes = candidate;
    record.cmax = PlainMakespan(bench, candidate);
  }
  SortByMakespan(population);
  return population;
}

void Generation(const peers::BenchCase& bench, int pool, std::vector<PlainIndividual>& population,
                std::mt19937& random) {
  const int n = bench.jobs;
  const int pairs = pool / 2;
  const int size = static_cast<int>(population.size());
  std::uniform_int_distribution<int> partner(0, pairs - 1);
  std::uniform_int_distribution<int> slot(3 * pool, size - 1);
  std::uniform_int_distribution<int> perMille(0, 999);
  for (int c = 0; c < pairs; ++c) {
    const int second = 2 * c + 1 + partner(random);
    const int v = slot(random);
    const int w = slot(random);
    const PlainOrder& parent1 = population[c].genes;
    const PlainOrder& parent2 = population[second].genes;
    PlainIndividual childV{PlainPmx(parent1, parent2, bench.pmxFrom, bench.pmxTo, n), 0};
    PlainIndividual childW{PlainPmx(parent2, parent1, bench.pmxFrom, bench.pmxTo, n), 0};
    if (perMille(random) < bench.mutationPerMille) {
      std::swap(childV.genes[1], childV.genes[2]);
      std::swap(childW.genes[n - 2], childW.genes[n - 1]);
    }
    childV.cmax = PlainMakespan(bench, childV.genes);
    childW.cmax = PlainMakespan(bench, childW.genes);
    population[v] = childV;
    population[w] = childW;
  }
  SortByMakespan(population);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const peers::BenchCase bench = peers::ReadBenchCase(peers::Option(argc, argv, "--case", ""));
    if (bench.jobs > peers::kPlainMaxGenes) throw std::runtime_error("at most 20 jobs");
    const int size = static_cast<int>(peers::IntegerOption(argc, argv, "--population", 5000));
    const int generations = static_cast<int>(peers::IntegerOption(argc, argv, "--generations", 20));
    const int pool = static_cast<int>(peers::IntegerOption(argc, argv, "--pool", 1000));
    if (pool < 2 || 3 * pool >= size) throw std::runtime_error("needs 2 <= pool and 3*pool < population");
    std::mt19937 random(static_cast<std::uint32_t>(peers::IntegerOption(argc, argv, "--seed", 1)));

    const double start = peers::ProcessCpuSeconds();
    std::vector<PlainIndividual> population = InitialPopulation(bench, size, random);
    for (int g = 0; g < generations; ++g) Generation(bench, pool, population, random);
    const double cpuSeconds = peers::ProcessCpuSeconds() - start;
    peers::PrintResult(static_cast<long long>(size) + static_cast<long long>(generations) * (pool / 2) * 2,
                       cpuSeconds, population[0].cmax);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "plain_ga: %s\n", error.what());
    return 1;
  }
}
