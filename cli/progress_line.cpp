/*
 * Draws the progress line on a watcher thread that is started only when stderr is a terminal. The
 * destructor and the thread share done_ and shown_ under mutex_, and the condition variable cuts
 * the thread's waits short.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace sched::cli {

ProgressLine::ProgressLine(std::string what, const RunControl& control)
    : ProgressLine(std::move(what), [&control] { return control.Progress(); }) {}

ProgressLine::ProgressLine(std::string what, std::function<double()> progress)
    : what_(std::move(what)), progress_(std::move(progress)) {
  if (isatty(STDERR_FILENO)) watcher_ = std::thread([this] { Watch(); });
}

ProgressLine::~ProgressLine() {
  if (!watcher_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    done_ = true;
  }
  finished_.notify_all();
  watcher_.join();
  // shown_ is read after the join, so the watcher's last write to it is seen; "\r\033[K" returns
  // to the start of the line and clears it.
  if (shown_) std::fputs("\r\033[K", stderr);
}

void ProgressLine::Watch() {
  using namespace std::chrono_literals;
  std::unique_lock lock(mutex_);
  // A computation that ends within the first half second leaves nothing drawn.
  if (finished_.wait_for(lock, 500ms, [this] { return done_; })) return;
  do {
    std::fprintf(stderr, "\r%s: %3d%%", what_.c_str(), static_cast<int>(progress_() * 100));
    std::fflush(stderr);
    shown_ = true;
  } while (!finished_.wait_for(lock, 200ms, [this] { return done_; }));
}

}  // namespace sched::cli
