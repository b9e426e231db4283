// The results the window shows, as the rows "Zapisz wyniki…" writes: each
// command's completed parts replace the ones kept, and a part a failed run
// did not reach stays with the job count it was computed for.

#include <gtest/gtest.h>

#include "app/result_rows.h"
#include "app/shown_results.h"
#include "model/errors.h"

#include <string>
#include <vector>

namespace sched {
namespace {

JobInstance InstanceOf(int jobCount) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = jobCount;
  return instance;
}

// A main run on `jobCount` jobs whose every order is 0, 1, ..., n-1 and
// whose makespans start at `cmax`; `through` says how far it got.
enum class Reached { nothing, heuristic, geneticAlgorithm, hybrid };
MainRunResult MainRun(int jobCount, float cmax, Reached through) {
  MainRunResult result;
  result.jobCount = jobCount;
  result.instance = InstanceOf(jobCount);
  std::array<std::int8_t, kJobCapacity> genes{};
  HeuristicOrder order{};
  for (int i = 0; i < kMaxJobs; ++i) genes[i] = order[i] = static_cast<std::int8_t>(i);
  if (through >= Reached::heuristic) result.heuristic = HeuristicResult{cmax, order};
  if (through >= Reached::geneticAlgorithm) {
    result.geneticAlgorithm.summary =
        GaSummary{0.5L, {cmax + 1, genes}, {cmax + 2, genes}, {cmax + 3, genes}, {cmax + 4, genes}};
    result.gaSeconds = 0.5;
  }
  if (through >= Reached::hybrid) result.geneticAlgorithm.hybrid = HybridResult{cmax + 5, genes};
  if (through != Reached::hybrid) result.error = std::make_exception_ptr(FloatOverflowError());
  return result;
}

struct Expected {
  std::string method;
  float cmax;
  std::size_t jobs;
  bool timed;
};

void ExpectRows(const ShownResults& shown, const std::vector<Expected>& expected) {
  const std::vector<ResultRow> rows = ShownResultRows(shown);
  ASSERT_EQ(rows.size(), expected.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].method);
    EXPECT_EQ(rows[i].method, expected[i].method);
    EXPECT_EQ(rows[i].cmax, expected[i].cmax);
    EXPECT_EQ(rows[i].order.size(), expected[i].jobs);
    EXPECT_EQ(rows[i].seconds.has_value(), expected[i].timed);
  }
}

TEST(ShownResultsTest, NothingShownBeforeTheFirstCommand) {
  const ShownResults shown;
  EXPECT_FALSE(shown.HasAny());
  EXPECT_TRUE(ShownResultRows(shown).empty());
}

TEST(ShownResultsTest, EachPartKeepsTheJobCountItWasComputedFor) {
  ShownResults shown;
  shown.Take(MainRun(6, 100, Reached::hybrid));
  SearchRunResult search;
  search.jobCount = 7;
  search.instance = InstanceOf(7);
  search.search = ExhaustiveResult{90, 1.25L};
  search.searchSeconds = 1.25;
  search.bestOrder = IdentityOrder();
  shown.Take(search);
  ExpectRows(shown, {{"heuristic", 100, 6, false},
                     {"ga-best", 101, 6, true},
                     {"ga-second", 102, 6, true},
                     {"ga-pool", 103, 6, true},
                     {"ga-last", 104, 6, true},
                     {"hybrid", 105, 6, false},
                     {"optimum", 90, 7, true}});

  // A run on 8 jobs whose hybrid failed: the hybrid of the run before stays.
  shown.Take(MainRun(8, 200, Reached::geneticAlgorithm));
  EXPECT_EQ(shown.hybridInstance.jobCount, 6);
  ExpectRows(shown, {{"heuristic", 200, 8, false},
                     {"ga-best", 201, 8, true},
                     {"ga-second", 202, 8, true},
                     {"ga-pool", 203, 8, true},
                     {"ga-last", 204, 8, true},
                     {"hybrid", 105, 6, false},
                     {"optimum", 90, 7, true}});

  // Runs that completed nothing, or only the heuristic, replace only that.
  shown.Take(MainRun(9, 300, Reached::nothing));
  SearchRunResult failed;
  failed.jobCount = 9;
  failed.error = std::make_exception_ptr(FloatOverflowError());
  shown.Take(failed);
  shown.Take(MainRun(10, 400, Reached::heuristic));
  ExpectRows(shown, {{"heuristic", 400, 10, false},
                     {"ga-best", 201, 8, true},
                     {"ga-second", 202, 8, true},
                     {"ga-pool", 203, 8, true},
                     {"ga-last", 204, 8, true},
                     {"hybrid", 105, 6, false},
                     {"optimum", 90, 7, true}});
}

}  // namespace
}  // namespace sched
