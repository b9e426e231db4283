// The operators of the generation cycle, each on its own with the draws its
// header states, and the table they are chosen from.

#include "solvers/genetic_operator_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace sched {
namespace {

Individual Record(std::vector<std::int8_t> genes) {
  Individual record{};
  std::copy(genes.begin(), genes.end(), record.genes.begin());
  return record;
}

TEST(RankedPairSelection, DrawsSecondParentThenBothSlots) {
  struct Case {
    std::int64_t size, pool, pair;
  } cases[] = {{5000, 1000, 0}, {5000, 1000, 499}, {31, 10, 4}, {1000000, 200000, 12345}};
  for (const Case& c : cases) {
    const RankedPairSelection select(c.size, c.pool);
    EXPECT_EQ(select.pairCount(), c.pool / 2);
    for (std::uint32_t seed : {1u, 77u, 123456789u}) {
      Rand15 random(seed);
      Rand15 expected(seed);
      const std::int32_t r1 = expected.rand15(), r2 = expected.rand15(), r3 = expected.rand15();
      const Mating mating = select(c.pair, random);
      EXPECT_EQ(random, expected);  // exactly three draws
      EXPECT_EQ(mating.first, c.pair);
      EXPECT_EQ(mating.second, ScaleInteger(r1, c.pool / 2, 2 * c.pair + 1));
      EXPECT_EQ(mating.childV, ScaleInteger(r2, c.size - 3 * c.pool, 3 * c.pool));
      EXPECT_EQ(mating.childW, ScaleInteger(r3, c.size - 3 * c.pool, 3 * c.pool));
      EXPECT_LE(mating.second, 3 * (c.pool / 2) - 2);
      EXPECT_GE(std::min(mating.childV, mating.childW), 3 * c.pool);
      EXPECT_LT(std::max(mating.childV, mating.childW), c.size);
    }
  }
}

TEST(PmxCrossoverOperator, UsesItsSegmentAndDrawsNothing) {
  const Individual parent1 = Record({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  const Individual parent2 = Record({3, 9, 2, 8, 5, 7, 0, 1, 6, 4});
  Individual v{}, w{};
  Rand15 random(5);
  PmxCrossoverOperator(4, 6)(parent1, parent2, v, w, 10, random);
  EXPECT_EQ(random, Rand15(5));
  EXPECT_EQ(v.genes, Record({0, 1, 2, 3, 5, 7, 6, 4, 8, 9}).genes);
  EXPECT_EQ(w.genes, Record({3, 9, 2, 8, 4, 5, 0, 1, 6, 7}).genes);
}

// One draw per pair; the exchanges happen exactly when the scaled draw is
// below the chance, on both children or twice on one record.
TEST(PairSwapMutation, OneDrawSwapsBothChildrenBelowTheChance) {
  const int n = 6;
  for (std::int32_t perMille : {-1, 0, 10, 500, 999, 1000, 1500}) {
    std::set<bool> outcomes;
    for (std::uint32_t seed = 1; seed < 400; ++seed) {
      Individual v = Record({0, 1, 2, 3, 4, 5});
      Individual w = Record({5, 4, 3, 2, 1, 0});
      Rand15 random(seed);
      Rand15 expected(seed);
      const bool mutates = ScaleInteger(expected.rand15(), 1000, 0) < perMille;
      const PairSwapMutation mutate(perMille);
      mutate(v, w, n, random);
      EXPECT_EQ(random, expected);
      EXPECT_EQ(v.genes, Record(mutates ? std::vector<std::int8_t>{0, 2, 1, 3, 4, 5}
                                        : std::vector<std::int8_t>{0, 1, 2, 3, 4, 5}).genes);
      EXPECT_EQ(w.genes, Record(mutates ? std::vector<std::int8_t>{5, 4, 3, 2, 0, 1}
                                        : std::vector<std::int8_t>{5, 4, 3, 2, 1, 0}).genes);
      outcomes.insert(mutates);
    }
    if (perMille <= 0) {
      EXPECT_EQ(outcomes, std::set<bool>{false});
    } else if (perMille >= 1000) {
      EXPECT_EQ(outcomes, std::set<bool>{true});
    } else if (perMille == 500) {
      EXPECT_EQ(outcomes.size(), 2u);
    }
  }
  Individual slot = Record({0, 1, 2, 3, 4, 5});
  Rand15 random(1);
  PairSwapMutation(1000)(slot, slot, n, random);
  EXPECT_EQ(slot.genes, Record({0, 2, 1, 3, 5, 4}).genes);
}

TEST(GeneticOperatorTable, RowZeroIsTheProgramsSchemeAndKeysAreUnique) {
  const GaSettings settings{5000, 20, 1000, 4, 6, 10};
  const ChosenOperators chosen = MakeOperators(settings);
  ASSERT_TRUE(std::holds_alternative<RankedPairSelection>(chosen.selection));
  EXPECT_EQ(std::get<RankedPairSelection>(chosen.selection).pairCount(), 500);
  EXPECT_TRUE(std::holds_alternative<PmxCrossoverOperator>(chosen.crossover));
  EXPECT_TRUE(std::holds_alternative<PairSwapMutation>(chosen.mutation));
  EXPECT_EQ(ParentSelectionRows()[0].key, "ranked-pairs");
  EXPECT_EQ(CrossoverRows()[0].key, "pmx");
  EXPECT_EQ(MutationRows()[0].key, "pair-swap");

  auto checkRows = [](auto rows) {
    std::set<std::string_view> keys;
    for (const auto& row : rows) {
      EXPECT_FALSE(row.key.empty());
      EXPECT_FALSE(row.polishName.empty());
      EXPECT_FALSE(row.englishName.empty());
      EXPECT_TRUE(keys.insert(row.key).second) << row.key;
      EXPECT_EQ(RowOfKey(rows, row.key), static_cast<int>(&row - rows.data()));
    }
    EXPECT_EQ(RowOfKey(rows, "no-such-operator"), -1);
  };
  checkRows(ParentSelectionRows());
  checkRows(CrossoverRows());
  checkRows(MutationRows());

  GaSettings outside = settings;
  outside.operators.crossover = static_cast<std::int32_t>(CrossoverRows().size());
  EXPECT_THROW(MakeOperators(outside), std::out_of_range);
}

}  // namespace
}  // namespace sched
