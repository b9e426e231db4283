// Whole genetic algorithm runs with the operators other than the program's
// own: a run is a function of its seed, whichever thread runs it and whatever
// runs beside it, and each operator changes what a run does.

#include "solvers/genetic_algorithm.h"
#include "solvers/genetic_operator_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace sched {
namespace {

std::uint32_t StoppedClock() { return 0; }

constexpr int kJobs = 12;

// What a run leaves behind, as bytes: the four reported records, the hybrid's
// result, the state of the source and every generation's makespans.
struct RunOutcome {
  std::vector<float> cmaxes;
  std::vector<std::int8_t> genes;
  std::vector<long double> means;
  std::uint32_t randomState = 0;

  bool operator==(const RunOutcome&) const = default;
};

RunOutcome RunWith(const GaOperators& operators, std::uint32_t seed) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = kJobs;
  GaSettings settings;
  settings.populationSize = 600;
  settings.generationCount = 6;
  settings.parentPoolSize = 100;
  settings.mutationPerMille = 200;
  settings.tournamentSize = 3;
  settings.operators = operators;
  Rand15 random = Rand15::Seeded(seed);
  JobOrder candidate = IdentityOrder(), best = IdentityOrder();
  GenerationLog log;
  GaReport report;
  RunGeneticAlgorithm({instance, settings, random, candidate, best, StoppedClock, nullptr, &log}, report);

  RunOutcome outcome;
  const GaSummary& summary = report.summary.value();
  for (const ReportedIndividual* r : {&summary.best, &summary.second, &summary.pool, &summary.last}) {
    outcome.cmaxes.push_back(r->cmax);
    outcome.genes.insert(outcome.genes.end(), r->genes.begin(), r->genes.begin() + kJobs);  // the rest is uncleared memory
  }
  outcome.cmaxes.push_back(report.hybrid.value().hybridCmax);
  outcome.genes.insert(outcome.genes.end(), report.hybrid->hybridOrder.begin(),
                       report.hybrid->hybridOrder.begin() + kJobs);
  for (const GenerationRecord& record : log) {
    outcome.cmaxes.push_back(record.best);
    outcome.cmaxes.push_back(record.worst);
    outcome.means.push_back(record.mean);
  }
  outcome.randomState = random.State();
  return outcome;
}

std::string Name(const GaOperators& o) {
  return std::string(ParentSelectionRows()[static_cast<std::size_t>(o.selection)].key) + " + " +
         std::string(CrossoverRows()[static_cast<std::size_t>(o.crossover)].key) + " + " +
         std::string(MutationRows()[static_cast<std::size_t>(o.mutation)].key);
}

TEST(GeneticOperatorRuns, EachOperatorRunsTheSameFromItsSeedOnOneOrTwoThreads) {
  std::vector<GaOperators> choices;
  for (std::int32_t s = 1; s < static_cast<std::int32_t>(ParentSelectionRows().size()); ++s) choices.push_back({s, 0, 0});
  for (std::int32_t c = 1; c < static_cast<std::int32_t>(CrossoverRows().size()); ++c) choices.push_back({0, c, 0});
  for (std::int32_t m = 1; m < static_cast<std::int32_t>(MutationRows().size()); ++m) choices.push_back({0, 0, m});
  choices.push_back({1, 2, 2});  // tournament + OX + inversion
  choices.push_back({1, 3, 1});  // tournament + CX + insertion
  const std::vector<std::uint32_t> seeds = {1, 2026};

  struct Job {
    GaOperators operators;
    std::uint32_t seed;
  };
  std::vector<Job> jobs;
  for (const GaOperators& operators : choices) {
    for (const std::uint32_t seed : seeds) jobs.push_back({operators, seed});
  }

  std::vector<RunOutcome> oneThread;
  for (const Job& job : jobs) oneThread.push_back(RunWith(job.operators, job.seed));

  // Two threads, each taking every other run, both at once.
  std::vector<RunOutcome> twoThreads(jobs.size());
  {
    std::vector<std::jthread> workers;
    for (std::size_t start = 0; start < 2; ++start) {
      workers.emplace_back([&, start] {
        for (std::size_t j = start; j < jobs.size(); j += 2) twoThreads[j] = RunWith(jobs[j].operators, jobs[j].seed);
      });
    }
  }

  for (std::size_t j = 0; j < jobs.size(); ++j) {
    SCOPED_TRACE(Name(jobs[j].operators) + ", seed " + std::to_string(jobs[j].seed));
    EXPECT_EQ(oneThread[j].cmaxes, twoThreads[j].cmaxes);
    EXPECT_EQ(oneThread[j].genes, twoThreads[j].genes);
    EXPECT_TRUE(oneThread[j].means == twoThreads[j].means);
    EXPECT_EQ(oneThread[j].randomState, twoThreads[j].randomState);
    EXPECT_TRUE(oneThread[j] == RunWith(jobs[j].operators, jobs[j].seed));  // and once more, alone
    const RunOutcome defaults = RunWith(GaOperators{}, jobs[j].seed);
    EXPECT_NE(oneThread[j].means, defaults.means);  // the operator took part
    EXPECT_EQ(oneThread[j].means.size(), 7u);  // the initial population and six cycles
    std::vector<std::int8_t> best(oneThread[j].genes.begin(), oneThread[j].genes.begin() + kJobs);
    std::sort(best.begin(), best.end());
    for (int x = 0; x < kJobs; ++x) EXPECT_EQ(best[static_cast<std::size_t>(x)], x);
  }
}

}  // namespace
}  // namespace sched
