// The program's own genetic algorithm on a bench case, as the peers bench
// runs it (bench/peers/run.sh). Three uses:
//   project_ga --defaults
//       prints the default population, generation count and pool size
//   project_ga --write-case FILE --jobs n
//       writes the first n jobs of the compiled-in instance, the default
//       crossover segment and mutation rate, for every program of the bench
//   project_ga --case FILE --population N --generations G --pool M [--seed S]
//       one RunGeneticAlgorithm on the case (seeded as the program seeds its
//       source, seed 1 by default) and prints its evaluations and CPU time.
// The run is the whole command, the final descent included, so its
// evaluations are N + G*M for the genetic algorithm and n(n-1)/2 for the
// descent.

#include "bench/peers/bench_case.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"
#include "solvers/genetic_algorithm.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace {

std::uint32_t Milliseconds() {
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

// The first `jobs` jobs of the compiled-in instance with the default
// crossover segment and mutation rate.
peers::BenchCase DefaultCase(int jobs) {
  if (jobs < 2 || jobs > sched::kMaxJobs) throw std::runtime_error("--jobs must lie in 2 .. 20");
  const sched::JobInstance instance = sched::DefaultJobInstance();
  const sched::GaSettings defaults;
  peers::BenchCase bench;
  bench.jobs = jobs;
  bench.pmxFrom = defaults.pmxFrom;
  bench.pmxTo = defaults.pmxTo;
  bench.mutationPerMille = defaults.mutationPerMille;
  bench.baseTime.assign(instance.baseTime.begin(), instance.baseTime.begin() + jobs);
  bench.shorteningRate.assign(instance.shorteningRate.begin(), instance.shorteningRate.begin() + jobs);
  return bench;
}

void Run(const peers::BenchCase& bench, const sched::GaSettings& settings, std::uint32_t seed) {
  sched::JobInstance instance;
  instance.jobCount = bench.jobs;
  for (int j = 0; j < bench.jobs; ++j) {
    instance.baseTime[j] = bench.baseTime[j];
    instance.shorteningRate[j] = bench.shorteningRate[j];
  }
  sched::Rand15 random = sched::Rand15::Seeded(seed);
  sched::JobOrder candidate = sched::IdentityOrder();
  sched::JobOrder best = sched::IdentityOrder();
  sched::GaReport report;
  const double start = peers::ProcessCpuSeconds();
  sched::RunGeneticAlgorithm({instance, settings, random, candidate, best, Milliseconds}, report);
  const double cpuSeconds = peers::ProcessCpuSeconds() - start;
  const long long evaluations = static_cast<long long>(settings.populationSize) +
                                static_cast<long long>(settings.generationCount) * settings.parentPoolSize +
                                bench.jobs * (bench.jobs - 1) / 2;
  peers::PrintResult(evaluations, cpuSeconds, report.summary->best.cmax);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const sched::GaSettings defaults;
    if (peers::HasFlag(argc, argv, "--defaults")) {
      std::printf("%d %d %d\n", defaults.populationSize, defaults.generationCount, defaults.parentPoolSize);
      return 0;
    }
    const std::string casePath = peers::Option(argc, argv, "--write-case", "");
    if (!casePath.empty()) {
      peers::WriteBenchCase(casePath, DefaultCase(static_cast<int>(peers::IntegerOption(argc, argv, "--jobs", 10))));
      return 0;
    }
    const peers::BenchCase bench = peers::ReadBenchCase(peers::Option(argc, argv, "--case", ""));
    sched::GaSettings settings;
    const auto setting = [&](const char* name, std::int32_t fallback) {
      return static_cast<std::int32_t>(peers::IntegerOption(argc, argv, name, fallback));
    };
    settings.populationSize = setting("--population", defaults.populationSize);
    settings.generationCount = setting("--generations", defaults.generationCount);
    settings.parentPoolSize = setting("--pool", defaults.parentPoolSize);
    settings.pmxFrom = bench.pmxFrom;
    settings.pmxTo = bench.pmxTo;
    settings.mutationPerMille = bench.mutationPerMille;
    Run(bench, settings, static_cast<std::uint32_t>(peers::IntegerOption(argc, argv, "--seed", 1)));
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "project_ga: %s\n", error.what());
    return 1;
  }
}
