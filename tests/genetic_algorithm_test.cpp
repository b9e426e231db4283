// Whole genetic algorithm runs and the hybrid descent.

#include "solvers/genetic_algorithm.h"

#include "model/errors.h"
#include "model/makespan.h"
#include "solvers/elapsed_time.h"
#include "solvers/exhaustive_search_literal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace sched {
namespace {

// Copies the first n genes of a fixed-size array into ints, so orders compare and print as
// numbers; entries from n on are ignored.
template <std::size_t Size>
std::vector<int> Genes(const std::array<std::int8_t, Size>& genes, int n) { return {genes.begin(), genes.begin() + n}; }

std::uint32_t clockNow = 0;
// Returns the current reading and then advances 1000 ms, so after clockNow = 1000 the first two
// readings are 1000 and 2000.
std::uint32_t SteppingClock() {
  const std::uint32_t now = clockNow;
  clockNow += 1000;
  return now;
}

// Holds the inputs of one run, taken from the defaults. Go hands them over with SteppingClock and
// an optional control, and afterwards the source, orders and report keep what the run left.
struct GaRun {
  JobInstance instance = DefaultJobInstance();
  GaSettings settings;
  Rand15 source = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  GaReport report;

  void Go(RunControl* control = nullptr) {
    RunGeneticAlgorithm({instance, settings, source, candidate, best, SteppingClock, control}, report);
  }
};

TEST(GeneticAlgorithm, FirstDefaultRunAfterProgramStart) {
  GaRun run;
  clockNow = 1000;
  run.Go();
  ASSERT_TRUE(run.report.summary.has_value());
  const GaSummary& s = *run.report.summary;
  const std::vector<int> heuristic{7, 3, 1, 4, 9, 2, 5, 8, 0, 6};
  // With these defaults the best, the second and the pool's record all end on the same makespan
  // and order, and the hybrid descent returns them unchanged.
  for (const ReportedIndividual* r : {&s.best, &s.second, &s.pool}) {
    EXPECT_EQ(r->cmax, 3519.37646484375f);
    EXPECT_EQ(Genes(r->genes, 10), heuristic);
  }
  EXPECT_EQ(s.last.cmax, 3639.99072265625f);
  EXPECT_EQ(Genes(s.last.genes, 10), (std::vector<int>{3, 7, 8, 0, 1, 4, 5, 6, 9, 2}));
  EXPECT_EQ(s.gaElapsedSeconds, ElapsedSeconds(StartReading(1000), 2000));

  ASSERT_TRUE(run.report.hybrid.has_value());
  EXPECT_EQ(run.report.hybrid->hybridCmax, 3519.37646484375f);
  EXPECT_EQ(Genes(run.report.hybrid->hybridOrder, 10), heuristic);

  // 225 000 draws to fill, 2 000 per cycle.
  Rand15 expected = Rand15::AtProgramStart();
  // Twenty cycles make 265 000 draws in all; since the state matches, the hybrid descent draws
  // nothing.
  for (int i = 0; i < 225000 + 20 * 2000; ++i) expected.rand15();
  EXPECT_EQ(run.source.State(), expected.State());

  // A second run continues the sequence and, in general, differs.
  GaReport first = run.report;
  // Orders and report are reset but the source is not, so the second run draws on from 265 000.
  run.candidate = run.best = IdentityOrder();
  run.report = {};
  run.Go();
  EXPECT_NE(run.source.State(), expected.State());
  EXPECT_EQ(first.summary->best.cmax, run.report.summary->best.cmax);  // the optimum is found again
  EXPECT_NE(Genes(first.summary->last.genes, 10), Genes(run.report.summary->last.genes, 10));
}

TEST(GeneticAlgorithm, RefusedRunsDrawNothingAndReportNothing) {
  // A population of 3000 with a pool of 1000 puts the children's start at 3000, which leaves no
  // child slot. A negative pool and a population of INT32_MAX are refused too, all before the
  // first draw.
  struct Case {
    std::int32_t population, pool;
  } cases[] = {{3000, 1000}, {5000, -2}, {INT32_MAX, 10}};
  for (const Case& c : cases) {
    GaRun run;
    run.settings.populationSize = c.population;
    run.settings.parentPoolSize = c.pool;
    EXPECT_THROW(run.Go(), Exception) << c.population << " " << c.pool;
    EXPECT_EQ(run.source.State(), Rand15::AtProgramStart().State());
    EXPECT_FALSE(run.report.summary.has_value());
    EXPECT_FALSE(run.report.hybrid.has_value());
  }
  GaRun oom;
  oom.settings.populationSize = INT32_MAX;
  oom.settings.parentPoolSize = 10;
  // The largest population fails as OutOfMemoryError, which the loop above also caught as
  // Exception.
  EXPECT_THROW(oom.Go(), OutOfMemoryError);
}

TEST(GeneticAlgorithm, SmallestLegalSettings) {
  // Population 50 with a pool of 10 (children at 30..49), and 2 generations.
  GaRun run;
  run.instance.jobCount = 6;
  run.settings = {50, 2, 10, 0, 2, 1000};
  run.Go();
  ASSERT_TRUE(run.report.hybrid.has_value());
  std::vector<int> genes = Genes(run.report.summary->last.genes, 6);
  // Sorted, the genes must be 0 to 5: the last record is still a permutation after mutating on
  // every pair.
  std::sort(genes.begin(), genes.end());
  EXPECT_EQ(genes, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_LE(run.report.summary->best.cmax, run.report.summary->last.cmax);
}

TEST(GeneticAlgorithm, CancelStopsTheRun) {
  GaRun run;
  RunControl control;
  control.RequestCancel();
  EXPECT_THROW(run.Go(&control), RunCancelled);
  EXPECT_FALSE(run.report.summary.has_value());
}

TEST(HybridDescent, TiesReplaceAndTheLastInScanOrderIsReported) {
  // Jobs 4 and 5 are equal; record 0 holds an optimal order, so no exchange
  // is better and exchanging the two equal jobs ties.
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  // Job 5 becomes a copy of job 4, so exchanging the two leaves every makespan unchanged.
  instance.baseTime[5] = instance.baseTime[4];
  instance.shorteningRate[5] = instance.shorteningRate[4];
  JobOrder optimal = IdentityOrder();
  // Leaves an order with the least makespan in optimal and returns that makespan.
  const float cmax = SearchAllOrdersLiteral(instance, optimal);

  Individual record{};
  for (int i = 0; i < 6; ++i) record.genes[i] = static_cast<std::int8_t>(optimal[i]);
  record.cmax = cmax;
  JobOrder candidate = IdentityOrder();
  JobOrder base = IdentityOrder();
  const HybridResult result = HybridDescent(instance, record, candidate, base);

  std::vector<int> expected = Genes(record.genes, 6);
  // The expected result is the optimum with jobs 4 and 5 exchanged, because a tying exchange
  // replaces the one held.
  std::iter_swap(std::find(expected.begin(), expected.end(), 4), std::find(expected.begin(), expected.end(), 5));
  EXPECT_EQ(result.hybridCmax, cmax);
  EXPECT_EQ(Genes(result.hybridOrder, 6), expected);
  // bestOrder holds record 0's order, candidateOrder the last candidate (0 and n-1 exchanged).
  EXPECT_EQ(std::vector<int>(base.begin(), base.begin() + 6), Genes(record.genes, 6));
  std::vector<int> last = Genes(record.genes, 6);
  std::swap(last[0], last[5]);
  EXPECT_EQ(std::vector<int>(candidate.begin(), candidate.begin() + 6), last);
}

TEST(HybridDescent, FindsTheBestSingleExchange) {
  // From the identity on the default ten jobs, the best neighbour is better.
  const JobInstance instance = DefaultJobInstance();
  Individual record{};
  for (int i = 0; i < 10; ++i) record.genes[i] = static_cast<std::int8_t>(i);
  record.cmax = MakespanOfIndividual(instance, record);
  JobOrder candidate = IdentityOrder();
  JobOrder base = IdentityOrder();
  const HybridResult result = HybridDescent(instance, record, candidate, base);
  EXPECT_LT(result.hybridCmax, record.cmax);
  int differing = 0;
  // Exactly two positions differ from the identity, so the result is one exchange away.
  for (int i = 0; i < 10; ++i) differing += result.hybridOrder[i] != i;
  EXPECT_EQ(differing, 2);
  // The reported makespan equals one computed afresh for the reported order.
  EXPECT_EQ(MakespanOfSequence(instance, result.hybridOrder.data(), 10), result.hybridCmax);
}

}  // namespace
}  // namespace sched
