// The exhaustive search: worked results, the lexicographic tie rule, its
// permutation step, the step count and what it leaves behind.

#include "solvers/exhaustive_search.h"

#include "model/errors.h"
#include "model/makespan.h"
#include "model/rand15.h"
#include "app/program_state.h"
#include "solvers/elapsed_time.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/permutation_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace sched {
namespace {

std::vector<int> FirstN(const JobOrder& order, int n) { return {order.begin(), order.begin() + n}; }

std::uint32_t FixedClock() { return 1234; }

TEST(ExhaustiveSearch, DefaultInstanceWorkedResults) {
  struct Case {
    int n;
    float cmax;
    std::vector<int> order;
  } cases[] = {
      {6, 2260.304443359375f, {3, 1, 4, 2, 5, 0}},
      {10, 3519.37646484375f, {7, 3, 1, 4, 9, 2, 5, 8, 0, 6}},
  };
  for (const Case& c : cases) {
    JobInstance instance = DefaultJobInstance();
    instance.jobCount = c.n;
    JobOrder best = IdentityOrder();
    const ExhaustiveResult result = RunExhaustiveSearch(instance, best, FixedClock);
    EXPECT_EQ(result.searchCmax, c.cmax);
    EXPECT_EQ(FirstN(best, c.n), c.order);
    EXPECT_EQ(result.searchElapsedSeconds, ElapsedSeconds(StartReading(1234), 1234));
  }
}

TEST(ExhaustiveSearch, StepCountIsNFactorialAndEndsOnTheIdentity) {
  // n! steps from the identity visit every order once and the last step
  // returns to the identity (the only step that answers false).
  for (int n : {6, 10}) {
    std::int16_t v[kMaxJobs];
    for (int i = 0; i < n; ++i) v[i] = static_cast<std::int16_t>(i);
    const auto steps = static_cast<std::uint64_t>(Factorial(n));
    std::uint64_t falses = 0;
    for (std::uint64_t s = 1; s <= steps; ++s) {
      if (AdvancePermutation(v, n) < 0) {
        ++falses;
        EXPECT_EQ(s, steps);
      }
    }
    EXPECT_EQ(falses, 1u);
    for (int i = 0; i < n; ++i) EXPECT_EQ(v[i], i);
  }
  EXPECT_EQ(Factorial(6), 720.0L);
  EXPECT_EQ(Factorial(10), 3628800.0L);
  EXPECT_EQ(Factorial(20), 2432902008176640000.0L);
  EXPECT_EQ(static_cast<std::uint64_t>(Factorial(20)), 2432902008176640000ull);  // beyond 2^31: a 64-bit count
}

TEST(ExhaustiveSearch, PermutationStepCases) {
  // The step answers the first position it changed, -1 when it wrapped round.
  struct Case {
    std::vector<std::int16_t> in, out;
    int changed;
  } cases[] = {
      {{0, 2, 1}, {1, 0, 2}, 0},
      {{2, 1, 0}, {0, 1, 2}, -1},
      {{5}, {5}, -1},
      {{}, {}, -1},
      {{1, 1, 2}, {1, 2, 1}, 1},
      {{-3, 7}, {7, -3}, 0},
      {{3, 0, 4, 2, 1}, {3, 1, 0, 2, 4}, 1},
  };
  for (Case c : cases) {
    EXPECT_EQ(AdvancePermutation(c.in.data(), static_cast<int>(c.in.size())), c.changed);
    EXPECT_EQ(c.in, c.out);
  }
}

TEST(ExhaustiveSearch, IdentityWinsWhateverBestOrderHeld) {
  // The default heuristic order entered as jobs 0..9: the identity is optimal.
  const JobInstance defaults = DefaultJobInstance();
  const int optimal[] = {7, 3, 1, 4, 9, 2, 5, 8, 0, 6};
  JobInstance instance = defaults;
  for (int i = 0; i < 10; ++i) {
    instance.baseTime[i] = defaults.baseTime[optimal[i]];
    instance.shorteningRate[i] = defaults.shorteningRate[optimal[i]];
  }
  JobOrder best = IdentityOrder();
  std::swap(best[0], best[9]);
  EXPECT_EQ(SearchAllOrdersLiteral(instance, best), 3519.37646484375f);
  EXPECT_EQ(FirstN(best, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(ExhaustiveSearch, TiesGoToTheLexicographicallyFirstOrder) {
  // Six identical jobs: every order ties, the identity is first.
  JobInstance same = DefaultJobInstance();
  same.jobCount = 6;
  for (int i = 0; i < 6; ++i) {
    same.baseTime[i] = 100;
    same.shorteningRate[i] = 0.01f;
  }
  JobOrder best = IdentityOrder();
  SearchAllOrdersLiteral(same, best);
  EXPECT_EQ(FirstN(best, 6), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // Jobs 4 and 5 equal and best placed first: 4 before 5 wins the tie.
  JobInstance pair = same;
  pair.baseTime = {300, 300, 300, 300, 10, 10};
  pair.shorteningRate = {0.001f, 0.002f, 0.003f, 0.004f, 0, 0};
  SearchAllOrdersLiteral(pair, best);
  const float bestValue = MakespanOfOrder(pair, best);
  JobOrder swapped = best;
  const auto at4 = std::find(swapped.begin(), swapped.begin() + 6, 4) - swapped.begin();
  const auto at5 = std::find(swapped.begin(), swapped.begin() + 6, 5) - swapped.begin();
  EXPECT_LT(at4, at5);
  std::swap(swapped[at4], swapped[at5]);
  EXPECT_EQ(MakespanOfOrder(pair, swapped), bestValue);
}

TEST(ExhaustiveSearch, OverflowStopsTheSearch) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  instance.shorteningRate[5] = -1e37f;
  JobOrder best = IdentityOrder();
  EXPECT_THROW(RunExhaustiveSearch(instance, best, FixedClock), FloatOverflowError);
}

TEST(ExhaustiveSearch, CancelStopsTheSearch) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 10;
  RunControl control;
  control.RequestCancel();
  JobOrder best = IdentityOrder();
  EXPECT_THROW(RunExhaustiveSearch(instance, best, FixedClock, &control), RunCancelled);
}

}  // namespace
}  // namespace sched
