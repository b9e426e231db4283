/*
 * Feeds each record to the summary accumulator and keeps, per configuration, the chart method's
 * percentage gaps to the optimum.
 */
#include "app/study/results_so_far.h"

namespace sched {

ResultsSoFar::ResultsSoFar(const ResolvedStudy& study)
    : accumulator_(study),
      configurations_(study.configurations),
      chartMethod_(study.methods.ga ? "ga" : "hybrid"), gaps_(study.configurations.size()) {}

void ResultsSoFar::Add(const RunRecord& record) {
  accumulator_.Add(record);  // refuses a run twice before any gap is counted
  const std::optional<float>& cmax = chartMethod_ == "ga" ? record.ga : record.hybrid;
  // Needs the method's value and the optimum, and no error recorded for the method.
  if (cmax && record.optimum && record.ErrorOf(chartMethod_) == nullptr) {
    gaps_[static_cast<std::size_t>(record.key.configuration)].push_back(GapPercent(*cmax, *record.optimum));
  }
}

}  // namespace sched
