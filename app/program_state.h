#pragma once
// The program's state, in one place: everything the window's handlers read
// and write, from start to exit, and hand to the compute commands
// (compute_commands.h). The model, the solvers and the compute commands hold
// no state of their own; they are handed these values. The main window owns
// one ProgramState and lends it to its views and the study window; a solve
// on the command line starts from a ProgramState of its own, so it starts as
// a fresh window does. There is no state at module level.

#include "app/instance_ranges.h"
#include "app/job_field_table.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"

#include <array>

namespace sched {

struct ProgramState {
  JobInstance jobInstance = DefaultJobInstance();
  GaSettings gaSettings;
  // 1000 and 0.1 until a preset is chosen, although the menu shows the first
  // preset checked from the start.
  InstanceRanges instanceRanges;
  JobOrder candidateOrder = IdentityOrder();
  JobOrder bestOrder = IdentityOrder();
  // Seeded with 1, one value drawn and dropped.
  Rand15 randomSource = Rand15::AtProgramStart();
  // The window reaches its job fields through these ids.
  JobFieldTable jobFieldTable = JobFieldsInTableOrder();

  bool operator==(const ProgramState&) const = default;
};

}  // namespace sched
