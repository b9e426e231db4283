#pragma once
// The schedule of a job order as bars on a time axis: each job from its
// start S to its completion C, by the makespan rule itself. The first job
// starts at 0 and completes at its base time; each next job starts at the
// previous completion and completes at MakespanStep(S, a, b). So the last
// bar ends at the order's makespan bit for bit.
//
// The job's processing time p = a - b*S is shown as C - S, formed in
// extended precision: C is rounded to float after every job, and C - S is
// the time the schedule actually gives the job, so that S + p = C.

#include "model/extended_precision.h"
#include "model/job_instance.h"

#include <span>
#include <vector>

namespace sched {

struct ScheduleBar {
  int job;           // 0-based job number
  float start;       // S
  float completion;  // C

  Extended Processing() const { return static_cast<Extended>(completion) - static_cast<Extended>(start); }
};

// One bar per job of `order` (job numbers below instance.jobCount), in order.
std::vector<ScheduleBar> ScheduleBars(const JobInstance& instance, std::span<const int> order);

}  // namespace sched
