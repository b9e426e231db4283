// The peers bench compares like with like: the plain C++ peer's crossover
// and makespan give the program's children and values, and the case file
// every peer reads carries the program's instance bit for bit.

#include "bench/peers/bench_case.h"
#include "bench/peers/plain_ga_operators.h"
#include "model/job_instance.h"
#include "model/makespan.h"
#include "solvers/ga_settings.h"
#include "solvers/pmx_crossover.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>

namespace {

// Checks that the plain peer routines match the program's own: PlainPmx against PmxCrossover on
// random permutations, PlainMakespan against MakespanOfSequence on the default instance at several
// job counts, and a case surviving a write and read through the case file. Floats are compared
// through bit_cast on their bit patterns, so a one-ulp rounding difference or a +0 against -0
// fails. RandomOrder fills only the first n slots with a shuffle of 0..n-1; the remaining slots
// stay zero from the value-initialised PlainOrder.
peers::PlainOrder RandomOrder(int n, std::mt19937& random) {
  peers::PlainOrder order{};
  std::iota(order.begin(), order.begin() + n, std::int8_t{0});
  std::shuffle(order.begin(), order.begin() + n, random);
  return order;
}

// Takes the PMX segment and mutation rate from the GA defaults, and copies only the first jobCount
// times and rates. The vectors therefore have exactly jobCount entries, which the round-trip test
// compares by size.
peers::BenchCase CaseOf(const sched::JobInstance& instance) {
  const sched::GaSettings defaults;
  peers::BenchCase bench;
  bench.jobs = instance.jobCount;
  bench.pmxFrom = defaults.pmxFrom;
  bench.pmxTo = defaults.pmxTo;
  bench.mutationPerMille = defaults.mutationPerMille;
  bench.baseTime.assign(instance.baseTime.begin(), instance.baseTime.begin() + instance.jobCount);
  bench.shorteningRate.assign(instance.shorteningRate.begin(), instance.shorteningRate.begin() + instance.jobCount);
  return bench;
}

// The process id in the name keeps test processes running at once from writing over each other's
// files.
std::string TemporaryPath(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".txt"))
      .string();
}

TEST(PeersBench, PlainCrossoverGivesTheProgramsChildren) {
  const sched::GaSettings defaults;
  struct Case {
    int n, from, to;
  };
  // The default segment at the job counts the bench uses and around them,
  // and two-position segments at either end.
  const Case cases[] = {{7, defaults.pmxFrom, defaults.pmxTo}, {10, defaults.pmxFrom, defaults.pmxTo},
                        {20, defaults.pmxFrom, defaults.pmxTo}, {10, 0, 2},
                        {10, 8, 10},                            {20, 18, 20}};
  // A fixed seed makes a failure reproducible from the pair index printed in the message.
  std::mt19937 random(7);
  for (const Case& c : cases) {
    for (int pair = 0; pair < 2000; ++pair) {
      const peers::PlainOrder first = RandomOrder(c.n, random);
      const peers::PlainOrder second = RandomOrder(c.n, random);
      std::int8_t childV[sched::kJobCapacity], childW[sched::kJobCapacity];
      // PmxCrossover writes both children at once into arrays of kJobCapacity entries, of which
      // only the first n are compared. The plain peer gives one child per call, so the second
      // child is PlainPmx with the parents swapped.
      sched::PmxCrossover(first.data(), second.data(), childV, childW, c.from, c.to, c.n);
      const peers::PlainOrder plainV = peers::PlainPmx(first, second, c.from, c.to, c.n);
      const peers::PlainOrder plainW = peers::PlainPmx(second, first, c.from, c.to, c.n);
      ASSERT_TRUE(std::equal(childV, childV + c.n, plainV.begin()))
          << "n " << c.n << ", segment [" << c.from << ", " << c.to << "), pair " << pair;
      ASSERT_TRUE(std::equal(childW, childW + c.n, plainW.begin()))
          << "n " << c.n << ", segment [" << c.from << ", " << c.to << "), pair " << pair;
    }
  }
}

TEST(PeersBench, PlainMakespanIsTheProgramsToTheBit) {
  std::mt19937 random(11);
  for (const int n : {6, 10, 20}) {
    sched::JobInstance instance = sched::DefaultJobInstance();
    instance.jobCount = n;
    const peers::BenchCase bench = CaseOf(instance);
    for (int k = 0; k < 5000; ++k) {
      const peers::PlainOrder order = RandomOrder(n, random);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(peers::PlainMakespan(bench, order)),
                std::bit_cast<std::uint32_t>(sched::MakespanOfSequence(instance, order.data(), n)))
          << "n " << n << ", order " << k;
    }
  }
}

TEST(PeersBench, CaseFileCarriesTheInstanceBitForBit) {
  sched::JobInstance instance = sched::DefaultJobInstance();
  // The largest job count fills every time and rate slot that the file carries.
  instance.jobCount = sched::kMaxJobs;
  const peers::BenchCase written = CaseOf(instance);
  const std::string path = TemporaryPath("peers-case");
  peers::WriteBenchCase(path, written);
  const peers::BenchCase read = peers::ReadBenchCase(path);
  // The file is removed before the checks, because the ASSERT on the sizes returns early and would
  // leave the file behind.
  std::filesystem::remove(path);
  EXPECT_EQ(read.jobs, written.jobs);
  EXPECT_EQ(read.pmxFrom, written.pmxFrom);
  EXPECT_EQ(read.pmxTo, written.pmxTo);
  EXPECT_EQ(read.mutationPerMille, written.mutationPerMille);
  ASSERT_EQ(read.baseTime.size(), written.baseTime.size());
  for (std::size_t j = 0; j < written.baseTime.size(); ++j) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.baseTime[j]), std::bit_cast<std::uint32_t>(written.baseTime[j]));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.shorteningRate[j]),
              std::bit_cast<std::uint32_t>(written.shorteningRate[j]));
  }
}

TEST(PeersBench, CaseFileWithMissingJobsIsRefused) {
  const std::string path = TemporaryPath("peers-short-case");
  // The header gives 3 jobs but only two job lines follow, so reading must throw rather than
  // return a shorter case. EXPECT_THROW does not end the test, so the removal below still runs.
  std::ofstream(path) << "jobs 3\npmx 0 2\nmutation 10\njob 1.7cp+8 1.eb851ep-5\njob 1.4p+8 1.47ae14p-6\n";
  EXPECT_THROW(peers::ReadBenchCase(path), std::runtime_error);
  std::filesystem::remove(path);
}

}  // namespace
