#pragma once
// One run of a study, on state of its own: a copy of the instance and of the
// configuration, its own job orders (the identity, as the window sets them
// before a run) and its own random source, seeded with the run's seed
// (run_seed.h). It reads no program-wide state and writes none, so runs can
// go on side by side on any number of threads; its result depends on the
// study and the run's index alone (the measured time aside).

#include "app/computing_time.h"
#include "app/study/instance_references.h"
#include "app/study/run_record.h"
#include "app/study/study_resolution.h"
#include "model/run_control.h"

#include <cstdint>

namespace sched {

StudyShape ShapeOf(const ResolvedStudy& study);

// Runs the genetic algorithm and its hybrid when the study records either,
// and takes the instance's references from `references`; `seconds` measures
// the time they take. A floating-point error of a method ends up in the
// record as that method's error. Throws RunCancelled when
// cancelled and OutOfMemoryError when the population cannot be had: the run
// then has not finished and leaves no record.
RunRecord ExecuteRun(const ResolvedStudy& study, std::int64_t run, ReferenceCache& references,
                     MillisecondClock clock, RunControl* control, SecondsMeter seconds = SecondsSince);

}  // namespace sched
