#pragma once
// What a running study shares with whoever started it (a window, a
// command-line progress line): a cancel request, and how far it has got.
// Every run in progress has a RunControl of its own, which its computation
// polls and advances; a cancel request reaches all of them, and the study's
// progress counts a run in progress by its own progress.
// All members may be called from any thread.

#include "model/run_control.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace sched {

class StudyControl {
 public:
  void RequestCancel();
  bool CancelRequested() const { return cancel_.load(std::memory_order_relaxed); }

  // Runs this call has to do (the shard's runs not yet in the results file),
  // and those of them finished so far.
  std::int64_t RunsToDo() const { return toDo_.load(std::memory_order_relaxed); }
  std::int64_t RunsFinished() const { return finished_.load(std::memory_order_relaxed); }

  // From 0 to 1: finished runs plus the shares done of the runs in progress,
  // over the runs to do (1 when there is nothing to do).
  double Progress() const;

  // For the runner.
  void Begin(std::int64_t runsToDo);
  void Attach(RunControl* run);
  void Detach(RunControl* run);
  void RunFinished() { finished_.fetch_add(1, std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<std::int64_t> toDo_{0};
  std::atomic<std::int64_t> finished_{0};
  mutable std::mutex mutex_;
  std::vector<RunControl*> active_;
};

}  // namespace sched
