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
// Each runs on a state of its own, as the command line's; the window's
// program state stays untouched.
class ComputeCommandsTest : public ::testing::Test {
 protected:

  MainRunResult MainRun(bool recordGenerations = true) {
    return ComputeMainRun({state.jobInstance, state.gaSettings, state.randomSource, state.candidateOrder,
                           state.bestOrder},
                          FixedClock, nullptr, recordGenerations);
  }
  SearchRunResult SearchRun() { return ComputeSearchRun(state.jobInstance, state.bestOrder, FixedClock); }

  ProgramState state;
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
  state.gaSettings.parentPoolSize = 2000;  // 3 · 2000 is not below 5000
  state.bestOrder[0] = 4;
  const ProgramState before = state;
  const MainRunResult result = MainRun();
  EXPECT_TRUE(Holds<SettingsError>(result.error));
  EXPECT_FALSE(result.heuristic);
  EXPECT_FALSE(result.geneticAlgorithm.summary);
  EXPECT_FALSE(result.gaSeconds);
  EXPECT_EQ(state.bestOrder[0], 4);
  EXPECT_TRUE(state == before);
}

TEST_F(ComputeCommandsTest, HeuristicErrorStopsBeforeTheGeneticAlgorithm) {
  state.jobInstance.baseTime[3] = 0;
  const MainRunResult result = MainRun();
  EXPECT_TRUE(Holds<FloatZeroDivideError>(result.error));
  EXPECT_FALSE(result.heuristic);
  EXPECT_FALSE(result.geneticAlgorithm.summary);
  EXPECT_EQ(state.randomSource, Rand15::AtProgramStart());
}

TEST_F(ComputeCommandsTest, PopulationThatCannotBeObtainedKeepsTheHeuristic) {
  const std::uint64_t size = AvailablePhysicalMemory() / 20 + 1;  // 1.4 times what is free
  if (size > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    GTEST_SKIP() << "this machine could hold the largest population";
  }
  state.gaSettings.populationSize = static_cast<std::int32_t>(size);
  const MainRunResult result = MainRun();
  EXPECT_TRUE(Holds<OutOfMemoryError>(result.error));
  ASSERT_TRUE(result.heuristic);
  EXPECT_EQ(result.heuristic->heuristicCmax, 3519.37646484375f);
  EXPECT_FALSE(result.geneticAlgorithm.summary);
  EXPECT_FALSE(result.geneticAlgorithm.hybrid);
}

TEST_F(ComputeCommandsTest, RunsResetTheOrdersButNotTheRandomSource) {
  state.bestOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 19};
  state.gaSettings.populationSize = 60;
  state.gaSettings.parentPoolSize = 10;
  state.gaSettings.generationCount = 2;
  const MainRunResult first = MainRun();
  ASSERT_FALSE(first.error);
  ASSERT_TRUE(first.geneticAlgorithm.hybrid);
  // Timed by the monotonic clock, apart from the stopped clock the algorithm reads.
  ASSERT_TRUE(first.gaSeconds);
  EXPECT_GE(*first.gaSeconds, 0);
  EXPECT_EQ(*first.gaSeconds, std::round(*first.gaSeconds * 1e6) / 1e6);
  EXPECT_EQ(first.jobCount, 10);
  EXPECT_EQ(state.bestOrder[10], 19);  // entries from jobCount on keep their values
  EXPECT_EQ(first.generationLog.size(), 3u);  // the initial population and two cycles
  const MainRunResult second = MainRun();
  EXPECT_EQ(second.heuristic->heuristicOrder, first.heuristic->heuristicOrder);
  EXPECT_NE(state.randomSource.State(), Rand15::AtProgramStart().State());

  // The same commands from the same start give the same results, recorded or not.
  state = ProgramState{};
  state.bestOrder = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 19};
  state.gaSettings.populationSize = 60;
  state.gaSettings.parentPoolSize = 10;
  state.gaSettings.generationCount = 2;
  const MainRunResult again = MainRun(false);
  EXPECT_TRUE(again.generationLog.empty());
  // Genes beyond jobCount carry no meaning (the population is not cleared).
  const auto& genes = again.geneticAlgorithm.summary->last.genes;
  EXPECT_TRUE(std::equal(genes.begin(), genes.begin() + 10, first.geneticAlgorithm.summary->last.genes.begin()));
  EXPECT_EQ(again.geneticAlgorithm.hybrid->hybridCmax, first.geneticAlgorithm.hybrid->hybridCmax);
}

TEST_F(ComputeCommandsTest, SearchHandsBackTheOrderItLeavesInBestOrder) {
  state.jobInstance.jobCount = 6;
  const SearchRunResult result = SearchRun();
  ASSERT_FALSE(result.error);
  ASSERT_TRUE(result.search);
  EXPECT_EQ(result.jobCount, 6);
  EXPECT_EQ(result.bestOrder, state.bestOrder);
  EXPECT_EQ(result.search->searchCmax, MakespanOfOrder(state.jobInstance, state.bestOrder));
  ASSERT_TRUE(result.searchSeconds);
  EXPECT_GE(*result.searchSeconds, 0);
}

// The heuristic alone, as the command line's "heuristic" runs it: what the
// main run reports, nothing drawn, no order reset; on fewer jobs the order's
// other entries stay the identity.
TEST_F(ComputeCommandsTest, HeuristicRunIsTheMainRunsHeuristicAndDrawsNothing) {
  state.bestOrder[0] = 3;
  const MainRunResult alone = ComputeHeuristicRun(state.jobInstance);
  ASSERT_FALSE(alone.error);
  ASSERT_TRUE(alone.heuristic);
  EXPECT_EQ(alone.jobCount, 10);
  EXPECT_FALSE(alone.geneticAlgorithm.summary);
  EXPECT_EQ(state.bestOrder[0], 3);
  EXPECT_EQ(state.randomSource, Rand15::AtProgramStart());

  state.gaSettings.populationSize = 60;
  state.gaSettings.parentPoolSize = 10;
  state.gaSettings.generationCount = 2;
  const MainRunResult main = MainRun();
  ASSERT_TRUE(main.heuristic);
  EXPECT_EQ(alone.heuristic->heuristicCmax, main.heuristic->heuristicCmax);
  EXPECT_EQ(alone.heuristic->heuristicOrder, main.heuristic->heuristicOrder);
  EXPECT_EQ(alone.heuristic->heuristicCmax, 3519.37646484375f);

  JobInstance fewer = state.jobInstance;
  fewer.jobCount = 7;
  const HeuristicResult afterMore = ComputeHeuristic(fewer);
  HeuristicKeys keys{};
  HeuristicOrder order{};
  EXPECT_EQ(afterMore.heuristicCmax, RunRatioHeuristic(fewer, keys, order));
  EXPECT_TRUE(std::equal(order.begin(), order.begin() + 7, afterMore.heuristicOrder.begin()));
  for (int i = 7; i < kMaxJobs; ++i) EXPECT_EQ(afterMore.heuristicOrder[i], i);

  state.jobInstance.baseTime[0] = 0;
  EXPECT_TRUE(Holds<FloatZeroDivideError>(ComputeHeuristicRun(state.jobInstance).error));
}

}  // namespace
}  // namespace sched
