// The schedule as bars: each job from the previous completion to its own,
// by the makespan rule, so the last bar ends at the order's makespan.

#include "app/schedule_bars.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "model/variant_makespan.h"

#include <gtest/gtest.h>

#include <limits>
#include <numeric>
#include <vector>

namespace sched {
namespace {

struct BarsCase {
  int n;
  std::vector<int> order;  // empty: the identity
  float cmax;
};

TEST(ScheduleBars, DefaultInstanceEndsAtTheMakespan) {
  const BarsCase cases[] = {
      {6, {}, 2336.84375f},
      {10, {}, 3793.888427734375f},
      {20, {}, 5384.88671875f},
      {10, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6}, 3519.37646484375f},
      {6, {3, 1, 4, 2, 5, 0}, 2260.304443359375f},
  };
  for (const BarsCase& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    std::vector<int> order = c.order;
    if (order.empty()) {
      order.resize(static_cast<std::size_t>(c.n));
      std::iota(order.begin(), order.end(), 0);
    }
    const std::vector<ScheduleBar> bars = ScheduleBars(instance, order);
    ASSERT_EQ(bars.size(), order.size());
    EXPECT_EQ(bars.back().completion, c.cmax) << "n=" << c.n;
    // The first job starts at 0 and runs for its base time; every other one
    // starts where the one before it ended, and ends at the prefix's makespan.
    EXPECT_EQ(bars[0].start, 0.0f);
    EXPECT_EQ(bars[0].completion, instance.baseTime[order[0]]);
    for (std::size_t k = 0; k < bars.size(); ++k) {
      EXPECT_EQ(bars[k].job, order[k]);
      EXPECT_EQ(bars[k].ready, bars[k].start);  // no idle time in a base schedule
      if (k > 0) {
        EXPECT_EQ(bars[k].start, bars[k - 1].completion);
      }
      EXPECT_EQ(bars[k].completion, MakespanOfSequence(instance, order.data(), static_cast<int>(k) + 1));
    }
  }
}

TEST(ScheduleBars, StepsInExtendedPrecisionAndRoundedToFloat) {
  // The second job's end lies 2^-42 below a float rounding midpoint: extended
  // arithmetic rounds down, double arithmetic would round up to 4548.03515625.
  JobInstance instance{};
  instance.jobCount = 2;
  instance.baseTime = {2048.034423828125f, 2521.220703125f};
  instance.shorteningRate = {0.5f, 11125317 * 0x1p-30f};
  const std::vector<int> order = {0, 1};
  const std::vector<ScheduleBar> bars = ScheduleBars(instance, order);
  EXPECT_EQ(bars[1].start, 2048.034423828125f);
  EXPECT_EQ(bars[1].completion, 4548.03466796875f);
  // The time the job gets is C - S, exactly.
  EXPECT_EQ(bars[1].Processing(), 4548.03466796875L - 2048.034423828125L);
}

TEST(ScheduleBars, ANegativeProcessingTimeEndsBeforeItsStart) {
  JobInstance instance{};
  instance.jobCount = 2;
  instance.baseTime = {100, 10};
  instance.shorteningRate = {0.25f, 0.5f};
  const std::vector<int> order = {0, 1};
  const std::vector<ScheduleBar> bars = ScheduleBars(instance, order);
  EXPECT_EQ(bars[0].Processing(), 100);  // the first job's rate plays no part
  EXPECT_EQ(bars[1].start, 100.0f);
  EXPECT_EQ(bars[1].completion, 60.0f);
  EXPECT_EQ(bars[1].Processing(), -40);
}

// The three jobs of variant_makespan.h's worked numbers.
JobInstance WorkedVariantJobs(InstanceKind kind) {
  JobInstance instance{};
  instance.jobCount = 3;
  instance.baseTime = {100, 80, 60};
  instance.shorteningRate = {0.5f, 0.25f, 0.125f};
  instance.releaseTime = {0, 150, 10};
  instance.kind = kind;
  if (HasBoundedShortening(kind)) {
    instance.shorteningStart = 50;
    instance.shorteningEnd = 120;
  }
  return instance;
}

TEST(ScheduleBars, VariantKindsWaitForReleasesAndEndAtTheirMakespan) {
  struct Bar {
    int job;
    float ready, start, completion;
  };
  struct Case {
    InstanceKind kind;
    std::vector<int> order;
    std::vector<Bar> bars;
  };
  const Case cases[] = {
      // Job 1 is released at 150, after job 0 ends at 100: 50 idle.
      {InstanceKind::releaseTimes, {0, 1, 2}, {{0, 0, 0, 100}, {1, 100, 150, 192.5f}, {2, 192.5f, 192.5f, 228.4375f}}},
      // Job 2 waits for its release at 10, job 1 from 134.375 to 150.
      {InstanceKind::releaseTimes, {2, 0, 1}, {{2, 0, 10, 68.75f}, {0, 68.75f, 68.75f, 134.375f}, {1, 134.375f, 150, 192.5f}}},
      // Release times are not read by the bounded kind alone.
      {InstanceKind::boundedShortening, {0, 1, 2}, {{0, 0, 0, 100}, {1, 100, 100, 167.5f}, {2, 167.5f, 167.5f, 218.75f}}},
      {InstanceKind::releaseAndBounded, {0, 1, 2}, {{0, 0, 0, 100}, {1, 100, 150, 212.5f}, {2, 212.5f, 212.5f, 263.75f}}},
      // Nor by a base instance: the jobs run back to back.
      {InstanceKind::base, {1, 2}, {{1, 0, 0, 80}, {2, 80, 80, 130}}},
  };
  for (const Case& c : cases) {
    const JobInstance instance = WorkedVariantJobs(c.kind);
    const std::vector<ScheduleBar> bars = ScheduleBars(instance, c.order);
    ASSERT_EQ(bars.size(), c.bars.size());
    for (std::size_t k = 0; k < bars.size(); ++k) {
      const Bar& expected = c.bars[k];
      SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", bar " << k);
      EXPECT_EQ(bars[k].job, expected.job);
      EXPECT_EQ(bars[k].ready, expected.ready);
      EXPECT_EQ(bars[k].start, expected.start);
      EXPECT_EQ(bars[k].completion, expected.completion);
      EXPECT_EQ(bars[k].Idle(), static_cast<Extended>(expected.start) - static_cast<Extended>(expected.ready));
      EXPECT_EQ(bars[k].completion,
                VariantMakespanOfSequence(instance, c.order.data(), static_cast<int>(k) + 1));
    }
  }
}

TEST(ScheduleBars, MarksTheShorteningWindowOfTheBoundedKinds) {
  using Which = ScheduleMark::Which;
  EXPECT_TRUE(ScheduleMarks(WorkedVariantJobs(InstanceKind::base)).empty());
  EXPECT_TRUE(ScheduleMarks(WorkedVariantJobs(InstanceKind::releaseTimes)).empty());
  for (const InstanceKind kind : {InstanceKind::boundedShortening, InstanceKind::releaseAndBounded}) {
    const std::vector<ScheduleMark> marks = ScheduleMarks(WorkedVariantJobs(kind));
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].which, Which::shorteningStart);
    EXPECT_EQ(marks[0].time, 50.0f);
    EXPECT_EQ(marks[1].which, Which::shorteningEnd);
    EXPECT_EQ(marks[1].time, 120.0f);
  }
  // An endless window has no end to mark.
  JobInstance open = WorkedVariantJobs(InstanceKind::boundedShortening);
  open.shorteningEnd = std::numeric_limits<float>::infinity();
  const std::vector<ScheduleMark> marks = ScheduleMarks(open);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].which, Which::shorteningStart);
}

}  // namespace
}  // namespace sched
