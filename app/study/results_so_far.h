#pragma once
// What a study in progress has shown so far: its tables, built record by
// record (study_summary.h), and the gaps that the study window's box plot
// draws, per configuration, for the one method of the genetic algorithm the
// charts show ("ga" when the study records it, else the hybrid). A run whose
// method ended in an error, or without the optimum, adds no gap.
//
// Records may come in any order and in batches; each is taken once (Add
// throws StudyError for a run added before, as the accumulator does).

#include "app/study/run_record.h"
#include "app/study/study_resolution.h"
#include "app/study/study_summary.h"

#include <string>
#include <vector>

namespace sched {

class ResultsSoFar {
 public:
  explicit ResultsSoFar(const ResolvedStudy& study);

  void Add(const RunRecord& record);
  std::int64_t Runs() const { return accumulator_.Runs(); }
  StudySummary Summarize() const { return accumulator_.Summarize(); }
  // gaps[c]: configuration c's gaps in percent, in the order the runs came.
  const std::vector<std::vector<double>>& Gaps() const { return gaps_; }
  const std::string& ChartMethod() const { return chartMethod_; }
  // The values the configurations are compared on (study_summary.h), and the
  // configurations themselves.
  std::vector<ComparedValues> Compared() const { return accumulator_.Compared(); }
  const std::vector<GaSettings>& Configurations() const { return configurations_; }

 private:
  SummaryAccumulator accumulator_;
  std::vector<GaSettings> configurations_;
  std::string chartMethod_;
  std::vector<std::vector<double>> gaps_;
};

}  // namespace sched
