// The operators of the generation cycle, each on its own with the draws its
// header states, and the table they are chosen from.

#include "solvers/genetic_operator_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <random>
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

// ---- The operators to choose from: a case worked by hand for each, then
// properties over random parents for every n the type holds.

// Seeded sources and their first draws (Rand15(state), nothing dropped):
//   Rand15(7):  2424 31604 10557  7276  9515 ...
//   Rand15(11): 3809 30742 21197   477 19010 27263 24070 25684 ...
//   Rand15(42): 14544 24056 29925 21512 18870 ...
TEST(OperatorDraws, TheSeededSourcesGiveTheDrawsTheCasesWorkWith) {
  const std::map<std::uint32_t, std::vector<std::int32_t>> draws = {
      {7, {2424, 31604, 10557, 7276, 9515}},
      {11, {3809, 30742, 21197, 477, 19010, 27263, 24070, 25684}},
      {42, {14544, 24056, 29925, 21512, 18870}}};
  for (const auto& [state, values] : draws) {
    Rand15 random(state);
    for (const std::int32_t value : values) EXPECT_EQ(random.rand15(), value) << state;
  }
}

// Both crossovers that draw a segment, on
//   parent1 = 0 1 2 3 4 5 6 7,  parent2 = 3 7 5 1 6 0 2 4,  Rand15(42):
//   cut points among 0..8: floor(14544*9/32768) = 3, floor(24056*8/32768) = 5,
//   5 >= 3 so 6: segment [3, 6), two draws.
// PMX, child v = parent2's segment (1 6 0) in place, parent1 elsewhere mapped
// through 1->3, 6->4, 0->5:  x0: 0->5;  x1: 1->3;  x2: 2;  x6: 6->4;  x7: 7
//   v = 5 3 2 1 6 0 4 7
// child w = parent1's segment (3 4 5), parent2 elsewhere through 3->1, 4->6,
// 5->0:  x0: 3->1;  x1: 7;  x2: 5->0;  x6: 2;  x7: 4->6
//   w = 1 7 0 3 4 5 2 6
// OX, child v = parent1's segment (3 4 5) in place, the rest in parent2's
// order without 3, 4, 5: 7 1 6 0 2 into positions 0 1 2 6 7
//   v = 7 1 6 3 4 5 0 2
// child w = parent2's segment (1 6 0), the rest in parent1's order: 2 3 4 5 7
//   w = 2 3 4 1 6 0 5 7
TEST(SegmentCrossovers, WorkedCaseOnSegmentThreeToSix) {
  const Individual parent1 = Record({0, 1, 2, 3, 4, 5, 6, 7});
  const Individual parent2 = Record({3, 7, 5, 1, 6, 0, 2, 4});
  Rand15 after(42);
  after.rand15();
  after.rand15();
  {
    Individual v{}, w{};
    Rand15 random(42);
    DrawnPmxCrossover()(parent1, parent2, v, w, 8, random);
    EXPECT_EQ(random, after);
    EXPECT_EQ(v.genes, Record({5, 3, 2, 1, 6, 0, 4, 7}).genes);
    EXPECT_EQ(w.genes, Record({1, 7, 0, 3, 4, 5, 2, 6}).genes);
  }
  {
    Individual v{}, w{};
    Rand15 random(42);
    OrderCrossover()(parent1, parent2, v, w, 8, random);
    EXPECT_EQ(random, after);
    EXPECT_EQ(v.genes, Record({7, 1, 6, 3, 4, 5, 0, 2}).genes);
    EXPECT_EQ(w.genes, Record({2, 3, 4, 1, 6, 0, 5, 7}).genes);
  }
}

// CX draws nothing. parent1 = 0 1 2 3 4 5 6 7, parent2 = 1 2 0 4 3 7 5 6:
//   cycle 0: x0 -> parent2 has 1, parent1 has 1 at x1 -> 2 at x2 -> 0 at x0: {0 1 2}
//   cycle 1: x3 -> 4 at x4 -> 3 at x3: {3 4}
//   cycle 2: x5 -> 7 at x7 -> 6 at x6 -> 5 at x5: {5 6 7}
//   v: cycles 0 and 2 from parent1, cycle 1 from parent2 = 0 1 2 4 3 5 6 7
//   w: the other way round                              = 1 2 0 3 4 7 5 6
// With the parents exchanged the cycles are the same positions (parent1's
// places are then looked up through a permutation other than the identity).
TEST(CycleCrossover, WorkedCasesDrawNothing) {
  const Individual a = Record({0, 1, 2, 3, 4, 5, 6, 7});
  const Individual b = Record({1, 2, 0, 4, 3, 7, 5, 6});
  struct Case {
    const Individual& parent1;
    const Individual& parent2;
    std::vector<std::int8_t> v, w;
  } cases[] = {{a, b, {0, 1, 2, 4, 3, 5, 6, 7}, {1, 2, 0, 3, 4, 7, 5, 6}},
               {b, a, {1, 2, 0, 3, 4, 7, 5, 6}, {0, 1, 2, 4, 3, 5, 6, 7}}};
  for (const Case& c : cases) {
    Individual v{}, w{};
    Rand15 random(9);
    CycleCrossoverOperator()(c.parent1, c.parent2, v, w, 8, random);
    EXPECT_EQ(random, Rand15(9));
    EXPECT_EQ(v.genes, Record(c.v).genes);
    EXPECT_EQ(w.genes, Record(c.w).genes);
  }
}

// Insertion, chance 1000, v = 0..7, w = 7..0, Rand15(42):
//   r4 = 14544: floor(14544*1000/32768) = 443 < 1000, both mutate
//   v: floor(24056*8/32768) = 5, floor(29925*7/32768) = 6 >= 5 so 7:
//      the 5 moves to position 7                  v = 0 1 2 3 4 6 7 5
//   w: floor(21512*8/32768) = 5, floor(18870*7/32768) = 4 < 5 so 4:
//      w[5] = 2 moves to position 4               w = 7 6 5 4 2 3 1 0
// Inversion, chance 1000, the same children, Rand15(7):
//   r4 = 2424: 73 < 1000, both mutate
//   v: floor(31604*8/32768) = 7, floor(10557*7/32768) = 2: reverse 2..7
//                                                 v = 0 1 7 6 5 4 3 2
//   w: floor(7276*8/32768) = 1, floor(9515*7/32768) = 2 >= 1 so 3: reverse 1..3
//                                                 w = 7 4 5 6 3 2 1 0
// With chance 443 the first case does not mutate (443 < 443 fails) and draws
// r4 alone; with 444 it does.
TEST(PositionMutations, WorkedCases) {
  struct Case {
    const char* name;
    int mutation;  // row of the mutation table
    std::uint32_t state;
    std::int32_t perMille;
    std::vector<std::int8_t> v, w;
    int draws;
  } cases[] = {
      {"insertion", 1, 42, 1000, {0, 1, 2, 3, 4, 6, 7, 5}, {7, 6, 5, 4, 2, 3, 1, 0}, 5},
      {"insertion just mutates", 1, 42, 444, {0, 1, 2, 3, 4, 6, 7, 5}, {7, 6, 5, 4, 2, 3, 1, 0}, 5},
      {"insertion just does not", 1, 42, 443, {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, 1},
      {"inversion", 2, 7, 1000, {0, 1, 7, 6, 5, 4, 3, 2}, {7, 4, 5, 6, 3, 2, 1, 0}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GaSettings settings;
    settings.mutationPerMille = c.perMille;
    settings.operators.mutation = c.mutation;
    const Mutation mutation = MakeOperators(settings).mutation;
    Individual v = Record({0, 1, 2, 3, 4, 5, 6, 7});
    Individual w = Record({7, 6, 5, 4, 3, 2, 1, 0});
    Rand15 random(c.state);
    std::visit([&](const auto& mutate) { mutate(v, w, 8, random); }, mutation);
    Rand15 expected(c.state);
    for (int i = 0; i < c.draws; ++i) expected.rand15();
    EXPECT_EQ(random, expected);
    EXPECT_EQ(v.genes, Record(c.v).genes);
    EXPECT_EQ(w.genes, Record(c.w).genes);
  }
}

// Tournament, N = 100, M = 10 (5 pairs, candidates 0..29, slots 30..99),
// k = 3, Rand15(11):
//   first:  floor(3809*30/32768) = 3, floor(30742*30/32768) = 28,
//           floor(21197*30/32768) = 19: the best (smallest) is 3
//   second: floor(477*30/32768) = 0, floor(19010*30/32768) = 17,
//           floor(27263*30/32768) = 24: 0
//   slots:  30 + floor(24070*70/32768) = 81, 30 + floor(25684*70/32768) = 84
TEST(TournamentSelection, WorkedCase) {
  const TournamentSelection select(100, 10, 3);
  EXPECT_EQ(select.pairCount(), 5);
  Rand15 random(11);
  const Mating mating = select(2, random);
  Rand15 expected(11);
  for (int i = 0; i < 8; ++i) expected.rand15();
  EXPECT_EQ(random, expected);
  EXPECT_EQ(mating.first, 3);
  EXPECT_EQ(mating.second, 0);
  EXPECT_EQ(mating.childV, 81);
  EXPECT_EQ(mating.childW, 84);
}

// Random parents: genes 0..n-1 shuffled, genes beyond n marked so that any
// write there shows.
struct RandomParents {
  std::mt19937 engine{20261216};

  Individual Permutation(int n) {
    Individual record{};
    for (int x = 0; x < kMaxJobs; ++x) record.genes[static_cast<std::size_t>(x)] = static_cast<std::int8_t>(x);
    std::shuffle(record.genes.begin(), record.genes.begin() + n, engine);
    for (int x = n; x < kMaxJobs; ++x) record.genes[static_cast<std::size_t>(x)] = static_cast<std::int8_t>(100 + x);
    return record;
  }
};

Individual Marked() {
  Individual record{};
  record.genes.fill(-7);
  return record;
}

bool IsPermutationOfJobs(const Individual& record, int n) {
  std::vector<std::int8_t> genes(record.genes.begin(), record.genes.begin() + n);
  std::sort(genes.begin(), genes.end());
  for (int x = 0; x < n; ++x) {
    if (genes[static_cast<std::size_t>(x)] != x) return false;
  }
  return true;
}

bool UntouchedBeyond(const Individual& before, const Individual& after, int n) {
  return std::equal(before.genes.begin() + n, before.genes.end(), after.genes.begin() + n);
}

// Genes outside [from, to) in order.
std::vector<std::int8_t> Outside(const Individual& record, int from, int to, int n) {
  std::vector<std::int8_t> genes;
  for (int x = 0; x < n; ++x) {
    if (x < from || x >= to) genes.push_back(record.genes[static_cast<std::size_t>(x)]);
  }
  return genes;
}

std::vector<std::int8_t> WithoutGenesOf(const Individual& record, const Individual& segmentOwner, int from, int to,
                                        int n) {
  std::vector<std::int8_t> genes;
  for (int x = 0; x < n; ++x) {
    const std::int8_t gene = record.genes[static_cast<std::size_t>(x)];
    if (std::find(segmentOwner.genes.begin() + from, segmentOwner.genes.begin() + to, gene) ==
        segmentOwner.genes.begin() + to) {
      genes.push_back(gene);
    }
  }
  return genes;
}

// Every crossover of the table on random parents: both children permutations,
// nothing written beyond n, the draws each header states, and what each kind
// keeps. Children that are one record hold child w.
TEST(CrossoverProperties, RandomParentsForEveryJobCount) {
  RandomParents parents;
  for (int row = 0; row < static_cast<int>(CrossoverRows().size()); ++row) {
    SCOPED_TRACE(CrossoverRows()[static_cast<std::size_t>(row)].key);
    GaSettings settings;
    settings.operators.crossover = row;
    for (int n = 2; n <= kMaxJobs; ++n) {
      if (row == 0) {
        // The program's PMX is a permutation crossover on its two-position
        // segments only (see pmx_crossover.h).
        settings.pmxFrom = n / 3;
        settings.pmxTo = n / 3 + 2;
      }
      const Crossover crossover = MakeOperators(settings).crossover;
      for (int trial = 0; trial < 60; ++trial) {
        const Individual p1 = parents.Permutation(n);
        const Individual p2 = parents.Permutation(n);
        Individual v = Marked(), w = Marked();
        const std::uint32_t state = static_cast<std::uint32_t>(parents.engine());
        Rand15 random(state);
        std::visit([&](const auto& cross) { cross(p1, p2, v, w, n, random); }, crossover);
        ASSERT_TRUE(IsPermutationOfJobs(v, n) && IsPermutationOfJobs(w, n)) << "n " << n;
        EXPECT_TRUE(UntouchedBeyond(Marked(), v, n) && UntouchedBeyond(Marked(), w, n));

        Individual one = Marked();
        Rand15 again(state);
        std::visit([&](const auto& cross) { cross(p1, p2, one, one, n, again); }, crossover);
        EXPECT_EQ(again, random);
        EXPECT_EQ(one.genes, w.genes);

        Rand15 replay(state);
        const std::string_view key = CrossoverRows()[static_cast<std::size_t>(row)].key;
        if (key == "pmx-drawn" || key == "ox") {
          const Segment segment = DrawSegment(replay, n);
          EXPECT_EQ(random, replay);  // the segment's two draws and nothing else
          ASSERT_TRUE(0 <= segment.from && segment.from < segment.to && segment.to <= n);
          const Individual& vSegment = key == "ox" ? p1 : p2;
          const Individual& wSegment = key == "ox" ? p2 : p1;
          for (int q = segment.from; q < segment.to; ++q) {
            const auto x = static_cast<std::size_t>(q);
            EXPECT_EQ(v.genes[x], vSegment.genes[x]);
            EXPECT_EQ(w.genes[x], wSegment.genes[x]);
          }
          if (key == "ox") {  // the rest in the other parent's relative order
            EXPECT_EQ(Outside(v, segment.from, segment.to, n), WithoutGenesOf(p2, p1, segment.from, segment.to, n));
            EXPECT_EQ(Outside(w, segment.from, segment.to, n), WithoutGenesOf(p1, p2, segment.from, segment.to, n));
          } else {  // a parent's gene the segment does not hold stays where it is
            for (int x = 0; x < n; ++x) {
              if (x >= segment.from && x < segment.to) continue;
              const auto i = static_cast<std::size_t>(x);
              const auto heldBy = [&](const Individual& donor, std::int8_t gene) {
                return std::find(donor.genes.begin() + segment.from, donor.genes.begin() + segment.to, gene) !=
                       donor.genes.begin() + segment.to;
              };
              if (!heldBy(p2, p1.genes[i])) {
                EXPECT_EQ(v.genes[i], p1.genes[i]);
              }
              if (!heldBy(p1, p2.genes[i])) {
                EXPECT_EQ(w.genes[i], p2.genes[i]);
              }
            }
          }
        } else {
          EXPECT_EQ(random, Rand15(state));  // PMX on the settings' points and CX draw nothing
        }
        if (key == "cx") {  // each position from one parent, the children complementary
          for (int x = 0; x < n; ++x) {
            const auto i = static_cast<std::size_t>(x);
            EXPECT_TRUE((v.genes[i] == p1.genes[i] && w.genes[i] == p2.genes[i]) ||
                        (v.genes[i] == p2.genes[i] && w.genes[i] == p1.genes[i]));
          }
        }
      }
    }
  }
}

// CX of equal parents copies them; of parents that differ everywhere in one
// cycle, child v is the first parent.
TEST(CycleCrossover, EqualParentsAndOneCycle) {
  RandomParents parents;
  for (int n = 2; n <= kMaxJobs; ++n) {
    const Individual p = parents.Permutation(n);
    Individual v = Marked(), w = Marked();
    CycleCrossover(p.genes.data(), p.genes.data(), v.genes.data(), w.genes.data(), n);
    EXPECT_TRUE(std::equal(p.genes.begin(), p.genes.begin() + n, v.genes.begin()));
    EXPECT_TRUE(std::equal(p.genes.begin(), p.genes.begin() + n, w.genes.begin()));

    Individual shifted = p;  // p rotated by one: a single cycle over all n
    std::rotate(shifted.genes.begin(), shifted.genes.begin() + 1, shifted.genes.begin() + n);
    CycleCrossover(p.genes.data(), shifted.genes.data(), v.genes.data(), w.genes.data(), n);
    EXPECT_TRUE(std::equal(p.genes.begin(), p.genes.begin() + n, v.genes.begin()));
    EXPECT_TRUE(std::equal(shifted.genes.begin(), shifted.genes.begin() + n, w.genes.begin()));
  }
}

// Insertion and inversion on random children: the draws their headers state
// (one for the chance, then two per child when the pair mutates), changes
// inside the drawn range only, permutations, nothing beyond n; both on one
// record apply v's change first.
TEST(MutationProperties, RandomChildrenForEveryJobCountAndChance) {
  RandomParents parents;
  for (const int row : {1, 2}) {
    const bool insertion = MutationRows()[static_cast<std::size_t>(row)].key == "insertion";
    SCOPED_TRACE(MutationRows()[static_cast<std::size_t>(row)].key);
    for (const std::int32_t perMille : {-1, 0, 10, 500, 1000, 1500}) {
      GaSettings settings;
      settings.mutationPerMille = perMille;
      settings.operators.mutation = row;
      const Mutation mutation = MakeOperators(settings).mutation;
      std::set<bool> outcomes;
      for (int n = 2; n <= kMaxJobs; ++n) {
        for (int trial = 0; trial < 30; ++trial) {
          const Individual v0 = parents.Permutation(n), w0 = parents.Permutation(n);
          Individual v = v0, w = w0;
          const std::uint32_t state = static_cast<std::uint32_t>(parents.engine());
          Rand15 random(state);
          std::visit([&](const auto& mutate) { mutate(v, w, n, random); }, mutation);

          Rand15 replay(state);
          const bool mutates = DrawInteger(replay, 1000, 0) < perMille;
          outcomes.insert(mutates);
          const Individual* before[] = {&v0, &w0};
          const Individual* after[] = {&v, &w};
          for (int child = 0; child < 2; ++child) {
            const Individual& b = *before[child];
            const Individual& a = *after[child];
            EXPECT_TRUE(IsPermutationOfJobs(a, n));
            EXPECT_TRUE(UntouchedBeyond(b, a, n));
            if (!mutates) {
              EXPECT_EQ(a.genes, b.genes);
              continue;
            }
            const PositionPair drawn = DrawTwoPositions(replay, n);
            ASSERT_NE(drawn.first, drawn.second);
            const int low = std::min(drawn.first, drawn.second), high = std::max(drawn.first, drawn.second);
            EXPECT_NE(a.genes, b.genes);
            EXPECT_TRUE(std::equal(a.genes.begin(), a.genes.begin() + low, b.genes.begin()));
            EXPECT_TRUE(std::equal(a.genes.begin() + high + 1, a.genes.end(), b.genes.begin() + high + 1));
            std::vector<std::int8_t> expected(b.genes.begin(), b.genes.begin() + n);
            if (insertion) {
              const std::int8_t moved = expected[static_cast<std::size_t>(drawn.first)];
              expected.erase(expected.begin() + drawn.first);
              expected.insert(expected.begin() + drawn.second, moved);
            } else {
              std::reverse(expected.begin() + low, expected.begin() + high + 1);
            }
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), a.genes.begin()));
          }
          EXPECT_EQ(random, replay);

          Individual one = v0;  // one record: v's change, then w's
          Rand15 again(state);
          std::visit([&](const auto& mutate) { mutate(one, one, n, again); }, mutation);
          Individual twice = v0;
          Rand15 script(state);
          if (DrawInteger(script, 1000, 0) < perMille) {
            for (int child = 0; child < 2; ++child) {
              const PositionPair drawn = DrawTwoPositions(script, n);
              if (insertion) {
                MoveGene(twice.genes.data(), drawn.first, drawn.second);
              } else {
                std::reverse(twice.genes.begin() + std::min(drawn.first, drawn.second),
                             twice.genes.begin() + std::max(drawn.first, drawn.second) + 1);
              }
            }
          }
          EXPECT_EQ(one.genes, twice.genes);
        }
      }
      if (perMille <= 0) {
        EXPECT_EQ(outcomes, std::set<bool>{false});
      } else if (perMille >= 1000) {
        EXPECT_EQ(outcomes, std::set<bool>{true});
      } else if (perMille == 500) {
        EXPECT_EQ(outcomes.size(), 2u);
      }
    }
  }
}

// The tournament on many sources: the draws its header states, each parent
// the smallest of its k candidates, parents below 3M and slots from 3M up;
// a k below 1 counts as 1, and k = 1 reaches every candidate about equally.
TEST(TournamentSelection, BestOfKDrawnAndUniformForOne) {
  struct Case {
    std::int64_t size, pool;
    std::int32_t k;
  } cases[] = {{100, 10, 1}, {100, 10, 2}, {100, 10, 5}, {5000, 1000, 2}, {31, 10, 7}, {100, 10, 0}, {100, 10, -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const TournamentSelection select(c.size, c.pool, c.k);
    EXPECT_EQ(select.pairCount(), c.pool / 2);
    const int k = std::max(c.k, 1);
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
      Rand15 random(seed * 7919u);
      Rand15 replay = random;
      const Mating mating = select(seed % 5, random);
      for (const std::int64_t parent : {mating.first, mating.second}) {
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (int i = 0; i < k; ++i) best = std::min(best, DrawInteger(replay, 3 * c.pool, 0));
        EXPECT_EQ(parent, best);
        EXPECT_LT(parent, 3 * c.pool);
      }
      EXPECT_EQ(mating.childV, DrawInteger(replay, c.size - 3 * c.pool, 3 * c.pool));
      EXPECT_EQ(mating.childW, DrawInteger(replay, c.size - 3 * c.pool, 3 * c.pool));
      EXPECT_EQ(random, replay);
    }
  }

  const TournamentSelection uniform(100, 10, 1);  // candidates 0..29
  std::vector<int> seen(30, 0);
  Rand15 random(3);
  const int pairs = 30000;
  for (int c = 0; c < pairs; ++c) {
    const Mating mating = uniform(0, random);
    ++seen[static_cast<std::size_t>(mating.first)];
    ++seen[static_cast<std::size_t>(mating.second)];
  }
  const auto [fewest, most] = std::minmax_element(seen.begin(), seen.end());
  EXPECT_GT(*fewest, 2 * pairs / 30 * 9 / 10);
  EXPECT_LT(*most, 2 * pairs / 30 * 11 / 10);

  // A larger k leans towards the front: with k = 5 the best third of the
  // candidates wins most tournaments.
  const TournamentSelection five(100, 10, 5);
  int front = 0;
  for (int c = 0; c < 3000; ++c) front += five(0, random).first < 10 ? 1 : 0;
  EXPECT_GT(front, 3000 * 3 / 4);
}

TEST(GeneticOperatorTable, EveryRowMakesItsOperatorAndTheDefaultsIgnoreTheTournamentSize) {
  GaSettings settings;
  settings.tournamentSize = 4;
  const std::vector<std::string_view> selections = {"ranked-pairs", "tournament"};
  const std::vector<std::string_view> crossovers = {"pmx", "pmx-drawn", "ox", "cx"};
  const std::vector<std::string_view> mutations = {"pair-swap", "insertion", "inversion"};
  ASSERT_EQ(ParentSelectionRows().size(), selections.size());
  ASSERT_EQ(CrossoverRows().size(), crossovers.size());
  ASSERT_EQ(MutationRows().size(), mutations.size());
  for (std::size_t i = 0; i < selections.size(); ++i) {
    EXPECT_EQ(ParentSelectionRows()[i].key, selections[i]);
    settings.operators.selection = static_cast<std::int32_t>(i);
    EXPECT_EQ(MakeOperators(settings).selection.index(), i);
  }
  for (std::size_t i = 0; i < crossovers.size(); ++i) {
    EXPECT_EQ(CrossoverRows()[i].key, crossovers[i]);
    settings.operators.crossover = static_cast<std::int32_t>(i);
    EXPECT_EQ(MakeOperators(settings).crossover.index(), i);
  }
  for (std::size_t i = 0; i < mutations.size(); ++i) {
    EXPECT_EQ(MutationRows()[i].key, mutations[i]);
    settings.operators.mutation = static_cast<std::int32_t>(i);
    EXPECT_EQ(MakeOperators(settings).mutation.index(), i);
  }

  // The ranked pairs draw the same whatever k is.
  for (const std::int32_t k : {1, 2, 4, 100}) {
    GaSettings withK;
    withK.tournamentSize = k;
    const ParentSelection selection = MakeOperators(withK).selection;
    Rand15 random(77), reference(77);
    const Mating mating = std::get<RankedPairSelection>(selection)(3, random);
    const Mating expected = RankedPairSelection(withK.populationSize, withK.parentPoolSize)(3, reference);
    EXPECT_EQ(random, reference);
    EXPECT_EQ(std::vector<std::int64_t>({mating.first, mating.second, mating.childV, mating.childW}),
              std::vector<std::int64_t>({expected.first, expected.second, expected.childV, expected.childW}));
  }
  EXPECT_EQ(GaSettings{}.tournamentSize, 2);
}

}  // namespace
}  // namespace sched
