/*
 * Shares cancellation and progress between a study's runner and its observers. The runner calls
 * Begin, then Attach and Detach around each run and RunFinished after it, while any thread may
 * cancel or read progress. The mutex guards the list of active runs; the counters and the cancel
 * flag are atomics.
 */
#include "app/study/study_control.h"

#include <algorithm>

namespace sched {

void StudyControl::RequestCancel() {
  const std::lock_guard lock(mutex_);
  // The flag is set under the lock, so a run attached at the same moment is either in active_ here
  // or sees the flag in Attach.
  cancel_.store(true, std::memory_order_relaxed);
  for (RunControl* run : active_) run->RequestCancel();
}

double StudyControl::Progress() const {
  const std::int64_t toDo = RunsToDo();
  if (toDo <= 0) return 1.0;
  double done = static_cast<double>(RunsFinished());
  {
    const std::lock_guard lock(mutex_);
    // For example, 3 finished runs plus one active run at 0.5, with 8 to do, gives 3.5 / 8 =
    // 0.4375.
    for (const RunControl* run : active_) done += std::clamp(run->Progress(), 0.0, 1.0);
  }
  return std::min(1.0, done / static_cast<double>(toDo));
}

void StudyControl::Begin(std::int64_t runsToDo) {
  toDo_.store(runsToDo, std::memory_order_relaxed);
  finished_.store(0, std::memory_order_relaxed);
}

void StudyControl::Attach(RunControl* run) {
  const std::lock_guard lock(mutex_);
  active_.push_back(run);
  if (CancelRequested()) run->RequestCancel();
}

void StudyControl::Detach(RunControl* run) {
  const std::lock_guard lock(mutex_);
  active_.erase(std::remove(active_.begin(), active_.end(), run), active_.end());
}

}  // namespace sched
