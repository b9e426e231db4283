#include "window_test_support.h"

#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/population.h"
#include "solvers/ratio_heuristic.h"
#include "ui/instance_ranges.h"
#include "ui/result_text.h"

namespace sched {

void ResetProgramState() {
  jobInstance = DefaultJobInstance();
  randomSource = Rand15::AtProgramStart();
  gaSettings = GaSettings{};
  candidateOrder = IdentityOrder();
  bestOrder = IdentityOrder();
  for (int i = 0; i < kMaxJobs; ++i) heuristicOrder[i] = i;
  heuristicKey = {};
  instanceRanges = InstanceRanges{};
  SetDecimalSeparator(U'.');
}

ErrorRecorder::ErrorRecorder()
    : previous_(SetErrorDisplay([this](const QString& caption, const QString& text) {
        boxes_.push_back({caption, text});
      })) {}

ErrorRecorder::~ErrorRecorder() { SetErrorDisplay(previous_); }

QStringList ErrorRecorder::Texts() const {
  QStringList texts;
  for (const Box& box : boxes_) texts << box.text;
  return texts;
}

bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace sched
