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
//
// Only results on the current jobs (the program's instance now) are marked
// best: a result of other jobs, say an optimum of the jobs before the last
// change, says nothing about the current ones. Such rows keep their gap to
// their own reference and are named by their jobs' fingerprint.

#include "app/shown_result_list.h"
#include "app/table_words.h"
#include "app/text_table.h"
#include "model/extended_precision.h"

#include <optional>
#include <string>
#include <vector>

namespace sched {

struct ComparisonRow {
  ShownResult result;
  int instanceGroup;  // 1 for the jobs of the first row, 2 for the next other jobs, ...
  float reference;    // the best Cmax known for these jobs
  bool optimumKnown;  // the reference is the exhaustive search's optimum
  std::optional<Extended> gapPercent;
  bool best;         // on the current jobs, and Cmax equals the reference
  bool currentJobs;  // computed on the current jobs
  std::string instance;  // the jobs' fingerprint (jobs_fingerprint.h)
};

std::vector<ComparisonRow> CompareMethods(const std::vector<ShownResult>& results, const JobInstance& current);

// Number of different job sets among the rows.
int InstanceGroupCount(const std::vector<ComparisonRow>& rows);

// Whether some row was computed on jobs other than the current ones, or
// the rows come from more than one job set.
bool ShowsOtherJobs(const std::vector<ComparisonRow>& rows);

// Whether some row was computed on an instance of a variant kind (release
// times, bounded shortening or both).
bool ShowsKinds(const std::vector<ComparisonRow>& rows);

// The comparison as the view shows it (Method, then Instance when
// ShowsOtherJobs, then the instance's kind when ShowsKinds, "Cmax",
// Gap [%], Reference, Order, Time [s], Best; the words as `wording` gives
// them; a table of base instances alone has no kind column): Cmax in the window's format, the gap with
// two decimals (readable_numbers.h, its exact text kept beside it), times
// with six decimals (computing_time.h), with the given decimal separator
// ('.' or ','); a best row carries "★"; the instance reads the jobs'
// fingerprint and the word for current or other jobs ("n10-3fa2c1
// (bieżąca)" in Polish).
TextTable ComparisonTable(const std::vector<ComparisonRow>& rows, char32_t separator, const TableWording& wording);

}  // namespace sched
