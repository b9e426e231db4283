// The makespan of the variant kinds: the worked numbers of
// variant_makespan.h, the first job's step, the base problem as a special
// case, the fields a kind must not read, and overflow.

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace sched {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The three jobs of the header's worked numbers.
JobInstance WorkedInstance(InstanceKind kind) {
  JobInstance instance;
  instance.jobCount = 3;
  instance.kind = kind;
  instance.baseTime = {100, 80, 60};
  instance.shorteningRate = {0.5f, 0.25f, 0.125f};
  instance.releaseTime = {0, 150, 10};
  instance.shorteningStart = 50;
  instance.shorteningEnd = 120;
  return instance;
}

float Makespan(const JobInstance& instance, const std::vector<int>& order) {
  return MakespanOfSequence(instance, order.data(), static_cast<int>(order.size()));
}

TEST(VariantMakespan, WorkedNumbersOfTheHeader) {
  EnsureExtendedPrecisionFpu();
  struct Case {
    InstanceKind kind;
    std::vector<int> order;
    float cmax;
  };
  const Case cases[] = {
      {InstanceKind::releaseTimes, {0, 1, 2}, 228.4375f},
      {InstanceKind::releaseTimes, {2, 0, 1}, 192.5f},
      {InstanceKind::boundedShortening, {0, 1, 2}, 218.75f},
      {InstanceKind::releaseAndBounded, {0, 1, 2}, 263.75f},
      // The base rule ignores the release times, d and D.
      {InstanceKind::base, {0, 1, 2}, 195.625f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Makespan(WorkedInstance(c.kind), c.order), c.cmax) << static_cast<int>(c.kind);
  }

  JobInstance rounding;
  rounding.jobCount = 1;
  rounding.kind = InstanceKind::releaseTimes;
  rounding.baseTime[0] = 1000.3f;
  rounding.shorteningRate[0] = 0.1f;
  rounding.releaseTime[0] = 3.7f;
  EXPECT_EQ(Makespan(rounding, {0}), 1003.6300048828125f);
}

TEST(VariantMakespan, StepsByTheirFormula) {
  EnsureExtendedPrecisionFpu();
  // Bounded: below d the full base time, between d and D shortened from d,
  // from D on shortened by b*(D - d); d and D compared as floats.
  struct Case {
    const char* what;
    float s, a, b, d, dEnd, c;
  };
  const Case cases[] = {
      {"start below d", 40, 100, 0.5f, 50, 120, 140},
      {"start on d", 50, 100, 0.5f, 50, 120, 150},
      {"start between", 60, 100, 0.5f, 50, 120, 155},
      {"start on D", 120, 100, 0.5f, 50, 120, 185},
      {"start beyond D", 200, 100, 0.5f, 50, 120, 265},
      {"d = D: no shortening at all", 200, 100, 0.5f, 80, 80, 300},
      {"D infinite", 1e6f, 100, 0.5f, 0, kInfinity, 500100},
      {"negative processing time beyond d", 1000, 10, 0.5f, 0, kInfinity, 510},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoundedStepFrom(c.s, c.a, c.b, c.d, c.dEnd), c.c) << c.what;
  }
  EXPECT_EQ(ReleasedStart(10, 25), 25);
  EXPECT_EQ(ReleasedStart(30, 25), 30);
  EXPECT_EQ(ReleasedStart(25, 25), 25);
}

TEST(VariantMakespan, FirstJobWaitsForItsReleaseAndStartsAtZeroOtherwise) {
  JobInstance instance = WorkedInstance(InstanceKind::releaseTimes);
  instance.jobCount = 1;
  instance.releaseTime[0] = 40;
  EXPECT_EQ(Makespan(instance, {0}), 40 + 100 - 20);
  instance.releaseTime[0] = -40;  // before time 0: starts at 0
  EXPECT_EQ(Makespan(instance, {0}), 100);
  instance.kind = InstanceKind::boundedShortening;
  instance.shorteningStart = 0;
  EXPECT_EQ(Makespan(instance, {0}), 100);
}

// With d = 0 and D = +infinity, and release times all 0, every kind gives the
// base rule's value bit for bit on jobs with a >= 0 and b <= 1.
TEST(VariantMakespan, NeutralDataGiveTheBaseValues) {
  EnsureExtendedPrecisionFpu();
  std::mt19937_64 random(20);
  std::uniform_real_distribution<double> base(0, 1000), rate(-0.5, 1.0);
  for (int trial = 0; trial < 2000; ++trial) {
    JobInstance instance;
    instance.jobCount = 12;
    for (int j = 0; j < instance.jobCount; ++j) {
      instance.baseTime[j] = static_cast<float>(base(random));
      instance.shorteningRate[j] = static_cast<float>(rate(random));
    }
    std::vector<int> order(12);
    for (int j = 0; j < 12; ++j) order[j] = j;
    std::shuffle(order.begin(), order.end(), random);
    const float expected = Makespan(instance, order);
    for (InstanceKind kind : {InstanceKind::releaseTimes, InstanceKind::boundedShortening,
                              InstanceKind::releaseAndBounded}) {
      instance.kind = kind;
      ASSERT_EQ(std::bit_cast<std::uint32_t>(Makespan(instance, order)), std::bit_cast<std::uint32_t>(expected))
          << "trial " << trial << ", kind " << static_cast<int>(kind);
    }
    instance.kind = InstanceKind::base;
  }
}

TEST(VariantMakespan, ReadsNoJobFromNOn) {
  JobInstance instance = WorkedInstance(InstanceKind::releaseAndBounded);
  const float before = Makespan(instance, {0, 1, 2});
  for (int j = 3; j < kJobCapacity; ++j) {
    instance.baseTime[j] = kInfinity;
    instance.shorteningRate[j] = -kInfinity;
    instance.releaseTime[j] = std::numeric_limits<float>::quiet_NaN();
  }
  EXPECT_EQ(Makespan(instance, {0, 1, 2}), before);
  JobOrder order = IdentityOrder();
  EXPECT_EQ(MakespanOfOrder(instance, order), before);
  Individual individual{};
  for (int j = 0; j < 3; ++j) individual.genes[j] = static_cast<std::int8_t>(j);
  EXPECT_EQ(MakespanOfIndividual(instance, individual), before);
}

// An overflow is the error even when a later release time would have
// brought a finite start back (a C of -infinity stays).
TEST(VariantMakespan, OverflowIsTheErrorAndStaysOne) {
  JobInstance instance;
  instance.jobCount = 3;
  instance.kind = InstanceKind::releaseTimes;
  instance.baseTime = {-FLT_MAX, -FLT_MAX, 5};
  instance.shorteningRate = {0, 0, 0};
  instance.releaseTime = {-FLT_MAX, -FLT_MAX, 100};
  // Job 1 starts at -FLT_MAX and ends at -infinity; job 2 would start at 100.
  EXPECT_THROW(Makespan(instance, {0, 1, 2}), FloatOverflowError);
  EXPECT_EQ(Makespan(instance, {2, 0}), -FLT_MAX);

  instance.kind = InstanceKind::boundedShortening;
  instance.baseTime = {FLT_MAX, FLT_MAX, 5};
  EXPECT_THROW(Makespan(instance, {0, 1, 2}), FloatOverflowError);
  EXPECT_EQ(KindSteps<InstanceKind::releaseAndBounded>{instance}.Step(-kInfinity, 2), -kInfinity);
}

TEST(VariantMakespan, KindStepsFirstIsTheStepFromZero) {
  JobInstance instance = WorkedInstance(InstanceKind::releaseAndBounded);
  const KindSteps<InstanceKind::releaseAndBounded> steps{instance};
  for (int j = 0; j < 3; ++j) EXPECT_EQ(steps.First(j), steps.Step(0, j));
  const KindSteps<InstanceKind::base> base{instance};
  for (int j = 0; j < 3; ++j) EXPECT_EQ(base.First(j), instance.baseTime[j]);
}

}  // namespace
}  // namespace sched
