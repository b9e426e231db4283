#include "app/schedule_bars.h"

#include "model/makespan.h"

namespace sched {

std::vector<ScheduleBar> ScheduleBars(const JobInstance& instance, std::span<const int> order) {
  EnsureExtendedPrecisionFpu();
  std::vector<ScheduleBar> bars;
  bars.reserve(order.size());
  float completion = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int job = order[k];
    const float start = completion;
    completion = k == 0 ? instance.baseTime[job]
                        : MakespanStep(start, instance.baseTime[job], instance.shorteningRate[job]);
    bars.push_back({job, start, completion});
  }
  return bars;
}

}  // namespace sched
