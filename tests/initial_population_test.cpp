// The initial population: the exchange walk from the best order, record by
// record, and the sort that ends it.

#include "solvers/initial_population.h"

#include "model/makespan.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sched {
namespace {

std::vector<int> Genes(const Individual& record, int n) { return {record.genes.begin(), record.genes.begin() + n}; }
std::vector<int> FirstN(const JobOrder& order, int n) { return {order.begin(), order.begin() + n}; }

Rand15 AdvancedBy(Rand15 source, long draws) {
  for (long i = 0; i < draws; ++i) source.rand15();
  return source;
}

TEST(InitialFill, FirstIndividualAfterProgramStart) {
  const JobInstance instance = DefaultJobInstance();
  Rand15 source = Rand15::AtProgramStart();
  // The walk's first kept exchange is the eighth step, drawn as 22948.
  Rand15 peek = source;
  for (int step = 1; step <= 7; ++step) EXPECT_LT(peek.rand15(), 18205) << step;
  EXPECT_EQ(peek.rand15(), 22948);

  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  Population population = ObtainPopulation(1);
  FillInitialPopulation(instance, source, candidate, best, population);
  EXPECT_EQ(Genes(population[0], 10), (std::vector<int>{7, 8, 6, 4, 9, 1, 3, 0, 5, 2}));
  EXPECT_EQ(FirstN(best, 10), (std::vector<int>{2, 8, 6, 4, 9, 1, 3, 0, 5, 7}));
  EXPECT_EQ(FirstN(candidate, 10), Genes(population[0], 10));
  EXPECT_EQ(population[0].cmax, MakespanOfIndividual(instance, population[0]));
  EXPECT_EQ(source.State(), AdvancedBy(Rand15::AtProgramStart(), 45).State());
}

TEST(InitialFill, DefaultPopulationAfterItsSort) {
  const JobInstance instance = DefaultJobInstance();
  Rand15 source = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  Population population = ObtainPopulation(5000);
  FillInitialPopulation(instance, source, candidate, best, population);

  EXPECT_EQ(population[0].cmax, 3540.830322265625f);
  EXPECT_EQ(Genes(population[0], 10), (std::vector<int>{7, 1, 3, 9, 8, 2, 4, 5, 6, 0}));
  for (int i = 1; i < 5000; ++i) ASSERT_LE(population[i - 1].cmax, population[i].cmax) << i;
  EXPECT_EQ(source.State(), AdvancedBy(Rand15::AtProgramStart(), 5000L * 45).State());
}

TEST(InitialFill, WalkWithNoKeptExchange) {
  // Six jobs: an exchange stands when the draw is at least 19661. Find a
  // position in the sequence where the next 15 draws all fall below it.
  Rand15 source = Rand15::AtProgramStart();
  for (;;) {
    Rand15 probe = source;
    bool allBelow = true;
    for (int i = 0; i < 15 && allBelow; ++i) allBelow = probe.rand15() < 19661;
    if (allBelow) break;
    source.rand15();
  }
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  Population population = ObtainPopulation(1);
  FillInitialPopulation(instance, source, candidate, best, population);
  EXPECT_EQ(FirstN(best, 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Genes(population[0], 6), (std::vector<int>{5, 1, 2, 3, 4, 0}));
}

// The walk as written: every candidate a copy of the best order with one
// exchange, the draw deciding whether it becomes the best.
struct LiteralFill {
  std::vector<std::vector<int>> genes;
  JobOrder candidate;
  JobOrder best;
  Rand15 source;
};
LiteralFill FillLiterally(int n, std::int32_t size, Rand15 source, JobOrder best) {
  LiteralFill fill{{}, best, best, source};
  for (std::int32_t l = 0; l < size; ++l) {
    for (int k = 1; k <= n - 1; ++k) {
      for (int m = 0; m + k <= n - 1; ++m) {
        fill.candidate = fill.best;
        std::swap(fill.candidate[m], fill.candidate[m + k]);
        const long a = 1 + static_cast<long>(fill.source.rand15()) * (n - 1) / 32768;
        if (a > n / 2) fill.best = fill.candidate;
      }
    }
    fill.genes.push_back(FirstN(fill.candidate, n));
  }
  return fill;
}

TEST(InitialFill, EveryRecordAsTheLiteralWalkForEveryJobCount) {
  // Two to twenty jobs take the packed walk, two records at a time; 21 the
  // step-by-step one. Odd sizes end with a record walked alone; 1025 records
  // pass a look at the cancel flag. The start order is not the identity.
  for (int n = 2; n <= 21; ++n) {
    for (const std::int32_t size : {1, 2, 3, 1025}) {
      JobInstance instance = DefaultJobInstance();
      instance.jobCount = n;
      JobOrder start = IdentityOrder();
      for (int x = 0; x < n; ++x) start[x] = static_cast<std::int16_t>((x * 7 + 3) % n);
      const Rand15 source = AdvancedBy(Rand15::AtProgramStart(), 1000L * n + size);
      const LiteralFill expected = FillLiterally(n, size, source, start);

      Rand15 random = source;
      JobOrder candidate = IdentityOrder();
      JobOrder best = start;
      WidePopulation population = ObtainPopulationOf<WideIndividual>(size);
      FillInitialPopulation(instance, random, candidate, best, population);
      std::vector<std::vector<int>> stored;
      for (std::int32_t l = 0; l < size; ++l) {
        const WideIndividual& record = population.data()[l];
        stored.push_back({record.genes.begin(), record.genes.begin() + n});
        JobOrder order = IdentityOrder();
        for (int x = 0; x < n; ++x) order[x] = record.genes[x];
        ASSERT_EQ(record.cmax, MakespanOfOrder(instance, order)) << n << " " << l;
      }
      ASSERT_EQ(stored, expected.genes) << n << " jobs, " << size << " records";
      EXPECT_EQ(FirstN(best, n), FirstN(expected.best, n)) << n;
      EXPECT_EQ(FirstN(candidate, n), FirstN(expected.candidate, n)) << n;
      EXPECT_EQ(random.State(), expected.source.State()) << n;
    }
  }
}

}  // namespace
}  // namespace sched
