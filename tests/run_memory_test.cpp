// A genetic algorithm run obtains all of its memory, the records and the
// sort's scratch, before its first draw: when the address space cannot hold
// both, the run fails at once with "Out of memory", having drawn nothing and
// changed nothing. Each case runs in a child process whose address space is
// limited with setrlimit.

#include "model/errors.h"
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

// Bytes of address space the process takes now (VmSize).
std::uint64_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024u;
  }
  return 0;
}

std::uint32_t StoppedClock() { return 0; }

// Runs `body` in a child process whose address space may grow by `headroom`
// bytes, and hands back the text it returns (through a pipe).
std::string InChildWithHeadroom(std::uint64_t headroom, const std::function<std::string()>& body) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const rlimit limit{AddressSpaceInUse() + headroom, RLIM_INFINITY};
    const std::string said = setrlimit(RLIMIT_AS, &limit) == 0 ? body() : "setrlimit failed";
    const ssize_t written = write(channel[1], said.data(), said.size());
    _exit(written == static_cast<ssize_t>(said.size()) ? 0 : 1);
  }
  close(channel[1]);
  std::string heard;
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(channel[0], buffer, sizeof buffer)) > 0) heard.append(buffer, static_cast<std::size_t>(got));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "child crashed: " + heard;
  return heard;
}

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
