// The search over sets of jobs against the enumeration of all orders, in one
// run so that the ratios hold on whatever machine runs it:
//   1. time per instance for n = 12 to 20, per family: random instances of
//      the window's ranges, and the worst families (all jobs equal, so every
//      set lies on an optimal path; rates near 1; totals near the float limit,
//      where a maximum pass runs too; totals that overflow, where the first
//      orders are walked); the enumeration (all cores) beside it for n = 12
//      and 13, on the same instances, and the ratio;
//   2. memory at n = 20: the tables the search allocates, and the growth of
//      the peak resident size of a fresh process that runs it;
//   3. how long a cancelled search at n = 20 takes to stop;
//   4. n = 22 and 24 on the base families and the variant kinds, each search
//      in a fresh process: time and peak resident growth (the goal: under
//      2 s and 1 GB per instance at n = 24);
//   5. the worst families against the paths they replaced, in one run:
//      overflowing instances at n = 12 to 16, the first orders derived by
//      blocks against walked one by one (the goal: under 20 ms); all jobs
//      equal at n = 20, grouped against every set computed (the goal: under
//      60 ms); window ranges at n = 20 beside them.
// Usage: subset_dp_bench [--no-13] [--large-only | --worst-only]
//   --no-13       skips the enumeration at n = 13, ~10 s
//   --large-only  runs section 4 alone
//   --worst-only  runs section 5 alone
// With SUBSET_STATS set in the environment, each search of section 4 also
// prints its figures (maximum pass, path sets, inverse steps) on stderr.

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/fast_exhaustive_search.h"
#include "solvers/step_monotonicity.h"
#include "solvers/subset_dp_search.h"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace sched {
namespace {

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

using Random = std::mt19937_64;

float Uniform(Random& random, double low, double high) {
  return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
}

struct Family {
  const char* name;
  std::function<void(Random&, JobInstance&)> fill;
};

const Family kFamilies[] = {
    {"window ranges",
     [](Random& r, JobInstance& in) {
       Rand15 source(static_cast<std::uint32_t>(r()));
       for (int j = 0; j < in.jobCount; ++j) {
         in.shorteningRate[j] = DrawReal(source, 0.1f);
         in.baseTime[j] = DrawReal(source, 1000);
       }
     }},
    {"all jobs equal",
     [](Random& r, JobInstance& in) {
       const float a = Uniform(r, 1, 500), b = Uniform(r, 0, 0.1);
       for (int j = 0; j < in.jobCount; ++j) {
         in.baseTime[j] = a;
         in.shorteningRate[j] = b;
       }
     }},
    {"rates near 1",
     [](Random& r, JobInstance& in) {
       for (int j = 0; j < in.jobCount; ++j) {
         in.baseTime[j] = Uniform(r, 1, 1000);
         in.shorteningRate[j] = std::min(Uniform(r, 0.99, 1.0), 1.0f - 0x1p-24f);
       }
     }},
    // Base times of a twentieth of FLT_MAX and one job that multiplies by
    // 1.5: the bound cannot rule out overflow, but no order overflows.
    {"near overflow",
     [](Random& r, JobInstance& in) {
       const double scale = FLT_MAX / in.jobCount;
       for (int j = 0; j < in.jobCount; ++j) {
         in.baseTime[j] = Uniform(r, 0.3 * scale, 0.6 * scale);
         in.shorteningRate[j] = Uniform(r, 0, 0.3);
       }
       in.shorteningRate[0] = -0.5f;
     }},
    // Larger base times: some orders overflow.
    {"overflowing",
     [](Random& r, JobInstance& in) {
       const double scale = FLT_MAX / in.jobCount;
       for (int j = 0; j < in.jobCount; ++j) {
         in.baseTime[j] = Uniform(r, 0.6 * scale, 1.2 * scale);
         in.shorteningRate[j] = Uniform(r, -0.05, 0.3);
       }
       in.shorteningRate[0] = -0.5f;
     }},
};
constexpr int kFamilyCount = static_cast<int>(std::size(kFamilies));

JobInstance MakeInstance(const Family& family, int n, Random& random) {
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = n;
  family.fill(random, instance);
  return instance;
}

struct Timing {
  double seconds = 0;  // mean per instance
  int overflows = 0;
  int maximumPasses = 0;
  std::uint64_t pathSets = 0;  // mean
};

// The search over sets on each instance; the least of `repeats` runs each.
Timing TimeSubsets(const std::vector<JobInstance>& instances, int repeats) {
  Timing timing;
  for (const JobInstance& instance : instances) {
    double least = 1e300;
    SubsetSearchStats stats;
    bool overflow = false;
    for (int r = 0; r < repeats; ++r) {
      JobOrder best = IdentityOrder();
      const double start = Seconds();
      try {
        if (!SearchBySubsets(instance, best, nullptr, {}, &stats)) std::printf("declined!\n");
      } catch (const FloatOverflowError&) {
        overflow = true;
      }
      least = std::min(least, Seconds() - start);
    }
    timing.seconds += least;
    timing.overflows += overflow ? 1 : 0;
    timing.maximumPasses += stats.maximumPass ? 1 : 0;
    timing.pathSets += stats.pathSets;
  }
  timing.seconds /= static_cast<double>(instances.size());
  timing.pathSets /= instances.size();
  return timing;
}

// The enumeration on each instance; counts the instances where its result
// (value bits and order) differs from the search over sets.
double TimeEnumeration(const std::vector<JobInstance>& instances, int& differences) {
  double total = 0;
  for (const JobInstance& instance : instances) {
    JobOrder enumerated = IdentityOrder(), bySets = IdentityOrder();
    const double start = Seconds();
    const float value = SearchAllOrders(instance, enumerated);
    total += Seconds() - start;
    const std::optional<float> setsValue = SearchBySubsets(instance, bySets);
    if (!setsValue || std::bit_cast<std::uint32_t>(*setsValue) != std::bit_cast<std::uint32_t>(value) ||
        enumerated != bySets) {
      ++differences;
    }
  }
  return total / static_cast<double>(instances.size());
}

std::string Milliseconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, seconds < 0.01 ? "%.3f ms" : "%.1f ms", seconds * 1e3);
  return text;
}

// ---- 1. Time per instance ----------------------------------------------------

void TimePerInstance(bool enumerateThirteen) {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  std::printf("\n## Time per instance: search over sets (1 core) and enumeration of all orders (%d cores)\n\n",
              cores);
  std::printf("Mean of 5 instances per family (the least of 3 runs each); the enumeration on the same window-range "
              "instances.\n\n");
  std::printf("| n |");
  for (const Family& family : kFamilies) std::printf(" %s |", family.name);
  std::printf(" enumeration, window ranges | enumeration / sets |\n|---|");
  for (int f = 0; f <= kFamilyCount + 1; ++f) std::printf("---|");
  std::printf("\n");
  Random random(2024);
  char thirteen[200] = "";
  int compared = 0, differences = 0;
  for (int n = 12; n <= 20; ++n) {
    std::printf("| %d |", n);
    std::vector<JobInstance> windowInstances;
    for (const Family& family : kFamilies) {
      std::vector<JobInstance> instances;
      for (int i = 0; i < 5; ++i) instances.push_back(MakeInstance(family, n, random));
      const Timing timing = TimeSubsets(instances, 3);
      std::string note;
      if (timing.overflows > 0) note += " (" + std::to_string(timing.overflows) + " overflow)";
      if (timing.maximumPasses > 0 && timing.overflows == 0) note += " (max pass)";
      if (std::string(family.name) == "all jobs equal") note += " (" + std::to_string(timing.pathSets) + " path sets)";
      std::printf(" %s%s |", Milliseconds(timing.seconds).c_str(), note.c_str());
      std::fflush(stdout);
      if (&family == &kFamilies[0]) windowInstances = instances;
    }
    const bool enumerate = n == 12 || (n == 13 && enumerateThirteen);
    if (enumerate) {
      // One instance at n = 13: its enumeration alone takes seconds.
      if (n == 13) windowInstances.resize(1);
      const double enumeration = TimeEnumeration(windowInstances, differences);
      const double subsets = TimeSubsets(windowInstances, 3).seconds;
      std::printf(" %s | %.0f |\n", Milliseconds(enumeration).c_str(), enumeration / subsets);
      compared += static_cast<int>(windowInstances.size());
      if (n == 13) {
        std::snprintf(thirteen, sizeof thirteen,
                      "n = 13, one window-range instance: enumeration %.2f s, sets %s, ratio %.0f\n", enumeration,
                      Milliseconds(subsets).c_str(), enumeration / subsets);
      }
    } else {
      std::printf(" (not run) | |\n");
    }
  }
  std::printf("\n%sResults of the two searches (value bits and order) differ on %d of %d instances.\n", thirteen,
              differences, compared);
}

// ---- 2. Memory at n = 20 -------------------------------------------------------

// Run in a fresh process (this program started again with --memory-child F):
// the peak resident size before and after one search of family F at n = 20.
int MemoryChild(int family) {
  Random random(20);
  JobInstance instance;
  for (int f = 0; f <= family; ++f) instance = MakeInstance(kFamilies[f], 20, random);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long before = usage.ru_maxrss;
  SubsetSearchStats stats;
  JobOrder best = IdentityOrder();
  const double start = Seconds();
  try {
    SearchBySubsets(instance, best, nullptr, {}, &stats);
  } catch (const FloatOverflowError&) {
  }
  const double seconds = Seconds() - start;
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.0f %ld %.6f\n", static_cast<double>(stats.bytes), usage.ru_maxrss - before, seconds);
  return 0;
}

void MemoryAtTwenty(const char* self) {
  std::printf("\n## Memory at n = 20 (one search per fresh process)\n\n");
  std::printf("| family | tables allocated | peak resident growth | time |\n|---|---|---|---|\n");
  for (int f = 0; f < kFamilyCount; ++f) {
    const std::string command = std::string(self) + " --memory-child " + std::to_string(f);
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return;
    double bytes = 0, seconds = 0;
    long kilobytes = 0;
    const bool got = std::fscanf(child, "%lf %ld %lf", &bytes, &kilobytes, &seconds) == 3;
    pclose(child);
    if (!got) continue;
    std::printf("| %s | %.2f MB | %.2f MB | %s |\n", kFamilies[f].name, bytes / 1e6, kilobytes / 1024.0,
                Milliseconds(seconds).c_str());
  }
}

// ---- 4. n = 22 and 24 ------------------------------------------------------------

// The variant kinds' families: jobs of the window's ranges, release times
// spread over half the total base time, d and D a tenth and four tenths of it.
void WindowJobs(Random& r, JobInstance& in) { kFamilies[0].fill(r, in); }
double TotalBase(const JobInstance& in) {
  double total = 0;
  for (int j = 0; j < in.jobCount; ++j) total += in.baseTime[j];
  return total;
}
void Releases(Random& r, JobInstance& in) {
  const double total = TotalBase(in);
  for (int j = 0; j < in.jobCount; ++j) in.releaseTime[j] = Uniform(r, 0, 0.5 * total);
}
void Window(JobInstance& in) {
  in.shorteningStart = static_cast<float>(0.1 * TotalBase(in));
  in.shorteningEnd = static_cast<float>(0.4 * TotalBase(in));
}

const Family kLargeFamilies[] = {
    kFamilies[0],
    kFamilies[1],
    {"release times",
     [](Random& r, JobInstance& in) {
       WindowJobs(r, in);
       in.kind = InstanceKind::releaseTimes;
       Releases(r, in);
     }},
    {"bounded shortening",
     [](Random& r, JobInstance& in) {
       WindowJobs(r, in);
       in.kind = InstanceKind::boundedShortening;
       Window(in);
     }},
    {"both",
     [](Random& r, JobInstance& in) {
       WindowJobs(r, in);
       in.kind = InstanceKind::releaseAndBounded;
       Releases(r, in);
       Window(in);
     }},
    {"both, all jobs equal",
     [](Random& r, JobInstance& in) {
       kFamilies[1].fill(r, in);
       in.kind = InstanceKind::releaseAndBounded;
       const float release = Uniform(r, 0, 100);
       for (int j = 0; j < in.jobCount; ++j) in.releaseTime[j] = release;
       Window(in);
     }},
};

// In a fresh process: one search of family F at n jobs (instance `index` of
// the family's draws); prints the tables' bytes, the peak resident growth
// and the time.
int LargeChild(int family, int n, int index) {
  Random random(static_cast<std::uint64_t>(1000 * n + 10 * family + index));
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = n;
  kLargeFamilies[family].fill(random, instance);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long before = usage.ru_maxrss;
  const double startProcessor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  SubsetSearchStats stats;
  JobOrder best = IdentityOrder();
  const double start = Seconds();
  bool declined = false;
  try {
    declined = !SearchBySubsets(instance, best, nullptr, {}, &stats);
  } catch (const FloatOverflowError&) {
  }
  const double seconds = Seconds() - start;
  getrusage(RUSAGE_SELF, &usage);
  // Processor time too: on a busy machine the wall time also counts the
  // time other processes held the core.
  const double processor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) - startProcessor;
  if (std::getenv("SUBSET_STATS") != nullptr) {
    std::fprintf(stderr, "max pass %d, path sets %llu, inverse steps %llu, walked %llu\n", stats.maximumPass ? 1 : 0,
                 static_cast<unsigned long long>(stats.pathSets), static_cast<unsigned long long>(stats.inverseSteps),
                 static_cast<unsigned long long>(stats.walkedOrders));
  }
  std::printf("%.0f %ld %.6f %d %.6f\n", static_cast<double>(stats.bytes), usage.ru_maxrss - before, seconds,
              declined ? 1 : 0, processor);
  return 0;
}

void LargeInstances(const char* self) {
  std::printf("\n## n = 22 and 24, one search per fresh process (1 core), worst of 2 instances per family\n\n");
  std::printf("| n | family | worst wall time | worst processor time | most tables allocated | most peak resident growth "
              "|\n|---|---|---|---|---|---|\n");
  for (int n : {22, 24}) {
    for (int f = 0; f < static_cast<int>(std::size(kLargeFamilies)); ++f) {
      double worstSeconds = 0, worstProcessor = 0, mostBytes = 0;
      long mostKilobytes = 0;
      bool declined = false;
      for (int i = 0; i < 2; ++i) {
        const std::string command = std::string(self) + " --large-child " + std::to_string(f) + " " +
                                    std::to_string(n) + " " + std::to_string(i);
        FILE* child = popen(command.c_str(), "r");
        if (child == nullptr) return;
        double bytes = 0, seconds = 0, processor = 0;
        long kilobytes = 0;
        int childDeclined = 0;
        const bool got =
            std::fscanf(child, "%lf %ld %lf %d %lf", &bytes, &kilobytes, &seconds, &childDeclined, &processor) == 5;
        pclose(child);
        if (!got) continue;
        worstSeconds = std::max(worstSeconds, seconds);
        worstProcessor = std::max(worstProcessor, processor);
        mostBytes = std::max(mostBytes, bytes);
        mostKilobytes = std::max(mostKilobytes, kilobytes);
        declined = declined || childDeclined != 0;
      }
      std::printf("| %d | %s%s | %s | %s | %.1f MB | %.1f MB |\n", n, kLargeFamilies[f].name,
                  declined ? " (declined)" : "", Milliseconds(worstSeconds).c_str(),
                  Milliseconds(worstProcessor).c_str(), mostBytes / 1e6, mostKilobytes / 1024.0);
      std::fflush(stdout);
    }
  }
}

// ---- 5. The worst families, before and after -------------------------------------

// Processor time of this thread, in seconds.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The least processor time of `repeats` searches with the given options.
double LeastProcessorTime(const JobInstance& instance, const SubsetSearchOptions& options, int repeats) {
  double least = 1e300;
  for (int r = 0; r < repeats; ++r) {
    JobOrder best = IdentityOrder();
    const double start = ProcessorSeconds();
    try {
      SearchBySubsets(instance, best, nullptr, options);
    } catch (const FloatOverflowError&) {
    }
    least = std::min(least, ProcessorSeconds() - start);
  }
  return least;
}

// Overflowing instances at n = 12 to 16 (the first orders derived by blocks
// against walked one by one) and all jobs equal at n = 20 (interchangeable
// jobs grouped against every set computed), in one run: processor time, the
// worst of 5 instances (the least of 3 runs each), and the ratio on the same
// instances. Window ranges at n = 20 for reference.
void WorstFamilies() {
  std::printf("\n## The worst families: processor time per instance, worst of 5 (least of 3 runs each)\n\n");
  std::printf("| n | family | now | before (old path, same run) | before / now |\n|---|---|---|---|---|\n");
  Random random(2026);
  SubsetSearchOptions walk;
  walk.walkEveryOrder = true;
  SubsetSearchOptions everySet;
  everySet.groupEqualJobs = false;
  auto row = [&](int n, const Family& family, const SubsetSearchOptions* before, const char* beforeName) {
    double worstNow = 0, worstBefore = 0;
    for (int i = 0; i < 5; ++i) {
      const JobInstance instance = MakeInstance(family, n, random);
      worstNow = std::max(worstNow, LeastProcessorTime(instance, {}, 3));
      if (before != nullptr) worstBefore = std::max(worstBefore, LeastProcessorTime(instance, *before, 3));
    }
    if (before != nullptr) {
      std::printf("| %d | %s | %s | %s (%s) | %.0f |\n", n, family.name, Milliseconds(worstNow).c_str(),
                  Milliseconds(worstBefore).c_str(), beforeName, worstBefore / worstNow);
    } else {
      std::printf("| %d | %s | %s | | |\n", n, family.name, Milliseconds(worstNow).c_str());
    }
    std::fflush(stdout);
  };
  for (int n = 12; n <= 16; ++n) row(n, kFamilies[4], &walk, "walked");
  row(20, kFamilies[1], &everySet, "every set");
  row(20, kFamilies[0], nullptr, "");
}

// ---- 3. Cancellation -----------------------------------------------------------

void CancelLatency() {
  std::printf("\n## Cancelling a search at n = 20, time from the request to the return (20 requests)\n\n");
  std::printf("A busy machine adds its own scheduling delay: the median shows the search, the worst the machine.\n\n");
  std::printf("| family | median | worst |\n|---|---|---|\n");
  Random random(7);
  for (const Family& family : kFamilies) {
    const JobInstance instance = MakeInstance(family, 20, random);
    std::vector<double> latencies;
    for (int r = 0; r < 20; ++r) {
      RunControl control;
      std::atomic<double> requested{0};
      const int delayMicroseconds = 500 * (r + 1);
      std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
        requested = Seconds();
        control.RequestCancel();
      });
      JobOrder best = IdentityOrder();
      bool cancelled = false;
      try {
        SearchBySubsets(instance, best, &control);
      } catch (const RunCancelled&) {
        cancelled = true;
      } catch (const FloatOverflowError&) {
      }
      const double stopped = Seconds();
      canceller.join();
      if (cancelled) latencies.push_back(stopped - requested.load());
    }
    if (latencies.empty()) {
      std::printf("| %s | (finished before every request) | |\n", family.name);
      continue;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("| %s | %s | %s (%zu cancelled) |\n", family.name,
                Milliseconds(latencies[latencies.size() / 2]).c_str(), Milliseconds(latencies.back()).c_str(),
                latencies.size());
  }
}

}  // namespace
}  // namespace sched

int main(int argc, char** argv) {
  bool enumerateThirteen = true;
  bool largeOnly = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-13") == 0) enumerateThirteen = false;
    if (std::strcmp(argv[i], "--large-only") == 0) largeOnly = true;
    if (std::strcmp(argv[i], "--worst-only") == 0) {
      std::printf("# subset_dp_bench\n");
      sched::WorstFamilies();
      return 0;
    }
    if (std::strcmp(argv[i], "--large-child") == 0 && i + 3 < argc) {
      return sched::LargeChild(std::atoi(argv[i + 1]), std::atoi(argv[i + 2]), std::atoi(argv[i + 3]));
    }
    if (std::strcmp(argv[i], "--memory-child") == 0 && i + 1 < argc) return sched::MemoryChild(std::atoi(argv[i + 1]));
  }
  std::printf("# subset_dp_bench\n");
  const std::string self = std::filesystem::read_symlink("/proc/self/exe");
  if (largeOnly) {
    sched::LargeInstances(self.c_str());
    return 0;
  }
  sched::MemoryAtTwenty(std::filesystem::read_symlink("/proc/self/exe").c_str());
  sched::TimePerInstance(enumerateThirteen);
  sched::CancelLatency();
  sched::WorstFamilies();
  sched::LargeInstances(self.c_str());
  return 0;
}
