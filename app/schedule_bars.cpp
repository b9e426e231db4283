/*
 * Rebuilds a schedule job by job with the step functions of the instance's kind. For each job it
 * records when the machine was free, when the job started and when it completed. It also lists the
 * chart's shortening marks for bounded kinds.
 */
#include "app/schedule_bars.h"

#include "model/makespan.h"
#include "model/variant_makespan.h"

#include <cmath>

namespace sched {

std::vector<ScheduleBar> ScheduleBars(const JobInstance& instance, std::span<const int> order) {
  EnsureExtendedPrecisionFpu();
  std::vector<ScheduleBar> bars;
  bars.reserve(order.size());
  WithKindSteps(instance, [&](const auto& steps) {
    const bool released = HasReleaseTimes(instance.kind);
    float completion = 0;
    for (std::size_t k = 0; k < order.size(); ++k) {
      const int job = order[k];
      const float ready = completion;
      const float start = released ? ReleasedStart(ready, instance.releaseTime[job]) : ready;
      // The completion comes from the kind's step applied to ready, the previous completion; start
      // is worked out only for the bar.
      completion = k == 0 ? steps.First(job) : steps.Step(ready, job);
      bars.push_back({job, ready, start, completion});
    }
  });
  return bars;
}

std::vector<ScheduleMark> ScheduleMarks(const JobInstance& instance) {
  if (!HasBoundedShortening(instance.kind)) return {};
  std::vector<ScheduleMark> marks = {{ScheduleMark::Which::shorteningStart, instance.shorteningStart}};
  if (std::isfinite(instance.shorteningEnd)) {
    marks.push_back({ScheduleMark::Which::shorteningEnd, instance.shorteningEnd});
  }
  return marks;
}

}  // namespace sched
