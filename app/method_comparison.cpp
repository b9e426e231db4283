/*
 * Sorts shown results into groups by the jobs they were computed on, gives each row its group's
 * least Cmax as reference, and derives the percentage gap and the best mark. ComparisonTable then
 * lays the rows out, adding the instance and kind columns only when they tell rows apart. The
 * table reads the group, reference, gap and fingerprint that CompareMethods fills in, so
 * CompareMethods must run first.
 */
#include "app/method_comparison.h"

#include "app/computing_time.h"
#include "app/jobs_fingerprint.h"
#include "app/readable_numbers.h"
#include "app/result_text.h"
#include "app/results_file.h"

#include <algorithm>

namespace sched {

std::vector<ComparisonRow> CompareMethods(const std::vector<ShownResult>& results, const JobInstance& current) {
  // Called before any gap is formed in Extended below.
  EnsureExtendedPrecisionFpu();
  std::vector<ComparisonRow> rows;
  std::vector<const JobInstance*> groups;
  for (const ShownResult& result : results) {
    // Groups are numbered by first appearance. When no earlier group has the same jobs, find_if
    // returns end, whose distance is groups.size(), so the new group gets size + 1 just before it
    // is appended. For example, jobs A, B, A give groups 1, 2, 1.
    const auto same = std::find_if(groups.begin(), groups.end(),
                                   [&](const JobInstance* jobs) { return SameJobs(*jobs, result.instance); });
    int group = static_cast<int>(same - groups.begin()) + 1;
    if (same == groups.end()) groups.push_back(&result.instance);
    // The reference starts at the row's own Cmax and is lowered in the next pass.
    rows.push_back({result, group, result.row.cmax, false, std::nullopt, false, SameJobs(result.instance, current),
                    JobsFingerprint(result.instance)});
  }
  // This is quadratic in the row count. Each row scans every row of its group, itself included,
  // for the least Cmax and for an exhaustive optimum.
  for (ComparisonRow& row : rows) {
    for (const ComparisonRow& other : rows) {
      if (other.instanceGroup != row.instanceGroup) continue;
      row.reference = std::min(row.reference, other.result.row.cmax);
      if (other.result.method == ShownMethod::optimum) row.optimumKnown = true;
    }
  }
  for (ComparisonRow& row : rows) {
    const Extended reference = row.reference;
    // A row on other jobs is never best, even when it reaches its reference.
    row.best = row.currentJobs && row.result.row.cmax == row.reference;
    if (reference > 0) {
      // A Cmax of 105 against a reference of 100 gives (105 - 100) / 100 * 100 = 5.
      row.gapPercent = (static_cast<Extended>(row.result.row.cmax) - reference) / reference * 100;
    }
  }
  return rows;
}

int InstanceGroupCount(const std::vector<ComparisonRow>& rows) {
  int count = 0;
  for (const ComparisonRow& row : rows) count = std::max(count, row.instanceGroup);
  return count;
}

bool ShowsOtherJobs(const std::vector<ComparisonRow>& rows) {
  if (InstanceGroupCount(rows) > 1) return true;
  for (const ComparisonRow& row : rows) {
    if (!row.currentJobs) return true;
  }
  return false;
}

bool ShowsKinds(const std::vector<ComparisonRow>& rows) {
  return std::any_of(rows.begin(), rows.end(),
                     [](const ComparisonRow& row) { return row.result.instance.kind != InstanceKind::base; });
}

TextTable ComparisonTable(const std::vector<ComparisonRow>& rows, char32_t separator, const TableWording& wording) {
  const bool instances = ShowsOtherJobs(rows);
  const bool kinds = ShowsKinds(rows);
  const auto word = wording.word;
  TextTable table;
  table.header = {word(TableWord::method)};
  if (instances) table.header.push_back(word(TableWord::instance));
  if (kinds) table.header.push_back(word(TableWord::instanceKind));
  table.header.push_back("Cmax");
  for (const TableWord caption :
       {TableWord::gapPercent, TableWord::reference, TableWord::order, TableWord::seconds, TableWord::best}) {
    table.header.push_back(word(caption));
  }
  for (const ComparisonRow& row : rows) {
    const ResultRow& result = row.result.row;
    std::vector<std::string> cells = {wording.method(row.result.method)};
    std::vector<std::string> exact(1);
    if (instances) {
      cells.push_back(row.instance + " " + word(row.currentJobs ? TableWord::currentJobs : TableWord::otherJobs));
      exact.emplace_back();
    }
    if (kinds) {
      cells.push_back(wording.kind(row.result.instance.kind));
      exact.emplace_back();
    }
    // Six cells follow in the header's order: Cmax, gap, reference word, order, seconds and best.
    const std::vector<std::string> rest = {
        FormatNumber(result.cmax, separator),
        row.gapPercent ? GapText(*row.gapPercent, separator) : "",
        word(row.optimumKnown ? TableWord::optimumReference : TableWord::bestKnownReference),
        OrderList(result),
        result.seconds ? SecondsText(*result.seconds, static_cast<char>(separator)) : "",
        row.best ? "★" : "",
    };
    cells.insert(cells.end(), rest.begin(), rest.end());
    exact.resize(cells.size());
    // Only the gap keeps an exact text. It sits five cells from the end, and every other exact
    // entry stays empty.
    if (row.gapPercent) exact[cells.size() - 5] = FormatNumber(*row.gapPercent, separator);
    table.rows.push_back(std::move(cells));
    table.exact.push_back(std::move(exact));
  }
  return table;
}

}  // namespace sched
