/*
 * Runs a study from the command line. It parses the shard, reads and resolves the study file and
 * picks the results file; any failure there is a usage error. It then runs the study with a
 * counter of failed runs and a watcher thread that turns SIGINT or SIGTERM into a cancel.
 * Afterwards it prints a tally on stderr and returns 128 plus the signal after a cancel by a
 * signal, kRunsFailed when any run recorded an error, or success.
 */
#include "cli/study_command.h"

#include "app/study/results_file.h"
#include "app/study/study_error.h"
#include "app/study/study_file.h"
#include "app/study/study_runner.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace sched::cli {

namespace {

// Holds the number of the last caught signal, 0 while none has been caught; reset before each run.
std::atomic<int> caughtSignal{0};
// A signal handler may only touch lock-free atomics, which this asserts at compile time.
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void CatchSignal(int signal) { caughtSignal.store(signal); }

void Complain(const std::string& message) { std::cerr << "shortsched-cli: " << message << "\n"; }

}  // namespace

int RunStudyCommand(const StudyOptions& options) {
  const std::filesystem::path studyFile = options.studyFile;
  StudyRunOptions run;
  run.threads = options.threads;
  ResolvedStudy study;
  std::filesystem::path resultsFile;
  try {
    if (options.shard) run.shard = ParseShard(*options.shard);
    const StudyDefinition definition = ReadStudyFile(studyFile);
    try {
      study = ResolveStudy(definition, studyFile.parent_path());
    } catch (const StudyError& e) {
      // Resolution errors are rethrown prefixed with the study file's path; the study resolves
      // against that file's directory.
      throw StudyError(studyFile.string() + ": " + e.what());
    }
    // An empty -r is refused rather than treated as absent; without -r the default path depends on
    // the shard.
    if (options.results && options.results->empty()) throw StudyError("-r: the results file name is empty");
    resultsFile = options.results ? std::filesystem::path(*options.results) : DefaultResultsPath(studyFile, run.shard);
  } catch (const StudyError& e) {
    Complain(e.what());
    return kUsage;
  }

  StudyControl control;
  run.control = &control;
  // The shard's runs that ended in an error, those already in the file included.
  std::atomic<std::int64_t> failed{0};
  std::string firstError;
  // Called both for runs already in the file and for newly finished runs, possibly from several
  // threads, hence the atomic counter. Only the call that moves the count from 0 writes
  // firstError.
  const auto count = [&](const RunRecord& record) {
    if (record.errors.empty()) return;
    if (failed.fetch_add(1) == 0) {
      // The first entry of the run's errors gives the method and message reported at the end.
      const auto& [method, message] = *record.errors.begin();
      firstError = method + ": " + message;
    }
  };
  run.onRunInFile = count;
  run.onRunFinished = count;
  // Reset so that a signal from an earlier call does not cancel this one.
  caughtSignal.store(0);
  const auto oldInt = std::signal(SIGINT, CatchSignal);
  const auto oldTerm = std::signal(SIGTERM, CatchSignal);
  std::atomic<bool> over{false};
  // A signal handler may only set a flag; this thread passes it on as a cancel.
  std::thread watcher([&] {
    // Polls every 50 ms until the run is over, so a cancel follows a signal by about that much at
    // most.
    while (!over.load()) {
      if (caughtSignal.load() != 0) control.RequestCancel();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  StudyRunResult result;
  int status = kSuccess;
  try {
    // The progress line is destroyed at the end of the try block, erasing it before the tally
    // prints, also when RunStudy throws.
    const ProgressLine progress("shortsched-cli: study", [&control] { return control.Progress(); });
    result = RunStudy(study, resultsFile, run);
  } catch (const ResultsFileRefused& e) {
    // Checked before any run: a results file that is locked or not this study's is a bad argument.
    Complain(e.what());
    status = kUsage;
  } catch (const std::bad_alloc&) {
    Complain("Out of memory");
    status = kFailure;
  } catch (const std::exception& e) {
    Complain(e.what());
    status = kFailure;
  }
  // The watcher is stopped and the old handlers restored on every path, before any early return.
  over.store(true);
  watcher.join();
  std::signal(SIGINT, oldInt);
  std::signal(SIGTERM, oldTerm);
  if (status != kSuccess) return status;

  // With 100 shard runs, 30 already there and 50 finished, 20 are left.
  const std::int64_t left = result.shardRuns - result.alreadyDone - result.finished;
  std::cerr << "shortsched-cli: study: " << result.finished << " runs done, " << result.alreadyDone
            << " already there, " << left << " left of " << result.shardRuns << " runs";
  if (run.shard.count > 1) std::cerr << " of shard " << ShardText(run.shard);
  std::cerr << "; results in " << resultsFile.string() << "\n";
  if (result.cancelled) {
    std::cerr << "shortsched-cli: study cancelled; the same command resumes it\n";
    const int signal = caughtSignal.load();
    // A cancel caught from SIGINT (2) gives 130; a cancel with no signal caught gives kFailure.
    return signal != 0 ? 128 + signal : kFailure;
  }
  // Failed runs are checked only after an uncancelled run; a cancelled study has already returned
  // above, even if runs failed.
  if (failed.load() > 0) {
    std::cerr << "shortsched-cli: study: " << failed.load() << " of " << result.shardRuns
              << " runs ended in an error, the first: " << firstError << "\n";
    return kRunsFailed;
  }
  return kSuccess;
}

SubCommand AddStudyCommand(CLI::App& app) {
  const auto study = std::make_shared<StudyOptions>();
  CLI::App* command = app.add_subcommand(
      "study", "Run a study file (or one shard of it), streaming each finished run to its results file; run again, "
               "it resumes");
  command->add_option("STUDY", study->studyFile, "Study file (JSON)")->required()->type_name("FILE");
  command->add_option("-t,--threads", study->threads, "Runs at a time; 0 for one per core [0]")
      ->check(CLI::Range(0, 4096));
  // Stored as text and parsed by ParseShard in the run, so a bad K/M is told as a study error and
  // gives kUsage.
  command->add_option_function<std::string>(
      "--shard", [study](const std::string& text) { study->shard = text; },
      "Run only the K-th of M disjoint parts (runs with run % M == K - 1)")
      ->type_name("K/M");
  command->add_option_function<std::string>(
      "-r,--results", [study](const std::string& file) { study->results = file; },
      "Results file (JSON lines) [STUDY.results.jsonl, or STUDY.shard-K-of-M.jsonl with --shard]")
      ->type_name("FILE");
  return {command, "Usage: shortsched-cli study [--threads T] [--shard K/M] [--results FILE] STUDY",
          [study] { return RunStudyCommand(*study); }};
}

}  // namespace sched::cli
