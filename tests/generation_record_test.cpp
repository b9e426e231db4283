// The per-generation record of a genetic algorithm run.

#include "solvers/genetic_algorithm.h"

#include "solvers/generation_record.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sched {
namespace {

std::uint32_t clockNow = 0;
std::uint32_t TickingClock() { return clockNow += 7; }
std::uint32_t FixedClock() { return 5000; }

struct GaRunner {
  JobInstance instance = DefaultJobInstance();
  GaSettings settings;
  Rand15 source = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  GaReport report;

  void Go(GenerationLog* log, MillisecondClock clock = FixedClock) {
    GaContext context{instance, settings, source, candidate, best, clock};
    context.log = log;
    RunGeneticAlgorithm(context, report);
  }
};

// Genes from jobCount on carry no meaning (the population is not cleared).
bool SameBits(const ReportedIndividual& x, const ReportedIndividual& y, int n) {
  return std::memcmp(&x.cmax, &y.cmax, sizeof x.cmax) == 0 && std::memcmp(x.genes.data(), y.genes.data(), n) == 0;
}

TEST(GenerationRecord, RecordingChangesNoResultAndDrawsNothing) {
  struct Case {
    int jobCount;
    GaSettings settings;
  } cases[] = {{10, {}}, {6, {50, 2, 10, 0, 2, 1000}}, {20, {3000, 7, 600, 9, 11, 500}}, {13, {200, 30, 40, 5, 7, 0}}};
  for (const Case& c : cases) {
    GaRunner plain, logged;
    plain.instance.jobCount = logged.instance.jobCount = c.jobCount;
    plain.settings = logged.settings = c.settings;
    GenerationLog log{{99, 1, 2, 3, 4}};  // what a log held before is replaced
    plain.Go(nullptr);
    logged.Go(&log);
    SCOPED_TRACE(c.jobCount);

    ASSERT_TRUE(plain.report.summary && logged.report.summary);
    const GaSummary& p = *plain.report.summary;
    const GaSummary& l = *logged.report.summary;
    EXPECT_EQ(p.gaElapsedSeconds, l.gaElapsedSeconds);
    EXPECT_TRUE(SameBits(p.best, l.best, c.jobCount));
    EXPECT_TRUE(SameBits(p.second, l.second, c.jobCount));
    EXPECT_TRUE(SameBits(p.pool, l.pool, c.jobCount));
    EXPECT_TRUE(SameBits(p.last, l.last, c.jobCount));
    EXPECT_EQ(plain.report.hybrid->hybridCmax, logged.report.hybrid->hybridCmax);
    EXPECT_EQ(0, std::memcmp(plain.report.hybrid->hybridOrder.data(), logged.report.hybrid->hybridOrder.data(),
                             c.jobCount));
    EXPECT_EQ(plain.source.State(), logged.source.State());
    EXPECT_EQ(plain.best, logged.best);
    EXPECT_EQ(plain.candidate, logged.candidate);

    // One entry for the initial population and one per cycle, the last one
    // describing the population the run reports.
    ASSERT_EQ(log.size(), static_cast<std::size_t>(c.settings.generationCount) + 1);
    for (std::size_t g = 0; g < log.size(); ++g) {
      EXPECT_EQ(log[g].generation, static_cast<std::int32_t>(g));
      EXPECT_LE(log[g].best, log[g].mean);
      EXPECT_LE(log[g].mean, log[g].worst);
      EXPECT_EQ(log[g].milliseconds, 0u);  // the fixed clock never moves
    }
    EXPECT_EQ(log.back().best, l.best.cmax);
    EXPECT_EQ(log.back().worst, l.last.cmax);
  }
}

TEST(GenerationRecord, FirstDefaultRunAfterProgramStart) {
  GaRunner run;
  GenerationLog log;
  clockNow = 100;
  run.Go(&log, TickingClock);
  ASSERT_EQ(log.size(), 21u);
  // The initial population's best after its sort, and the best the run ends with.
  EXPECT_EQ(log[0].best, 3540.830322265625f);
  EXPECT_EQ(log[20].best, 3519.37646484375f);
  EXPECT_EQ(log[20].worst, 3639.99072265625f);
  // The clock is read once at the start and once after each entry's
  // population is ready: 7 ms per reading.
  for (std::size_t g = 0; g < log.size(); ++g) EXPECT_EQ(log[g].milliseconds, 7u * (g + 1));
  // The best never gets worse: parents are never overwritten by children.
  for (std::size_t g = 1; g < log.size(); ++g) EXPECT_LE(log[g].best, log[g - 1].best);
}

TEST(GenerationRecord, MeanOfASmallPopulation) {
  Population population = ObtainPopulation(4);
  const float cmax[] = {1.0f, 2.0f, 2.0f, 4.5f};
  for (int i = 0; i < 4; ++i) population[i].cmax = cmax[i];
  const GenerationRecord record = RecordGeneration(population, 3, 12);
  EXPECT_EQ(record.generation, 3);
  EXPECT_EQ(record.best, 1.0f);
  EXPECT_EQ(record.mean, 2.375L);
  EXPECT_EQ(record.worst, 4.5f);
  EXPECT_EQ(record.milliseconds, 12u);
}

}  // namespace
}  // namespace sched
