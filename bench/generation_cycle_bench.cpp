// Speed of the genetic algorithm, every figure in CPU time and side by side in
// one run, so that runs on one machine compare as ratios:
//   1. the children loop of a cycle (selection, crossover, mutation and both
//      makespans of every pair) against its floor: the same draws, the same
//      PMX and pair swap and the same extended-precision makespan on the same
//      parents, with nothing else (no operator seam, children written to two
//      records of the loop's own instead of their drawn slots);
//   2. the sort that ends a cycle, per cycle, and at large settings the
//      scheme as the program runs it (listing the places out of order first)
//      against the plain scheme alone, on the pairs of the same generations;
//   3. the initial fill (walks, makespans and the sort), its walks built as
//      packed permutations two records at a time against made step by step
//      on the order, with the records of both compared;
//   4. whole runs (RunGeneticAlgorithm: fill, cycles, hybrid), as evaluations
//      per second (N + generations * M makespans).
// Each figure is the least over several repeats of the same work.
// Usage: generation_cycle_bench [repeats]

#include "model/job_instance.h"
#include "model/makespan_step.h"
#include "model/rand15.h"
#include "solvers/generation_cycle.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/initial_population.h"
#include "solvers/pmx_crossover.h"
#include "solvers/population.h"
#include "solvers/population_sort.h"
#include "solvers/sort_nearly_sorted_pairs.h"
#include "solvers/sort_pairs.h"

#include <time.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace sched {
namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double LeastOf(int repeats, const std::function<void()>& work) {
  double least = 1e300;
  for (int r = 0; r < repeats; ++r) {
    const double start = CpuSeconds();
    work();
    least = std::min(least, CpuSeconds() - start);
  }
  return least;
}

JobInstance WithJobs(int n) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = n;
  return instance;
}

// The floor of one cycle's children: the default operators' draws and work
// written out in one loop, children kept in two local records.
float FloorPairs(const JobInstance& instance, const GaSettings& settings, Rand15& random,
                 const Population& population) {
  const int n = instance.jobCount;
  const std::int64_t pairs = settings.parentPoolSize / 2;
  const std::int64_t childBase = 3 * static_cast<std::int64_t>(settings.parentPoolSize);
  const std::int64_t childSpan = settings.populationSize - childBase;
  Individual v{}, w{};
  float sink = 0;
  for (std::int64_t c = 0; c < pairs; ++c) {
    const std::int64_t p2 = ScaleInteger(random.rand15(), pairs, 2 * c + 1);
    sink += static_cast<float>(ScaleInteger(random.rand15(), childSpan, childBase) +
                               ScaleInteger(random.rand15(), childSpan, childBase));
    PmxCrossover(population[c].genes.data(), population[p2].genes.data(), v.genes.data(), w.genes.data(),
                 settings.pmxFrom, settings.pmxTo, n);
    if (ScaleInteger(random.rand15(), 1000, 0) < settings.mutationPerMille) {
      std::swap(v.genes[1], v.genes[2]);
      std::swap(w.genes[n - 2], w.genes[n - 1]);
    }
    for (Individual* child : {&v, &w}) {
      float cmax = instance.baseTime[child->genes[0]];
      for (int k = 1; k < n; ++k) {
        const int j = child->genes[k];
        cmax = MakespanStep(cmax, instance.baseTime[j], instance.shorteningRate[j]);
      }
      child->cmax = CheckedMakespan(cmax);
    }
    sink += v.cmax + w.cmax;
  }
  return sink;
}

void ChildrenLoop(int repeats) {
  std::printf("## Children loop against its floor (default instance, N 5000, M 1000, 20 cycles' pairs)\n\n");
  std::printf("| n | children loop | floor | loop / floor | sort per cycle |\n|---|---|---|---|---|\n");
  for (const int n : {10, 20}) {
    const JobInstance instance = WithJobs(n);
    const GaSettings settings;
    constexpr int kCycles = 20;
    Rand15 start = Rand15::AtProgramStart();
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    Population filled = ObtainPopulation(settings.populationSize);
    FillInitialPopulation(instance, start, candidate, best, filled);
    Population work = ObtainPopulation(settings.populationSize);
    const auto reset = [&] {
      for (std::int32_t i = 0; i < settings.populationSize; ++i) work[i] = filled[i];
    };
    const double children = static_cast<double>(kCycles) * (settings.parentPoolSize / 2) * 2;
    double loop = 1e300, sort = 1e300;
    for (int r = 0; r < repeats; ++r) {
      reset();
      Rand15 random = start;
      double pairsTime = 0, sortTime = 0;
      for (int g = 0; g < kCycles; ++g) {
        const double t0 = CpuSeconds();
        RunGenerationPairs(instance, settings, random, work);
        const double t1 = CpuSeconds();
        SortPopulation(work);
        sortTime += CpuSeconds() - t1;
        pairsTime += t1 - t0;
      }
      loop = std::min(loop, pairsTime);
      sort = std::min(sort, sortTime);
    }
    // The floor reads the parents of each cycle from the cycles run above's
    // starting population; its draws are the same in number and kind.
    volatile float sink = 0;
    const double floor = LeastOf(repeats, [&] {
      Rand15 random = start;
      for (int g = 0; g < kCycles; ++g) sink = sink + FloorPairs(instance, settings, random, filled);
    });
    std::printf("| %d | %.1f ns/child | %.1f ns/child | %.2f | %.3f ms |\n", n, loop / children * 1e9,
                floor / children * 1e9, loop / floor, sort / kCycles * 1e3);
  }
}

// The pairs each cycle's sort starts from (ranked makespans and records),
// for `cycles` cycles of a run of the given shape.
std::vector<std::vector<std::uint64_t>> PairsBeforeEachSort(int n, std::int32_t size, std::int32_t pool, int cycles) {
  const JobInstance instance = WithJobs(n);
  GaSettings settings;
  settings.populationSize = size;
  settings.parentPoolSize = pool;
  Rand15 random = Rand15::Seeded(1);
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  Population population = ObtainPopulation(size);
  FillInitialPopulation(instance, random, candidate, best, population);
  std::vector<std::vector<std::uint64_t>> before;
  for (int g = 0; g < cycles; ++g) {
    RunGenerationPairs(instance, settings, random, population);
    std::vector<std::uint64_t> pairs(static_cast<std::size_t>(size));
    for (std::int32_t i = 0; i < size; ++i) {
      pairs[static_cast<std::size_t>(i)] =
          static_cast<std::uint64_t>(i) << 32 | std::bit_cast<std::uint32_t>(population[i].cmax);
    }
    before.push_back(std::move(pairs));
    SortPopulation(population);
  }
  return before;
}

void SortWays(int repeats) {
  std::printf("\n## The sort after a cycle: listing the places out of order first, against the plain scheme\n\n");
  std::printf("| settings (population/generations/pool), n = 10 | as the program sorts | plain scheme | plain / program |\n"
              "|---|---|---|---|\n");
  struct Shape {
    const char* name;
    std::int32_t size, pool;
    int cycles;
  };
  for (const Shape shape : {Shape{"100000/100/1000", 100000, 1000, 100}, Shape{"100000/20/20000", 100000, 20000, 20},
                            Shape{"default 5000/20/1000", 5000, 1000, 20}}) {
    const auto before = PairsBeforeEachSort(10, shape.size, shape.pool, shape.cycles);
    std::vector<std::uint64_t> pairs;
    std::vector<std::uint32_t> words(static_cast<std::size_t>(shape.size));
    double listing = 1e300, plain = 1e300;
    for (int r = 0; r < repeats; ++r) {
      double listingTime = 0, plainTime = 0;
      for (const auto& start : before) {
        pairs = start;
        double t0 = CpuSeconds();
        SortPairsListingFirst(pairs.data(), words.data(), shape.size, nullptr);
        listingTime += CpuSeconds() - t0;
        pairs = start;
        t0 = CpuSeconds();
        SortPairs(pairs.data(), words.data(), 0, shape.size - 1, nullptr);
        plainTime += CpuSeconds() - t0;
      }
      listing = std::min(listing, listingTime);
      plain = std::min(plain, plainTime);
    }
    const double cycles = static_cast<double>(before.size());
    std::printf("| %s | %.3f ms | %.3f ms | %.2f |\n", shape.name, listing / cycles * 1e3, plain / cycles * 1e3,
                plain / listing);
  }
}

void FillWays(int repeats) {
  std::printf("\n## The initial fill: packed walks, two records at a time, against walks step by step\n\n");
  std::printf("| population | n | packed | step by step | step by step / packed | same records |\n"
              "|---|---|---|---|---|---|\n");
  struct Shape {
    std::int32_t size;
    int jobs;
  };
  for (const Shape shape : {Shape{5000, 10}, Shape{5000, 20}, Shape{100000, 10}}) {
    const JobInstance instance = WithJobs(shape.jobs);
    Population packed = ObtainPopulation(shape.size);
    Population stepped = ObtainPopulation(shape.size);
    const auto fill = [&](Population& population, FillWalk walk) {
      Rand15 random = Rand15::Seeded(1);
      JobOrder candidate = IdentityOrder(), best = IdentityOrder();
      FillInitialPopulation(instance, random, candidate, best, population, nullptr, walk);
    };
    double packedTime = 1e300, steppedTime = 1e300;
    for (int r = 0; r < repeats; ++r) {
      packedTime = std::min(packedTime, LeastOf(1, [&] { fill(packed, FillWalk::packedWhereItApplies); }));
      steppedTime = std::min(steppedTime, LeastOf(1, [&] { fill(stepped, FillWalk::stepByStep); }));
    }
    bool same = true;
    for (std::int32_t i = 0; i < shape.size && same; ++i) {
      same = packed[i].cmax == stepped[i].cmax &&
             std::equal(packed[i].genes.begin(), packed[i].genes.begin() + shape.jobs, stepped[i].genes.begin());
    }
    std::printf("| %d | %d | %.2f ms | %.2f ms | %.2f | %s |\n", shape.size, shape.jobs, packedTime * 1e3,
                steppedTime * 1e3, steppedTime / packedTime, same ? "yes" : "NO");
  }
}

struct RunShape {
  const char* name;
  int jobs;
  std::int32_t populationSize;
  std::int32_t generationCount;
  std::int32_t parentPoolSize;
  int repeats;
};

void WholeRuns(int repeats) {
  std::printf("\n## Whole runs (RunGeneticAlgorithm, default instance, seed 1)\n\n");
  std::printf("| settings (population/generations/pool) | n | run | evaluations/s | best Cmax |\n"
              "|---|---|---|---|---|\n");
  const RunShape shapes[] = {
      {"default 5000/20/1000", 10, 5000, 20, 1000, repeats},
      {"default 5000/20/1000", 20, 5000, 20, 1000, repeats},
      {"100000/100/1000", 10, 100000, 100, 1000, std::max(1, repeats / 3)},
      {"100000/20/20000", 10, 100000, 20, 20000, std::max(1, repeats / 3)},
      {"default 5000/20/1000", 30, 5000, 20, 1000, repeats},
  };
  for (const RunShape& shape : shapes) {
    const JobInstance instance = WithJobs(shape.jobs);
    GaSettings settings;
    settings.populationSize = shape.populationSize;
    settings.generationCount = shape.generationCount;
    settings.parentPoolSize = shape.parentPoolSize;
    GaReport report;
    const double seconds = LeastOf(shape.repeats, [&] {
      Rand15 random = Rand15::Seeded(1);
      JobOrder candidate = IdentityOrder(), best = IdentityOrder();
      report = {};
      RunGeneticAlgorithm({instance, settings, random, candidate, best, [] { return std::uint32_t{0}; }}, report);
    });
    const double evaluations =
        static_cast<double>(shape.populationSize) +
        static_cast<double>(shape.generationCount) * (shape.parentPoolSize / 2) * 2;
    std::printf("| %s | %d | %.2f ms | %.0f k | %.6f |\n", shape.name, shape.jobs, seconds * 1e3,
                evaluations / seconds / 1e3, static_cast<double>(report.summary->best.cmax));
  }
}

}  // namespace
}  // namespace sched

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  std::printf("# generation_cycle_bench (CPU time, least of %d repeats)\n\n", repeats);
  sched::ChildrenLoop(repeats);
  sched::SortWays(std::max(1, repeats / 3));
  sched::FillWays(repeats);
  sched::WholeRuns(repeats);
  return 0;
}
