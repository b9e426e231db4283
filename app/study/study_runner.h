#pragma once
// Runs a study, or one shard of it, on a pool of threads, streaming each
// finished run to the results file.
//
// Each thread takes the next run of the shard that the results file does
// not yet hold, runs it on state of its own (run_execution.h), and appends
// its line; the lines therefore come in the order the runs finish, and a run's
// line does not depend on the thread count, the order or the machine (its
// "seconds" aside). The instances' references are computed once, by the first
// run that needs them.
//
// A cancel (StudyControl) stops the runs in progress; their lines are not
// written, every finished line stays, and a later call with the same file
// resumes. An error that is no computation error of a run (the population
// does not fit in memory, the file cannot be written) starts no further run;
// the runs in progress finish and keep their lines, and the error is thrown
// once every thread has ended.

#include "app/computing_time.h"
#include "app/study/results_file.h"
#include "app/study/run_record.h"
#include "app/study/study_control.h"
#include "app/study/study_resolution.h"
#include "app/study/study_runs.h"
#include "model/run_control.h"

#include <cstdint>
#include <filesystem>
#include <functional>

namespace sched {

struct StudyRunOptions {
  int threads = 0;  // 0: one per core of the machine
  Shard shard;      // 1/1: the whole study
  MillisecondClock clock = nullptr;  // null: the program's millisecond clock
  SecondsMeter seconds = nullptr;    // null: SecondsSince, the monotonic clock
  StudyControl* control = nullptr;
  // A run finished and its line is in the file. Called on the worker threads,
  // one call at a time.
  std::function<void(const RunRecord&)> onRunFinished;
  // A run the results file held already, before any run starts.
  std::function<void(const RunRecord&)> onRunInFile;
};

struct StudyRunResult {
  std::int64_t shardRuns = 0;    // runs of the shard
  std::int64_t alreadyDone = 0;  // of them, found in the results file
  std::int64_t finished = 0;     // finished by this call
  bool cancelled = false;        // stopped by a cancel before the shard was complete
};

StudyRunResult RunStudy(const ResolvedStudy& study, const std::filesystem::path& resultsFile,
                        const StudyRunOptions& options = {});

// The results file a study file's runs go to when none is named:
// STUDY.results.jsonl, or STUDY.shard-K-of-M.jsonl for a shard (STUDY the
// study file's path without its extension).
std::filesystem::path DefaultResultsPath(const std::filesystem::path& studyFile, const Shard& shard);

}  // namespace sched
