// The ratio heuristic: worked results, the integer-part sum, ties, and its
// floating-point failures.

#include "solvers/ratio_heuristic.h"

#include "model/errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace sched {
namespace {

// Only the first n entries of the order belong to an instance of n jobs, so comparisons look at
// that prefix alone.
std::vector<int> FirstN(const HeuristicOrder& order, int n) { return {order.begin(), order.begin() + n}; }

TEST(RatioHeuristic, DefaultInstanceWorkedResults) {
  // Each case cuts the default instance to its first n jobs. Cmax is compared with exact float
  // equality, so any change in the order of operations that alters rounding fails the test.
  struct Case {
    int n;
    std::int32_t sum;
    std::vector<int> order;
    float cmax;
  } cases[] = {
      {10, 4592, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6}, 3519.37646484375f},
      {6, 2572, {3, 1, 4, 2, 5, 0}, 2260.304443359375f},
      // Jobs 0/11, 1/12 and 4/14 are equal pairs: the lower index stays first.
      {20, 8064, {7, 16, 18, 3, 1, 12, 15, 4, 14, 9, 2, 13, 5, 8, 0, 11, 19, 10, 6, 17}, 4650.75634765625f},
  };
  for (const Case& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    // Value-initialised so that every key and order slot starts at zero before RunRatioHeuristic
    // fills them.
    HeuristicKeys keys{};
    HeuristicOrder order{};
    // The sum is checked on its own before the run, so a wrong sum shows up separately from a
    // wrong order or Cmax.
    EXPECT_EQ(BaseTimeSum(instance), c.sum);
    EXPECT_EQ(RunRatioHeuristic(instance, keys, order), c.cmax) << "n=" << c.n;
    EXPECT_EQ(FirstN(order, c.n), c.order) << "n=" << c.n;
  }
}

TEST(RatioHeuristic, SumKeepsOnlyIntegerParts) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  instance.baseTime = {2.5f, 3.5f, 0, 0, 0, 0};
  // Later zero base times do not matter for the sum itself.
  instance.jobCount = 2;
  // Each base time is truncated before adding: 2.5 and 3.5 give 2 + 3 = 5.
  EXPECT_EQ(BaseTimeSum(instance), 5);
  instance.baseTime = {0.7f, 0.7f};
  // 0.7 + 0.7 gives 0 + 0 = 0, where truncating the total 1.4 would give 1, so this case pins down
  // the order of the two steps.
  EXPECT_EQ(BaseTimeSum(instance), 0);
}

TEST(RatioHeuristic, OrderStaysIdentityWhenNothingIsExchanged) {
  HeuristicKeys keys{};
  HeuristicOrder order{};

  // Every base time below 1: S = 0, every key 0.
  JobInstance small = DefaultJobInstance();
  small.jobCount = 8;
  // The base times run from 0.25 to 0.60, all below 1.
  for (int i = 0; i < 8; ++i) small.baseTime[i] = 0.25f + 0.05f * i;
  RunRatioHeuristic(small, keys, order);
  EXPECT_EQ(FirstN(order, 8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

  // Keys already ascending.
  JobInstance sorted = DefaultJobInstance();
  sorted.jobCount = 6;
  for (int i = 0; i < 6; ++i) {
    sorted.baseTime[i] = 100;
    sorted.shorteningRate[i] = 0.01f * (i + 1);
  }
  // A run with keys that are already in order must leave the identity order it started from.
  RunRatioHeuristic(sorted, keys, order);
  EXPECT_EQ(FirstN(order, 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(RatioHeuristic, NegativeRateComesFirst) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  // Only job 5 is changed, so the test shows that a single negative rate alone moves that job to
  // the front.
  instance.shorteningRate[5] = -0.01f;
  HeuristicKeys keys{};
  HeuristicOrder order{};
  RunRatioHeuristic(instance, keys, order);
  EXPECT_EQ(order[0], 5);
}

TEST(RatioHeuristic, FloatingPointFailures) {
  struct Case {
    const char* what;
    float baseTime0, rate0;
    const char* message;
  } cases[] = {
      {"zero base time", 0.0f, 0.06f, "Floating point division by zero"},
      {"zero base time and zero rate", 0.0f, 0.0f, "Invalid floating point operation"},
      {"key beyond the float range", 1e-44f, 1e30f, "Floating point overflow"},
  };
  // Each case changes only job 0. The error must be a FloatError carrying the given text, and a
  // run that returns normally counts as a failure.
  for (const Case& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.baseTime[0] = c.baseTime0;
    instance.shorteningRate[0] = c.rate0;
    HeuristicKeys keys{};
    HeuristicOrder order{};
    try {
      RunRatioHeuristic(instance, keys, order);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const FloatError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.what;
    }
  }

  // A sum of base times beyond the 32-bit range cannot be truncated to an integer.
  JobInstance huge = DefaultJobInstance();
  // Each base time of 1e9 is almost half of the 32-bit maximum 2147483647, so three of them
  // already go past it.
  for (int i = 0; i < 10; ++i) huge.baseTime[i] = 1e9f;
  EXPECT_THROW(BaseTimeSum(huge), FloatInvalidOperationError);
}

}  // namespace
}  // namespace sched
