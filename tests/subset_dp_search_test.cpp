// The search over sets of jobs against the literal search (n = 6 to 10) and
// the fast enumeration (n = 11 and 12): the same error, the same makespan bit
// for bit and the same order, with the entries of `best` from n on untouched,
// on families chosen to break it: the window's ranges and presets, equal and
// duplicated jobs, exact ties, rates of 0, near 1 and of 1, negative rates,
// tiny, huge and zero base times, and totals near the float limit where some
// orders overflow. Then cancel, progress, the overflow walk and memory.

#include "solvers/subset_dp_search.h"

#include "app/instance_ranges.h"
#include "model/errors.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "model/rand15.h"
#include "solvers/exhaustive_search.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/permutation_step.h"
#include "solvers/fast_exhaustive_search.h"
#include "solvers/lexicographic_walk.h"
#include "solvers/step_monotonicity.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace sched {
namespace {

using Random = std::mt19937_64;

float Uniform(Random& random, double low, double high) {
  return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
}
int UniformInt(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Whether the search over sets is expected to take a family's instances.
enum class Applies { kAlways, kNever, kSometimes };

struct Family {
  std::string name;
  Applies applies;
  std::function<void(Random&, JobInstance&)> fill;  // fills jobs 0 .. n-1
};

// "losuj" with the given ranges, from a random state of the program's source.
void DrawLikeLosuj(Random& random, JobInstance& instance, InstanceRanges ranges) {
  Rand15 source(static_cast<std::uint32_t>(random()));
  for (int j = 0; j < instance.jobCount; ++j) {
    instance.shorteningRate[j] = DrawReal(source, ranges.rateRange);
    instance.baseTime[j] = DrawReal(source, ranges.baseTimeRange);
  }
}

std::vector<Family> Families() {
  return {
      {"window ranges at start (1000, 0.1)", Applies::kAlways,
       [](Random& r, JobInstance& in) { DrawLikeLosuj(r, in, InstanceRanges{}); }},
      {"presets", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         DrawLikeLosuj(r, in, kInstancePresets[static_cast<std::size_t>(UniformInt(r, 0, 3))].ranges);
       }},
      // Typed into the fields: a > 0, the rate field's value times 0.01
      // below 100, so rates up to 1 itself.
      {"typed values", Applies::kSometimes,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(std::exp(Uniform(r, -5, 12)));
           const double typed = UniformInt(r, 0, 5) == 0 ? 99.999999 : Uniform(r, -100, 100);
           in.shorteningRate[j] = static_cast<float>(static_cast<Extended>(typed) * 0.01);
         }
       }},
      {"few distinct jobs", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         float a[3], b[3];
         for (int k = 0; k < 3; ++k) {
           a[k] = static_cast<float>(UniformInt(r, 50, 60));
           b[k] = static_cast<float>(UniformInt(r, 0, 3)) / 64.0f;
         }
         for (int j = 0; j < in.jobCount; ++j) {
           const int k = UniformInt(r, 0, 2);
           in.baseTime[j] = a[k];
           in.shorteningRate[j] = b[k];
         }
       }},
      {"all jobs equal", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const float a = Uniform(r, 1, 500), b = Uniform(r, 0, 0.2);
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = a;
           in.shorteningRate[j] = b;
         }
       }},
      // Groups of equal jobs, some of rate 1, some negative: interchangeable
      // jobs taken together, the others one by one.
      {"groups of equal jobs, rates of one among them", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const float a[3] = {Uniform(r, 1, 100), Uniform(r, 1, 100), Uniform(r, 1, 100)};
         const float b[3] = {1.0f, Uniform(r, -0.3, 0.5), Uniform(r, 0, 0.2)};
         for (int j = 0; j < in.jobCount; ++j) {
           const int k = UniformInt(r, 0, 3);
           in.baseTime[j] = k < 3 ? a[k] : Uniform(r, 1, 100);
           in.shorteningRate[j] = k < 3 ? b[k] : Uniform(r, 0, 0.2);
         }
       }},
      // Equal jobs whose total lies near FLT_MAX, and one that differs: some
      // orders overflow.
      {"equal jobs near the float limit", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const double scale = FLT_MAX / in.jobCount;
         const float a = Uniform(r, 0.8 * scale, 1.1 * scale), b = Uniform(r, -0.05, 0.1);
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = a;
           in.shorteningRate[j] = b;
         }
         const int odd = UniformInt(r, 0, in.jobCount - 1);
         in.shorteningRate[odd] = -0.5f;
       }},
      // Whole base times and rate 0: every order adds up exactly the same.
      {"exact ties", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(UniformInt(r, 1, 1000));
           in.shorteningRate[j] = UniformInt(r, 0, 1) == 0 ? 0.0f : -0.0f;
         }
       }},
      // b = 1/2 and whole base times near 2^23: results on exact midpoints.
      {"steps on rounding midpoints", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = static_cast<float>(UniformInt(r, 1 << 22, 1 << 23));
           in.shorteningRate[j] = 0.5f;
         }
       }},
      {"rates of zero", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1e6);
           in.shorteningRate[j] = UniformInt(r, 0, 3) == 0 ? Uniform(r, 0, 0.05) : 0.0f;
         }
       }},
      {"rates just below one", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = UniformInt(r, 0, 2) == 0 ? 1.0f - static_cast<float>(UniformInt(r, 1, 8)) * 0x1p-24f
                                                           : Uniform(r, 0.99, 1.0);
           if (!(in.shorteningRate[j] < 1)) in.shorteningRate[j] = 1.0f - 0x1p-24f;
         }
       }},
      {"rates of one", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = UniformInt(r, 0, 1) == 0 ? 1.0f : Uniform(r, 0, 0.1);
         }
       }},
      // A rate of 1 next to a tiny base time: left to the enumeration.
      {"rate one next to a tiny base time", Applies::kNever,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0, 0.1);
         }
         in.baseTime[1] = 1e-9f;
         in.shorteningRate[1] = 1.0f;
       }},
      {"rates above one", Applies::kNever,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0.5, 2.5);
         }
         in.shorteningRate[0] = 1.5f;
       }},
      {"negative rates", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, -0.6, 0.3);
         }
       }},
      {"tiny base times", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = UniformInt(r, 0, 3) == 0 ? Uniform(r, 1e-44, 1e-39) : Uniform(r, 1e-37, 1e-33);
           in.shorteningRate[j] = Uniform(r, -0.5, 0.9);
         }
       }},
      {"huge base times", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1e33, 1e35);
           in.shorteningRate[j] = Uniform(r, -0.1, 0.5);
         }
       }},
      {"zero and negative base times", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = j % 3 == 1 ? 0.0f : Uniform(r, -500, 500);
           in.shorteningRate[j] = Uniform(r, -0.2, 0.2);
         }
       }},
      // Totals near FLT_MAX: some orders overflow, others stay below.
      {"totals near the float limit", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const double scale = FLT_MAX / in.jobCount;
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 0.6 * scale, 1.4 * scale);
           in.shorteningRate[j] = Uniform(r, -0.1, 0.2);
         }
       }},
      {"negative totals near the float limit", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const double scale = FLT_MAX / in.jobCount;
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = -Uniform(r, 0.6 * scale, 1.4 * scale);
           in.shorteningRate[j] = Uniform(r, -0.1, 0.2);
         }
       }},
      // Two jobs that multiply any completion time by 1e20: every order
      // with one of them after a large enough prefix overflows.
      {"jobs that grow past the limit", Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 1, 1000);
           in.shorteningRate[j] = Uniform(r, 0, 0.1);
         }
         for (int k = 0; k < 2; ++k) {
           const int j = UniformInt(r, 0, in.jobCount - 1);
           in.baseTime[j] = Uniform(r, 0.1, 1000);
           in.shorteningRate[j] = -1e20f;
         }
       }},
  };
}

JobInstance MakeInstance(const Family& family, int n, Random& random) {
  JobInstance instance;
  instance.jobCount = n;
  // Jobs beyond n hold values that would change any result that read them.
  instance.baseTime.fill(-1e30f);
  instance.shorteningRate.fill(-1e30f);
  family.fill(random, instance);
  return instance;
}

constexpr std::int16_t kUntouched = 77;

JobOrder FreshBest() {
  JobOrder best;
  best.fill(kUntouched);
  return best;
}

struct Outcome {
  bool overflow = false;
  float value = 0;
  JobOrder best = FreshBest();
};

template <typename Search>
Outcome Capture(Search search) {
  Outcome outcome;
  try {
    outcome.value = search(outcome.best);
  } catch (const FloatOverflowError&) {
    outcome.overflow = true;
  }
  return outcome;
}

std::string Text(const JobOrder& order) {
  std::string text;
  for (std::int16_t job : order) text += std::to_string(job) + " ";
  return text;
}

void ExpectSame(const Outcome& reference, const Outcome& subsets, const std::string& what) {
  ASSERT_EQ(reference.overflow, subsets.overflow) << what;
  if (!reference.overflow) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(reference.value), std::bit_cast<std::uint32_t>(subsets.value))
        << what << ": " << reference.value << " vs " << subsets.value;
  }
  ASSERT_EQ(reference.best, subsets.best) << what << ": " << Text(reference.best) << "vs " << Text(subsets.best);
}

struct Tally {
  int instances = 0, bySubsets = 0, overflows = 0, walksCut = 0;
};

// The reference searches, and how many instances of each family to take at n
// jobs. The enumeration is only asked where the search over sets applies
// (elsewhere the program's search is the enumeration itself), and only
// `slowCount` times per family, as every order costs its steps in extended
// precision.
struct Reference {
  std::function<float(const JobInstance&, JobOrder&)> search;
  bool isEnumeration;
};
const Reference kLiteral{[](const JobInstance& instance, JobOrder& best) {
                           return SearchAllOrdersLiteral(instance, best);
                         },
                         false};
const Reference kEnumeration{[](const JobInstance& instance, JobOrder& best) {
                               return SearchAllOrders(instance, best);
                             },
                             true};

void CompareFamilies(int n, int count, int slowCount, std::uint64_t seed, const Reference& reference) {
  Random random(seed);
  Tally total;
  for (const Family& family : Families()) {
    Tally tally;
    int slow = 0;
    for (int i = 0; i < count; ++i) {
      const JobInstance instance = MakeInstance(family, n, random);
      const std::string what = family.name + ", n = " + std::to_string(n) + ", instance " + std::to_string(i);
      const bool applies = CheckStepMonotonicity(instance).holds;
      if (family.applies != Applies::kSometimes) {
        ASSERT_EQ(applies, family.applies == Applies::kAlways) << what;
      }
      if (reference.isEnumeration && (!applies || ++slow > slowCount)) continue;
      const Outcome expected = Capture([&](JobOrder& best) { return reference.search(instance, best); });
      const Outcome program = Capture([&](JobOrder& best) { return SearchBestOrder(instance, best); });
      if (!applies) {
        ExpectSame(expected, program, what + ", SearchBestOrder");
      } else {
        SubsetSearchStats stats;
        const Outcome subsets = Capture([&](JobOrder& best) {
          const std::optional<float> value = SearchBySubsets(instance, best, nullptr, {}, &stats);
          if (!value) throw std::logic_error("declined");
          return *value;
        });
        ExpectSame(subsets, program, what + ", SearchBestOrder and SearchBySubsets");
        if (subsets.overflow && stats.walkedOrders == kOverflowWalkOrders) {
          // The walk ended before the first overflowing order (possible from
          // n = 11 on): the error is the same, the partial order is the best
          // of the orders walked.
          ASSERT_GE(n, 11) << what;
          ASSERT_TRUE(expected.overflow) << what;
          ++tally.walksCut;
        } else {
          ExpectSame(expected, subsets, what + ", SearchBySubsets");
        }
        if (!subsets.overflow) {
          ASSERT_GE(stats.pathSets, static_cast<std::uint64_t>(n)) << what;
        }
      }
      ++tally.instances;
      tally.bySubsets += applies ? 1 : 0;
      tally.overflows += expected.overflow ? 1 : 0;
    }
    std::printf("  n = %2d  %-40s %4d compared, %4d by subsets, %4d overflow (%d beyond the walk)\n", n,
                family.name.c_str(), tally.instances, tally.bySubsets, tally.overflows, tally.walksCut);
    total.walksCut += tally.walksCut;
    total.instances += tally.instances;
    total.bySubsets += tally.bySubsets;
    total.overflows += tally.overflows;
  }
  std::printf("  n = %2d  all families: %d compared, %d by subsets, %d overflow (%d beyond the walk)\n", n,
              total.instances, total.bySubsets, total.overflows, total.walksCut);
  // With enough instances, the overflow families overflow now and then, and
  // not always.
  if (slowCount >= 6) {
    EXPECT_GT(total.overflows, 0);
    EXPECT_LT(total.overflows, total.instances);
  }
}

TEST(SubsetDpSearch, MatchesLiteralSearchSixJobs) { CompareFamilies(6, 100, 100, 6, kLiteral); }
TEST(SubsetDpSearch, MatchesLiteralSearchSevenJobs) { CompareFamilies(7, 60, 60, 7, kLiteral); }
TEST(SubsetDpSearch, MatchesLiteralSearchEightJobs) { CompareFamilies(8, 25, 25, 8, kLiteral); }
TEST(SubsetDpSearch, MatchesLiteralSearchNineJobs) { CompareFamilies(9, 6, 6, 9, kLiteral); }
TEST(SubsetDpSearch, MatchesLiteralSearchTenJobs) { CompareFamilies(10, 1, 1, 10, kLiteral); }
TEST(SubsetDpSearch, MatchesEnumerationElevenJobs) { CompareFamilies(11, 30, 2, 11, kEnumeration); }
TEST(SubsetDpSearch, MatchesEnumerationTwelveJobs) { CompareFamilies(12, 1, 1, 12, kEnumeration); }

TEST(SubsetDpSearch, KnownResultsOfTheDefaultInstance) {
  struct Case {
    int n;
    std::vector<std::int16_t> order;
    float cmax;
  };
  const Case cases[] = {
      {6, {3, 1, 4, 2, 5, 0}, 2260.304443359375f},
      {10, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6}, 3519.37646484375f},
  };
  for (const Case& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    JobOrder best = FreshBest();
    EXPECT_EQ(SearchBySubsets(instance, best), c.cmax);
    EXPECT_EQ(std::vector<std::int16_t>(best.begin(), best.begin() + c.n), c.order);
    for (int i = c.n; i < kMaxJobs; ++i) EXPECT_EQ(best[i], kUntouched);
  }
}

// At n = 20 no enumeration can check the result; equal jobs make every
// order optimal and every set lie on an optimal path, so the identity must
// come out, with the identity's makespan. The jobs being interchangeable,
// the sets the search computes are one per size (the path sets counted
// from 1 job to all 20).
TEST(SubsetDpSearch, EqualJobsAtTwentyGiveTheIdentity) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 20;
  for (int j = 0; j < 20; ++j) {
    instance.baseTime[j] = 321.5f;
    instance.shorteningRate[j] = 0.0371f;
  }
  JobOrder best = FreshBest();
  SubsetSearchStats stats;
  const std::optional<float> value = SearchBySubsets(instance, best, nullptr, {}, &stats);
  ASSERT_TRUE(value);
  JobOrder expected = IdentityOrder();
  std::fill(expected.begin() + 20, expected.end(), kUntouched);
  EXPECT_EQ(best, expected);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(*value), std::bit_cast<std::uint32_t>(MakespanOfOrder(instance, best)));
  EXPECT_EQ(stats.pathSets, 20u);
}

// The default instance at n = 20: the order found reaches the value returned,
// and no single exchange of two jobs in it does better or reaches the same
// value with an earlier order.
TEST(SubsetDpSearch, DefaultInstanceAtTwentyIsNotImprovedByAnyExchange) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 20;
  JobOrder best = FreshBest();
  SubsetSearchStats stats;
  const std::optional<float> value = SearchBySubsets(instance, best, nullptr, {}, &stats);
  ASSERT_TRUE(value);
  EXPECT_EQ(MakespanOfOrder(instance, best), *value);
  for (int i = 0; i < 20; ++i) {
    for (int k = i + 1; k < 20; ++k) {
      JobOrder other = best;
      std::swap(other[i], other[k]);
      const float otherValue = MakespanOfOrder(instance, other);
      EXPECT_GE(otherValue, *value);
      if (otherValue == *value) {
        EXPECT_GT(other[i], best[i]) << i << " " << k;
      }
    }
  }
  EXPECT_FALSE(stats.maximumPass);
  EXPECT_LT(stats.pathSets, 200u);
}

// The overflow walk: when the first overflowing order lies beyond the walk,
// `best` receives the best of the orders walked, as the literal search holds
// it at that point, and the error follows.
TEST(SubsetDpSearch, OverflowBeyondTheWalkLeavesTheBestOfTheOrdersWalked) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 8;
  // The orders that put job 7 before job 0 overflow, the first of them
  // after all 5040 orders starting with job 0.
  instance.shorteningRate[0] = -1e5f;
  instance.baseTime[7] = 1e36f;
  instance.shorteningRate[7] = 0.5f;
  const Outcome literal = Capture([&](JobOrder& best) { return SearchAllOrdersLiteral(instance, best); });
  ASSERT_TRUE(literal.overflow);
  for (const std::uint64_t limit : {std::uint64_t{1}, std::uint64_t{1000}, std::uint64_t{20000}, kOverflowWalkOrders}) {
    // The literal loop cut short after `limit` orders.
    JobOrder order = IdentityOrder(), expected = FreshBest();
    float least = MakespanOfOrder(instance, order);
    for (int i = 0; i < 8; ++i) expected[i] = order[i];
    bool overflowSeen = false;
    for (std::uint64_t walked = 1; walked < limit && !overflowSeen; ++walked) {
      if (!NextPermutation(order.data(), order.data() + 8)) break;
      try {
        const float value = MakespanOfOrder(instance, order);
        if (value < least) {
          least = value;
          for (int i = 0; i < 8; ++i) expected[i] = order[i];
        }
      } catch (const FloatOverflowError&) {
        overflowSeen = true;
      }
    }
    JobOrder best = FreshBest();
    SubsetSearchStats stats;
    EXPECT_THROW(SearchBySubsets(instance, best, nullptr, {limit}, &stats), FloatOverflowError) << limit;
    EXPECT_TRUE(stats.maximumPass);
    EXPECT_EQ(best, expected) << limit << ": " << Text(best) << "vs " << Text(expected);
    if (limit == kOverflowWalkOrders) {
      EXPECT_EQ(best, literal.best);
    }
  }
}

// Overflowing instances: the first orders derived by blocks leave exactly
// what walking them one by one leaves (the same orders counted, the same
// best order), for limits that end inside blocks of every size and at the
// default limit, with the variant kinds' steps too.
TEST(SubsetDpSearch, DerivedFirstOrdersMatchTheWalk) {
  const std::vector<std::string> overflowing = {"totals near the float limit", "negative totals near the float limit",
                                                "jobs that grow past the limit", "equal jobs near the float limit"};
  Random random(4242);
  int compared = 0, cut = 0;
  for (const Family& family : Families()) {
    if (std::find(overflowing.begin(), overflowing.end(), family.name) == overflowing.end()) continue;
    for (const int n : {7, 9, 12}) {
      for (int i = 0; i < (n == 12 ? 2 : 6); ++i) {
        JobInstance instance = MakeInstance(family, n, random);
        if (i % 3 == 1) {
          instance.kind = InstanceKind::releaseTimes;
          for (int j = 0; j < n; ++j) instance.releaseTime[j] = std::fabs(instance.baseTime[j]) * 0.25f;
        } else if (i % 3 == 2) {
          instance.kind = InstanceKind::releaseAndBounded;
          for (int j = 0; j < n; ++j) instance.releaseTime[j] = static_cast<float>(j);
          instance.shorteningStart = 0;
          instance.shorteningEnd = 1e37f;
        }
        std::vector<std::uint64_t> limits = {kOverflowWalkOrders};
        if (n < 12) limits.insert(limits.end(), {1, 2, 7, 25, 121, 700, 5041, 40321, 100000});
        for (const std::uint64_t limit : limits) {
          SubsetSearchStats walkedStats, derivedStats;
          SubsetSearchOptions walked{limit, true}, derived{limit, false};
          const Outcome byWalk = Capture([&](JobOrder& best) {
            return *SearchBySubsets(instance, best, nullptr, walked, &walkedStats);
          });
          const Outcome byBlocks = Capture([&](JobOrder& best) {
            return *SearchBySubsets(instance, best, nullptr, derived, &derivedStats);
          });
          const std::string what = family.name + ", n = " + std::to_string(n) + ", instance " + std::to_string(i) +
                                   ", limit " + std::to_string(limit);
          ExpectSame(byWalk, byBlocks, what);
          EXPECT_EQ(walkedStats.walkedOrders, derivedStats.walkedOrders) << what;
          if (byWalk.overflow) ++compared;
          if (byWalk.overflow && walkedStats.walkedOrders == limit) ++cut;
        }
      }
    }
  }
  // Totals around the float limit and one job that multiplies by 1.5: the
  // first overflowing order lies far beyond the limit at n = 12, so the walk
  // goes the whole way and the blocks reach their largest.
  for (int i = 0; i < 2; ++i) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = 12;
    const double scale = FLT_MAX / 12;
    for (int j = 0; j < 12; ++j) {
      instance.baseTime[j] = Uniform(random, 0.6 * scale, 1.2 * scale);
      instance.shorteningRate[j] = Uniform(random, -0.05, 0.3);
    }
    instance.shorteningRate[0] = -0.5f;
    SubsetSearchStats walkedStats, derivedStats;
    const Outcome byWalk = Capture([&](JobOrder& best) {
      return *SearchBySubsets(instance, best, nullptr, {kOverflowWalkOrders, true}, &walkedStats);
    });
    const Outcome byBlocks = Capture([&](JobOrder& best) {
      return *SearchBySubsets(instance, best, nullptr, {kOverflowWalkOrders, false}, &derivedStats);
    });
    ExpectSame(byWalk, byBlocks, "multiplying job, instance " + std::to_string(i));
    EXPECT_EQ(walkedStats.walkedOrders, derivedStats.walkedOrders) << i;
    if (byWalk.overflow) ++compared;
    if (byWalk.overflow && walkedStats.walkedOrders == kOverflowWalkOrders) ++cut;
  }
  std::printf("  %d overflowing searches compared, %d of them cut by the limit\n", compared, cut);
  EXPECT_GT(compared, 0);
  EXPECT_GT(cut, 0);
}

// The identity itself overflows: nothing is written, as in the literal search.
TEST(SubsetDpSearch, OverflowingIdentityLeavesBestUntouched) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 7;
  instance.shorteningRate[1] = -1e37f;
  instance.shorteningRate[2] = -1e37f;
  JobOrder best = FreshBest();
  SubsetSearchStats stats;
  EXPECT_THROW(SearchBySubsets(instance, best, nullptr, {}, &stats), FloatOverflowError);
  EXPECT_EQ(best, FreshBest());
  EXPECT_EQ(stats.walkedOrders, 1u);
}

// The walk on its own matches the literal loop's bookkeeping.
TEST(SubsetDpSearch, WalkVisitsOrdersInLiteralOrder) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  const WalkOutcome all = WalkFirstOrders(instance, 1000);
  EXPECT_FALSE(all.overflowFound);
  EXPECT_EQ(all.orders, 720u);
  EXPECT_EQ(all.bestValue, 2260.304443359375f);
  EXPECT_EQ(std::vector<std::int16_t>(all.bestOrder.begin(), all.bestOrder.begin() + 6),
            (std::vector<std::int16_t>{3, 1, 4, 2, 5, 0}));
  const WalkOutcome first = WalkFirstOrders(instance, 1);
  EXPECT_EQ(first.orders, 1u);
  EXPECT_EQ(first.bestValue, 2336.84375f);  // the identity's makespan
}

TEST(SubsetDpSearch, DeclinesWhereTheStepsAreNotShownMonotone) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 8;
  instance.shorteningRate[3] = 1.5f;
  JobOrder best = FreshBest();
  EXPECT_FALSE(SearchBySubsets(instance, best).has_value());
  EXPECT_EQ(best, FreshBest());
  // The program's search still answers, by enumeration.
  const Outcome literal = Capture([&](JobOrder& b) { return SearchAllOrdersLiteral(instance, b); });
  ExpectSame(literal, Capture([&](JobOrder& b) { return SearchBestOrder(instance, b); }), "rate 1.5");
}

// The enumeration once had a faster way in double-precision vectors for
// instances with every base time +0 or a positive normal float and every rate
// finite and at most 1 - 2^-14. The search over sets takes every such
// instance first (any finite rate below 1 is monotone), so the enumeration
// never sees one: the extremes of those ranges, and random mixes of them.
TEST(SubsetDpSearch, TakesEveryInstanceWithRatesBelowOne) {
  const float baseTimes[] = {0.0f, FLT_MIN, 1e-30f, 1.0f, 442.0f, 1e30f, FLT_MAX / 4};
  const float rates[] = {-1e20f, -0.6f, 0.0f, 0.06f, 0.5f, 1.0f - 0x1p-14f, 1.0f - 0x1p-24f};
  Random random(77);
  for (int i = 0; i < 400; ++i) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = UniformInt(random, 6, 10);
    for (int j = 0; j < instance.jobCount; ++j) {
      instance.baseTime[j] = baseTimes[UniformInt(random, 0, static_cast<int>(std::size(baseTimes)) - 1)];
      instance.shorteningRate[j] = rates[UniformInt(random, 0, static_cast<int>(std::size(rates)) - 1)];
    }
    EXPECT_TRUE(CheckStepMonotonicity(instance).holds) << "instance " << i;
  }
}

// A search of n = 20 is cancelled as soon as its first progress shows; the
// search must notice before it ends. It lasts tens of milliseconds, so on a
// very busy machine a run may end first: a few tries are allowed.
TEST(SubsetDpSearch, CancelStopsTheSearchAndLeavesBestUntouched) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 20;
  for (int j = 0; j < 20; ++j) {  // different jobs: a pass over all 2^20 sets
    instance.baseTime[j] = 300 + static_cast<float>(j);
    instance.shorteningRate[j] = 0.05f;
  }
  bool cancelled = false;
  for (int attempt = 0; attempt < 10 && !cancelled; ++attempt) {
    RunControl control;
    std::atomic<bool> finished{false};
    std::thread canceller([&] {
      while (!finished.load() && control.Progress() == 0) std::this_thread::yield();
      control.RequestCancel();
    });
    JobOrder best = FreshBest();
    try {
      SearchBestOrder(instance, best, &control);
    } catch (const RunCancelled&) {
      cancelled = true;
      EXPECT_EQ(best, FreshBest());
      EXPECT_LT(control.Progress(), 1.0);
    }
    finished = true;
    canceller.join();
  }
  EXPECT_TRUE(cancelled);
  // Cancelled before it starts: stops at once.
  RunControl control;
  control.RequestCancel();
  JobOrder best = FreshBest();
  EXPECT_THROW(SearchBySubsets(instance, best, &control), RunCancelled);
  EXPECT_EQ(best, FreshBest());
}

TEST(SubsetDpSearch, ProgressRisesToOne) {
  struct Case {
    const char* what;
    float rate;  // of job 19; -1e36: some orders overflow
  };
  for (const Case& c : {Case{"optimum", 0.03f}, Case{"overflow", -1e36f}}) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = 20;
    instance.shorteningRate[19] = c.rate;
    RunControl control;
    std::atomic<bool> finished{false};
    std::vector<double> seen;
    std::thread watcher([&] {
      while (!finished.load()) seen.push_back(control.Progress());
    });
    JobOrder best = FreshBest();
    try {
      SearchBestOrder(instance, best, &control);
    } catch (const FloatOverflowError&) {
      EXPECT_STREQ(c.what, "overflow");
    }
    finished = true;
    watcher.join();
    EXPECT_EQ(control.Progress(), 1.0) << c.what;
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 1; i < seen.size(); ++i) ASSERT_LE(seen[i - 1], seen[i]) << c.what;
  }
}

// A table that cannot be allocated is the error "Out of memory". The child
// process lowers its address-space limit below what n = 20 needs.
[[noreturn]] void SearchTwentyJobsInLittleMemory() {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 20;
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  const rlim_t room = static_cast<rlim_t>(pages) * 4096 + (1u << 20);
  const rlimit limit{room, room};
  setrlimit(RLIMIT_AS, &limit);
  JobOrder best = FreshBest();
  try {
    SearchBySubsets(instance, best);
  } catch (const OutOfMemoryError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::_Exit(best == FreshBest() ? 3 : 4);
  }
  std::_Exit(5);
}

TEST(SubsetDpSearchDeathTest, FailedAllocationIsOutOfMemory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(SearchTwentyJobsInLittleMemory(), testing::ExitedWithCode(3), "Out of memory");
}

}  // namespace
}  // namespace sched
