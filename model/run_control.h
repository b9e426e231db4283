#pragma once
// What a long computation shares with whoever started it: a cancel request it
// polls, and the share of its work done so far. A null RunControl* means
// "run to the end, report nothing".

#include "model/errors.h"

#include <atomic>
#include <cstdint>

namespace sched {

// Milliseconds since the program started; the solvers take their timing
// readings from it.
using MillisecondClock = std::uint32_t (*)();

class RunControl {
 public:
  void RequestCancel() noexcept { cancel_.store(true, std::memory_order_relaxed); }
  bool CancelRequested() const noexcept { return cancel_.load(std::memory_order_relaxed); }
  void SetProgress(double fraction) noexcept { progress_.store(fraction, std::memory_order_relaxed); }
  double Progress() const noexcept { return progress_.load(std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<double> progress_{0.0};
};

// Throws RunCancelled when a cancel was requested; records the progress.
inline void CheckPoint(RunControl* control, double progress) {
  if (control == nullptr) return;
  if (control->CancelRequested()) throw RunCancelled();
  control->SetProgress(progress);
}

}  // namespace sched
