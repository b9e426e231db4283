#include <gtest/gtest.h>

#include <cmath>

#include "model/errors.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "model/rand15.h"
#include "solvers/memory_probe.h"
#include "solvers/ratio_heuristic.h"
#include "app/compute_commands.h"
#include "app/program_state.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace sched {
namespace {

std::uint32_t FixedClock() { return 1000; }

// The computing steps keep what completed before an error and nothing else.
class ComputeCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programState = ProgramState{};
  }
  void TearDown() override { SetUp(); }
};

template <typename Error>
bool Holds(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error&) {
    return true;
  } catch (...) {
    return false;
  }
}

TEST_F(ComputeCommandsTest, RefusedSettingsRunNothing) {
  gaSettings.parentPoolSize = 2000;  // 3 · 2000 is not below 5000
  bestOrder[0] = 4;
  heuristicOrder[0] = 4;
  const std::uint32_t state = randomSource.State();
  const ProgramState before = programState;
  const MainRunResult result = ComputeMainRun(FixedClock);
  EXPECT_TRUE(Holds<SettingsError>(result.error));
  EXPECT_FALSE(result.heuristic);
  EXPECT_FALSE(result.geneticAlgorithm.summary);
  EXPECT_FALSE(result.gaSeconds);
  EXPECT_EQ(randomSource.State(), state);
  EXPECT_EQ(bestOrder[0], 4);
  EXPECT_EQ(heuristicOrder[0], 4);
  EXPECT_TRUE(programState == before);
}

TEST_F(ComputeCommandsTest, HeuristicErrorStopsBeforeTheGeneticAlgorithm) {
  jobInstance.baseTime[3] = 0;
  const std::uint32_t state = randomSource.State();
  const MainRunResult result = ComputeMainRun(FixedClock);
  EXPECT_TRUE(Holds<FloatZeroDivideError>(result.error));
  EXPECT_FALSE(result.heuristic);
  EXPECT_FALSE(result.geneticAlgorithm.summary);
  EXPECT_EQ(randomSource.State(), state);
}

TEST_F(ComputeCommandsTest, PopulationThatCannotBeObtainedKeepsTheHeuristic) {
  const std::uint64_t size = AvailablePhysicalMemory() / 20 + 1;  // 1.4 times what is free
  if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    GTEST_SKIP() << "this machine could hold the largest population";
  }
  gaSettings.populationSize = static_cast<std::int32_t>(size);
  const MainRunResult result = ComputeMainRun(FixedClock);
  EXPECT_TRUE(Holds<OutOfMemoryError>(result.error));
  ASSERT_TRUE(result.heuristic);
  EXPECT_EQ(result.heuristic->heuristicCmax, 3519.37646484375f);
  EXPECT_FALSE(result.geneticAlgorithm.summary);
  EXPECT_FALSE(result.geneticAlgorithm.hybrid);
}

TEST_F(ComputeCommandsTest, RunsResetTheOrdersButNotTheRandomSource) {
  bestOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 19};
  gaSettings.populationSize = 60;
  gaSettings.parentPoolSize = 10;
  gaSettings.generationCount = 2;
  const MainRunResult first = ComputeMainRun(FixedClock);
  ASSERT_FALSE(first.error);
  ASSERT_TRUE(first.geneticAlgorithm.hybrid);
  // Timed by the monotonic clock, apart from the stopped clock the algorithm reads.
  ASSERT_TRUE(first.gaSeconds);
  EXPECT_GE(*first.gaSeconds, 0);
  EXPECT_EQ(*first.gaSeconds, std::round(*first.gaSeconds * 1e6) / 1e6);
  EXPECT_EQ(first.jobCount, 10);
  EXPECT_EQ(bestOrder[10], 19);  // entries from jobCount on keep their values
  const MainRunResult second = ComputeMainRun(FixedClock);
  EXPECT_EQ(second.heuristic->heuristicOrder, first.heuristic->heuristicOrder);
  EXPECT_NE(randomSource.State(), Rand15::AtProgramStart().State());

  // The same commands from the same start give the same results.
  SetUp();
  bestOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 19};
  gaSettings.populationSize = 60;
  gaSettings.parentPoolSize = 10;
  gaSettings.generationCount = 2;
  const MainRunResult again = ComputeMainRun(FixedClock);
  // Genes beyond jobCount carry no meaning (the population is not cleared).
  const auto& genes = again.geneticAlgorithm.summary->last.genes;
  EXPECT_TRUE(std::equal(genes.begin(), genes.begin() + 10, first.geneticAlgorithm.summary->last.genes.begin()));
  EXPECT_EQ(again.geneticAlgorithm.hybrid->hybridCmax, first.geneticAlgorithm.hybrid->hybridCmax);
}

TEST_F(ComputeCommandsTest, SearchHandsBackTheOrderItLeavesInBestOrder) {
  jobInstance.jobCount = 6;
  const SearchRunResult result = ComputeSearchRun(FixedClock);
  ASSERT_FALSE(result.error);
  ASSERT_TRUE(result.search);
  EXPECT_EQ(result.jobCount, 6);
  EXPECT_EQ(result.bestOrder, bestOrder);
  EXPECT_EQ(result.search->searchCmax, MakespanOfOrder(jobInstance, bestOrder));
  ASSERT_TRUE(result.searchSeconds);
  EXPECT_GE(*result.searchSeconds, 0);
}

}  // namespace
}  // namespace sched
