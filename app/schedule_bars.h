#pragma once
// The schedule of a job order as bars on a time axis: each job from its
// start S to its completion C, by the makespan rule of the instance's kind
// itself (model/variant_makespan.h). In a base instance the first job starts
// at 0 and completes at its base time, and each next job starts at the
// previous completion and completes at MakespanStep(S, a, b). With release
// times a job starts at max(C_prev, r): the machine is free from the
// previous completion (`ready`) and idles until the start. So the last bar
// ends at the order's makespan bit for bit, whatever the kind.
//
// The job's processing time is shown as C - S, formed in extended
// precision: C is rounded to float after every job, and C - S is the time
// the schedule actually gives the job, so that S + p = C.

#include "model/extended_precision.h"
#include "model/job_instance.h"

#include <span>
#include <vector>

namespace sched {

struct ScheduleBar {
  int job;           // 0-based job number
  float ready;       // when the machine is free for it: the previous completion, 0 for the first
  float start;       // S (above `ready` only when the job waits for its release time)
  float completion;  // C

  Extended Processing() const { return static_cast<Extended>(completion) - static_cast<Extended>(start); }
  // The machine's idle time before the job: S - ready when the job waits
  // for its release time, else 0.
  Extended Idle() const {
    return start > ready ? static_cast<Extended>(start) - static_cast<Extended>(ready) : Extended{0};
  }
};

// One bar per job of `order` (job numbers below instance.jobCount), in order.
std::vector<ScheduleBar> ScheduleBars(const JobInstance& instance, std::span<const int> order);

// A time the chart marks across the schedule: the start d and the end D of
// the shortening window of the bounded kinds.
struct ScheduleMark {
  enum class Which { shorteningStart, shorteningEnd } which;
  float time;
};

// The instance's marks: d and D for the bounded kinds, D only when finite;
// none for the other kinds.
std::vector<ScheduleMark> ScheduleMarks(const JobInstance& instance);

}  // namespace sched
