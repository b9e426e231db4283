// The methods on the variant kinds: the list rules on hand-worked cases, and
// the ratio heuristic, the genetic algorithm and the hybrid evaluating the
// instance's own kind (their values are the kind's makespans of their
// orders, not the base rule's).

#include "solvers/list_rules.h"

#include "model/job_instance.h"
#include "model/makespan.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/ratio_heuristic.h"
#include "solvers/subset_dp_search.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace sched {
namespace {

// Ratios b/a: job 0 0.005, job 1 0.003125, job 2 0.00667; rates 0.5, 0.25, 0.4.
JobInstance ThreeJobs(InstanceKind kind) {
  JobInstance instance;
  instance.jobCount = 3;
  instance.kind = kind;
  instance.baseTime = {100, 80, 60};
  instance.shorteningRate = {0.5f, 0.25f, 0.4f};
  return instance;
}

std::vector<int> First(const HeuristicOrder& order, int n) { return {order.begin(), order.begin() + n}; }

TEST(ListRules, OrdersOfHandWorkedCases) {
  using Rule = std::function<float(const JobInstance&, HeuristicOrder&)>;
  struct Case {
    const char* what;
    Rule rule;
    JobInstance instance;
    std::vector<int> order;
  };
  JobInstance released = ThreeJobs(InstanceKind::releaseTimes);
  released.releaseTime = {0, 0, 10};
  JobInstance late = ThreeJobs(InstanceKind::releaseTimes);
  late.releaseTime = {30, 20, 20};  // nothing released at 0: the earliest, by ratio
  JobInstance bounded = ThreeJobs(InstanceKind::boundedShortening);
  bounded.shorteningStart = 100;
  JobInstance both = ThreeJobs(InstanceKind::releaseAndBounded);
  both.releaseTime = {0, 90, 0};
  both.shorteningStart = 100;
  const Case cases[] = {
      // Releases 0, 0, 10: jobs 0 and 1 by ratio, then 2.
      {"ERD", EarliestReleaseFirst, released, {1, 0, 2}},
      // At 0 jobs 0, 1 are released (1 has the lesser ratio); at 80 jobs 0
      // and 2, and 0 has the lesser ratio.
      {"ready ratio", ReadyRatioFirst, released, {1, 0, 2}},
      {"ERD, late releases", EarliestReleaseFirst, late, {1, 2, 0}},
      // Job 1 ends at 95, when job 0 (released at 30) has the lesser ratio.
      {"ready ratio, late releases", ReadyRatioFirst, late, {1, 0, 2}},
      // Until d = 100 the least rate: 1 (C 80), 2 (C 140), then 0.
      {"least rate until d", SmallestRateUntilStart, bounded, {1, 2, 0}},
      // The ratio order of the same jobs.
      {"ratio order on a bounded kind", ReadyRatioFirst, bounded, {1, 0, 2}},
      // Job 1 is released at 90: at 0 the least rate of jobs 0 and 2 is 2
      // (C 60); at 60 job 0 alone; at 160 > d job 1.
      {"least rate until d, with releases", SmallestRateUntilStart, both, {2, 0, 1}},
  };
  for (const Case& c : cases) {
    HeuristicOrder order{};
    const float cmax = c.rule(c.instance, order);
    EXPECT_EQ(First(order, 3), c.order) << c.what;
    EXPECT_EQ(cmax, MakespanOfSequence(c.instance, order.data(), 3)) << c.what;
  }
  // The bounded case by hand: job 1 ends at 80, job 2 starts before d and
  // ends at 140, job 0 starts 40 past d: 140 + 100 - 0.5*40 = 220.
  HeuristicOrder order{};
  EXPECT_EQ(SmallestRateUntilStart(bounded, order), 220);
}

// On a base instance the dynamic rules give the ratio heuristic's order.
TEST(ListRules, BaseInstanceGivesTheRatioOrder) {
  const JobInstance instance = DefaultJobInstance();
  HeuristicKeys keys{};
  HeuristicOrder heuristic{};
  const float expected = RunRatioHeuristic(instance, keys, heuristic);
  for (auto rule : {EarliestReleaseFirst, ReadyRatioFirst, SmallestRateUntilStart}) {
    HeuristicOrder order{};
    EXPECT_EQ(rule(instance, order), expected);
    EXPECT_EQ(First(order, 10), First(heuristic, 10));
  }
}

// A default instance with release times that make the base order idle.
JobInstance ReleasedDefault() {
  JobInstance instance = DefaultJobInstance();
  instance.kind = InstanceKind::releaseAndBounded;
  for (int j = 0; j < instance.jobCount; ++j) instance.releaseTime[j] = static_cast<float>(300 * (j % 4));
  instance.shorteningStart = 500;
  instance.shorteningEnd = 2500;
  return instance;
}

TEST(VariantMethods, HeuristicEvaluatesTheKind) {
  JobInstance instance = ReleasedDefault();
  HeuristicKeys keys{};
  HeuristicOrder order{};
  const float cmax = RunRatioHeuristic(instance, keys, order);
  EXPECT_EQ(cmax, MakespanOfSequence(instance, order.data(), 10));
  instance.kind = InstanceKind::base;
  EXPECT_NE(cmax, MakespanOfSequence(instance, order.data(), 10));
}

TEST(VariantMethods, GeneticAlgorithmAndHybridEvaluateTheKind) {
  const JobInstance instance = ReleasedDefault();
  GaSettings settings;
  settings.populationSize = 400;
  settings.parentPoolSize = 100;
  settings.generationCount = 10;
  Rand15 source = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  GaReport report;
  RunGeneticAlgorithm({instance, settings, source, candidate, best, [] { return std::uint32_t{0}; }}, report);
  ASSERT_TRUE(report.summary && report.hybrid);
  for (const ReportedIndividual* r : {&report.summary->best, &report.summary->second, &report.summary->last}) {
    EXPECT_EQ(r->cmax, MakespanOfSequence(instance, r->genes.data(), 10));
  }
  EXPECT_EQ(report.hybrid->hybridCmax, MakespanOfSequence(instance, report.hybrid->hybridOrder.data(), 10));
  EXPECT_LE(report.hybrid->hybridCmax, report.summary->best.cmax);
  // Nothing beats the optimum of the kind.
  JobOrder optimal{};
  EXPECT_GE(report.hybrid->hybridCmax, SearchBestOrder(instance, optimal));
}

// The genetic algorithm takes up to 30 jobs: a larger instance is refused
// before anything is drawn.
TEST(VariantMethods, GeneticAlgorithmRefusesMoreJobsThanItsRecordHolds) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = kGaMaxJobs + 1;
  GaSettings settings;
  Rand15 source = Rand15::AtProgramStart();
  const Rand15 before = source;
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  GaReport report;
  EXPECT_THROW(
      RunGeneticAlgorithm({instance, settings, source, candidate, best, [] { return std::uint32_t{0}; }}, report),
      std::length_error);
  EXPECT_EQ(source.rand15(), Rand15(before).rand15());
  EXPECT_FALSE(report.summary);
}

}  // namespace
}  // namespace sched
