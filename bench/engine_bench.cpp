// Speed of the engine, every figure measured side by side in one run so that
// the ratios hold on whatever machine runs it:
//   1. a genetic algorithm run with a population of 1 000 000 (pool 200 000),
//      in a child process, with its peak resident memory;
//   2. the enumeration of all orders, ns per order, n = 10, 11, 12 on the
//      default instance: literal, one core and all cores; the program's
//      search at n = 13;
//   3. the program's timed search (n = 10) and its default genetic run;
//   4. the population sort, against the literal scheme where that finishes;
//   5. how long a cancelled search and a cancelled genetic algorithm run take
//      to stop;
//   6. the program's search against the enumeration on kinds of instance
//      that used to be slow to enumerate (base times of 0, steps on and near
//      float rounding midpoints), n = 12.
// Usage: engine_bench [--no-literal-12] [--slow-kinds-only]
//   --no-literal-12    skips the half-minute literal n = 12
//   --slow-kinds-only  runs section 6 alone

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/exhaustive_search.h"
#include "solvers/exhaustive_search_literal.h"
#include "solvers/fast_exhaustive_search.h"
#include "solvers/genetic_algorithm.h"
#include "solvers/subset_dp_search.h"
#include "solvers/population.h"
#include "solvers/population_sort.h"
#include "solvers/population_sort_literal.h"
#include "app/runtime_clock.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace sched {
namespace {

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Least wall time of `repeats` calls, in seconds.
double BestOf(int repeats, const std::function<void()>& work) {
  double best = 1e300;
  for (int r = 0; r < repeats; ++r) {
    const double start = Seconds();
    work();
    best = std::min(best, Seconds() - start);
  }
  return best;
}

double OrdersOf(int n) {
  double orders = 1;
  for (int i = 2; i <= n; ++i) orders *= i;
  return orders;
}

JobInstance DefaultWithJobs(int n) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = n;
  return instance;
}

// ---- 1. Genetic algorithm with a population of a million ------------------

struct ChildFigures {
  double seconds;
  long peakKilobytes;
  long startKilobytes;
};

void BigGeneticRun() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    ChildFigures figures{0, 0, usage.ru_maxrss};
    GaSettings settings;
    settings.populationSize = 1000000;
    settings.parentPoolSize = 200000;
    Rand15 random = Rand15::AtProgramStart();
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    const JobInstance instance = DefaultJobInstance();
    GaReport report;
    const double start = Seconds();
    RunGeneticAlgorithm({instance, settings, random, candidate, best, ClockMilliseconds}, report);
    figures.seconds = Seconds() - start;
    getrusage(RUSAGE_SELF, &usage);
    figures.peakKilobytes = usage.ru_maxrss;
    if (write(pipeEnds[1], &figures, sizeof figures) != static_cast<ssize_t>(sizeof figures)) _exit(1);
    _exit(0);
  }
  close(pipeEnds[1]);
  ChildFigures figures{};
  const bool got = read(pipeEnds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  std::printf("\n## Genetic algorithm, population 1 000 000, pool 200 000, 20 generations (n = 10)\n\n");
  if (!got) {
    std::printf("run failed\n");
    return;
  }
  const double populationMb = static_cast<double>(PopulationBytes(1000000)) / 1e6;
  std::printf("| run time | peak resident memory | of which before the run | population and sort scratch |\n");
  std::printf("|---|---|---|---|\n");
  std::printf("| %.2f s | %.1f MB | %.1f MB | %.1f MB |\n", figures.seconds, figures.peakKilobytes / 1024.0,
              figures.startKilobytes / 1024.0, populationMb);
}

// ---- 2. Exhaustive search variants ------------------------------------------

double SearchNanosPerOrder(const JobInstance& instance, const SearchOptions& options, int repeats) {
  JobOrder best = IdentityOrder();
  const double seconds = BestOf(repeats, [&] { SearchAllOrders(instance, best, nullptr, options); });
  return seconds / OrdersOf(instance.jobCount) * 1e9;
}

double LiteralNanosPerOrder(const JobInstance& instance, int repeats) {
  JobOrder best = IdentityOrder();
  const double seconds = BestOf(repeats, [&] { SearchAllOrdersLiteral(instance, best); });
  return seconds / OrdersOf(instance.jobCount) * 1e9;
}

void SearchVariants(bool literalTwelve) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  std::printf("\n## Enumeration of all orders, ns per order (default instance; %d cores)\n\n", cores);
  std::printf("| n | literal | 1 core | all cores | literal / all cores |\n");
  std::printf("|---|---|---|---|---|\n");
  for (int n = 10; n <= 12; ++n) {
    const JobInstance instance = DefaultWithJobs(n);
    // The fastest of several runs: a shared machine lends its second core
    // unevenly, and the least time is the one closest to the work itself.
    const int repeats = n == 10 ? 5 : n == 11 ? 3 : 2;
    const bool literalRuns = n < 12 || literalTwelve;
    const double literal = literalRuns ? LiteralNanosPerOrder(instance, n == 12 ? 1 : 2) : 0;
    const double one = SearchNanosPerOrder(instance, {1}, repeats);
    const double all = SearchNanosPerOrder(instance, {0}, repeats);
    if (literalRuns) {
      std::printf("| %d | %.2f | %.2f | %.2f | %.1f |\n", n, literal, one, all, literal / all);
    } else {
      std::printf("| %d | (skipped) | %.2f | %.2f | |\n", n, one, all);
    }
  }

  const JobInstance thirteen = DefaultWithJobs(13);
  JobOrder best = IdentityOrder();
  const double start = Seconds();
  const float cmax = SearchBestOrder(thirteen, best);
  const double seconds = Seconds() - start;
  std::printf("\nn = 13, default instance, the program's search: %.3f ms, Cmax %.9g, order", seconds * 1e3, cmax);
  for (int i = 0; i < 13; ++i) std::printf(" %d", best[i]);
  std::printf("\n");
}

// ---- 3. The program's two commands -------------------------------------------

void ProgramCommands() {
  std::printf("\n## The program's commands (default instance, n = 10, default settings)\n\n");
  const JobInstance instance = DefaultWithJobs(10);
  JobOrder best = IdentityOrder();
  const double search = BestOf(5, [&] { RunExhaustiveSearch(instance, best, ClockMilliseconds); });
  const double literal = BestOf(2, [&] { SearchAllOrdersLiteral(instance, best); });
  std::printf("| what | time | per unit |\n|---|---|---|\n");
  std::printf("| exhaustive search (RunExhaustiveSearch) | %.2f ms | %.3f ns per permutation |\n", search * 1e3,
              search / OrdersOf(10) * 1e9);
  std::printf("| literal exhaustive search | %.2f ms | %.2f ns per permutation |\n", literal * 1e3,
              literal / OrdersOf(10) * 1e9);

  Rand15 random = Rand15::AtProgramStart();
  JobOrder candidate = IdentityOrder();
  const GaSettings settings;
  const int runs = 10;
  const double start = Seconds();
  double fastest = 1e300;
  for (int r = 0; r < runs; ++r) {
    best = IdentityOrder();
    candidate = IdentityOrder();
    GaReport report;
    const double runStart = Seconds();
    RunGeneticAlgorithm({instance, settings, random, candidate, best, ClockMilliseconds}, report);
    fastest = std::min(fastest, Seconds() - runStart);
  }
  const double mean = (Seconds() - start) / runs;
  std::printf("| genetic algorithm run (RunGeneticAlgorithm, population 5000) | %.2f ms mean, %.2f ms fastest | "
              "per run |\n",
              mean * 1e3, fastest * 1e3);
}

// ---- 4. Population sort ------------------------------------------------------

std::vector<Individual> Population(int size, bool sortedWithTies, std::mt19937& random) {
  std::vector<Individual> records(static_cast<std::size_t>(size));
  std::uniform_int_distribution<int> value(0, std::max(1, size / 20) - 1);
  for (int i = 0; i < size; ++i) {
    Individual& record = records[static_cast<std::size_t>(i)];
    record.genes.fill(0);
    std::memcpy(record.genes.data(), &i, sizeof i);
    record.cmax = sortedWithTies ? static_cast<float>(value(random))
                                 : std::uniform_real_distribution<float>(3000, 4000)(random);
  }
  if (sortedWithTies) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Individual& x, const Individual& y) { return x.cmax < y.cmax; });
  }
  return records;
}

void Sorts() {
  std::printf("\n## Population sort, ms per sort (sorted-with-ties: about size/20 distinct makespans)\n\n");
  std::printf("| records | input | SortPopulation | literal scheme | literal / SortPopulation |\n|---|---|---|---|---|\n");
  std::mt19937 random(1);
  for (const int size : {5000, 200000}) {
    for (const bool sortedWithTies : {true, false}) {
      const std::vector<Individual> input = Population(size, sortedWithTies, random);
      std::vector<Individual> work;
      const int repeats = size <= 5000 ? 20 : 5;
      const double fast = BestOf(repeats, [&] {
        work = input;
        SortPopulation(work.data(), 0, size - 1);
      });
      // The literal scheme nests once per record on sorted input: 200 000
      // levels would take seconds of quadratic work and more stack than a
      // thread has, so it only runs where it finishes.
      const bool literalRuns = !(sortedWithTies && size > 20000);
      const char* inputName = sortedWithTies ? "sorted with ties" : "random";
      if (literalRuns) {
        const double literal = BestOf(sortedWithTies ? 3 : repeats, [&] {
          work = input;
          SortPopulationLiteral(work.data(), 0, size - 1);
        });
        std::printf("| %d | %s | %.3f | %.3f | %.1f |\n", size, inputName, fast * 1e3, literal * 1e3, literal / fast);
      } else {
        std::printf("| %d | %s | %.3f | not run (%d levels deep, quadratic) | |\n", size, inputName, fast * 1e3,
                    size);
      }
    }
  }
}

// ---- 5. Cancellation ---------------------------------------------------------

void CancelLatency() {
  std::printf("\n## Cancelling a search (all cores), time from the request to the return\n\n");
  std::printf("| n | stop time |\n|---|---|\n");
  {
    const JobInstance instance = DefaultWithJobs(13);
    double worst = 0;
    for (int r = 0; r < 5; ++r) {
      RunControl control;
      double requested = 0;
      std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        requested = Seconds();
        control.RequestCancel();
      });
      JobOrder best = IdentityOrder();
      try {
        SearchAllOrders(instance, best, &control, {0});
      } catch (const RunCancelled&) {
      }
      const double stopped = Seconds();
      canceller.join();
      worst = std::max(worst, stopped - requested);
    }
    std::printf("| %d | %.3f ms (worst of 5) |\n", instance.jobCount, worst * 1e3);
  }

  // A genetic algorithm run of 20 000 000 records (560 MB), cancelled in its
  // initial fill, its first sort and its generations.
  std::printf("\n## Cancelling a genetic algorithm run of 20 000 000 records, time from the request to the return\n\n");
  std::printf("| request after | progress | stop time |\n|---|---|---|\n");
  for (const double after : {1.0, 5.0, 9.0}) {
    GaSettings settings;
    settings.populationSize = 20000000;
    Rand15 random = Rand15::AtProgramStart();
    JobOrder candidate = IdentityOrder(), best = IdentityOrder();
    const JobInstance instance = DefaultJobInstance();
    GaReport report;
    RunControl control;
    double requested = 0, progress = 0;
    std::thread canceller([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(after));
      progress = control.Progress();
      requested = Seconds();
      control.RequestCancel();
    });
    bool cancelled = false;
    try {
      RunGeneticAlgorithm({instance, settings, random, candidate, best, ClockMilliseconds, &control}, report);
    } catch (const RunCancelled&) {
      cancelled = true;
    }
    const double stopped = Seconds();
    canceller.join();
    if (!cancelled) {
      std::printf("| %.0f s | | ended before the request |\n", after);
    } else {
      std::printf("| %.0f s | %.2f | %.3f ms |\n", after, progress, (stopped - requested) * 1e3);
    }
  }
}

// ---- 6. Kinds of instance that were slow to enumerate -----------------------

struct Kind {
  const char* name;
  std::function<void(JobInstance&)> fill;
};

void SlowKinds() {
  constexpr int n = 12;
  // Rate-0 jobs of base times 7*k, k from `first`, and one ordinary job last.
  const auto sevens = [](int first) {
    return [first](JobInstance& in) {
      for (int j = 0; j < n - 1; ++j) {
        in.baseTime[j] = 7.0f * static_cast<float>(first + j);
        in.shorteningRate[j] = 0;
      }
      in.baseTime[n - 1] = 98.6785888671875f;
      in.shorteningRate[n - 1] = 0.0538330059498549f;
    };
  };
  // Rate-0 jobs of about 1 or 3 and one near 2^24, where floats are 2 apart:
  // the sums fall on or a hair from midpoints. With `rate` 2^-50 the steps are
  // no longer exact.
  const auto nearMidpoints = [](float rate) {
    return [rate](JobInstance& in) {
      std::mt19937 random(12);
      for (int j = 0; j < n; ++j) {
        in.baseTime[j] = (random() % 2 == 0 ? 1.0f : 3.0f) + static_cast<float>(random() % 2) * 0x1p-22f;
        in.shorteningRate[j] = rate;
      }
      in.baseTime[3] = static_cast<float>((1 << 24) + 2 * 17);
    };
  };
  const Kind kinds[] = {
      {"default instance", [](JobInstance&) {}},
      {"rate 0, base times 0, 7, ..., 70, one other job", sevens(0)},
      {"rate 0, base times 7, 14, ..., 77, one other job", sevens(1)},
      {"rate 1/2, integer base times in [2^22, 2^23]",
       [](JobInstance& in) {
         std::mt19937 random(12);
         for (int j = 0; j < n; ++j) {
           in.baseTime[j] = static_cast<float>((1 << 22) + random() % (1 << 22));
           in.shorteningRate[j] = 0.5f;
         }
       }},
      {"rate 0, sums on rounding midpoints", nearMidpoints(0.0f)},
      {"rate 2^-50, sums a hair from rounding midpoints", nearMidpoints(0x1p-50f)},
  };
  std::printf("\n## The program's search against the enumeration (all cores) on kinds of instance that were "
              "slow to enumerate (n = %d)\n\n", n);
  std::printf("| instance | program's search | enumeration | enumeration / program's search | Cmax |\n"
              "|---|---|---|---|---|\n");
  for (const Kind& kind : kinds) {
    JobInstance instance = DefaultWithJobs(n);
    kind.fill(instance);
    JobOrder searched = IdentityOrder(), enumerated = IdentityOrder();
    float value = 0, enumeratedValue = 0;
    const double program = BestOf(2, [&] { value = SearchBestOrder(instance, searched); });
    const double all = BestOf(1, [&] { enumeratedValue = SearchAllOrders(instance, enumerated); });
    const bool same = value == enumeratedValue && searched == enumerated;
    std::printf("| %s | %.3f ms | %.3f s | %.0f | %.9g%s |\n", kind.name, program * 1e3, all, all / program, value,
                same ? "" : " (the enumeration differs!)");
  }
}

}  // namespace
}  // namespace sched

int main(int argc, char** argv) {
  bool literalTwelve = true;
  bool slowKindsOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-literal-12") == 0) literalTwelve = false;
    if (std::strcmp(argv[i], "--slow-kinds-only") == 0) slowKindsOnly = true;
  }
  std::printf("# engine_bench\n");
  if (slowKindsOnly) {
    sched::SlowKinds();
    return 0;
  }
  sched::BigGeneticRun();
  sched::SearchVariants(literalTwelve);
  sched::ProgramCommands();
  sched::Sorts();
  sched::CancelLatency();
  sched::SlowKinds();
  return 0;
}
