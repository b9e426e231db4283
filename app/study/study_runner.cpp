/*
 * Runs the shard's runs on a pool of threads that share one atomic claim counter, one reference
 * cache and one results writer behind a mutex. The runs the file already holds are copied out
 * before any thread starts, so workers skip them without reading the writer's changing marks. Each
 * worker claims the next position of the shard, executes that run with its own RunControl attached
 * to the study control, and appends the record under the lock. A cancel or a first failure makes
 * every worker return at its next claim; the calling thread is itself a worker, and the failure is
 * rethrown once all threads have joined.
 */
#include "app/study/study_runner.h"

#include "app/runtime_clock.h"
#include "app/study/instance_references.h"
#include "app/study/run_execution.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "model/extended_precision.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace sched {

StudyRunResult RunStudy(const ResolvedStudy& study, const std::filesystem::path& resultsFile,
                        const StudyRunOptions& options) {
  const std::int64_t runs = RunCount(study);
  const Shard shard = options.shard;
  // A Shard can be built in code without ParseShard, so its bounds are checked again before the
  // index is used to step through the runs.
  if (shard.count < 1 || shard.index < 1 || shard.index > shard.count) {
    throw StudyError("shard " + ShardText(shard) + ": expected 1 <= K <= M");
  }
  ResultsWriter writer(resultsFile, study, options.onRunInFile);

  // The threads read this copy only; the writer's own marks change as runs finish.
  const std::vector<bool> doneAtStart = writer.Done();
  StudyRunResult result;
  // Shard K of M takes runs K - 1, K - 1 + M, and so on: with 10 runs, shard 2/3 takes runs 1, 4
  // and 7, so shardRuns is 3.
  for (std::int64_t run = shard.index - 1; run < runs; run += shard.count) {
    ++result.shardRuns;
    if (doneAtStart[run]) ++result.alreadyDone;
  }
  StudyControl ownControl;
  StudyControl& control = options.control != nullptr ? *options.control : ownControl;
  // Begin receives only the runs this call will attempt, not the shard's total.
  control.Begin(result.shardRuns - result.alreadyDone);

  const MillisecondClock clock = options.clock != nullptr ? options.clock : ClockMilliseconds;
  const SecondsMeter seconds = options.seconds != nullptr ? options.seconds : SecondsSince;
  ReferenceCache references(study, clock);
  std::mutex writerMutex;
  std::atomic<std::int64_t> nextPosition{0};  // the j-th run of the shard is (K - 1) + j * M
  std::atomic<bool> stop{false};
  std::exception_ptr failure;

  const auto worker = [&] {
    EnsureExtendedPrecisionFpu();  // each thread has an x87 unit of its own
    for (;;) {
      if (stop.load() || control.CancelRequested()) return;
      // fetch_add gives each claim a distinct position, so no two threads take the same run;
      // positions keep advancing past skipped runs and past the end.
      const std::int64_t run = shard.index - 1 + nextPosition.fetch_add(1) * shard.count;
      if (run >= runs) return;
      if (doneAtStart[run]) continue;
      RunControl runControl;
      control.Attach(&runControl);
      try {
        RunRecord record = ExecuteRun(study, run, references, clock, &runControl, seconds);
        record.study = writer.Fingerprint();
        // The append, the counter, RunFinished and the callback all happen under this lock, which
        // makes onRunFinished calls one at a time and lets result.finished be a plain integer.
        const std::lock_guard lock(writerMutex);
        writer.Append(record);
        ++result.finished;
        control.RunFinished();
        if (options.onRunFinished) options.onRunFinished(record);
      } catch (const RunCancelled&) {
        control.Detach(&runControl);
        return;
      } catch (...) {
        {
          const std::lock_guard lock(writerMutex);
          // Only the first failure is kept; later ones are dropped after their threads stop.
          if (!failure) failure = std::current_exception();
        }
        // No new runs; those in progress finish and keep their lines.
        stop.store(true);
        control.Detach(&runControl);
        return;
      }
      control.Detach(&runControl);
    }
  };

  const std::int64_t toDo = result.shardRuns - result.alreadyDone;
  int threads = options.threads > 0 ? options.threads : static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency may give 0, hence the lower bound of 1; the upper bound avoids idle
  // threads: 8 cores with 3 runs left gives 3 threads, and 0 runs left still gives 1.
  threads = static_cast<int>(std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(toDo, 1)));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  // The calling thread works too, so only threads - 1 extra threads are started.
  worker();
  for (std::thread& thread : pool) thread.join();

  if (failure) std::rethrow_exception(failure);
  // Reached only without a failure; any shortfall of the shard's runs here comes from a cancel.
  result.cancelled = result.alreadyDone + result.finished < result.shardRuns;
  return result;
}

// With "runs/a.json", shard 1/1 gives "runs/a.results.jsonl" and shard 2/8 gives
// "runs/a.shard-2-of-8.jsonl"; the count alone decides the form.
std::filesystem::path DefaultResultsPath(const std::filesystem::path& studyFile, const Shard& shard) {
  std::filesystem::path path = studyFile;
  path.replace_extension();
  if (shard.count == 1) return path.string() + ".results.jsonl";
  return path.string() + ".shard-" + std::to_string(shard.index) + "-of-" + std::to_string(shard.count) + ".jsonl";
}

}  // namespace sched
