// The rules of the job data fields, the random instance and the presets.
// The forty job field handlers share two implementations, one per row.

#include "app/field_rules.h"
#include "app/program_state.h"
#include "ui/tform1.h"

namespace sched {

void TForm1::MaskEdit1Exit(QObject*) {
  WriteFields(JobCountRule(Text(*MaskEdit1), state.jobInstance, state.gaSettings));
  ResetJobOrders(state.jobInstance.jobCount, state.candidateOrder, state.bestOrder);
  EnableJobFields();
}

void TForm1::BaseTimeExit(int k) {
  WriteFields(BaseTimeFieldRule(k, Text(*JobField(k - 1)), state.jobInstance));
}

void TForm1::RateExit(int k) {
  WriteFields(RateFieldRule(k, Text(*JobField(k - 1 + kMaxJobs)), state.jobInstance));
}

void TForm1::a1Exit(QObject*) { BaseTimeExit(1); }
void TForm1::a2Exit(QObject*) { BaseTimeExit(2); }
void TForm1::a3Exit(QObject*) { BaseTimeExit(3); }
void TForm1::a4Exit(QObject*) { BaseTimeExit(4); }
void TForm1::a5Exit(QObject*) { BaseTimeExit(5); }
void TForm1::a6Exit(QObject*) { BaseTimeExit(6); }
void TForm1::a7Exit(QObject*) { BaseTimeExit(7); }
void TForm1::a8Exit(QObject*) { BaseTimeExit(8); }
void TForm1::a9Exit(QObject*) { BaseTimeExit(9); }
void TForm1::a10Exit(QObject*) { BaseTimeExit(10); }
void TForm1::a11Exit(QObject*) { BaseTimeExit(11); }
void TForm1::a12Exit(QObject*) { BaseTimeExit(12); }
void TForm1::a13Exit(QObject*) { BaseTimeExit(13); }
void TForm1::a14Exit(QObject*) { BaseTimeExit(14); }
void TForm1::a15Exit(QObject*) { BaseTimeExit(15); }
void TForm1::a16Exit(QObject*) { BaseTimeExit(16); }
void TForm1::a17Exit(QObject*) { BaseTimeExit(17); }
void TForm1::a18Exit(QObject*) { BaseTimeExit(18); }
void TForm1::a19Exit(QObject*) { BaseTimeExit(19); }
void TForm1::a20Exit(QObject*) { BaseTimeExit(20); }

void TForm1::b1Exit(QObject*) { RateExit(1); }
void TForm1::b2Exit(QObject*) { RateExit(2); }
void TForm1::b3Exit(QObject*) { RateExit(3); }
void TForm1::b4Exit(QObject*) { RateExit(4); }
void TForm1::b5Exit(QObject*) { RateExit(5); }
void TForm1::b6Exit(QObject*) { RateExit(6); }
void TForm1::b7Exit(QObject*) { RateExit(7); }
void TForm1::b8Exit(QObject*) { RateExit(8); }
void TForm1::b9Exit(QObject*) { RateExit(9); }
void TForm1::b10Exit(QObject*) { RateExit(10); }
void TForm1::b11Exit(QObject*) { RateExit(11); }
void TForm1::b12Exit(QObject*) { RateExit(12); }
void TForm1::b13Exit(QObject*) { RateExit(13); }
void TForm1::b14Exit(QObject*) { RateExit(14); }
void TForm1::b15Exit(QObject*) { RateExit(15); }
void TForm1::b16Exit(QObject*) { RateExit(16); }
void TForm1::b17Exit(QObject*) { RateExit(17); }
void TForm1::b18Exit(QObject*) { RateExit(18); }
void TForm1::b19Exit(QObject*) { RateExit(19); }
void TForm1::b20Exit(QObject*) { RateExit(20); }

// New random jobs make a base instance: release times and a shortening
// window came with the jobs of a file and mean nothing for jobs drawn anew.
// Editing a field or the job count keeps them (the Instancja view shows them).
void TForm1::losujClick(QObject*) {
  const FieldWrites writes = RandomInstanceRule(state.jobInstance, state.instanceRanges, state.randomSource);
  const bool wasVariant = state.jobInstance.kind != InstanceKind::base;
  state.jobInstance.kind = InstanceKind::base;
  if (wasVariant) ShowTitle();
  WriteFields(writes);
}

void TForm1::par1Click(QObject*) { CheckMenuItems(PresetRule(PresetId::par1, state.instanceRanges)); }

void TForm1::par2Click(QObject*) { CheckMenuItems(PresetRule(PresetId::par2, state.instanceRanges)); }

void TForm1::par3Click(QObject*) { CheckMenuItems(PresetRule(PresetId::par3, state.instanceRanges)); }

void TForm1::par4Click(QObject*) { CheckMenuItems(PresetRule(PresetId::par4, state.instanceRanges)); }

}  // namespace sched
