// The initial population: the exchange walk from the best order, record by
// record, and the sort that ends it.

#include "solvers/initial_population.h"

#include "model/makespan.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sched
