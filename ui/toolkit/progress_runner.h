#pragma once
// Runs a long computation on a worker thread while the window stays painted
// but takes no input. After half a second a ProgressWindow shows what runs,
// the share done and the time left, and offers "Anuluj"; cancelling asks the
// computation to stop (it polls its RunControl) and the runner then throws
// RunCancelled. The worker's end reaches the window's thread as a queued
// call; an exception of the computation is rethrown there, so it reaches the
// error box as if raised on the window's thread. When the progress window
// goes, the window becomes the active one again and the control that had the
// focus has it again.

#include "model/run_control.h"

#include <QString>

#include <functional>

class QWidget;

namespace sched {

struct ProgressRunnerTiming {
  int showAfterMs = 500;   // the progress window appears only for longer runs
  int refreshMs = 100;     // progress and time-left refresh
};

// Blocks until `work` has finished. `window` is the window whose input is
// held off; `what` names the computation in the progress window. A close
// request for `window` meanwhile cancels the work, and the window closes
// once the command that called this has returned.
void RunWithProgress(QWidget* window, const QString& what, RunControl& control, const std::function<void()>& work,
                     ProgressRunnerTiming timing = {});

}  // namespace sched
