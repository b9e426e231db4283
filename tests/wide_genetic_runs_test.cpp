// The genetic algorithm and the hybrid beyond 20 jobs, where the population
// holds records of 32 genes: runs at n = 25 and 30 on every kind of instance
// leave permutations whose reported makespans are the kind's makespans of
// their orders, and repeat exactly from the same seed. At n <= 20 the wide
// record gives the draws and records of the narrow one, so the choice of
// record by n changes no result. The initial fill is checked against the
// walk written out with a candidate copied per step.

#include "model/job_instance.h"
#include "model/makespan.h"
#include "solvers/generation_cycle.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/initial_population.h"
#include "solvers/population.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sched {
namespace {

// The default jobs, and jobs 20 .. 29 made up from them; release times spread
// over the first jobs' total, d and D inside it.
JobInstance Instance(InstanceKind kind, int n) {
  JobInstance instance = DefaultJobInstance();
  for (int j = 20; j < kJobCapacity; ++j) {
    instance.baseTime[j] = instance.baseTime[j - 20] * 0.75f + 13.0f * static_cast<float>(j);
    instance.shorteningRate[j] = instance.shorteningRate[j - 17] * 0.5f;
  }
  for (int j = 0; j < kJobCapacity; ++j) instance.releaseTime[j] = static_cast<float>((j * 7919) % 4000);
  instance.shorteningStart = 900;
  instance.shorteningEnd = 2600;
  instance.kind = kind;
  instance.jobCount = n;
  return instance;
}

bool IsPermutation(const std::int8_t* genes, int n) {
  std::vector<int> sorted(genes, genes + n);
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < n; ++i) {
    if (sorted[static_cast<std::size_t>(i)] != i) return false;
  }
  return true;
}

GaReport RunSeeded(const JobInstance& instance, const GaSettings& settings, std::uint32_t seed, Rand15& random) {
  random = Rand15::Seeded(seed);
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  GaReport report;
  RunGeneticAlgorithm({instance, settings, random, candidate, best, [] { return std::uint32_t{0}; }}, report);
  return report;
}

bool SameReport(const GaReport& x, const GaReport& y) {
  const auto same = [](const ReportedIndividual& a, const ReportedIndividual& b) {
    return std::bit_cast<std::uint32_t>(a.cmax) == std::bit_cast<std::uint32_t>(b.cmax) && a.genes == b.genes;
  };
  return same(x.summary->best, y.summary->best) && same(x.summary->second, y.summary->second) &&
         same(x.summary->pool, y.summary->pool) && same(x.summary->last, y.summary->last) &&
         std::bit_cast<std::uint32_t>(x.hybrid->hybridCmax) == std::bit_cast<std::uint32_t>(y.hybrid->hybridCmax) &&
         x.hybrid->hybridOrder == y.hybrid->hybridOrder;
}

TEST(WideGeneticRuns, EveryKindAt25And30Jobs) {
  const InstanceKind kinds[] = {InstanceKind::base, InstanceKind::releaseTimes, InstanceKind::boundedShortening,
                                InstanceKind::releaseAndBounded};
  for (const InstanceKind kind : kinds) {
    for (const int n : {25, 30}) {
      SCOPED_TRACE("kind " + std::to_string(static_cast<int>(kind)) + ", n " + std::to_string(n));
      const JobInstance instance = Instance(kind, n);
      GaSettings settings;
      settings.populationSize = 600;
      settings.generationCount = 8;
      settings.parentPoolSize = 120;
      settings.pmxFrom = 22;  // a segment only the wide record holds (two genes,
                              // the width at which PMX keeps permutations)
      settings.pmxTo = 24;
      settings.mutationPerMille = 300;
      Rand15 random(0);
      const GaReport report = RunSeeded(instance, settings, 77, random);
      ASSERT_TRUE(report.summary && report.hybrid);
      const GaSummary& s = *report.summary;
      for (const ReportedIndividual* r : {&s.best, &s.second, &s.pool, &s.last}) {
        EXPECT_TRUE(IsPermutation(r->genes.data(), n));
        EXPECT_EQ(r->cmax, MakespanOfSequence(instance, r->genes.data(), n));
        EXPECT_TRUE(std::all_of(r->genes.begin() + n, r->genes.end(), [](std::int8_t g) { return g == 0; }));
      }
      EXPECT_LE(s.best.cmax, s.second.cmax);
      EXPECT_LE(s.second.cmax, s.pool.cmax);
      EXPECT_LE(s.pool.cmax, s.last.cmax);
      EXPECT_TRUE(IsPermutation(report.hybrid->hybridOrder.data(), n));
      EXPECT_EQ(report.hybrid->hybridCmax, MakespanOfSequence(instance, report.hybrid->hybridOrder.data(), n));
      EXPECT_LE(report.hybrid->hybridCmax, s.best.cmax);

      Rand15 again(0);
      const GaReport repeated = RunSeeded(instance, settings, 77, again);
      EXPECT_TRUE(SameReport(report, repeated));
      EXPECT_EQ(random, again);
      Rand15 other(0);
      RunSeeded(instance, settings, 78, other);
      EXPECT_NE(random, other);
    }
  }
}

TEST(WideGeneticRuns, RefusesMoreThanThirtyJobsBeforeDrawing) {
  JobInstance instance = Instance(InstanceKind::base, kGaMaxJobs + 1);
  Rand15 random(0);
  EXPECT_THROW(RunSeeded(instance, GaSettings{}, 1, random), std::length_error);
  EXPECT_EQ(random, Rand15::Seeded(1));
}

// Both record types from the same state, cycle after cycle: the same random
// state, genes and makespans. Operators other than the default ones too.
TEST(WideGeneticRuns, WideRecordsRepeatTheNarrowOnesUpTo20Jobs) {
  struct Case {
    const char* what;
    InstanceKind kind;
    int jobs;
    GaSettings settings;
  } cases[] = {
      {"defaults, 10 jobs", InstanceKind::base, 10, GaSettings{2000, 0, 300, 4, 6, 10}},
      {"20 jobs, segment at the end", InstanceKind::releaseAndBounded, 20, GaSettings{900, 0, 200, 17, 20, 900}},
      {"tournament, OX, insertion", InstanceKind::releaseTimes, 16,
       GaSettings{700, 0, 150, 4, 6, 500, GaOperators{1, 2, 1}, 3}},
      {"drawn PMX, inversion", InstanceKind::boundedShortening, 20,
       GaSettings{700, 0, 150, 4, 6, 500, GaOperators{0, 1, 2}, 2}},
      {"CX", InstanceKind::base, 12, GaSettings{700, 0, 150, 4, 6, 500, GaOperators{0, 3, 0}, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const JobInstance instance = Instance(c.kind, c.jobs);
    Rand15 narrowRandom(2024), wideRandom(2024);
    JobOrder narrowCandidate = IdentityOrder(), narrowBest = IdentityOrder();
    JobOrder wideCandidate = IdentityOrder(), wideBest = IdentityOrder();
    Population narrow = ObtainPopulation(c.settings.populationSize);
    WidePopulation wide = ObtainPopulationOf<WideIndividual>(c.settings.populationSize);
    FillInitialPopulation(instance, narrowRandom, narrowCandidate, narrowBest, narrow);
    FillInitialPopulation(instance, wideRandom, wideCandidate, wideBest, wide);
    EXPECT_EQ(narrowCandidate, wideCandidate);
    EXPECT_EQ(narrowBest, wideBest);
    for (int g = 0; g <= 6; ++g) {
      if (g > 0) {
        RunGenerationCycle(instance, c.settings, narrowRandom, narrow);
        RunGenerationCycle(instance, c.settings, wideRandom, wide);
      }
      ASSERT_EQ(narrowRandom, wideRandom) << "generation " << g;
      for (int i = 0; i < c.settings.populationSize; ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(narrow[i].cmax), std::bit_cast<std::uint32_t>(wide[i].cmax))
            << "generation " << g << " record " << i;
        ASSERT_TRUE(std::equal(narrow[i].genes.begin(), narrow[i].genes.begin() + c.jobs, wide[i].genes.begin()))
            << "generation " << g << " record " << i;
      }
    }
  }
}

// The walk as written before it kept no candidate: the candidate copied from
// the best order at every step.
template <class Record>
void CopyingFill(const JobInstance& instance, Rand15& random, JobOrder& candidate, JobOrder& best,
                 std::vector<Record>& records) {
  const int n = instance.jobCount;
  for (Record& record : records) {
    for (int k = 1; k <= n - 1; ++k) {
      for (int m = 0; m <= n - k - 1; ++m) {
        candidate = best;
        std::swap(candidate[m], candidate[m + k]);
        if (DrawInteger(random, n - 1, 1) > n / 2) best = candidate;
      }
    }
    for (int x = 0; x < n; ++x) record.genes[x] = static_cast<std::int8_t>(candidate[x]);
    record.cmax = MakespanOfSequence(instance, record.genes.data(), n);
  }
}

template <class Record>
void ExpectFillAsCopyingWalk(int n, std::uint32_t seed, int size) {
  SCOPED_TRACE("n " + std::to_string(n) + ", seed " + std::to_string(seed));
  const JobInstance instance = Instance(InstanceKind::base, n);
  JobOrder start = IdentityOrder();
  std::reverse(start.begin() + 3, start.end());  // entries beyond n that must carry over too
  JobOrder candidate = start, best = start;
  JobOrder literalCandidate = start, literalBest = start;
  Rand15 random(seed), literalRandom(seed);
  PopulationOf<Record> population = ObtainPopulationOf<Record>(size);
  FillInitialPopulation(instance, random, candidate, best, population);
  std::vector<Record> literal(static_cast<std::size_t>(size));
  CopyingFill(instance, literalRandom, literalCandidate, literalBest, literal);
  EXPECT_EQ(random, literalRandom);
  EXPECT_EQ(candidate, literalCandidate);
  EXPECT_EQ(best, literalBest);
  // The population is sorted after its fill: compare the records as sets.
  const auto key = [n](const Record& r) {
    return std::make_pair(r.cmax, std::vector<std::int8_t>(r.genes.begin(), r.genes.begin() + n));
  };
  std::vector<std::pair<float, std::vector<std::int8_t>>> filled, expected;
  for (int i = 0; i < size; ++i) filled.push_back(key(population[i]));
  for (const Record& r : literal) expected.push_back(key(r));
  std::sort(filled.begin(), filled.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(filled, expected);
}

TEST(InitialFill, SameAsTheWalkThatCopiesItsCandidate) {
  for (const std::uint32_t seed : {1u, 99u, 123456u}) {
    for (const int n : {2, 3, 6, 10, 20}) ExpectFillAsCopyingWalk<Individual>(n, seed, 64);
    for (const int n : {20, 25, 30}) ExpectFillAsCopyingWalk<WideIndividual>(n, seed, 64);
  }
}

}  // namespace
}  // namespace sched
