// PMX crossover with its repair, and the draws of one cycle.

#include "solvers/generation_cycle.h"
#include "solvers/pmx_crossover.h"

#include "model/makespan.h"
#include "solvers/generation_record.h"
#include "solvers/genetic_operator_table.h"
#include "solvers/initial_population.h"
#include "tests/generation_cycle_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace sched {
namespace {

using Genes = std::vector<std::int8_t>;

// In the first case, the second child is parent2 with 4,5 placed at positions 4 and 5, which
// repeats 4 at position 9. The repair starts from parent2's 5, finds 5 at position 5 and maps on
// to 7, giving 3 9 2 8 4 5 0 1 6 7.
TEST(PmxCrossover, WorkedExamples) {
  struct Case {
    Genes parent1, parent2, childV, childW;
  } cases[] = {
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 9, 2, 8, 5, 7, 0, 1, 6, 4},
       {0, 1, 2, 3, 5, 7, 6, 4, 8, 9}, {3, 9, 2, 8, 4, 5, 0, 1, 6, 7}},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 3, 0, 1, 6, 8, 4, 5, 7, 9},
       {0, 1, 2, 3, 6, 8, 4, 7, 5, 9}, {2, 3, 0, 1, 4, 5, 6, 8, 7, 9}},
      // Segments that are permutations of each other need no repair.
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
       {0, 1, 2, 3, 5, 4, 6, 7, 8, 9}, {9, 8, 7, 6, 4, 5, 3, 2, 1, 0}},
  };
  for (const Case& c : cases) {
    Genes v(10), w(10);
    PmxCrossover(c.parent1.data(), c.parent2.data(), v.data(), w.data(), 4, 6, 10);
    EXPECT_EQ(v, c.childV);
    EXPECT_EQ(w, c.childW);
  }
}

// Both children are written into one buffer, and the result equals the first case's second child,
// so the writes for w land last.
TEST(PmxCrossover, SameSlotKeepsTheSecondChild) {
  const Genes parent1{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Genes parent2{3, 9, 2, 8, 5, 7, 0, 1, 6, 4};
  Genes slot(10);
  PmxCrossover(parent1.data(), parent2.data(), slot.data(), slot.data(), 4, 6, 10);
  EXPECT_EQ(slot, (Genes{3, 9, 2, 8, 4, 5, 0, 1, 6, 7}));
}

// Shuffled parents are tried for every n from 6 to 20 and every two-gene segment starting at most
// at n - 3; a child that repeats or loses any job fails at once.
TEST(PmxCrossover, ChildrenArePermutationsAtEverySegment) {
  Rand15 source(12345);
  for (int n = 6; n <= 20; ++n) {
    for (int from = 0; from + 2 <= n - 1; ++from) {
      for (int trial = 0; trial < 50; ++trial) {
        Genes p1(n), p2(n);
        for (int i = 0; i < n; ++i) p1[i] = p2[i] = static_cast<std::int8_t>(i);
        // Fisher–Yates shuffle: index i is exchanged with an index drawn from 0 to i.
        for (int i = n - 1; i > 0; --i) {
          std::swap(p1[i], p1[DrawInteger(source, i + 1, 0)]);
          std::swap(p2[i], p2[DrawInteger(source, i + 1, 0)]);
        }
        Genes v(n), w(n);
        PmxCrossover(p1.data(), p2.data(), v.data(), w.data(), from, from + 2, n);
        for (const Genes* child : {&v, &w}) {
          std::vector<int> seen(n, 0);
          for (std::int8_t g : *child) ++seen[g];
          ASSERT_EQ(seen, std::vector<int>(n, 1)) << "n=" << n << " from=" << from;
        }
        // The segment's genes come from the other parent, whatever the repair does outside it.
        EXPECT_EQ(v[from], p2[from]);
        EXPECT_EQ(w[from + 1], p1[from + 1]);
      }
    }
  }
}

TEST(GenerationCycle, DrawsFourPerPairAndKeepsPopulationSorted) {
  JobInstance instance = DefaultJobInstance();
  GaSettings settings;  // N 5000, M 1000: 500 pairs
  Rand15 source = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  Population population = ObtainPopulation(settings.populationSize);
  FillInitialPopulation(instance, source, candidate, best, population);

  // Each pair takes four draws, so 2000 steps in all, counting the mutation draw even when nothing
  // mutates.
  Rand15 expected = source;
  for (int i = 0; i < 2000; ++i) expected.rand15();
  RunGenerationCycle(instance, settings, source, population);
  EXPECT_EQ(source.State(), expected.State());
  for (int i = 0; i < settings.populationSize; ++i) {
    // Every record's stored makespan must match a fresh computation, which shows that each
    // rewritten child was rescored.
    ASSERT_EQ(population[i].cmax, MakespanOfIndividual(instance, population[i])) << i;
    if (i > 0) {
      ASSERT_LE(population[i - 1].cmax, population[i].cmax) << i;
    }
  }
}

// The cycle with its default operators against the frozen literal cycle, from
// the same filled population and random state: after every generation the
// random state, every record's genes and makespan, and the generation record
// agree exactly.
TEST(GenerationCycle, DefaultOperatorsMatchTheLiteralCycle) {
  // Settings are positional: population, generations, pool, segment start, segment end, mutation
  // per mille. With {31, 0, 10, 3, 5, 500} children start at 30 and slot 30 is the only one. With
  // a pool of 1 the pair count is 1 / 2 = 0, so only the sort runs.
  struct Case {
    const char* what;
    std::uint32_t seed;  // 0: the source at program start
    int jobs;
    GaSettings settings;
    int generations;
  } cases[] = {
      {"defaults", 0, 10, GaSettings{}, 6},
      {"6 jobs, segment at 0, never mutates", 7, 6, GaSettings{200, 0, 30, 0, 2, 0}, 8},
      {"20 jobs, segment at the end, always mutates", 99, 20, GaSettings{300, 0, 40, 17, 19, 1000}, 8},
      {"one child slot: v = w every pair", 4242, 8, GaSettings{31, 0, 10, 3, 5, 500}, 10},
      {"13 jobs, negative chance", 31337, 13, GaSettings{1000, 0, 333, 5, 7, -5}, 5},
      {"pool of one: no pairs", 5, 7, GaSettings{10, 0, 1, 1, 3, 10}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.jobs;
    const GaSettings& settings = c.settings;
    Rand15 seamRandom = c.seed == 0 ? Rand15::AtProgramStart() : Rand15(c.seed);
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    Population seam = ObtainPopulation(settings.populationSize);
    FillInitialPopulation(instance, seamRandom, candidate, best, seam);
    Population literal = ObtainPopulation(settings.populationSize);
    // Both populations and both sources start identical, so any later difference comes from the
    // two cycles themselves.
    for (std::int32_t i = 0; i < settings.populationSize; ++i) literal[i] = seam[i];
    Rand15 literalRandom = seamRandom;

    for (int g = 1; g <= c.generations; ++g) {
      RunGenerationCycle(instance, settings, seamRandom, seam);
      literal::RunGenerationCycle(instance, settings, literalRandom, literal);
      // Random states are checked before the records, so a difference in draw count is reported
      // first.
      ASSERT_EQ(seamRandom.State(), literalRandom.State()) << "generation " << g;
      for (int i = 0; i < settings.populationSize; ++i) {
        ASSERT_EQ(seam[i].cmax, literal[i].cmax) << "generation " << g << " record " << i;
        // Only the first c.jobs genes are compared, because the instance uses no more.
        ASSERT_TRUE(std::equal(seam[i].genes.begin(), seam[i].genes.begin() + c.jobs, literal[i].genes.begin()))
            << "generation " << g << " record " << i;
      }
      // Summaries taken with generation g and zero milliseconds must agree as well.
      const GenerationRecord a = RecordGeneration(seam, g, 0);
      const GenerationRecord b = RecordGeneration(literal, g, 0);
      ASSERT_EQ(a.best, b.best);
      ASSERT_EQ(a.mean, b.mean);
      ASSERT_EQ(a.worst, b.worst);
    }
  }
}

// Each operator set has one index outside its table: one past the last selection row, crossover
// -1, or one past the last mutation row.
TEST(GenerationCycle, RefusesAnOperatorOutsideItsTableBeforeDrawing) {
  JobInstance instance = DefaultJobInstance();
  GaSettings settings{100, 1, 20, 4, 6, 10};
  Rand15 random(3);
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  Population population = ObtainPopulation(settings.populationSize);
  FillInitialPopulation(instance, random, candidate, best, population);
  const auto selections = static_cast<std::int32_t>(ParentSelectionRows().size());
  const auto mutations = static_cast<std::int32_t>(MutationRows().size());
  for (GaOperators operators : {GaOperators{selections, 0, 0}, GaOperators{0, -1, 0}, GaOperators{0, 0, mutations}}) {
    settings.operators = operators;
    const Rand15 before = random;
    // The throw must come before any draw, which leaves the source equal to its copy.
    EXPECT_THROW(RunGenerationCycle(instance, settings, random, population), std::out_of_range);
    EXPECT_EQ(random, before);
  }
}

}  // namespace
}  // namespace sched
