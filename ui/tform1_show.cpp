// The window's show handler: the start state of the presets and job fields.

#include "app/field_rules.h"
#include "app/job_field_table.h"
#include "app/program_state.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::FormShow(QObject*) {
  CheckMenuItems(StartPresetChecks());
  FillJobFieldTable();
  EnableJobFields();
}

void TForm1::EnableJobFields() {
  for (const FieldEnabled& step : JobFieldEnabling(state.jobInstance.jobCount, state.jobFieldTable)) {
    Control(step.field)->setEnabled(step.enabled);
  }
}

}  // namespace sched
