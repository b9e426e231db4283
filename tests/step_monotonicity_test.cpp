// The makespan rule's one-job step walked over consecutive floats where its
// monotonicity is tightest (rates just below 1, completion times tiny next to
// the base time, results crossing float midpoints, subnormals, zero, the
// float limit), and the per-instance check that decides where the search
// over sets of jobs may run.

#include "solvers/step_monotonicity.h"

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "solvers/exhaustive_search.h"
#include "solvers/permutation_step.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace sched {
namespace {

// Floats as unsigned keys in the order of their values.
std::uint32_t KeyOf(float x) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}
float FloatOfKey(std::uint32_t key) {
  return std::bit_cast<float>((key & 0x80000000u) != 0 ? key & 0x7FFFFFFFu : ~key);
}

struct WalkResult {
  bool descends = false;         // some step(C2) < step(C1) for consecutive C1 < C2
  float at = 0;                  // the first such C1
  std::set<float> values;        // the step values met (up to a few)
};

// Walks `count` consecutive finite floats centred on `centre`.
WalkResult Walk(float a, float b, float centre, std::uint32_t count) {
  EnsureExtendedPrecisionFpu();
  WalkResult result;
  const std::uint32_t middle = KeyOf(centre);
  const std::uint32_t lowest = KeyOf(-FLT_MAX), highest = KeyOf(FLT_MAX);
  std::uint32_t key = middle - lowest > count / 2 ? middle - count / 2 : lowest;
  const std::uint32_t last = highest - key > count ? key + count : highest;
  float previous = MakespanStep(FloatOfKey(key), a, b);
  result.values.insert(previous);
  for (++key; key <= last; ++key) {
    const float value = MakespanStep(FloatOfKey(key), a, b);
    if (!(value >= previous) && !result.descends) {
      result.descends = true;
      result.at = FloatOfKey(key - 1);
    }
    if (result.values.size() < 4) result.values.insert(value);
    previous = value;
  }
  return result;
}

// Half the float spacing above a (positive a).
float HalfUlpAbove(float a) { return (std::nextafter(a, INFINITY) - a) / 2; }

TEST(StepMonotonicity, RatesBelowOneNeverDescendAtTheBoundaryCases) {
  struct Case {
    const char* what;
    float a, b, centre;
    bool resultChanges;  // the walk crosses a rounding boundary of the result
  };
  const float largestBelowOne = 1.0f - 0x1p-24f;
  // C where a + (1 - b) C reaches the midpoint above a.
  auto crossing = [](float a, float b) { return HalfUlpAbove(a) / (1.0f - b); };
  const Case cases[] = {
      {"default job", 380, 0.06f, 1000, true},
      {"completion times across zero and the subnormals", 1, 0.5f, 0, false},
      {"base time 0 across zero", 0, largestBelowOne, 0, false},
      {"largest rate below 1, C across a binade", 1, largestBelowOne, 0x1p-20f, false},
      {"largest rate below 1, C tiny next to a", 1, largestBelowOne, 0x1p-44f, false},
      {"rate 0.99, C tiny, a a power of two", 1, 0.99f, 0x1p-30f, false},
      {"rate 0.99, C tiny and negative", 1, 0.99f, -0x1p-30f, false},
      {"rate 0.99, C tiny, a just below a power of two", 0.99999994f, 0.99f, 0x1p-30f, false},
      {"result crosses a midpoint, rate 0.99", 1.5f, 0.99f, crossing(1.5f, 0.99f), true},
      {"result crosses a midpoint, rate 0.999", 1.25f, 0.999f, crossing(1.25f, 0.999f), true},
      {"result crosses a midpoint, largest rate below 1", 1, largestBelowOne, crossing(1, largestBelowOne), true},
      {"result crosses a midpoint, tiny values", 3e-30f, 0.9f, crossing(3e-30f, 0.9f), true},
      {"result crosses a midpoint, huge values", 1e30f, 0.75f, crossing(1e30f, 0.75f), true},
      {"rate with all bits set, far below 1", 1, 0x1.fffffep-61f, 1, false},
      {"negative rate", 380, -0.6f, 1000, true},
      {"hugely negative rate", 380, -1e20f, 1e-18f, true},
      {"rate 0", 380, 0.0f, 1000, true},
      {"rate -0", 380, -0.0f, 1000, true},
      {"negative base time", -500, 0.2f, -1000, true},
      {"subnormal base time", 1e-40f, 0.5f, 0, true},
      {"largest base time, result reaches the float limit", FLT_MAX, 0.5f, 0x1p104f, true},
      {"most negative base time, result reaches the float limit", -FLT_MAX, 0.5f, -0x1p104f, true},
      {"growth past the float limit", 1, -1.0f, FLT_MAX / 2, true},
  };
  for (const Case& c : cases) {
    const WalkResult walk = Walk(c.a, c.b, c.centre, 1u << 17);
    EXPECT_FALSE(walk.descends) << c.what << ": descends after C = " << walk.at;
    if (c.resultChanges) {
      EXPECT_GT(walk.values.size(), 1u) << c.what << ": the walk meets one value only";
    }
  }
}

// Where C is tiny next to a, the extended-precision sum before the last
// rounding does go down now and then; the rounding to float absorbs it.
TEST(StepMonotonicity, ExtendedSumDescendsWhereTheFloatResultStaysPut) {
  EnsureExtendedPrecisionFpu();
  // Float steps of C are a sixteenth of the extended spacing at a; u moves
  // by that spacing every 21 or so of them, and C's rounding by the same
  // spacing every 16: the sum goes up and down.
  const float a = 1.5f, b = 0.75f;
  std::uint32_t key = KeyOf(0x1p-44f);
  Extended previousSum = 0;
  int descents = 0;
  for (int i = 0; i < (1 << 16); ++i, ++key) {
    const float c = FloatOfKey(key);
    const Extended u = static_cast<Extended>(a) - static_cast<Extended>(b) * c;
    const Extended sum = u + c;
    if (i > 0 && sum < previousSum) ++descents;
    previousSum = sum;
    EXPECT_EQ(MakespanStep(c, a, b), a);
  }
  EXPECT_GT(descents, 0);
}

TEST(StepMonotonicity, RatesBelowOneNeverDescendOnRandomWalks) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> unit(0, 1);
  int walksThatChange = 0;
  for (int i = 0; i < 3000; ++i) {
    const float a = static_cast<float>((unit(random) < 0.1 ? -1 : 1) * (1 + unit(random)) *
                                       std::ldexp(1.0, static_cast<int>(unit(random) * 250) - 125));
    float b = 0;
    switch (i % 5) {
      case 0: b = static_cast<float>(unit(random)); break;
      case 1: b = 1.0f - static_cast<float>(1 + static_cast<int>(unit(random) * 64)) * 0x1p-24f; break;
      case 2: b = static_cast<float>(1 - std::ldexp(unit(random), -static_cast<int>(unit(random) * 20))); break;
      case 3: b = static_cast<float>(-std::ldexp(unit(random), static_cast<int>(unit(random) * 20))); break;
      default: b = static_cast<float>(std::ldexp(1 + unit(random), -static_cast<int>(unit(random) * 120))); break;
    }
    if (!(b < 1)) b = 0.5f;
    // Either a completion time that takes the result to a midpoint near a,
    // or one of a random size next to a.
    float centre = 0;
    if (i % 2 == 0) {
      const double steps = 1 + std::floor(unit(random) * 8);
      centre = static_cast<float>(steps * HalfUlpAbove(std::fabs(a)) / (1.0 - b));
    } else {
      centre = static_cast<float>(a * std::ldexp(unit(random) < 0.5 ? -1 : 1, -static_cast<int>(unit(random) * 50)));
    }
    if (!std::isfinite(centre)) continue;
    const WalkResult walk = Walk(a, b, centre, 512);
    ASSERT_FALSE(walk.descends) << "a = " << a << ", b = " << b << ", after C = " << walk.at;
    if (walk.values.size() > 1) ++walksThatChange;
  }
  EXPECT_GT(walksThatChange, 300);
}

TEST(StepMonotonicity, RatesOfOneAndAboveDescend) {
  EnsureExtendedPrecisionFpu();
  // Rate 2: a - C.
  EXPECT_LT(MakespanStep(2, 1, 2), MakespanStep(1, 1, 2));
  // Rate 1: a while C is moderate, but a - C loses a once C is far larger.
  EXPECT_EQ(MakespanStep(0, 1, 1), 1.0f);
  EXPECT_EQ(MakespanStep(0x1p70f, 1, 1), 0.0f);
  // Just above 1: the result falls by a float once C is as large as a.
  EXPECT_LT(MakespanStep(1000, 1000, 1.0f + 0x1p-23f), MakespanStep(0, 1000, 1.0f + 0x1p-23f));
}

JobInstance Instance(std::initializer_list<std::pair<float, float>> jobs) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = static_cast<int>(jobs.size());
  int j = 0;
  for (const auto& [a, b] : jobs) {
    instance.baseTime[j] = a;
    instance.shorteningRate[j] = b;
    ++j;
  }
  // Jobs above the count are never looked at.
  for (; j < kMaxJobs; ++j) {
    instance.baseTime[j] = NAN;
    instance.shorteningRate[j] = 5;
  }
  return instance;
}

TEST(StepMonotonicity, InstanceCheckCases) {
  struct Case {
    const char* what;
    JobInstance instance;
    bool holds, overflowExcluded;
    int constantJob;  // -1: none
  };
  const std::pair<float, float> typical[] = {{380, 0.06f}, {320, 0.02f}, {430, 0.045f}, {650, 0.03f}, {350, 0.03f}};
  auto with = [&](std::pair<float, float> sixth) {
    return Instance({typical[0], typical[1], typical[2], typical[3], typical[4], sixth});
  };
  const Case cases[] = {
      {"window values", with({442, 0.056f}), true, true, -1},
      {"rate 0", with({442, 0}), true, true, -1},
      {"largest rate below 1", with({442, 1.0f - 0x1p-24f}), true, true, -1},
      {"negative rate", with({442, -0.6f}), true, true, -1},
      {"rate 1 next to base times of its size", with({442, 1}), true, true, 5},
      {"rate 1 with a small base time", with({1e-6f, 1}), true, true, 5},
      {"rate 1 with a tiny base time", with({1e-8f, 1}), false, true, -1},
      {"rate 1 with base time 0", with({0, 1}), false, true, -1},
      {"rate just above 1", with({442, 1.0f + 0x1p-23f}), false, true, -1},
      {"rate 1.5", with({442, 1.5f}), false, true, -1},
      {"rate not a number", with({442, NAN}), false, false, -1},
      {"infinite base time", with({INFINITY, 0.1f}), false, false, -1},
      {"growth that could overflow", with({442, -1e20f}), true, false, -1},
      {"base times near the float limit", with({1e38f, 0}), true, false, -1},
      {"tiny and subnormal base times", Instance({{1e-40f, 0.5f}, {1e-38f, 0.1f}, {0, 0}, {1e-45f, 0.9f},
                                                  {2e-39f, -0.3f}, {1e-37f, 0.2f}}),
       true, true, -1},
  };
  for (const Case& c : cases) {
    const StepMonotonicity check = CheckStepMonotonicity(c.instance);
    EXPECT_EQ(check.holds, c.holds) << c.what;
    EXPECT_EQ(check.overflowExcluded, c.overflowExcluded) << c.what;
    if (c.holds) {
      for (int j = 0; j < c.instance.jobCount; ++j) EXPECT_EQ(check.constantStep[j], j == c.constantJob) << c.what;
    }
  }
}

// A rate-1 job next to a base time as small as the check allows: its step
// gives exactly its base time over the whole range of completion times the
// bound admits, at both ends and across zero.
TEST(StepMonotonicity, RateOneJobIsConstantUpToTheBound) {
  EnsureExtendedPrecisionFpu();
  for (const float others : {1000.0f, 1e25f, 1e-30f}) {
    JobInstance instance = Instance({{others, 0}, {others, 0.05f}, {others, -0.1f}, {others, 0.5f},
                                     {others, 0.01f}, {others, 0.02f}, {others, 0.03f}, {1, 1}});
    // The smallest base time of the rate-1 job that the check accepts.
    float low = 0, high = others;  // rejected, accepted
    instance.baseTime[7] = high;
    ASSERT_TRUE(CheckStepMonotonicity(instance).holds);
    for (int i = 0; i < 200 && std::nextafter(low, INFINITY) < high; ++i) {
      const float middle = FloatOfKey(KeyOf(low) + (KeyOf(high) - KeyOf(low)) / 2);
      instance.baseTime[7] = middle;
      (CheckStepMonotonicity(instance).holds ? high : low) = middle;
    }
    instance.baseTime[7] = high;
    const StepMonotonicity check = CheckStepMonotonicity(instance);
    ASSERT_TRUE(check.holds);
    ASSERT_TRUE(check.constantStep[7]);
    const float a = high;
    const auto bound = static_cast<float>(check.completionBound);
    for (const float centre : {bound, -bound, 0.0f, bound / 3}) {
      const WalkResult walk = Walk(a, 1, centre, 1u << 16);
      EXPECT_EQ(walk.values, std::set<float>{a}) << "others " << others << ", around " << centre;
    }
    // The bound is no loose promise: enough larger a C and the step no longer gives a.
    EXPECT_NE(MakespanStep(bound * 0x1p30f, a, 1), a) << "others " << others;
  }
}

// The bound holds every completion time of every order.
TEST(StepMonotonicity, CompletionBoundHoldsEveryPrefix) {
  EnsureExtendedPrecisionFpu();
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  for (int i = 0; i < 20; ++i) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = 7;
    for (int j = 0; j < 7; ++j) {
      instance.baseTime[j] = static_cast<float>((unit(random) - 0.3) * 1000);
      instance.shorteningRate[j] = static_cast<float>(i % 2 == 0 ? unit(random) * 1.9 - 0.9 : unit(random) - 2);
    }
    const double bound = CheckStepMonotonicity(instance).completionBound;
    JobOrder order = IdentityOrder();
    double largest = 0;
    do {
      float c = instance.baseTime[order[0]];
      largest = std::max(largest, std::fabs(static_cast<double>(c)));
      for (int k = 1; k < 7; ++k) {
        c = MakespanStep(c, instance.baseTime[order[k]], instance.shorteningRate[order[k]]);
        largest = std::max(largest, std::fabs(static_cast<double>(c)));
      }
    } while (NextPermutation(order.data(), order.data() + 7));
    EXPECT_LE(largest, bound) << "instance " << i;
  }
}

}  // namespace
}  // namespace sched
