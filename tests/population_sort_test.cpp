// SortPopulation against the literal recursive quicksort it replaces: the
// same records at the same indices, on inputs that drive the literal scheme
// into its deep, quadratic case (sorted runs, ties, +0 and -0), on sorted
// rankings with children written over some places, and on random ones; real
// generations against the plain scheme; the order among ties in worked
// cases; and the deep cases that the literal scheme cannot run at all.

#include "model/errors.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/generation_cycle.h"
#include "solvers/initial_population.h"
#include "solvers/population.h"
#include "solvers/population_sort.h"
#include "solvers/population_sort_literal.h"
#include "solvers/sort_nearly_sorted_pairs.h"
#include "solvers/sort_pairs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace sched {
namespace {

using Records = std::vector<Individual>;

// Every record carries its original index in its genes, so that equal
// makespans are still told apart.
Records WithMakespans(const std::vector<float>& cmax) {
  Records records(cmax.size());
  for (std::size_t i = 0; i < cmax.size(); ++i) {
    records[i].genes.fill(0);
    std::memcpy(records[i].genes.data(), &i, sizeof(std::uint32_t));
    records[i].cmax = cmax[i];
  }
  return records;
}

void ExpectSameRecords(const Records& expected, const Records& actual, const std::string& what) {
  ASSERT_EQ(expected.size(), actual.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(expected[i].genes, actual[i].genes) << what << ", index " << i;
    ASSERT_EQ(std::bit_cast<std::uint32_t>(expected[i].cmax), std::bit_cast<std::uint32_t>(actual[i].cmax))
        << what << ", index " << i;
  }
}

using Shape = std::function<std::vector<float>(std::mt19937&, int)>;

std::vector<std::pair<std::string, Shape>> Shapes() {
  auto fewValues = [](std::mt19937& r, int size, int distinct) {
    std::vector<float> v(static_cast<std::size_t>(size));
    for (float& x : v) x = static_cast<float>(std::uniform_int_distribution<int>(0, distinct - 1)(r));
    return v;
  };
  return {
      {"random", [](std::mt19937& r, int size) {
         std::vector<float> v(static_cast<std::size_t>(size));
         for (float& x : v) x = std::uniform_real_distribution<float>(3000, 4000)(r);
         return v;
       }},
      {"random, three values", [=](std::mt19937& r, int size) { return fewValues(r, size, 3); }},
      {"all equal", [](std::mt19937&, int size) { return std::vector<float>(static_cast<std::size_t>(size), 7.5f); }},
      {"+0 and -0", [](std::mt19937& r, int size) {
         std::vector<float> v(static_cast<std::size_t>(size));
         for (float& x : v) x = std::uniform_int_distribution<int>(0, 1)(r) ? 0.0f : -0.0f;
         return v;
       }},
      {"sorted with ties", [=](std::mt19937& r, int size) {
         std::vector<float> v = fewValues(r, size, std::max(1, size / 20));
         std::sort(v.begin(), v.end());
         return v;
       }},
      {"descending with ties", [=](std::mt19937& r, int size) {
         std::vector<float> v = fewValues(r, size, std::max(1, size / 20));
         std::sort(v.rbegin(), v.rend());
         return v;
       }},
      // What a generation leaves: a sorted ranking whose lower part was
      // overwritten by children, many of them copies of the best.
      {"sorted head, new tail", [=](std::mt19937& r, int size) {
         std::vector<float> v = fewValues(r, size, 50);
         std::sort(v.begin(), v.end());
         for (int i = size * 3 / 5; i < size; ++i) {
           v[static_cast<std::size_t>(i)] =
               std::uniform_int_distribution<int>(0, 3)(r) == 0 ? v[0] : static_cast<float>(r() % 50);
         }
         return v;
       }},
      // A generation at large: a sorted ranking with children written over
      // scattered places, from one in four hundred to one in three, with
      // makespans drawn from the same few values (ties everywhere), some
      // below and above every old one, some next to each other.
      {"sorted, scattered children", [=](std::mt19937& r, int size) {
         std::vector<float> v = fewValues(r, size, 40);
         std::sort(v.begin(), v.end());
         const int share = std::uniform_int_distribution<int>(0, 2)(r) == 0
                               ? std::uniform_int_distribution<int>(3, 40)(r)
                               : std::uniform_int_distribution<int>(40, 400)(r);
         for (int c = 0; c < size / share; ++c) {
           const int at = std::uniform_int_distribution<int>(0, size - 1)(r);
           const int span = std::uniform_int_distribution<int>(0, 5)(r) == 0 ? 3 : 1;
           for (int k = at; k < std::min(size, at + span); ++k) {
             v[static_cast<std::size_t>(k)] = static_cast<float>(std::uniform_int_distribution<int>(-2, 42)(r));
           }
         }
         return v;
       }},
      {"organ pipe", [](std::mt19937&, int size) {
         std::vector<float> v(static_cast<std::size_t>(size));
         for (int i = 0; i < size; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(std::min(i, size - i) / 3);
         return v;
       }},
  };
}

TEST(SortPopulation, SameRecordsAsTheLiteralScheme) {
  std::mt19937 random(5);
  const int sizes[] = {0, 1, 2, 3, 4, 7, 16, 100, 1000, 5000};
  for (const auto& [name, shape] : Shapes()) {
    for (int size : sizes) {
      const bool generationLike = name == "sorted, scattered children";
      for (int repeat = 0; repeat < (size <= 100 ? 20 : generationLike ? 25 : 2); ++repeat) {
        const Records input = WithMakespans(shape(random, size));
        Records expected = input;
        Records actual = input;
        SortPopulationLiteral(expected.data(), 0, size - 1);
        SortPopulation(actual.data(), 0, size - 1);
        ExpectSameRecords(expected, actual, name + ", " + std::to_string(size) + " records");
      }
    }
  }
}

// Real generations at the sizes where children are few among many records:
// the records after every cycle's sort equal those the plain scheme gives
// (SortPairs on the whole range), bit for bit.
TEST(SortPopulation, GenerationsSortAsThePlainScheme) {
  struct Case {
    int n;
    std::int32_t size, generations, pool;
  };
  for (const Case c : {Case{10, 20000, 12, 200}, Case{10, 30000, 8, 800}, Case{20, 4000, 8, 100}}) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    GaSettings settings;
    settings.populationSize = c.size;
    settings.parentPoolSize = c.pool;
    Rand15 random = Rand15::Seeded(3);
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    Population population = ObtainPopulation(c.size);
    FillInitialPopulation(instance, random, candidate, best, population);
    std::vector<std::uint64_t> pairs(static_cast<std::size_t>(c.size));
    std::vector<std::uint32_t> words(static_cast<std::size_t>(c.size));
    for (int g = 0; g < c.generations; ++g) {
      RunGenerationPairs(instance, settings, random, population);
      for (std::int32_t i = 0; i < c.size; ++i) {
        pairs[static_cast<std::size_t>(i)] =
            static_cast<std::uint64_t>(i) << 32 | std::bit_cast<std::uint32_t>(population[i].cmax);
      }
      SortPairs(pairs.data(), words.data(), 0, c.size - 1, nullptr);
      Records before;
      for (std::int32_t i = 0; i < c.size; ++i) before.push_back(population[i]);
      SortPopulation(population);
      for (std::int32_t i = 0; i < c.size; ++i) {
        const Individual& expected = before[static_cast<std::size_t>(OriginOf(pairs[static_cast<std::size_t>(i)]))];
        ASSERT_EQ(expected.genes, population[i].genes) << "n " << c.n << ", generation " << g << ", index " << i;
        ASSERT_EQ(std::bit_cast<std::uint32_t>(expected.cmax), std::bit_cast<std::uint32_t>(population[i].cmax));
      }
    }
  }
}

// A generation's children report their new makespans, and the sort that ends
// the cycle starts from its pairs instead of reading every record; a record
// written any other way makes the next sort read them all again.
TEST(SortPopulation, StartsFromItsPairsOnlyAfterReportedRewrites) {
  constexpr std::int32_t kSize = 3000;
  JobInstance instance = DefaultJobInstance();
  GaSettings settings;
  settings.populationSize = kSize;
  settings.parentPoolSize = 600;
  Rand15 random = Rand15::Seeded(11);
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  Population population = ObtainPopulation(kSize);
  FillInitialPopulation(instance, random, candidate, best, population);
  const Population& view = population;
  for (int g = 0; g < 3; ++g) {
    RunGenerationPairs(instance, settings, random, population);
    ASSERT_TRUE(population.PairsRanked());
    Records expected;
    for (std::int32_t i = 0; i < kSize; ++i) expected.push_back(view[i]);
    SortPopulationLiteral(expected.data(), 0, kSize - 1);
    SortPopulation(population);
    for (std::int32_t i = 0; i < kSize; ++i) {
      ASSERT_EQ(expected[static_cast<std::size_t>(i)].genes, view[i].genes) << "generation " << g << ", rank " << i;
      ASSERT_EQ(expected[static_cast<std::size_t>(i)].cmax, view[i].cmax);
    }
  }
  // The best record made the worst by a write of its own.
  const auto genes = view[0].genes;
  population[0].cmax = 1e30f;
  EXPECT_FALSE(population.PairsRanked());
  SortPopulation(population);
  EXPECT_EQ(view[kSize - 1].cmax, 1e30f);
  EXPECT_EQ(view[kSize - 1].genes, genes);
  EXPECT_TRUE(population.PairsRanked());
}

// Out-of-order places are listed so that the makespans elsewhere never
// decrease, whatever the input; a list over the limit is refused and leaves
// the pairs as they were.
TEST(SortPopulation, ListsOutOfOrderPlaces) {
  std::mt19937 random(9);
  for (const auto& [name, shape] : Shapes()) {
    for (int size : {1, 2, 50, 3000}) {
      const std::vector<float> keys = shape(random, size);
      std::vector<std::uint64_t> pairs(keys.size());
      for (std::size_t i = 0; i < keys.size(); ++i) {
        pairs[i] = static_cast<std::uint64_t>(i) << 32 | std::bit_cast<std::uint32_t>(keys[i]);
      }
      const std::vector<std::uint64_t> input = pairs;
      std::vector<std::uint32_t> words(keys.size());
      const std::int64_t listed = ListOutOfOrder(pairs.data(), words.data(), 0, size - 1, size);
      EXPECT_EQ(pairs, input) << name;
      ASSERT_GE(listed, 0) << name;
      std::vector<bool> isListed(keys.size());
      for (std::int64_t k = 0; k < listed; ++k) {
        if (k > 0) {
          ASSERT_LT(words[static_cast<std::size_t>(k - 1)], words[static_cast<std::size_t>(k)]) << name;
        }
        isListed[words[static_cast<std::size_t>(k)]] = true;
      }
      float previous = -1e30f;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if (isListed[i]) continue;
        EXPECT_LE(previous, keys[i]) << name << ", " << size << " records, place " << i;
        previous = keys[i];
      }
      if (listed > 1) {
        EXPECT_EQ(ListOutOfOrder(pairs.data(), words.data(), 0, size - 1, listed - 1), -1) << name;
        EXPECT_EQ(pairs, input) << name;
      }
    }
  }
  // One record written over a sorted run is the one listed.
  std::vector<std::uint64_t> pairs;
  for (int i = 0; i < 100; ++i) pairs.push_back(std::uint64_t{std::bit_cast<std::uint32_t>(float(i))});
  pairs[40] = std::bit_cast<std::uint32_t>(500.0f);
  pairs[70] = std::bit_cast<std::uint32_t>(-1.0f);
  std::vector<std::uint32_t> words(pairs.size());
  ASSERT_EQ(ListOutOfOrder(pairs.data(), words.data(), 0, 99, 100), 2);
  EXPECT_EQ(words[0], 40u);
  EXPECT_EQ(words[1], 70u);
}

TEST(SortPopulation, SortsOnlyTheGivenRange) {
  std::mt19937 random(6);
  for (const auto& [name, shape] : Shapes()) {
    const Records input = WithMakespans(shape(random, 600));
    Records expected = input;
    Records actual = input;
    SortPopulationLiteral(expected.data(), 100, 449);
    SortPopulation(actual.data(), 100, 449);
    ExpectSameRecords(expected, actual, name);
    ExpectSameRecords(Records(input.begin(), input.begin() + 100), Records(actual.begin(), actual.begin() + 100),
                      name + ", below the range");
    ExpectSameRecords(Records(input.begin() + 450, input.end()), Records(actual.begin() + 450, actual.end()),
                      name + ", above the range");
  }
}

// 200 000 records in order, or all equal: the literal scheme would nest
// 200 000 levels deep; it moves no record on such input, and neither may the
// sort.
TEST(SortPopulation, LongSortedRunsStayInPlace) {
  std::mt19937 random(7);
  for (const char* name : {"sorted with ties", "all equal"}) {
    for (const auto& [shapeName, shape] : Shapes()) {
      if (shapeName != name) continue;
      const Records input = WithMakespans(shape(random, 200000));
      Records actual = input;
      SortPopulation(actual.data(), 0, static_cast<std::int64_t>(actual.size()) - 1);
      ExpectSameRecords(input, actual, name);
    }
  }
}

TEST(SortPopulation, CancelStopsALongSort) {
  std::mt19937 random(8);
  // Random makespans, and a sorted ranking with one record in a thousand
  // overwritten (sorted by way of the list of places out of order).
  std::vector<float> nearlySorted(400000);
  for (std::size_t i = 0; i < nearlySorted.size(); ++i) nearlySorted[i] = static_cast<float>(i / 3);
  for (std::size_t i = 7; i < nearlySorted.size(); i += 1000) nearlySorted[i] = static_cast<float>(random() % 1000);
  for (const std::vector<float>& cmax : {Shapes()[0].second(random, 200000), nearlySorted}) {
    Records records = WithMakespans(cmax);
    RunControl control;
    control.RequestCancel();
    EXPECT_THROW(SortPopulation(records.data(), 0, static_cast<std::int64_t>(records.size()) - 1, &control),
                 RunCancelled);
  }
}

// The original indices of the records, in their order now.
std::vector<int> Tags(const Records& records) {
  std::vector<int> tags;
  for (const Individual& r : records) tags.push_back(r.genes[0]);
  return tags;
}

TEST(SortPopulation, OrderAmongTiesFollowsTheScheme) {
  // A, B, C, D with makespans 3, 1, 2, 1 become D, B, C, A.
  Records records = WithMakespans({3, 1, 2, 1});
  SortPopulation(records.data(), 0, 3);
  EXPECT_EQ(Tags(records), (std::vector<int>{3, 1, 2, 0}));

  Records equal = WithMakespans({5, 5, 5, 5, 5, 5});
  SortPopulation(equal.data(), 0, 5);
  EXPECT_EQ(Tags(equal), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // left >= right: untouched.
  Records pair = WithMakespans({9, 1});
  SortPopulation(pair.data(), 1, 0);
  EXPECT_EQ(Tags(pair), (std::vector<int>{0, 1}));
}

TEST(SortPopulation, LongRunOfEqualMakespansDoesNotNestDeeply) {
  // 2 000 000 equal records: the literal scheme would nest once per record.
  Records records(2000000);
  for (Individual& record : records) record.cmax = 1.0f;
  records.back().cmax = 0.5f;
  SortPopulation(records.data(), 0, static_cast<std::int64_t>(records.size()) - 1);
  EXPECT_EQ(records.front().cmax, 0.5f);
  EXPECT_EQ(records.back().cmax, 1.0f);
}

}  // namespace
}  // namespace sched
