#pragma once
// A progress line on stderr for a long computation: shown only when stderr
// is a terminal, after half a second, redrawn a few times a second from the
// computation's RunControl (or any reading of its progress from 0 to 1),
// and erased when the computation ends.

#include "model/run_control.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sched::cli {

class ProgressLine {
 public:
  // Starts watching `control`; `what` names the computation.
  ProgressLine(std::string what, const RunControl& control);
  // Starts reading `progress` (from 0 to 1, called on the line's own thread).
  ProgressLine(std::string what, std::function<double()> progress);
  // Stops watching and erases the line if one was shown.
  ~ProgressLine();

  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

 private:
  void Watch();

  std::string what_;
  std::function<double()> progress_;
  std::mutex mutex_;
  std::condition_variable finished_;
  bool done_ = false;
  bool shown_ = false;
  std::thread watcher_;
};

}  // namespace sched::cli
