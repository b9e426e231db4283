// The schedule as bars: each job from the previous completion to its own,
// by the makespan rule, so the last bar ends at the order's makespan.

#include "app/schedule_bars.h"
#include "model/job_instance.h"
#include "model/makespan.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sched
