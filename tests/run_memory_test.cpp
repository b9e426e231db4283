// A genetic algorithm run obtains all of its memory, the records and the
// sort's scratch, before its first draw: when the address space cannot hold
// both, the run fails at once with "Out of memory", having drawn nothing and
// changed nothing. Each case runs in a child process whose address space is
// limited with setrlimit.

#include "model/errors.h"
#include "tests/child_with_headroom.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/population.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

namespace sched {
namespace {

std::uint32_t StoppedClock() { return 0; }

// Runs the genetic algorithm and says how it ended and what it changed.
std::string RunAndTell(const JobInstance& instance, const GaSettings& settings) {
  const Rand15 sourceBefore = Rand15::AtProgramStart();
  Rand15 source = sourceBefore;
  JobOrder candidate = IdentityOrder();
  JobOrder best = IdentityOrder();
  candidate[0] = 3;  // not the identity, to see a write
  const JobOrder candidateBefore = candidate;
  GaReport report;
  std::string said;
  try {
    RunGeneticAlgorithm({instance, settings, source, candidate, best, StoppedClock, nullptr}, report);
    said = "finished";
  } catch (const OutOfMemoryError& e) {
    said = e.what();
  } catch (...) {
    said = "another error";
  }
  if (source != sourceBefore) said += "; drew";
  if (candidate != candidateBefore || best != IdentityOrder()) said += "; changed the orders";
  if (report.summary || report.hybrid) said += "; reported";
  return said;
}

// Room for the records but not for the sort's scratch as well. On an
// instance without rates every order has the same makespan, so the sort
// needs all of its scratch on its first range; on the default instance it
// may need little of it, and the run must fail the same way.
TEST(RunMemory, ObtainedBeforeTheFirstDraw) {
  JobInstance flat = DefaultJobInstance();
  for (float& rate : flat.shorteningRate) rate = 0;
  GaSettings settings;
  settings.populationSize = 20'000'000;
  settings.parentPoolSize = 1000;
  const std::uint64_t records = static_cast<std::uint64_t>(settings.populationSize) * sizeof(Individual);
  const std::uint64_t scratch = PopulationBytes(settings.populationSize) - records;
  // Larger than any block the allocator could place in address space it
  // already holds (a thread arena's reserve, 64 MiB), so that it needs new
  // address space, as the records do.
  ASSERT_GT(scratch, 64u << 20);
  const std::uint64_t slack = 4u << 20;  // for what the run's other steps may map

  for (const JobInstance& instance : {flat, DefaultJobInstance()}) {
    EXPECT_EQ(InChildWithHeadroom(records + slack, [&] { return RunAndTell(instance, settings); }), "Out of memory");
  }
  // With room for both, the population is obtained.
  EXPECT_EQ(InChildWithHeadroom(records + scratch + slack,
                                [&] {
                                  const Population population = ObtainPopulation(settings.populationSize);
                                  return std::to_string(population.size());
                                }),
            "20000000");
}

}  // namespace
}  // namespace sched
