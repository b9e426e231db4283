// Speed and memory of a tuning study, measured side by side in one run:
//   1. a study of default-size runs (the default instance, the default
//      settings: population 5000, 20 generations) on 1 thread and on 2
//      threads, best of three rounds each, and the ratio of the two times
//      (the goal on a 2-core machine: 1.7 or more); the two results files
//      must hold the same runs;
//   2. a study of 10 000 small runs, and how much the peak resident memory
//      grew while it ran and while its results were summarised.
// Usage: study_bench [replicates]   (default 64 runs per thread count)

#include "app/study/study_header.h"
#include "app/study/study_resolution.h"
#include "app/study/study_runner.h"
#include "app/study/summarize_results.h"
#include "app/study/summary_tables.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <string>

namespace sched {
namespace {

namespace fs = std::filesystem;

double Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

fs::path BenchFile(const std::string& name) {
  const fs::path path = fs::temp_directory_path() / ("study_bench_" + std::to_string(getpid()) + "_" + name);
  fs::remove(path);
  return path;
}

// The run lines of a results file by run, each without its time.
std::map<std::int64_t, std::string> RunsWithoutTimes(const fs::path& path) {
  std::map<std::int64_t, std::string> runs;
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    RunRecord record = ParseRunRecord(line);
    record.seconds.reset();
    runs[record.run] = RunRecordLine(record);
  }
  return runs;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Timing {
  double wall;
  double cpu;  // of the whole process: close to threads x wall when the cores were free
};

Timing TimedStudy(const ResolvedStudy& study, int threads, const fs::path& file) {
  StudyRunOptions options;
  options.threads = threads;
  const double start = Seconds();
  const double startCpu = CpuSeconds();
  RunStudy(study, file, options);
  return {Seconds() - start, CpuSeconds() - startCpu};
}

void DefaultRuns(int replicates) {
  ResolvedStudy study;
  study.name = "default-size runs";
  study.replicates = replicates;
  study.methods = {true, true, true, false};
  study.configurations = {GaSettings{}};
  study.instances = {{"default", DefaultJobInstance()}};

  const fs::path warm = BenchFile("warm.jsonl");
  const fs::path one = BenchFile("one.jsonl");
  const fs::path two = BenchFile("two.jsonl");
  TimedStudy(study, 2, warm);  // page in, warm the caches
  // Best of three rounds, the thread counts alternating, so that a moment
  // when other processes take the cores spoils one measurement, not the ratio.
  Timing oneThread{1e300, 0}, twoThreads{1e300, 0};
  bool same = true;
  for (int round = 0; round < 3; ++round) {
    fs::remove(one);
    fs::remove(two);
    const Timing a = TimedStudy(study, 1, one);
    const Timing b = TimedStudy(study, 2, two);
    if (a.wall < oneThread.wall) oneThread = a;
    if (b.wall < twoThreads.wall) twoThreads = b;
    same = same && RunsWithoutTimes(one) == RunsWithoutTimes(two);
  }
  for (const fs::path& file : {warm, one, two}) fs::remove(file);

  std::printf("## A study of %d default-size runs (population 5000, 20 generations, n = 10)\n\n", replicates);
  std::printf("| threads | time | per run | CPU time | CPU time / time |\n|---|---|---|---|---|\n");
  for (const auto& [threads, timing] : {std::pair{1, oneThread}, std::pair{2, twoThreads}}) {
    std::printf("| %d | %.3f s | %.1f ms | %.3f s | %.2f |\n", threads, timing.wall, 1000 * timing.wall / replicates,
                timing.cpu, timing.cpu / timing.wall);
  }
  std::printf("\nspeed-up on 2 threads: %.2fx (goal 1.7x); runs identical on 1 and 2 threads: %s\n",
              oneThread.wall / twoThreads.wall, same ? "yes" : "NO");
  std::printf("(a CPU time / time well below the thread count means other processes had the cores; equal CPU\n"
              " times on 1 and 2 threads mean the threads add no work of their own)\n\n");
}

void ManySmallRuns() {
  ResolvedStudy study;
  study.name = "10 000 small runs";
  study.replicates = 1000;
  GaSettings settings;
  settings.populationSize = 60;
  settings.parentPoolSize = 10;
  settings.generationCount = 2;
  settings.pmxFrom = 1;
  settings.pmxTo = 3;
  for (int mutation = 0; mutation < 10; ++mutation) {
    settings.mutationPerMille = mutation;
    study.configurations.push_back(settings);
  }
  JobInstance instance = DefaultJobInstance();
  instance.jobCount = 6;
  study.instances = {{"six jobs", instance}};

  const fs::path file = BenchFile("many.jsonl");
  const long before = PeakKilobytes();
  StudyRunOptions options;
  options.threads = 2;
  const double start = Seconds();
  RunStudy(study, file, options);
  const double ran = Seconds() - start;
  const long afterRun = PeakKilobytes();
  const MergedResults merged = SummarizeResultFiles({file});
  const long afterSummary = PeakKilobytes();

  std::printf("## A study of 10 000 small runs (n = 6, population 60, 2 generations)\n\n");
  std::printf("| | value |\n|---|---|\n");
  std::printf("| run time, 2 threads | %.2f s |\n", ran);
  std::printf("| results file | %.1f MB |\n", static_cast<double>(fs::file_size(file)) / 1e6);
  std::printf("| peak resident memory before | %.1f MB |\n", before / 1024.0);
  std::printf("| growth while running | %.1f MB |\n", (afterRun - before) / 1024.0);
  std::printf("| growth while summarising | %.1f MB |\n", (afterSummary - afterRun) / 1024.0);
  std::printf("| runs summarised | %lld |\n", static_cast<long long>(merged.summary.finishedRuns));
  fs::remove(file);
}

}  // namespace
}  // namespace sched

int main(int argc, char** argv) {
  const int replicates = argc > 1 ? std::atoi(argv[1]) : 64;
  // The small runs first, so that the peak memory they add is not hidden
  // below the peak of the default-size runs.
  sched::ManySmallRuns();
  sched::DefaultRuns(replicates > 0 ? replicates : 64);
  return 0;
}
