// The window's show handler: the start state of the presets and job fields.

#include "app/field_rules.h"
#include "app/program_state.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::FormShow(QObject*) {
  CheckMenuItems(FormShowPresetChecks());
  jobFieldTable = JobFieldsInTableOrder();
  EnableJobFields();
}

void TForm1::EnableJobFields() {
  const int n = jobInstance.jobCount;
  for (int i = kMaxJobs - 1; i >= n; --i) {
    JobField(i)->setEnabled(false);
    JobField(i + kMaxJobs)->setEnabled(false);
  }
  for (int i = 0; i < n; ++i) {
    JobField(i)->setEnabled(true);
    JobField(i + kMaxJobs)->setEnabled(true);
  }
}

}  // namespace sched
