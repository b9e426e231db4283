// The population: the initial exchange walk, the sort's order among ties,
// and the refusals before a run.

#include "solvers/population.h"

#include "solvers/initial_population.h"
#include "solvers/population_sort.h"
#include "solvers/run_settings_check.h"

#include "model/errors.h"
#include "model/makespan.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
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

Individual Record(int tag, float cmax) {
  Individual record{};
  record.genes[0] = static_cast<std::int8_t>(tag);
  record.cmax = cmax;
  return record;
}

std::vector<int> Tags(const std::vector<Individual>& records) {
  std::vector<int> tags;
  for (const Individual& r : records) tags.push_back(r.genes[0]);
  return tags;
}

TEST(SortPopulation, OrderAmongTiesFollowsTheScheme) {
  // A, B, C, D with makespans 3, 1, 2, 1 become D, B, C, A.
  std::vector<Individual> records{Record(0, 3), Record(1, 1), Record(2, 2), Record(3, 1)};
  SortPopulation(records.data(), 0, 3);
  EXPECT_EQ(Tags(records), (std::vector<int>{3, 1, 2, 0}));

  std::vector<Individual> equal;
  for (int i = 0; i < 6; ++i) equal.push_back(Record(i, 5));
  SortPopulation(equal.data(), 0, 5);
  EXPECT_EQ(Tags(equal), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // left >= right: untouched.
  std::vector<Individual> pair{Record(0, 9), Record(1, 1)};
  SortPopulation(pair.data(), 1, 0);
  EXPECT_EQ(Tags(pair), (std::vector<int>{0, 1}));
}

TEST(SortPopulation, LongRunOfEqualMakespansDoesNotNestDeeply) {
  // 2 000 000 equal records: the literal scheme would nest once per record.
  std::vector<Individual> records(2000000, Record(0, 1.0f));
  records.back().cmax = 0.5f;
  SortPopulation(records.data(), 0, static_cast<std::int64_t>(records.size()) - 1);
  EXPECT_EQ(records.front().cmax, 0.5f);
  EXPECT_EQ(records.back().cmax, 1.0f);
}

TEST(ObtainPopulation, RefusedBeforeAllocatingWhenItCannotFit) {
  EXPECT_THROW(ObtainPopulation(INT32_MAX, 24u * 1024 * 1024 * 1024), OutOfMemoryError);
  EXPECT_THROW(ObtainPopulation(1000, PopulationBytes(1000) - 1), OutOfMemoryError);
  EXPECT_EQ(ObtainPopulation(1000, PopulationBytes(1000)).size(), 1000);
  try {
    ObtainPopulation(1000, 0);
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Out of memory");
  }
}

TEST(CheckRunSettings, RefusesSettingsThatIndexOutsideThePopulation) {
  struct Case {
    std::int32_t population, pool;
    bool refused;
  } cases[] = {
      {5000, 1000, false}, {5000, 1666, false}, {5000, 1667, true}, {3001, 1000, false}, {3000, 1000, true},
      {50, 10, false},     {2, 0, false},       {1, 0, true},       {0, 0, true},        {5000, -2, true},
      {-3, 0, true},       {INT32_MAX, INT32_MAX / 3, false},     {INT32_MAX, INT32_MAX, true},
  };
  for (const Case& c : cases) {
    GaSettings settings;
    settings.populationSize = c.population;
    settings.parentPoolSize = c.pool;
    if (c.refused) {
      EXPECT_THROW(CheckRunSettings(settings), SettingsError) << c.population << " " << c.pool;
    } else {
      EXPECT_NO_THROW(CheckRunSettings(settings)) << c.population << " " << c.pool;
    }
  }
  GaSettings settings;
  settings.populationSize = 2000;
  settings.parentPoolSize = 1000;
  try {
    CheckRunSettings(settings);
    ADD_FAILURE();
  } catch (const SettingsError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("pula rodzicielska"), std::string::npos) << message;
    EXPECT_NE(message.find("liczba osobników"), std::string::npos) << message;
    EXPECT_NE(message.find("3 · 1000 ≥ 2000"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace sched
