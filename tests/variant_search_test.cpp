// The exact searches on the variant kinds (release times, bounded shortening,
// both): the search over sets of jobs, the program's search and the fast
// enumeration against the literal search, n = 6 to 10, comparing the error,
// the makespan bit for bit and the order (ties included), with the entries
// of `best` from n on untouched. The families: release times spread over a
// fraction of the total base time, d and D as fractions of it, correlated a
// and b, equal jobs (every order ties), rates near and of 1, d tiny next to
// the base times (where the check sends the instance to the enumeration),
// and jobs that overflow. Then the bounded step walked over consecutive
// floats where Claim 4 of step_monotonicity.cpp is tightest.

#include "model/errors.h"
#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/fast_exhaustive_search.h"
#include "solvers/step_monotonicity.h"
#include "solvers/subset_dp_search.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sched {
namespace {

using Random = std::mt19937_64;

float Uniform(Random& random, double low, double high) {
  return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
}

enum class Applies { kAlways, kNever, kSometimes };

struct Family {
  std::string name;
  InstanceKind kind;
  Applies applies;
  std::function<void(Random&, JobInstance&)> fill;  // fills jobs 0 .. n-1 and d, D
};

double TotalBase(const JobInstance& in) {
  double total = 0;
  for (int j = 0; j < in.jobCount; ++j) total += in.baseTime[j];
  return total;
}

// a in [1, 100], b in [0, 0.1): the window's kind of job.
void FillJobs(Random& r, JobInstance& in) {
  for (int j = 0; j < in.jobCount; ++j) {
    in.baseTime[j] = std::round(Uniform(r, 1, 100));
    in.shorteningRate[j] = Uniform(r, 0, 0.1);
  }
}

// a in [1, 100], b = spread * a / 100 plus a little noise: long jobs shorten fast.
void FillCorrelated(Random& r, JobInstance& in, double spread) {
  for (int j = 0; j < in.jobCount; ++j) {
    in.baseTime[j] = std::round(Uniform(r, 1, 100));
    in.shorteningRate[j] = static_cast<float>(spread * in.baseTime[j] / 100.0 * Uniform(r, 0.9, 1.1));
  }
}

void SpreadReleases(Random& r, JobInstance& in, double fraction) {
  const double total = TotalBase(in);
  for (int j = 0; j < in.jobCount; ++j) in.releaseTime[j] = std::round(Uniform(r, 0, fraction * total));
}

void Window(JobInstance& in, double d, double dEnd) {
  const double total = TotalBase(in);
  in.shorteningStart = static_cast<float>(std::round(d * total));
  in.shorteningEnd = std::isinf(dEnd) ? std::numeric_limits<float>::infinity()
                                      : static_cast<float>(std::round(dEnd * total));
}

std::vector<Family> Families() {
  using K = InstanceKind;
  return {
      {"release over 0.2 of the total", K::releaseTimes, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         SpreadReleases(r, in, 0.2);
       }},
      {"release over 0.8 of the total, correlated", K::releaseTimes, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillCorrelated(r, in, 0.2);
         SpreadReleases(r, in, 0.8);
       }},
      {"release, negative and near-1 rates", K::releaseTimes, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         for (int j = 0; j < in.jobCount; j += 2) in.shorteningRate[j] = j % 4 == 0 ? -0.3f : 1.0f - 0x1p-24f;
         SpreadReleases(r, in, 0.5);
       }},
      // Rate 1: constant jobs, shown so while the completion times stay small.
      {"release, some rates of 1", K::releaseTimes, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         in.shorteningRate[0] = 1;
         in.shorteningRate[in.jobCount - 1] = 1;
         SpreadReleases(r, in, 0.5);
       }},
      {"release, a rate above 1", K::releaseTimes, Applies::kNever,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         in.shorteningRate[1] = 1.25f;
         SpreadReleases(r, in, 0.5);
       }},
      {"bounded, d 0.1 and D 0.4 of the total", K::boundedShortening, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillCorrelated(r, in, 0.3);
         Window(in, 0.1, 0.4);
       }},
      {"bounded, d 0, D 0.3 of the total", K::boundedShortening, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         Window(in, 0, 0.3);
       }},
      {"bounded, d = D", K::boundedShortening, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         Window(in, 0.3, 0.3);
       }},
      {"bounded, d 0 and D infinite (the base problem)", K::boundedShortening, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         Window(in, 0, INFINITY);
       }},
      {"bounded, rates up to the largest below 1", K::boundedShortening, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = std::round(Uniform(r, 1, 100));
           in.shorteningRate[j] = j % 3 == 0 ? 1.0f - 0x1p-24f : Uniform(r, 0.5, 1);
         }
         Window(in, 0.05, 0.2);
       }},
      {"bounded, negative rates", K::boundedShortening, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = std::round(Uniform(r, 1, 100));
           in.shorteningRate[j] = Uniform(r, -0.5, 0.5);
         }
         Window(in, 0.1, 0.6);
       }},
      // d far below the base times: Claim 4 does not cover it.
      {"bounded, d tiny next to a", K::boundedShortening, Applies::kNever,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         in.shorteningStart = 0x1p-20f;
         in.shorteningEnd = static_cast<float>(0.5 * TotalBase(in));
       }},
      {"bounded, a rate of 1", K::boundedShortening, Applies::kNever,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         in.shorteningRate[2] = 1;
         Window(in, 0.1, 0.5);
       }},
      {"both, release 0.5, d 0.1, D 0.5", K::releaseAndBounded, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillCorrelated(r, in, 0.4);
         SpreadReleases(r, in, 0.5);
         Window(in, 0.1, 0.5);
       }},
      // Every order ties: the first order in lexicographic order must win.
      {"both, equal jobs and releases", K::releaseAndBounded, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const float a = std::round(Uniform(r, 1, 100)), b = Uniform(r, 0, 0.5);
         const float release = std::round(Uniform(r, 0, 50));
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = a;
           in.shorteningRate[j] = b;
           in.releaseTime[j] = release;
         }
         Window(in, 0.1, 0.5);
       }},
      // Pairs of equal jobs: many ties among the optimal orders.
      {"both, duplicated jobs", K::releaseAndBounded, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         SpreadReleases(r, in, 0.3);
         for (int j = 1; j < in.jobCount; j += 2) {
           in.baseTime[j] = in.baseTime[j - 1];
           in.shorteningRate[j] = in.shorteningRate[j - 1];
           in.releaseTime[j] = in.releaseTime[j - 1];
         }
         Window(in, 0.05, 0.4);
       }},
      // Two jobs that multiply any start beyond d by 1e20.
      {"both, jobs that grow past the limit", K::releaseAndBounded, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         FillJobs(r, in);
         SpreadReleases(r, in, 0.3);
         in.shorteningRate[1] = -1e20f;
         in.shorteningRate[3] = -1e20f;
         Window(in, 0.2, INFINITY);
       }},
      {"release, totals near the float limit", K::releaseTimes, Applies::kAlways,
       [](Random& r, JobInstance& in) {
         const double scale = FLT_MAX / in.jobCount;
         for (int j = 0; j < in.jobCount; ++j) {
           in.baseTime[j] = Uniform(r, 0.6 * scale, 1.4 * scale);
           in.shorteningRate[j] = Uniform(r, -0.1, 0.2);
           in.releaseTime[j] = Uniform(r, 0, 2 * scale);
         }
       }},
  };
}

JobInstance MakeInstance(const Family& family, int n, Random& random) {
  JobInstance instance;
  instance.jobCount = n;
  instance.kind = family.kind;
  // Jobs beyond n hold values that would change any result that read them.
  instance.baseTime.fill(-1e30f);
  instance.shorteningRate.fill(-1e30f);
  instance.releaseTime.fill(1e30f);
  family.fill(random, instance);
  return instance;
}

constexpr std::int16_t kUntouched = 77;

struct Outcome {
  bool overflow = false;
  float value = 0;
  JobOrder best;
  Outcome() { best.fill(kUntouched); }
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

void ExpectSame(const Outcome& reference, const Outcome& other, const std::string& what) {
  ASSERT_EQ(reference.overflow, other.overflow) << what;
  if (!reference.overflow) {
    ASSERT_EQ(std::bit_cast<std::uint32_t>(reference.value), std::bit_cast<std::uint32_t>(other.value))
        << what << ": " << reference.value << " vs " << other.value;
  }
  ASSERT_EQ(reference.best, other.best) << what << ": " << Text(reference.best) << "vs " << Text(other.best);
}

void CompareFamilies(int n, int count, std::uint64_t seed) {
  Random random(seed);
  for (const Family& family : Families()) {
    int bySubsets = 0, overflows = 0;
    for (int i = 0; i < count; ++i) {
      const JobInstance instance = MakeInstance(family, n, random);
      const std::string what = family.name + ", n = " + std::to_string(n) + ", instance " + std::to_string(i);
      const bool applies = CheckStepMonotonicity(instance).holds;
      if (family.applies != Applies::kSometimes) {
        ASSERT_EQ(applies, family.applies == Applies::kAlways) << what;
      }
      const Outcome literal = Capture([&](JobOrder& best) { return SearchAllOrdersLiteral(instance, best); });
      const Outcome program = Capture([&](JobOrder& best) { return SearchBestOrder(instance, best); });
      const Outcome enumeration = Capture([&](JobOrder& best) { return SearchAllOrders(instance, best); });
      ExpectSame(literal, program, what + ", SearchBestOrder");
      ExpectSame(literal, enumeration, what + ", SearchAllOrders");
      if (applies) {
        const Outcome subsets = Capture([&](JobOrder& best) {
          const std::optional<float> value = SearchBySubsets(instance, best);
          if (!value) throw std::logic_error("declined");
          return *value;
        });
        ExpectSame(literal, subsets, what + ", SearchBySubsets");
        ++bySubsets;
      }
      overflows += literal.overflow ? 1 : 0;
    }
    std::printf("  n = %2d  %-50s %3d compared, %3d by subsets, %3d overflow\n", n, family.name.c_str(), count,
                bySubsets, overflows);
  }
}

TEST(VariantSearch, MatchesLiteralSearchSixJobs) { CompareFamilies(6, 40, 6); }
TEST(VariantSearch, MatchesLiteralSearchSevenJobs) { CompareFamilies(7, 20, 7); }
TEST(VariantSearch, MatchesLiteralSearchEightJobs) { CompareFamilies(8, 6, 8); }
TEST(VariantSearch, MatchesLiteralSearchNineJobs) { CompareFamilies(9, 2, 9); }
TEST(VariantSearch, MatchesLiteralSearchTenJobs) { CompareFamilies(10, 1, 10); }

// The variant data the proof does not cover go to the enumeration.
TEST(VariantSearch, CheckRefusesDataOutsideTheKinds) {
  JobInstance instance;
  instance.jobCount = 6;
  for (int j = 0; j < 6; ++j) {
    instance.baseTime[j] = 10;
    instance.shorteningRate[j] = 0.1f;
  }
  instance.kind = InstanceKind::releaseAndBounded;
  instance.shorteningStart = 5;
  instance.shorteningEnd = 50;
  ASSERT_TRUE(CheckStepMonotonicity(instance).holds);
  struct Case {
    const char* what;
    std::function<void(JobInstance&)> change;
  };
  const Case cases[] = {
      {"release time NaN", [](JobInstance& in) { in.releaseTime[3] = NAN; }},
      {"release time infinite", [](JobInstance& in) { in.releaseTime[0] = INFINITY; }},
      {"d negative", [](JobInstance& in) { in.shorteningStart = -1; }},
      {"d above D", [](JobInstance& in) { in.shorteningStart = 60; }},
      {"d infinite", [](JobInstance& in) { in.shorteningStart = in.shorteningEnd = INFINITY; }},
      {"D NaN", [](JobInstance& in) { in.shorteningEnd = NAN; }},
      {"d below 2^-14 a, rate above 0", [](JobInstance& in) { in.shorteningStart = 10 * 0x1p-15f; }},
  };
  for (const Case& c : cases) {
    JobInstance changed = instance;
    c.change(changed);
    EXPECT_FALSE(CheckStepMonotonicity(changed).holds) << c.what;
  }
  // d exactly 2^-14 a, and any d with rates of 0 or below, are covered.
  instance.shorteningStart = 10 * 0x1p-14f;
  EXPECT_TRUE(CheckStepMonotonicity(instance).holds);
  instance.shorteningStart = 0x1p-30f;
  instance.shorteningRate.fill(-0.2f);
  EXPECT_TRUE(CheckStepMonotonicity(instance).holds);
  // Data a base instance does not read do not matter to it.
  instance.kind = InstanceKind::base;
  instance.shorteningStart = NAN;
  instance.releaseTime[0] = NAN;
  EXPECT_TRUE(CheckStepMonotonicity(instance).holds);
}

// Release times raise the completion-time bound that a rate-1 job is
// checked against: far enough, the job is no longer shown constant.
TEST(VariantSearch, RateOneJobsAgainstLargeReleaseTimes) {
  JobInstance instance;
  instance.jobCount = 6;
  instance.kind = InstanceKind::releaseTimes;
  for (int j = 0; j < 6; ++j) {
    instance.baseTime[j] = 10;
    instance.shorteningRate[j] = 0.1f;
  }
  instance.shorteningRate[2] = 1;
  instance.releaseTime[4] = 1e6f;
  EXPECT_TRUE(CheckStepMonotonicity(instance).holds);
  instance.releaseTime[4] = 1e13f;  // beyond 2^37 * 10
  EXPECT_FALSE(CheckStepMonotonicity(instance).holds);
  EXPECT_GE(CheckStepMonotonicity(instance).completionBound, static_cast<double>(1e13f));
}

// Floats as unsigned keys in the order of their values.
std::uint32_t KeyOf(float x) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}
float FloatOfKey(std::uint32_t key) {
  return std::bit_cast<float>((key & 0x80000000u) != 0 ? key & 0x7FFFFFFFu : ~key);
}

// Walks `count` consecutive floats S from `from`; the first S where the
// bounded step goes down, or NaN.
float FirstDescent(float a, float b, float d, float dEnd, float from, std::uint32_t count) {
  std::uint32_t key = KeyOf(from);
  float previous = BoundedStepFrom(FloatOfKey(key), a, b, d, dEnd);
  for (std::uint32_t i = 0; i < count; ++i) {
    ++key;
    const float value = BoundedStepFrom(FloatOfKey(key), a, b, d, dEnd);
    if (value < previous) return FloatOfKey(key - 1);
    previous = value;
  }
  return NAN;
}

TEST(VariantSearch, BoundedStepNeverDescendsWhereTheCheckHolds) {
  EnsureExtendedPrecisionFpu();
  const float belowOne = 1.0f - 0x1p-24f;
  struct Case {
    const char* what;
    float a, b, d, dEnd, from;
  };
  const Case cases[] = {
      {"across d, d = 2^-14 a, largest rate below 1", 1, belowOne, 0x1p-14f, 1, 0x1p-14f - 0x1p-30f},
      {"across d, d = 2^-14 a, rate 0.99", 3, 0.99f, 3 * 0x1p-14f, 8, 3 * 0x1p-14f - 0x1p-28f},
      {"just above d = 2^-14 a", 1.5f, belowOne, 1.5f * 0x1p-14f, 2, 1.5f * 0x1p-14f},
      {"across D", 100, 0.9f, 5, 50, 50 - 0x1p-12f},
      {"across d = 0 from below", 7, belowOne, 0, 1, -0x1p-140f},
      {"across d = 0, larger values", 7, 0.5f, 0, 1, -0x1p-100f},
      {"d a hair above a power of two", 1024, 0.999f, 0.0625f + 0x1p-27f, 4096, 0.0625f},
      {"negative rate, d tiny", 100, -0.75f, 0x1p-30f, 1, 0},
      {"rate 0, d tiny", 100, 0, 0x1p-30f, 1, 0},
  };
  for (const Case& c : cases) {
    const float descent = FirstDescent(c.a, c.b, c.d, c.dEnd, c.from, 1u << 18);
    EXPECT_TRUE(std::isnan(descent)) << c.what << ": descends after S = " << descent;
  }
}

}  // namespace
}  // namespace sched
