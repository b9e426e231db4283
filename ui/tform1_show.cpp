// The window's show handler: the start state of the presets and job fields.

#include "app/field_rules.h"
#include "ui/job_fields.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::FormShow(QObject*) {
  CheckMenuItems(FormShowPresetChecks());
  jobFieldTable = {a1,  a2,  a3,  a4,  a5,  a6,  a7,  a8,  a9,  a10, a11, a12, a13, a14,
                   a15, a16, a17, a18, a19, a20, b1,  b2,  b3,  b4,  b5,  b6,  b7,  b8,
                   b9,  b10, b11, b12, b13, b14, b15, b16, b17, b18, b19, b20};
  EnableJobFields();
}

}  // namespace sched
