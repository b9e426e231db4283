#pragma once
// The shown methods side by side: each result's gap to the best makespan
// known for its jobs, in percent, and which results reach it.
//
// Results are compared only with results computed on the same jobs
// (SameJobs): the heuristic of a later run, or an exhaustive search on other
// jobs, has a reference of its own. The reference of a group is the least
// Cmax shown in it; when the optimum of the exhaustive search is among them,
// that is the optimum, since nothing is below it.
//
//   gap = (Cmax - reference) / reference * 100
//
// formed in extended precision (the difference of two floats exactly), when
// the reference is above 0; a reference of 0 or below gives no gap.

#include "app/shown_result_list.h"
#include "app/text_table.h"
#include "model/extended_precision.h"

#include <optional>
#include <vector>

namespace sched {

struct ComparisonRow {
  ShownResult result;
  int instanceGroup;  // 1 for the jobs of the first row, 2 for the next other jobs, ...
  float reference;    // the best Cmax known for these jobs
  bool optimumKnown;  // the reference is the exhaustive search's optimum
  std::optional<Extended> gapPercent;
  bool best;  // Cmax equals the reference
};

std::vector<ComparisonRow> CompareMethods(const std::vector<ShownResult>& results);

// Number of different job sets among the rows.
int InstanceGroupCount(const std::vector<ComparisonRow>& rows);

// The comparison as the view shows it ("Metoda", "Cmax", "Luka [%]",
// "Odniesienie", "Kolejność", "Czas [s]", "Najlepszy", and "Instancja" when
// the rows come from more than one job set), numbers in the window's format
// and times with six decimals (computing_time.h), with the given decimal
// separator ('.' or ','); a best row carries "★".
TextTable ComparisonTable(const std::vector<ComparisonRow>& rows, char32_t separator);

}  // namespace sched
