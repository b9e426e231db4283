#pragma once
// The program's state, in one place: everything the window's handlers and the
// compute commands read and write, from start to exit. The model and the
// solvers hold no state of their own; they are handed these values.
//
// The members keep their module-level names through the references below,
// so code reads `jobInstance`, `gaSettings`, `bestOrder`, ... A test puts
// everything back to the start state with `programState = ProgramState{};`.

#include "app/instance_ranges.h"
#include "app/job_field_table.h"
#include "model/job_instance.h"
#include "model/rand15.h"
#include "solvers/ga_settings.h"
#include "solvers/ratio_heuristic.h"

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
  HeuristicKeys heuristicKey{};
  HeuristicOrder heuristicOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  // Seeded with 1, one value drawn and dropped.
  Rand15 randomSource = Rand15::AtProgramStart();
  // The window reaches its job fields through these ids.
  JobFieldTable jobFieldTable = JobFieldsInTableOrder();

  bool operator==(const ProgramState&) const = default;
};

extern ProgramState programState;

inline JobInstance& jobInstance = programState.jobInstance;
inline GaSettings& gaSettings = programState.gaSettings;
inline InstanceRanges& instanceRanges = programState.instanceRanges;
inline JobOrder& candidateOrder = programState.candidateOrder;
inline JobOrder& bestOrder = programState.bestOrder;
inline HeuristicKeys& heuristicKey = programState.heuristicKey;
inline HeuristicOrder& heuristicOrder = programState.heuristicOrder;
inline Rand15& randomSource = programState.randomSource;
inline JobFieldTable& jobFieldTable = programState.jobFieldTable;

}  // namespace sched
