// The makespan rule: worked values of the default instance, the exact
// extended arithmetic, the entries it must not read, and overflow.

#include "model/extended_precision.h"
#include "model/job_instance.h"
#include "model/makespan.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace sched {
namespace {

JobOrder Order(std::initializer_list<int> jobs) {
  JobOrder order = IdentityOrder();
  int i = 0;
  for (int job : jobs) order[i++] = static_cast<std::int16_t>(job);
  return order;
}

struct MakespanCase {
  int n;
  std::vector<int> order;  // empty: the identity
  float cmax;
};

TEST(Makespan, DefaultInstanceWorkedValues) {
  const MakespanCase cases[] = {
      {6, {}, 2336.84375f},
      {10, {}, 3793.888427734375f},
      {20, {}, 5384.88671875f},
      {10, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6}, 3519.37646484375f},
      {6, {3, 1, 4, 2, 5, 0}, 2260.304443359375f},
  };
  for (const MakespanCase& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    JobOrder order = IdentityOrder();
    for (std::size_t i = 0; i < c.order.size(); ++i) order[i] = static_cast<std::int16_t>(c.order[i]);
    EXPECT_EQ(MakespanOfOrder(instance, order), c.cmax) << "n=" << c.n;

    Individual individual{};
    for (int i = 0; i < c.n; ++i) individual.genes[i] = static_cast<std::int8_t>(order[i]);
    EXPECT_EQ(MakespanOfIndividual(instance, individual), c.cmax) << "n=" << c.n;
  }
}

TEST(Makespan, ExtendedPrecisionNotDouble) {
  // b*C = K*2^-12 + 2^-42: the sum lies 2^-42 below a float rounding midpoint.
  // Extended arithmetic keeps that tail and rounds down; double arithmetic
  // loses it, lands on the midpoint and rounds to even, which is up.
  const float c = 2048.034423828125f;
  const float a = 2521.220703125f;
  const float rate = 11125317 * 0x1p-30f;  // 0.010361258871853352...
  EXPECT_EQ(MakespanStep(c, a, rate), 4548.03466796875f);

  const double t3 = (static_cast<double>(a) - static_cast<double>(rate) * c) + c;
  ASSERT_EQ(static_cast<float>(t3), 4548.03515625f) << "the case must tell double from extended";

  // The same step inside a whole order: jobs 2..5 take no time and keep C.
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  instance.baseTime = {};
  instance.shorteningRate = {};
  instance.baseTime[0] = c;
  instance.baseTime[1] = a;
  instance.shorteningRate[1] = rate;
  EXPECT_EQ(MakespanOfOrder(instance, IdentityOrder()), 4548.03466796875f);
}

TEST(Makespan, FirstJobContributesItsBaseTimeOnly) {
  JobInstance instance = DefaultJobInstance();
  const JobOrder order = Order({7, 3, 1, 4, 9, 2, 5, 8, 0, 6});
  const float before = MakespanOfOrder(instance, order);
  instance.shorteningRate[7] = 0.9f;
  EXPECT_EQ(MakespanOfOrder(instance, order), before);
}

TEST(Makespan, NegativeProcessingTimeIsAddedUnchanged) {
  // Job 1 starts at 100 and takes 10 - 0.5*100 = -40.
  JobInstance instance = DefaultJobInstance();
  instance.baseTime[0] = 100;
  instance.baseTime[1] = 10;
  instance.shorteningRate[1] = 0.5f;
  const std::int16_t order[] = {0, 1};
  EXPECT_EQ(MakespanOfSequence(instance, order, 2), 60.0f);
}

TEST(Makespan, EntriesFromJobCountOnAreNeverRead) {
  JobInstance instance = DefaultJobInstance();
  JobOrder order = Order({7, 3, 1, 4, 9, 2, 5, 8, 0, 6});
  const float expected = MakespanOfOrder(instance, order);
  for (int i = 10; i < kMaxJobs; ++i) {
    instance.baseTime[i] = std::numeric_limits<float>::quiet_NaN();
    instance.shorteningRate[i] = std::numeric_limits<float>::infinity();
    order[i] = 0;
  }
  EXPECT_EQ(MakespanOfOrder(instance, order), expected);
}

TEST(Makespan, OverflowIsAnErrorNotInfinity) {
  // A rate far below 0 multiplies C by 1 - b at every job.
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  for (int i = 0; i < 6; ++i) {
    instance.baseTime[i] = 1e30f;
    instance.shorteningRate[i] = -1e8f;
  }
  EXPECT_THROW(MakespanOfOrder(instance, IdentityOrder()), FloatOverflowError);
  try {
    MakespanOfOrder(instance, IdentityOrder());
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
  // Overflow followed by a rate of 0 (inf * 0) is still reported as the overflow.
  instance.shorteningRate[5] = 0;
  EXPECT_THROW(MakespanOfOrder(instance, IdentityOrder()), FloatOverflowError);
}

TEST(Makespan, ResetJobOrdersTouchesOnlyTheFirstJobCountEntries) {
  JobOrder candidateOrder, bestOrder;
  for (int i = 0; i < kMaxJobs; ++i) {
    candidateOrder[i] = static_cast<std::int16_t>(19 - i);
    bestOrder[i] = static_cast<std::int16_t>(19 - i);
  }
  ResetJobOrders(6, candidateOrder, bestOrder);
  for (int i = 0; i < kMaxJobs; ++i) {
    const std::int16_t expected = static_cast<std::int16_t>(i < 6 ? i : 19 - i);
    EXPECT_EQ(candidateOrder[i], expected);
    EXPECT_EQ(bestOrder[i], expected);
  }
}

TEST(Makespan, FpuRunsInExtendedPrecision) {
  EnsureExtendedPrecisionFpu();
  EXPECT_TRUE(FpuInExtendedPrecision());
}

}  // namespace
}  // namespace sched
